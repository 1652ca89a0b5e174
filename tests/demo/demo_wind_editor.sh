#!/usr/bin/env bash
# End to end on the demo installation: the upper-wind editor's grid view after a grid point is
# corrected by hand, a new database, and a manual-wind calculation whose changed waypoint wind
# reaches the calculated legs (demo/scripts/edit-winds.xvk).
#   demo_wind_editor.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-winds-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

out="$work/winds.out"
"$build/bin/xvk-drive" --verbose --install "$inst" XVK2003 "$src/demo/scripts/edit-winds.xvk" \
    >"$out"
fail() { echo "wind editor: $1 (last lines of the output below)" >&2; tail -40 "$out" >&2; exit 1; }
grep -q '^DUMP frm_Wind.Lbl_Grid Label .* caption=50N 010W 300$' "$out" || fail "no grid point 50N 010W 300"
# The framed cell: its position and wind texts, and the green frame around them.
grep -q '^  TEXT 3268,484 N50/W010$' "$out" || fail "the framed cell holds no N50/W010"
grep -q '^  TEXT 3268,500 270045-045$' "$out" || fail "the framed cell holds no 270045-045"
grep -q '^  LINE 3260,484 3346,484 color=008000' "$out" || fail "no green frame over the cell"
grep -q 'Created new File : TEST.UWB !' "$out" || fail "NEW made no TEST.UWB"
grep -q '^DUMP frm_Wind.Frame_DB Frame .* caption=EDIT DATA BASE : TEST.UWB$' "$out" ||
    fail "TEST.UWB was not opened"
[ "$(stat -c %s "$inst/Weather/UWX/TEST.UWB")" -eq 1185912 ] || fail "TEST.UWB is not a 2-degree grid"
grep -q '^SHOW frm_Wind$' "$out" || fail "the calculation did not show the waypoint list"
grep -q 'Wind Values changed : Recalc this Flight' "$out" || fail "no recalculation message"
grep -q '^  \[3\]\* .*--180150' "$out" || fail "the changed waypoint row does not hold 180/150"
# The leg to that waypoint was calculated with the changed wind.
sed -n '/^DUMP Frm_DBG.Lst_MAIN /,$p' "$out" | grep '^  \[3\]  J575   ENE .*--180150-021' >/dev/null ||
    fail "the calculated leg does not carry the changed wind"
grep -q 'CALCULATION ERROR' "$out" && fail "the calculation ended with an error box"
# As the README runs it, without --verbose: the grid picture's dump is its count of items, so
# the script's result is not buried under the items drawn.
plain="$work/plain"
"$src/tests/demo/copy-demo" "$src" "$build" "$plain"
"$build/bin/xvk-drive" --install "$plain" XVK2003 "$src/demo/scripts/edit-winds.xvk" \
    >"$work/plain.out"
grep -q '^DUMP frm_Wind.Pic_WDB PictureBox .* items=[1-9][0-9]*$' "$work/plain.out" ||
    fail "the grid picture's dump gives no count of items"
! grep -q '^  \(TEXT\|LINE\|BOX\|CIRCLE\|POINT\) ' "$work/plain.out" ||
    fail "the picture's items are printed without --verbose"
[ "$(wc -l <"$work/plain.out")" -lt 1000 ] || fail "edit-winds prints $(wc -l <"$work/plain.out") lines"
echo "wind editor: grid view, new database and manual route winds as expected"
