#!/usr/bin/env bash
# "&PROCEED" on the release of TVA 0052 with "SQUAWKBOX" ticked, then F12 on the route it wrote:
# proceed.xvk's output must equal xvk_fs_proceed/proceed.out (the installation's folder written
# as INSTALL); the SquawkBox plan, the PS1.3 route and airway files and TESTPS.TXT must equal the
# hand-written files in xvk_fs_proceed byte for byte (the route files as hex bytes in
# KBOSEIDW.ROU.hex and KBOSEIDW.VIA.hex).
#   xvk_fs_proceed.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_proceed
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-proceed-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_proceed: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/proceed.xvk" >"$work/proceed.raw" ||
    fail "proceed.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/proceed.raw" >"$work/proceed.out"
diff -u "$here/proceed.out" "$work/proceed.out" >&2 || fail "proceed.xvk printed other events"
same() { # EXPECTED FILE
    [ -f "$2" ] || fail "no ${2#"$inst"/}"
    cmp "$1" "$2" >&2 || fail "${2#"$inst"/} differs"
}
unhex() { # HEX_FILE OUT: the bytes of the hex digits, "#" lines and blanks skipped
    printf "$(sed -e '/^#/d' "$1" | tr -d ' \n' | sed -e 's/../\\x&/g')" >"$2"
}
routes=$inst/Simulators/PS13/ROUTES
same "$here/KBOSEIDW.sbp" "$inst/Flplan/SQBOX/KBOSEIDW.sbp"
unhex "$here/KBOSEIDW.ROU.hex" "$work/KBOSEIDW.ROU"
unhex "$here/KBOSEIDW.VIA.hex" "$work/KBOSEIDW.VIA"
same "$work/KBOSEIDW.ROU" "$routes/KBOSEIDW.ROU"
same "$work/KBOSEIDW.VIA" "$routes/KBOSEIDW.VIA"
same "$here/TESTPS.TXT" "$inst/TESTPS.TXT"
echo "xvk_fs_proceed: TVA 0052 written as a SquawkBox plan and a PS1.3 route, the route listed"
