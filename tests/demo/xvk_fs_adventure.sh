#!/usr/bin/env bash
# The ATC adventure of the release of TVA 0052 on the demo installation, once for each target,
# with the stand-in compiler (tools/aplc-standin, which "compiles" by copying) run to its end by
# xvk-drive --run-starts before the script answers OK:
# - fs2k.xvk must print xvk_fs_adventure/fs2k.out; TVA_52.adv must stand in the stand-in FS2002
#   flights\fs2kadv and FS2000 ADV\OTHER folders equal to xvk_fs_adventure/tmp.apl (the script
#   as the stand-in copied it), with TVA_52.BRF beside each equal to xvk_fs_adventure/TVA_52.BRF;
# - fs98.xvk must print xvk_fs_adventure/fs98.out, and FS98's ADV\TVA_52.adv must equal
#   xvk_fs_adventure/tmp.txt;
# - fs2k_drawn.xvk and fs98_drawn.xvk empty the delivery box first, so the office frequency is
#   the program's first draw: their scripts must equal xvk_fs_adventure/tmp_drawn.apl and
#   tmp_drawn.txt;
# - fs2k_atc.xvk clears "Auto-ATC" and answers FrmATC at each of the six FIR changes (the last
#   at BEL, before the approach is called within 40 NM of Dublin): it must print
#   xvk_fs_adventure/fs2k_atc.out (the dialog's captions name the FIRs in route order) and
#   each contact block must tune the frequency typed for it, on its 25 kHz channel;
# - fs2k_quotes.xvk types a departure route with quotation marks: it must print
#   xvk_fs_adventure/fs2k_quotes.out, and the script must assign no empty value, take off on
#   the runway's heading and keep every line's quotation marks in pairs;
# and every adventure written must pass check-adventure.
# The installation's folder prints as INSTALL.
#   xvk_fs_adventure.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_adventure
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-adv-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_adventure: $1" >&2; exit 1; }

run() { # NAME: a fresh copy of the demo, NAME.xvk played on it, its output compared
    inst=$work/$1
    "$src/tests/demo/copy-demo" "$src" "$build" "$inst"
    "$build/bin/xvk-drive" --install "$inst" --run-starts XVK_FS "$here/$1.xvk" >"$work/$1.raw" ||
        fail "$1.xvk ended with status $?"
    sed -e "s|$inst|INSTALL|g" "$work/$1.raw" >"$work/$1.out"
    diff -u "$here/$1.out" "$work/$1.out" >&2 || fail "$1.xvk printed other events"
}
same() { # EXPECTED FILE
    [ -f "$2" ] || fail "no ${2#"$work"/}"
    cmp "$1" "$2" >&2 || { diff -u "$1" "$2" >&2 || true; fail "${2#"$work"/} differs"; }
}

run fs2k
sims=$inst/Simulators
same "$here/tmp.apl" "$sims/FS2002/flights/fs2kadv/TVA_52.adv"
same "$here/tmp.apl" "$sims/FS2000/ADV/OTHER/TVA_52.adv"
same "$here/TVA_52.BRF" "$sims/FS2002/flights/fs2kadv/TVA_52.BRF"
same "$here/TVA_52.BRF" "$sims/FS2000/ADV/OTHER/TVA_52.BRF"
[ ! -e "$sims/DriveC/tmp.adv" ] || fail "the compiled file was left on drive C:"

run fs98
sims=$inst/Simulators
same "$here/tmp.txt" "$sims/FS98/ADV/TVA_52.adv"
[ ! -e "$sims/APLC32/tmp.adv" ] || fail "the compiled file was left in the APLC32 folder"
run fs2k_drawn
same "$here/tmp_drawn.apl" "$inst/Simulators/FS2002/flights/fs2kadv/TVA_52.adv"

run fs98_drawn
same "$here/tmp_drawn.txt" "$inst/Simulators/FS98/ADV/TVA_52.adv"
run fs2k_atc
# Each FIR's contact block tunes what was typed for it, on its channel; the approach follows, and
# on the way to the alternate its approach.
tuned=$(grep -A5 "COM-Radar/Approach" "$inst/Simulators/FS2002/flights/fs2kadv/TVA_52.adv" |
    grep "^comf=" | tr -d '\r' | tr '\n' ' ')
[ "$tuned" = "comf=127.325 comf=128.575 comf=131.175 comf=135.525 comf=129.100 comf=134.775 comf=121.100 comf=120.200 " ] ||
    fail "the contact blocks tune $tuned"

run fs2k_quotes
# What a pilot checks of the script: no value left empty, the take-off heading the runway's
# (22R, not the longest runway's "101" of the airport line), every line's quotation marks in
# pairs though the route was typed with quotation marks.
adv=$inst/Simulators/FS2002/flights/fs2kadv/TVA_52.adv
! grep -qE '^ *[A-Za-z_][A-Za-z0-9_]*= *\r?$' "$adv" || fail "an assignment without a value"
! grep -qE '=101\b' "$adv" || fail "the take-off heading is the longest runway's"
grep -q '^ahdg=220' "$adv" || fail "the take-off heading is not runway 22R's"
# (An empty line has no field at all: it holds no quotation mark and must not be taken for one
# with an odd number, which would hide the lines after it.)
odd=$(tr -d '\r' <"$adv" | awk -F'"' 'NF > 0 && NF % 2 == 0 && !n++ { print NR ": " $0 }')
[ -z "$odd" ] || fail "quotation marks not in pairs: $odd"
grep -q 'scroll " via K1 to GATE 7 ",' "$adv" || fail "the route is not the one the box shows"

# Every adventure written passes our script check.
"$src/tests/demo/check-adventure" "$work"/*/Simulators/FS2002/flights/fs2kadv/*.adv \
    "$work"/*/Simulators/FS2000/ADV/OTHER/*.adv "$work"/*/Simulators/FS98/ADV/*.adv >&2 ||
    fail "an adventure fails the script check"

echo "xvk_fs_adventure: TVA 0052 compiled by the stand-in and copied for FS2000/2 with its" \
    "briefing and for FS98, with the table's delivery frequency and with a drawn one, and with" \
    "the FIR frequencies asked at each controller change, and from a route typed with quotes"
