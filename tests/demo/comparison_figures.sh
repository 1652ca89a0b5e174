#!/usr/bin/env bash
# One flight, one set of figures: the three stored routes of TVA 0051 Dublin - Boston compared
# with the fastest route's plan made, and each route planned alone with the same entries. Each
# route's comparison block gives the trip fuel and landing weight of its own plan, the fastest
# route's plan those of its block, every plan loads the block fuel it asks for (the one the tanks
# limit too), and a plan whose zero-fuel weight was cut says by how much.
#   comparison_figures.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-comparison-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
failures=0
fail() {
    echo "comparison figures: $1" >&2
    failures=$((failures + 1))
}
drive() {
    "$build/bin/xvk-drive" --install "$inst" --today 2026-12-15 XVK2003 >"$1" 2>"$1.err" ||
        fail "$1: xvk-drive ended with status $?"
    [ ! -s "$1.err" ] || fail "$1: $(cat "$1.err")"
}
rows() { sed -n "/^DUMP $2 /,/^DUMP /p" "$1" | sed -n 's/^  \[[0-9]*\][* ] //p'; }
# "TRIP LW" of a flight plan dump: the trip fuel and the landing weight.
plan_figures() {
    rows "$1" Frm_REPORT.Lst_OUT | awk '
        /^TRIP TO / { trip = substr($0, 31, 6) + 0 }
        /^LANDING WEIGHT / { lw = substr($0, 31, 6) + 0 }
        END { print trip, lw }'
}

# The comparison: TIF and LW of each block, in route order, and the fastest route's plan.
printf '%s\n' "choose frm_MANAGER.Lst_Flight 10" "click frm_MANAGER.Opt_DB" \
    "select frm_MANAGER.Lst_COMP 1 on" "select frm_MANAGER.Lst_COMP 2 on" \
    "set frm_MANAGER.Chk_FAST 1" "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_RC" \
    "dump Frm_REPORT.Lst_OUT" quit | drive "$work/compare.out"
mapfile -t blocks < <(rows "$work/compare.out" Frm_REPORT.Lst_RC | awk '
    substr($0, 47, 8) ~ /^EIDWKBOS/ { route = substr($0, 47, 12) }
    /^TOF / { printf "%s %d %d %s\n", route, substr($0, 35, 6), substr($0, 50, 6), substr($0, 65, 5) }')
[ "${#blocks[@]}" -eq 3 ] || fail "the comparison gives ${#blocks[@]} blocks, not 3"
fastest=""
best=9999
for b in "${blocks[@]}"; do
    read -r route tif lw eet <<<"$b"
    minutes=$((10#${eet%.*} * 60 + 10#${eet#*.}))
    [ "$minutes" -lt "$best" ] && { best=$minutes; fastest="$route $tif $lw"; }
    printf '%s\n' "choose frm_MANAGER.Lst_Flight 10" "click frm_MANAGER.Opt_DB" \
        "select frm_MANAGER.Lst_COMP 0 off" "select frm_MANAGER.Lst_COMP =$route on" \
        "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_OUT" "dump Frm_REPORT.Lst_WARN" quit |
        drive "$work/$route.out"
    read -r trip plan_lw < <(plan_figures "$work/$route.out")
    [ "$tif $lw" = "$trip $plan_lw" ] ||
        fail "$route: the comparison gives TIF $tif LW $lw, its plan trip $trip landing weight $plan_lw"
    # The plan loads the block fuel it asks for, under full tanks too.
    read -r min_block actual < <(rows "$work/$route.out" Frm_REPORT.Lst_OUT | awk '
        /^MIN BLOCK FUEL / { mb = substr($0, 31, 6) + 0 }
        /^ACTUAL BLOCK FUEL / { af = substr($0, 31, 6) + 0 }
        END { print mb, af }')
    [ "$min_block" -le "$actual" ] ||
        fail "$route: MIN BLOCK FUEL $min_block above the ACTUAL BLOCK FUEL $actual loaded"
    # A zero-fuel weight below the one entered is named with its amount.
    zfw=$(rows "$work/$route.out" Frm_REPORT.Lst_OUT | awk '/^ZERO FUEL WEIGHT / { print substr($0, 31, 6) + 0 }')
    warnings=$(rows "$work/$route.out" Frm_REPORT.Lst_WARN)
    if [ "$zfw" -lt 51600 ] && [[ $'\n'"$warnings" != *$'\n'"ZFW reduced from 51600 to $zfw "* ]]; then
        fail "$route: the ZFW was cut to $zfw and no warning says so: ${warnings//$'\n'/|}"
    fi
done
read -r route tif lw <<<"$fastest"
read -r trip plan_lw < <(plan_figures "$work/compare.out")
[ "$tif $lw" = "$trip $plan_lw" ] ||
    fail "the fastest route $route: its block gives TIF $tif LW $lw, its plan trip $trip landing weight $plan_lw"

[ "$failures" -eq 0 ] || exit 1
echo "comparison figures: each route's block is its plan's, the fastest route's plan is its block's"
