#!/usr/bin/env bash
# The aircraft editor's performance lists and aircraft transfer on one demo installation:
# perf_transfer.xvk makes the cruise list HIGH SPEED CRUISE (set code HSP, a remark), adds three
# lines, saves, exports A320-DEM-TVA, deletes it, imports it again and opens it with the same
# lists (its output must equal aced/perf_transfer.out byte for byte, with the installation's
# folder written as INSTALL); then the main program, after "Reset Aircraft/Airline Lists",
# offers HIGH SPEED CRUISE as a cruise mode with its remark.
#   aircraft_perf.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/aced
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-aircraft-perf-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "aircraft perf: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

# PROGRAM NAME: runs NAME.xvk into NAME.out.
run() {
    "$build/bin/xvk-drive" --install "$inst" --user "TRAVENOR DEMO" "$1" "$here/$2.xvk" \
        >"$work/$2.raw" || fail "$2.xvk ended with status $?"
    sed -e "s|$inst|INSTALL|g" "$work/$2.raw" >"$work/$2.out"
}

run XVK_ACED perf_transfer
diff -u "$here/perf_transfer.out" "$work/perf_transfer.out" >&2 ||
    fail "perf_transfer.xvk printed other events"
run XVK2003 reset_cruise
grep -q '^  \[[0-9]\]  *HIGH SPEED CRUISE  *HSP.CRS .*<M80 DEMO DATA!$' "$work/reset_cruise.out" ||
    fail "the main program offers no HIGH SPEED CRUISE with its remark"
grep -q '^DUMP frm_MANAGER.Lbl_CRUREM Label .*caption=Remarks : M80 DEMO DATA$' \
    "$work/reset_cruise.out" || fail "the chosen HIGH SPEED CRUISE shows no remark"
for row in '000350  060000  000800  000470  003240' '000370  060000  000800  000465  003120' \
    '000390  056000  000800  000460  002890'; do
    grep -q "^  \[[0-9]\]  $row  002     002 *\$" "$work/reset_cruise.out" ||
        fail "the cruise table of HIGH SPEED CRUISE lacks the row $row"
done
echo "aircraft perf: HIGH SPEED CRUISE made, filled, exported, imported, offered by the main program"
