#!/usr/bin/env bash
# The custom-flight copier on the demo installation: a hand-written plan of ours laid in the
# stand-in FS2002 flights\myflts beside the flight and weather make-demo leaves there;
# custom_flight.xvk's output must equal xvk_fs_custom_flight/custom_flight.out, and the four
# files it leaves in flights\Tours must equal the hand-written plan.PLN, flight.FLT, weather.WX
# and briefing.brf byte for byte.
#   xvk_fs_custom_flight.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_custom_flight
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-flight-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_custom_flight: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

flights=$inst/Simulators/FS2002/flights
[ -f "$flights/myflts/tva52dub.flt" ] || fail "make-demo left no flight in flights\\myflts"
[ -f "$inst/Flplan/Outfiles/TVA0052_351OS.TXT" ] || fail "make-demo left no output text"
cp "$here/plan.PLN" "$flights/myflts/TVA52 - EIDW to KBOS.PLN"

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/custom_flight.xvk" >"$work/custom_flight.raw" ||
    fail "custom_flight.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/custom_flight.raw" >"$work/custom_flight.out"
diff -u "$here/custom_flight.out" "$work/custom_flight.out" >&2 ||
    fail "custom_flight.xvk printed other events"
t="$flights/Tours/TVA52 - EIDW to KBOS"
for f in plan.PLN:PLN flight.FLT:FLT weather.WX:WX briefing.brf:brf; do
    cmp "$here/${f%%:*}" "$t.${f##*:}" >&2 || fail "the copied .${f##*:} differs"
done
echo "xvk_fs_custom_flight: plan, flight, weather and briefing gathered in flights\\Tours"
