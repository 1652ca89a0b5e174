#!/usr/bin/env bash
# Navigation cycles on the demo installation: XVK_DSET activates xvk200304, so NAVDB holds its
# files with the direct segments appended and no index; after XVK_NAVIND has run, the demo
# flight (its route made on cycle 200303) plans with the cycle warning; activating xvk200303
# again gives back its record files byte for byte.
#   dset_cycles.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-cycles-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "dset cycles: $1" >&2; exit 1; }

# Runs a script on the installation; the installation folder prints as INSTALL.
run() {
    local name=$1
    "$build/bin/xvk-drive" --install "$inst" XVK_DSET "$here/$name.xvk" >"$work/$name.raw" ||
        fail "$name.xvk ended with status $?"
    sed "s|$inst|INSTALL|g" "$work/$name.raw" >"$work/$name.out"
    diff -u "$here/$name.out" "$work/$name.out" >&2 || fail "$name.xvk printed other events"
}
size() { stat -c %s "$1"; }

inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
nav=$inst/NAVDB
cmp "$nav/nav.dat" "$nav/xvk200303/nav.dat" || fail "the demo's nav.dat is not its cycle's"

run dset_cycles
grep -q '^Active_Cycle=xvk200304'$'\r''$' "$nav/navcycle.ini" || fail "Active_Cycle is not xvk200304"
[ "$(size "$nav/awy.dat")" -eq $(($(size "$nav/xvk200304/awy.dat") + $(size "$inst/dct/dctawy.dat"))) ] ||
    fail "awy.dat is not the cycle's with the direct segments"
[ "$(size "$nav/nav.dat")" -eq $(($(size "$nav/xvk200304/nav.dat") + $(size "$inst/dct/dctnav.dat"))) ] ||
    fail "nav.dat is not the cycle's with the direct points"
cmp -s "$nav/Cycle.inf" "$nav/xvk200304/Cycle.inf" || fail "Cycle.inf is not the cycle's"

"$build/bin/xvk-drive" --install "$inst" XVK_NAVIND </dev/null >/dev/null
[ -f "$nav/map.ind" ] || fail "the index builder wrote no map.ind"
plan=$work/plan.out
"$build/bin/xvk-drive" --install "$inst" XVK2003 "$src/demo/scripts/plan-flight.xvk" >"$plan"
grep -q 'CALCULATION ERROR' "$plan" && fail "the calculation ended with an error box"
warning='THIS ROUTE IS BASED ON CYCLE DATE 200303 : ACTUALLY 200304 IN USE!'
grep -q "^  \[0\]  $warning" "$plan" || fail "the plan carries no cycle warning"

run dset_cycles_back
for f in nav.dat awy.dat apt.dat Cycle.inf; do
    cmp "$nav/$f" "$nav/xvk200303/$f" || fail "$f differs from xvk200303's after its activation"
done
echo "dset cycles: xvk200304 activated with the direct segments, xvk200303 back byte-equal"
