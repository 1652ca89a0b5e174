#!/usr/bin/env bash
# The aircraft editor on one demo installation: it protects A320-DEM-TVA by encoding with a
# password, opens it again, creates B738-800-TVA, saves A320-DEM-TVA as A320-DE2-TVA and deletes
# that copy (its output must equal aced/file_ops.out byte for byte, with the installation's
# folder written as INSTALL); then the main program calculates TVA 0052 with the now encoded
# aircraft exactly as it did with the plain one.
#   aircraft_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/aced
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-aircraft-files-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "aircraft files: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

# PROGRAM NAME OUT: runs NAME.xvk into OUT; the author the editor writes is the demo's owner.
run() {
    "$build/bin/xvk-drive" --install "$inst" --user "TRAVENOR DEMO" "$1" "$here/$2.xvk" \
        >"$work/$3.raw" || fail "$2.xvk ended with status $?"
    # Each calculation takes the next sequence number.
    sed -e "s|$inst|INSTALL|g" -e 's/ SEQ[0-9][0-9]* / SEQnnn /' "$work/$3.raw" >"$work/$3.out"
}

run XVK2003 plan_tva0052 plain
run XVK_ACED file_ops file_ops
diff -u "$here/file_ops.out" "$work/file_ops.out" >&2 || fail "file_ops.xvk printed other events"
head -c 1 "$inst/Aircraft/A320-DEM-TVA.AIR" | od -An -tu1 | awk '{ b = $1 } END { exit !(b >= 128) }' ||
    fail "A320-DEM-TVA.AIR is not encoded"
run XVK2003 plan_tva0052 encoded
grep -q "TVA" "$work/plain.out" || fail "the plain plan printed no flight"
diff -u "$work/plain.out" "$work/encoded.out" >&2 ||
    fail "the encoded aircraft planned TVA 0052 otherwise"
echo "aircraft files: encoded, reopened, created, copied and deleted; TVA 0052 planned as before"
