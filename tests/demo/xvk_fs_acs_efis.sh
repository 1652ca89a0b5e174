#!/usr/bin/env bash
# "&PROCEED" on the release of TVA 0052 (first alternate Shannon) with "Add Alternate" ticked:
# proceed.xvk's output must equal xvk_fs_acs_efis/proceed.out (the installation's folder written
# as INSTALL); the ACS GPS programme KBOSEIDW.prg in the stand-in FS2004 and FS98
# ACS-GPS\Programs folders must both equal the hand-written xvk_fs_acs_efis/KBOSEIDW.prg, and
# the EFIS98 plans KBOSEIDW.efpu and KBOSEIDW_ALT.efpu in the stand-in EFIS98 FlightPlans folder
# the hand-written files of those names, byte for byte. FS2000 and FS2002, which lack the add-on,
# get no programme.
#   xvk_fs_acs_efis.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_acs_efis
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-acs-efis-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_acs_efis: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
sims=$inst/Simulators

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/proceed.xvk" >"$work/proceed.raw" ||
    fail "proceed.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/proceed.raw" >"$work/proceed.out"
diff -u "$here/proceed.out" "$work/proceed.out" >&2 || fail "proceed.xvk printed other events"
same() { # EXPECTED FILE
    [ -f "$2" ] || fail "no ${2#"$inst"/}"
    cmp "$1" "$2" >&2 || { diff -u "$1" "$2" >&2 || true; fail "${2#"$inst"/} differs"; }
}
same "$here/KBOSEIDW.prg" "$sims/FS2004/ACS-GPS/Programs/KBOSEIDW.prg"
same "$here/KBOSEIDW.prg" "$sims/FS98/ACS-GPS/Programs/KBOSEIDW.prg"
same "$here/KBOSEIDW.efpu" "$sims/EFIS98/FlightPlans/KBOSEIDW.efpu"
same "$here/KBOSEIDW_ALT.efpu" "$sims/EFIS98/FlightPlans/KBOSEIDW_ALT.efpu"
for sim in FS2000 FS2002; do
    [ -z "$(ls -A "$sims/$sim/ACS-GPS/Programs")" ] || fail "$sim got an ACS GPS programme"
done
echo "xvk_fs_acs_efis: TVA 0052 written as ACS GPS programmes for FS2004 and FS98 and as EFIS98" \
    "plans to Dublin and on to Shannon"
