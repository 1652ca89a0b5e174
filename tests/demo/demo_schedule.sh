#!/usr/bin/env bash
# End to end on the demo installation: a flight entered in the schedule planner, saved as the
# actual schedule and taken from the main window's flight list (demo/scripts/schedule-flight.xvk).
# The local date is fixed, so the season dates the planner writes are known.
#   demo_schedule.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-schedule-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
before=$(stat -c %s "$inst/Flplan/Company/Schedule.sdl")

out="$work/schedule.out"
"$build/bin/xvk-drive" --install "$inst" --today 2026-12-15 XVK2003 \
    "$src/demo/scripts/schedule-flight.xvk" >"$out"
fail() { echo "schedule planner: $1 (last lines of the output below)" >&2; tail -40 "$out" >&2; exit 1; }
grep -q '^SHOW Frm_SCHEDULE$' "$out" || fail "the planner was not shown"
grep -q '^DUMP Frm_SCHEDULE.Txt_DESTime TextBox .* text=1[0-9]\.[0-5][05]$' "$out" ||
    fail "CALC STA gave no arrival time"
# Next summer from 2026-12-15: 2027-03-28 to 2027-10-30.
grep -q '^  \[21\]  TVA   0777 EIDW 10\.00  BIKF .*1\.3\.5\.\. 2027\.03\.28  2027\.10\.30  TRAVENOR AIRWAYS     A320-DEM-TVAS$' "$out" ||
    fail "the flight list does not hold TVA 0777 with the next summer's dates"
grep -q '^DUMP frm_MANAGER.Txt_FltNr TextBox .* text=0777$' "$out" || fail "the flight entry did not take 0777"
grep -q '^DUMP frm_MANAGER.Lbl_DEPAPT Label .* caption=EIDW' "$out" || fail "departure is not EIDW"
grep -q '^DUMP frm_MANAGER.Lbl_DESAPT Label .* caption=BIKF' "$out" || fail "destination is not BIKF"
grep -q "^FILE Flplan\\\\Company\\\\Schedule.sdl $((before + 103))\$" "$out" ||
    fail "Schedule.sdl is not one record (103 bytes) longer than $before bytes"
echo "schedule planner: TVA 0777 saved as actual and taken into the flight entry"
