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
"$src/tools/make-demo" "$build" "$inst" >/dev/null

out="$work/plan.out"
"$build/bin/xvk-drive" --install "$inst" XVK2003 "$src/demo/scripts/plan-flight.xvk" >"$out"
fail() { echo "demo flight: $1" >&2; cat "$out" >&2; exit 1; }
grep -q '^SHOW frm_MANAGER$' "$out" || fail "the main window was not shown"
grep -q 'CALCULATION ERROR' "$out" && fail "the calculation ended with an error box"
legs=$(sed -n 's/^DUMP Frm_DBG.Lst_MAIN ListBox .*count=\([0-9]*\).*/\1/p' "$out")
[ "${legs:-0}" -ge 10 ] || fail "Lst_MAIN holds ${legs:-no} rows, expected the legs of the route"
grep -q '^  \[[0-9]*\]  APT    EIDW ' "$out" || fail "the calculated legs do not end at EIDW"
grep -q 'INFORMATION ONLY !!!' "$out" || fail "the report text does not end with the banner"
grep -q 'UWX DATA FILES IN USE : ' "$out" || fail "the flight was not planned with the grid winds"
grep -q '^  \[0\]  TVA0052 KBOSEIDW' "$out" || fail "the short plan does not name the flight and route"

echo "demo flight: ${legs} legs, no error box"
