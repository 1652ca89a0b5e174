#!/usr/bin/env bash
# F12 in the simulator export utility on a small PS1.3 route of hand-written bytes, laid in the
# demo's stand-in PS1 folder, in an installation whose folder name holds a ".": route_dump.xvk's
# output must equal xvk_fs_route_dump/route_dump.out and the TESTPS.TXT it leaves must equal
# xvk_fs_route_dump/TESTPS.TXT byte for byte.
#   xvk_fs_route_dump.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_route_dump
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor.xvk-fs-dump-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_route_dump: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

routes=$inst/Simulators/PS13/ROUTES
# Header: e i d w (the last three as 16-bit codes), kbos___, transition altitude 5000 ft,
# 250, x, 12, FL350. Then 53 25.2 N 006 16.2 W dub at FL350, Mach 0.87, leg type 49,
# heading 270; 42 21.8 N 070 59.4 W bos at 10000 ft, 250 kt, leg type 89, heading 045.
printf '\x65\x69\x00\x64\x00\x77\x00kbos___\xf4\x01\xfa\x00x\x0c\xac\x0d' >"$routes/EIDWKBOS.ROU"
printf '\x35\xfc\x00\xfa\xff\x5e\xffdub____\xac\x0d\x66\x03x\x31\x0e\x01' >>"$routes/EIDWKBOS.ROU"
printf '\x2a\xda\x00\xba\xff\xae\xfdbos____\xe8\x03\xfa\x00x\x59\x2d\x00' >>"$routes/EIDWKBOS.ROU"
# Airways: ub4 to dub ending at record 2, then direct to bos ending at record 3.
printf '\x02\x00\x03ub4____dub__\x03\x00\x06direct_bos__' >"$routes/EIDWKBOS.VIA"
[ "$(wc -c <"$routes/EIDWKBOS.ROU")" -eq 66 ] || fail "the route file is not three records"
[ "$(wc -c <"$routes/EIDWKBOS.VIA")" -eq 30 ] || fail "the airway file is not two records"

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/route_dump.xvk" >"$work/route_dump.raw" ||
    fail "route_dump.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/route_dump.raw" >"$work/route_dump.out"
diff -u "$here/route_dump.out" "$work/route_dump.out" >&2 || fail "route_dump.xvk printed other events"
cmp "$here/TESTPS.TXT" "$inst/TESTPS.TXT" >&2 || fail "TESTPS.TXT differs"
echo "xvk_fs_route_dump: F12 lists the route's header, waypoints and airways"
