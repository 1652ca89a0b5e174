#!/usr/bin/env bash
# End to end on the demo installation: lay it out from this build, plan the demo flight headless
# and check that it calculates without an error box; then, where the Qt programs are built, open
# the real main window under the offscreen platform and check its screenshot.
#   demo_flight.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-demo-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
# A copy in a folder whose name is not ASCII, before the plan leaves its sequence file.
accented="$work/inst_é"
cp -a "$inst" "$accented"

out="$work/plan.out"
"$build/bin/xvk-drive" --install "$inst" XVK2003 "$src/demo/scripts/plan-flight.xvk" >"$out"
fail() { echo "demo flight: $1" >&2; cat "$out" >&2; exit 1; }
grep -q '^SHOW frm_MANAGER$' "$out" || fail "the main window was not shown"
grep -q 'CALCULATION ERROR' "$out" && fail "the calculation ended with an error box"
legs=$(sed -n 's/^DUMP Frm_DBG.Lst_MAIN ListBox .*count=\([0-9]*\).*/\1/p' "$out")
[ "${legs:-0}" -ge 10 ] || fail "Lst_MAIN holds ${legs:-no} rows, expected the legs of the route"
grep -q '^  \[[0-9]*\]  I28    EIDW ' "$out" ||
    fail "the calculated legs do not end at EIDW with the approach I28"
grep -q 'INFORMATION ONLY !!!' "$out" || fail "the report text does not end with the banner"
grep -q 'UWX DATA FILES IN USE : ' "$out" || fail "the flight was not planned with the grid winds"
grep -q '^  \[0\]  TVA0052 KBOSEIDW' "$out" || fail "the short plan does not name the flight and route"

# What tools/run-demo prints: the flight plan, the short plan, the ATC message, the warnings and
# the notes, in that order, with the degree signs in UTF-8 and without the calculated legs.
report="$work/report.txt"
"$src/tools/demo-report" <"$out" >"$report"
titles=$(grep '^== ' "$report" | cut -d' ' -f2 | tr '\n' ' ')
[ "$titles" = "Flight Short ATC Warnings Notes " ] || fail "the demo report's sections are: $titles"
[ "$(grep -A1 '^== ATC message' "$report" | tail -1)" = "(FPL-TVA0052-IS" ] ||
    fail "the demo report does not give the ATC message"
grep -q '^ C/DEMO PILOT)$' "$report" || fail "the ATC message is not given line by line"
grep -q '^KBOS         42°21.9N  071°00.3W' "$report" || fail "the degree signs are not UTF-8"
iconv -f UTF-8 -t UTF-8 "$report" >/dev/null || fail "the demo report is not UTF-8"
grep -q '^BOS5   \*Proc ' "$report" && fail "the demo report shows the calculated legs"
# The flight plan is the one printed and signed: the pilot's and dispatcher's names are in.
grep -q '^PIC:  DEMO PILOT  *DISP: DEMO DISPATCHER' "$report" ||
    fail "the demo report's flight plan lacks the pilot's and dispatcher's names"
# Its warnings are those the plan lists: the plan's own, then the level warnings of the passes.
warned=$(printf '%s\n' "DUMP Frm_REPORT.Lst_WARN ListBox enabled=1 visible=0 count=1 index=-1" \
    "  [0]  ZFW reduced, Limited Landing Weihgt." \
    "DUMP Frm_REPORT.Lst_ALTWARN ListBox enabled=1 visible=0 count=1 index=-1" \
    "  [0]  Altitude Step from FL370 to FL250 at DCT    B     exeeds 10000 Ft!" |
    "$src/tools/demo-report" | sed -n '/^== Warnings/,/^== Notes/p' | sed '1d;$d')
[ "$warned" = $'ZFW reduced, Limited Landing Weihgt.\nAltitude Step from FL370 to FL250 at DCT    B     exeeds 10000 Ft!' ] ||
    fail "the demo report's warnings leave out the level warnings: $warned"
# As printed: a page break is a rule, never the template's [FF]; the crew remarks typed into the
# report window stand under their heading; the notes are all those the plan lists.
grep -q '\[FF\]' "$report" && fail "the demo report prints [FF] for a page break"
grep -q '^-\{72\}$' "$report" || fail "the demo report draws no rule for a page break"
[ "$(grep -A3 '^CREW REMARKS (CRSM) :' "$report" | grep -c '^REM: ')" -eq 2 ] ||
    fail "the demo report's crew remarks are empty"
plan_notes=$(sed -n '/^== Flight plan/,/^== Short plan/p' "$report" |
    awk '/^NOTES :/ { on = 1; next } on && /^- / { n++; next } { on = 0 } END { print n + 0 }')
listed_notes=$(sed -n '/^== Notes/,/^== /p' "$report" | sed '1d' | grep -cv '^== \|^$' || true)
[ "$plan_notes" -ge 1 ] && [ "$listed_notes" -eq "$plan_notes" ] ||
    fail "the demo report lists $listed_notes notes where the plan has $plan_notes"
"$src/tools/demo-report" --rows <"$out" >"$work/report-rows.txt"
grep -q '^BOS5   \*Proc ' "$work/report-rows.txt" ||
    fail "the demo report with --rows leaves out the calculated legs"

# The same installation in a folder whose name is not ASCII plans the same legs and fuel.
"$build/bin/xvk-drive" --install "$accented" XVK2003 "$src/demo/scripts/plan-flight.xvk" \
    >"$work/plan-accented.out"
cmp -s "$out" "$work/plan-accented.out" || {
    diff "$out" "$work/plan-accented.out" >&2 || true
    fail "the flight planned in $accented differs"
}
rm -rf "$accented"

if [ -x "$inst/XVK2003" ] && ! grep -q 'not built yet' "$inst/XVK2003"; then
    shot="$work/main.png"
    (cd "$inst" && QT_QPA_PLATFORM=offscreen TRAVENOR_SCREENSHOT="$shot" timeout 60 ./XVK2003) \
        >/dev/null 2>&1 || fail "XVK2003 did not run under the offscreen platform"
    [ -s "$shot" ] || fail "XVK2003 wrote no screenshot"
    # PNG header: width and height as big-endian numbers at bytes 16-23.
    read -r w h < <(od -An -tu1 -j16 -N8 "$shot" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" -ge 800 ] && [ "$h" -ge 600 ] || fail "main window screenshot is ${w}x${h}"
    [ "$(stat -c %s "$shot")" -gt 20000 ] || fail "main window screenshot looks blank"
fi
echo "demo flight: ${legs} legs, no error box"
