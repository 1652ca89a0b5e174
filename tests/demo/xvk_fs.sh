#!/usr/bin/env bash
# The simulator export utility on one demo installation: startup.xvk's output must equal
# xvk_fs/startup.out byte for byte, and the XVK_FS.ini the run leaves must equal
# xvk_fs/XVK_FS.ini, with the installation's folder written as INSTALL in both.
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
echo "xvk_fs: every stand-in found, the rules' panels enabled, tabs, F12, About and end"
