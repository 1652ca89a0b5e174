#!/usr/bin/env bash
# End to end on the demo installation: the weather window's lookups and the wind set that
# "Alias UWX" makes the calculation use (demo/scripts/weather.xvk).
#   demo_weather.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-weather-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

out="$work/weather.out"
"$build/bin/xvk-drive" --install "$inst" --today 2026-12-15 XVK2003 "$src/demo/scripts/weather.xvk" >"$out"
fail() { echo "weather window: $1 (last lines of the output below)" >&2; tail -30 "$out" >&2; exit 1; }
grep -q '^DUMP Frm_METAR.Lbl_LastDLOAD .* caption=LAST METAR DOWNLOAD: 15\.12\.2026 - 18 Zulu$' "$out" ||
    fail "the download label does not name the newest file"
# SEARCH EIDW, then AIRPORTS of TVA 0052: departure KBOS, destination EIDW, then the alternates.
search=$(grep -m1 '^DUMP Frm_METAR.Txt_METAR ' "$out")
case "$search" in
*"text=METAR: SA 151800\r\nEIDW 151800Z "*"\r\nMETAR: SA 151800\r\nKBOS 151800Z "*"\r\nMETAR: SA 151800\r\nEIDW 151800Z "*) ;;
*) fail "SEARCH and AIRPORTS did not give EIDW, KBOS, EIDW in that order" ;;
esac
grep -q '^DUMP Frm_METAR.Lbl_REMARKS .* caption=NORTH ATLANTIC DEMO AIRPORTS$' "$out" ||
    fail "the set's remark is not shown"
set_text=$(grep '^DUMP Frm_METAR.Txt_METAR ' "$out" | sed -n 2p)
for code in EIDW BIKF CYQX KBOS KJFK; do
    case "$set_text" in *"\r\n$code 151800Z "*) ;; *) fail "SHOW SET has no report of $code" ;; esac
done
case "$set_text" in *"not found"*) fail "SHOW SET found a station missing" ;; esac
grep -q '^DUMP Frm_METAR.Lbl_Wsel(0) .* caption=20261215.00U$' "$out" || fail "DEMO.WCF did not fill slot 0"
grep -q '^DUMP Frm_METAR.Lbl_Wsel(4) .* caption=20261215.12M$' "$out" || fail "DEMO.WCF did not fill slot 4"
grep -q '^DUMP frm_MANAGER.Opt_Alias OptionButton enabled=1 ' "$out" || fail "Alias UWX is not offered"
grep -q '^DUMP Frm_METAR.Lbl_Wsel(2) .* caption=20261215.06U$' "$out" || fail "the transfer did not fill slot 2"
# The clock stands at 12:00 UTC: the run starts three hours on, in the 12Z block (the slot now
# naming the 06Z file), and reaches the 18Z block.
grep -q '^  \[[0-9]*\]  UWX DATA FILES IN USE : 20261215\.06U / 20261215\.18U$' "$out" ||
    fail "the calculation does not name the slot files"
echo "weather window: lookups, airport set and the wind set's files in the calculation"
