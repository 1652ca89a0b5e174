#!/usr/bin/env bash
# The simulator export utility on demo installations: startup.xvk's output must equal
# xvk_fs/startup.out byte for byte, and the XVK_FS.ini the run leaves must equal
# xvk_fs/XVK_FS.ini, with the installation's folder written as INSTALL in both; adventure.xvk
# on a second installation must print xvk_fs/adventure.out.
#   xvk_fs.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/startup.xvk" >"$work/startup.raw" ||
    fail "startup.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/startup.raw" >"$work/startup.out"
diff -u "$here/startup.out" "$work/startup.out" >&2 || fail "startup.xvk printed other events"
sed -e "s|$inst|INSTALL|g" "$inst/XVK_FS.ini" >"$work/XVK_FS.ini"
cmp "$here/XVK_FS.ini" "$work/XVK_FS.ini" >&2 || {
    diff -u "$here/XVK_FS.ini" "$work/XVK_FS.ini" >&2
    fail "XVK_FS.ini differs"
}

# The adventure panel on a second copy: its output must equal xvk_fs/adventure.out, and the
# frequency table, whose save the script sees refused, must stay the demo's own.
inst=$work/adventure
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/adventure.xvk" >"$work/adventure.raw" ||
    fail "adventure.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/adventure.raw" >"$work/adventure.out"
diff -u "$here/adventure.out" "$work/adventure.out" >&2 || fail "adventure.xvk printed other events"
cmp "$src/demo/install/UtLib/APTFREQ.dat" "$inst/UtLib/APTFREQ.dat" >&2 ||
    fail "the refused save changed UtLib/APTFREQ.dat"
echo "xvk_fs: every stand-in found, the rules' panels enabled, tabs, F12, About and end;" \
    "the adventure panel's boxes, default frequencies and a refused save"
