#!/usr/bin/env bash
# The GPS plan of the demo flight TVA 0052 and the custom flight made on it: gps_plan.xvk's
# output must equal xvk_fs_gps_plan/gps_plan.out (the installation's folder written as
# INSTALL); the plan in Flplan\FS2K and its copies in the stand-in FS X, FS2004, FS2002 and
# FS2000 plan folders must equal the hand-written plan.PLN, and the files the copier gathers in
# the stand-in FS2002 flights\Tours the hand-written plan.PLN, flight.FLT, weather.WX and
# briefing.brf, byte for byte.
#   xvk_fs_gps_plan.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_gps_plan
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-gps-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_gps_plan: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

sims=$inst/Simulators
[ -f "$inst/Flplan/Segment/TVA0052_349-001.RLS" ] || fail "make-demo left no release of TVA 0052"
[ -f "$sims/FS2002/flights/myflts/tva52dub.flt" ] || fail "make-demo left no flight in flights\\myflts"
[ -f "$inst/Flplan/Outfiles/TVA0052_351OS.TXT" ] || fail "make-demo left no output text"

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/gps_plan.xvk" >"$work/gps_plan.raw" ||
    fail "gps_plan.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/gps_plan.raw" >"$work/gps_plan.out"
diff -u "$here/gps_plan.out" "$work/gps_plan.out" >&2 || fail "gps_plan.xvk printed other events"
title="TVA52 - KBOS to EIDW"
for f in "$inst/Flplan/FS2K/KBOS to EIDW.PLN" \
    "$sims/Documents/Flight Simulator X Files/$title.PLN" \
    "$sims/Documents/Flight Simulator Files/$title.PLN" \
    "$sims/FS2002/flights/myflts/$title.PLN" \
    "$sims/FS2000/PILOTS/KBOS to EIDW.PLN"; do
    cmp "$here/plan.PLN" "$f" >&2 || fail "${f#"$inst"/} differs from plan.PLN"
done
t="$sims/FS2002/flights/Tours/$title"
for f in plan.PLN:PLN flight.FLT:FLT weather.WX:WX briefing.brf:brf; do
    cmp "$here/${f%%:*}" "$t.${f##*:}" >&2 || fail "the copied .${f##*:} differs"
done
echo "xvk_fs_gps_plan: the GPS plan of TVA 0052 written and copied into four simulators;" \
    "plan, flight, weather and briefing gathered in flights\\Tours"
