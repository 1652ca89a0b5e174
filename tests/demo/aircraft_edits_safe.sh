#!/usr/bin/env bash
# The aircraft editor on one demo installation, each sequence judged by the files it leaves: a
# value typed into the focused box and saved with Ctrl+S is on disk; a declined change is not,
# while the change kept after it is; an engine multiplier saved with SAVE ACTUAL LIST is in its
# list; a password set with no value list shown is written at E&XIT.
#   aircraft_edits_safe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/aced
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-aircraft-edits-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "aircraft edits: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
air=$inst/Aircraft/A320-DEM-TVA.AIR

# PROGRAM NAME: runs NAME.xvk into NAME.out.
run() {
    "$build/bin/xvk-drive" --install "$inst" --user "TRAVENOR DEMO" "$1" "$here/$2.xvk" \
        >"$work/$2.out" || fail "$2.xvk ended with status $?"
}
# LINE FROM TO: columns of a line of the plain aircraft file.
cols() { sed -n "$1p" "$air" | cut -c "$2-$3"; }

run XVK_ACED edits_typed_save
[ "$(cols 1 72 77)" = 070000 ] || fail "Ctrl+S left the typed weight out: $(cols 1 72 77)"
run XVK_ACED edits_declined
[ "$(cols 1 72 77)" = 070000 ] || fail "the declined weight reached the file: $(cols 1 72 77)"
[ "$(cols 3 53 56)" = BJCM ] || fail "the kept SELCAL is not in the file: $(cols 3 53 56)"
run XVK_ACED edits_multiplier
[ "$(head -1 "$inst/Aircraft/A320-DEM-TVA/NCR.HLD" | cut -c 32)" = 2 ] ||
    fail "the engine multiplier said saved is not in NCR.HLD"
run XVK_ACED edits_protect
grep -q "Keep actual changes" "$work/edits_protect.out" || fail "E&XIT asked nothing"
head -c 1 "$air" | od -An -tu1 | awk '{ b = $1 } END { exit !(b >= 128) }' || fail "the aircraft file is plain"
echo "aircraft edits: typed, declined, multiplier and protection sequences left the files as said"
