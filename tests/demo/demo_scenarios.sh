#!/usr/bin/env bash
# Every STOPS/EROPS scenario of the demo installation on its demo flight, once with a fixed
# headwind and once with the demo's upper-wind grids: each calculates its critical points
# without the invalid-scenario box, and the scenario's result list holds its equal-time points.
#   demo_scenarios.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-demo-scenarios-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$src/tests/demo/copy-demo" "$src" "$build" "$work/demo"
# The demo day: the grid winds a calculation takes follow the clock.
drive() { "$build/bin/xvk-drive" --install "$work/install" --today 2026-12-15 XVK2003 "$1"; }

cp -r "$work/demo" "$work/install"
printf 'dump frm_MANAGER.Lst_Flight\nquit\n' >"$work/flights.xvk"
drive "$work/flights.xvk" >"$work/flights.out"

status=0
count=0
for scenario in "$src"/demo/planner/Flplan/EROPS/*.000; do
    name=$(basename "$scenario")
    dep=${name:0:4} des=${name:4:4}
    # The schedule row of the demo flight between the scenario's airports.
    row=$(sed -n "s/^  \[\([0-9]*\)\]. TVA   [0-9]\{4\} $dep [0-9.]*  $des .*/\1/p" \
        "$work/flights.out" | sed -n 1p)
    if [ -z "$row" ]; then
        echo "$name: no demo flight from $dep to $des" >&2
        status=1
        continue
    fi
    for wind in Opt_WC Opt_DB; do
        rm -rf "$work/install"
        cp -r "$work/demo" "$work/install"
        {
            echo "choose frm_MANAGER.Lst_Flight $row"
            echo "set frm_MANAGER.Txt_DATE 27.03.20"
            echo "click frm_MANAGER.$wind"
            [ "$wind" = Opt_WC ] && echo "set frm_MANAGER.Txt_WC -25"
            echo "click frm_MANAGER.Cmd_EROPS"
            echo "file Flplan\\EROPS\\$name"
            echo "click Frm_STOPS.Cmd_OPEN"
            echo "click Frm_STOPS.Cmd_STOPOK"
            echo "click frm_MANAGER.Cmd_Calc"
            echo "dump frm_MANAGER.Cmd_Calc"
            echo "dump Frm_DBG.Lst_ETOUT"
            echo "quit"
        } >"$work/run.xvk"
        out="$work/$name-$wind.out"
        drive "$work/run.xvk" >"$out" 2>&1 || { echo "$name $wind: xvk-drive failed" >&2; status=1; }
        if grep -q '^BOX ' "$out"; then
            echo "$name $wind: a box came up:" >&2
            grep '^BOX ' "$out" >&2
            status=1
        fi
        grep -q 'caption=&CALCULATION: STOPS/EROPS' "$out" ||
            { echo "$name $wind: the scenario was not taken for the calculation" >&2; status=1; }
        grep -q '^  \[[0-9]*\]  ETP:  ' "$out" ||
            { echo "$name $wind: no equal-time point was calculated" >&2; status=1; }
    done
    count=$((count + 1))
done
[ "$count" -eq 5 ] || { echo "expected the five demo scenarios, found $count" >&2; status=1; }
[ $status -eq 0 ] && echo "demo scenarios: $count scenarios, each with fixed and grid winds"
exit $status
