#!/usr/bin/env bash
# The aircraft editor's record screens on one demo installation: records.xvk sets the maximum
# take-off weight of A320-DEM-TVA and the equipment of TV-DEMB, adds TV-DEMC, removes TV-DEMA,
# saves and opens the aircraft again (its output must equal aced/records.out byte for byte,
# with the installation's folder written as INSTALL); then the main program, after "Reset
# Aircraft/Airline Lists", offers TV-DEMC in the fleet list of A320-DEM-TVA.
#   aircraft_records.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/aced
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-aircraft-records-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "aircraft records: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

# PROGRAM NAME: runs NAME.xvk into NAME.out.
run() {
    "$build/bin/xvk-drive" --install "$inst" --user "TRAVENOR DEMO" "$1" "$here/$2.xvk" \
        >"$work/$2.raw" || fail "$2.xvk ended with status $?"
    sed -e "s|$inst|INSTALL|g" "$work/$2.raw" >"$work/$2.out"
}

run XVK_ACED records
diff -u "$here/records.out" "$work/records.out" >&2 || fail "records.xvk printed other events"
run XVK2003 reset_fleet
grep -q '^  \[[0-9]\]  *TV-DEMC  .*A320-DEM-TVA  1000SDFGIRWY H' "$work/reset_fleet.out" ||
    fail "the main program offers no TV-DEMC for A320-DEM-TVA"
if grep -q 'TV-DEMA' "$work/reset_fleet.out"; then fail "the removed TV-DEMA is still offered"; fi
echo "aircraft records: main and fleet records edited, TV-DEMC added, TV-DEMA removed, offered by the main program"
