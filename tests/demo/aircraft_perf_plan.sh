#!/usr/bin/env bash
# A performance line edited in the aircraft editor reaches the main program's calculation: TVA
# 0052 is planned, edit_fls_line.xvk lowers the optimum level of the NCR.FLS line for 66000 kg
# from FL350 to FL330 and keeps it, and TVA 0052 is planned again. The main program takes a
# leg's level from the first FL-selection line at least as heavy as the aircraft at the leg's
# start, so exactly the cruise legs begun between 64000 and 66000 kg now fly FL330 (they flew
# FL350 before) and every other leg keeps its level.
#   aircraft_perf_plan.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/aced
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-aircraft-plan-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "aircraft perf plan: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

# PROGRAM SCRIPT OUT
run() {
    "$build/bin/xvk-drive" --install "$inst" --user "TRAVENOR DEMO" "$1" "$here/$2.xvk" \
        >"$work/$3.out" || fail "$2.xvk ended with status $?"
}
# The route rows of a plan: point, level (F and three digits) and the weight at the leg's start.
legs() {
    awk '/^DUMP Frm_DBG.Lst_MAIN/ { on = 1; next } /^DUMP/ { on = 0 }
        on { sub(/^  \[[0-9]+\]  /, ""); w = substr($0, 44, 6)
             if (substr($0, 20, 1) == "F") print substr($0, 1, 13) "|" substr($0, 20, 4) "|" prev
             if (w ~ /^[0-9]+$/) prev = w }' "$work/$1.out"
}

run XVK2003 plan_tva0052 before
run XVK_ACED edit_fls_line edit
grep -q 'NCR.FLS : Records saved !' "$work/edit.out" || fail "the editor saved no NCR.FLS"
grep -q $'^066000  000000  000360  000330  \r$' "$inst/Aircraft/A320-DEM-TVA/NCR.FLS" ||
    fail "NCR.FLS lacks the edited line"
run XVK2003 plan_tva0052 after
legs before >"$work/before.legs"
legs after >"$work/after.legs"
[ "$(wc -l <"$work/before.legs")" -gt 10 ] || fail "the plan before the edit has no legs"
paste -d'|' "$work/before.legs" "$work/after.legs" | awk -F'|' '
    $1 != $4 { print "the legs differ: " $1 " / " $4; bad = 1; next }
    $6 + 0 > 64000 && $6 + 0 <= 66000 && $2 == "F350" {
        moved++
        if ($5 != "F330") { print $1 " begun at " $6 " kg flies " $5 ", not F330"; bad = 1 }
        next }
    $2 != $5 { print $1 " begun at " $6 " kg changed from " $2 " to " $5; bad = 1 }
    END { if (!moved) { print "no cruise leg begins between 64000 and 66000 kg"; bad = 1 }
          exit bad }' >&2 || fail "the edited line did not set the levels as the table says"
grep -q 'LEVEL PROFILE' "$work/after.out" || fail "the plan has no level profile"
grep -A1 'LEVEL PROFILE' "$work/after.out" | grep '/F330' >/dev/null ||
    fail "the level profile shows no FL330"
cmp -s "$work/before.out" "$work/after.out" && fail "the plan did not change"
echo "aircraft perf plan: the edited NCR.FLS line sets FL330 on exactly the legs it covers"
