#!/usr/bin/env bash
# The set-up tool carries files between two demo installations: XVK_DSET exports the schedule
# and the demo aircraft of one into a container, and imports it into a second whose copies were
# changed; both scripts must print their expected events, and the second installation's files
# must then equal the first's byte for byte.
#   dset_transfer.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-dset-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "dset transfer: $1" >&2; exit 1; }

# Runs a script on an installation; the installation folder prints as INSTALL.
run() {
    local inst=$1 name=$2
    "$build/bin/xvk-drive" --install "$inst" XVK_DSET "$here/$name.xvk" >"$work/$name.raw" ||
        fail "$name.xvk ended with status $?"
    sed "s|$inst|INSTALL|g" "$work/$name.raw" >"$work/$name.out"
    diff -u "$here/$name.out" "$work/$name.out" >&2 || fail "$name.xvk printed other events"
}

a=$work/first b=$work/second
"$src/tests/demo/copy-demo" "$src" "$build" "$a"
"$src/tests/demo/copy-demo" "$src" "$build" "$b"
files=("Flplan/Company/Schedule.sdl" "Aircraft/A320-DEM-TVA.AIR")

run "$a" dset_export
[ -f "$a/Service/DEMO.XVX" ] || fail "no Service/DEMO.XVX"

for f in "${files[@]}"; do printf 'CHANGED\r\n' >>"$b/$f"; done
cp "$a/Service/DEMO.XVX" "$b/Service/DEMO.XVX"
run "$b" dset_import
for f in "${files[@]}"; do cmp "$a/$f" "$b/$f" || fail "$f differs after the import"; done
echo "dset transfer: ${#files[@]} files carried, byte-equal"
