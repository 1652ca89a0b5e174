#!/usr/bin/env bash
# The route builder on the demo installation: the checked-in script demo/scripts/route-airports
# starts it, chooses the route's airports in the picker and must print route-airports.out byte
# for byte; route-commands opens the demo route, adds to it, saves, prints and leaves, and the
# main program then plans on the saved route (plan-saved-route) without an error box; the
# autorouter finds EIDW - KBOS across the ocean and saves it (autoroute, on a fixed day), and
# the main program plans on that route (plan-autorouted), its approach and missed approach
# below FL100; then,
# where the Qt programs are built, the real window is pictured under the offscreen platform on
# an 800 x 600 and on a 1024 x 768 screen (its two layouts).
#   demo_router.sh SOURCE_DIR BUILD_DIR [KEEP_DIR]
# With KEEP_DIR the pictures are copied there to be looked at.
set -euo pipefail
src=$1
build=$2
keep=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-router-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
fail() { echo "demo router: $1" >&2; exit 1; }

# run PROGRAM NAME: demo/scripts/NAME.xvk must print NAME.out, the installation's folder
# written as INSTALL.
run() {
    "$build/bin/xvk-drive" --install "$inst" ${today:+--today "$today"} "$1" \
        "$src/demo/scripts/$2.xvk" >"$work/$2.raw" ||
        fail "$2: xvk-drive ended with status $?"
    sed "s|$inst|INSTALL|g" "$work/$2.raw" >"$work/$2.out"
    diff -u "$src/demo/scripts/$2.out" "$work/$2.out" >&2 ||
        fail "$2 printed other events than $2.out"
}
run XVK_ROUT route-airports
run XVK_ROUT route-commands
[ -s "$inst/Flplan/Flightplans/EIDWKBOS.004" ] || fail "route-commands saved no EIDWKBOS.004"
run XVK2003 plan-saved-route
! grep -q 'ERROR' "$work/plan-saved-route.out" || fail "the saved route was planned with an error box"
today=2026-12-15 run XVK_ROUT autoroute
[ -s "$inst/Flplan/Flightplans/EIDWKBOS.M01" ] || fail "autoroute saved no EIDWKBOS.M01"
run XVK2003 plan-autorouted
! grep -q 'BOX' "$work/plan-autorouted.out" || fail "the autorouted route was planned with a box"
# No leg of the approach (section 4) or of its missed approach (section 5) is flown at FL100 or
# above: the trip ends where the missed approach begins.
high=$(awk '/^DUMP Frm_DBG.Lst_MAIN /{ rows = 1; next } /^DUMP /{ rows = 0 }
    rows && /^  \[[0-9]+\]/ { r = $0; sub(/^  \[[0-9]+\][* ] /, "", r)
        if (substr(r, 146, 1) ~ /[45]/ && substr(r, 21, 3) + 0 >= 100) print substr(r, 1, 23) }' \
    "$work/plan-autorouted.out")
[ -z "$high" ] || fail "the autorouted plan flies its approach at cruise level: $high"

# The Qt programs are missing: a skip only where this build was configured without Qt (never
# under CI, where they are always built); anywhere else they should be there, and it is a failure.
qt_missing() {
    if [ "${CI:-}" != true ] && grep -q '^TRAVENOR_QT:BOOL=OFF$' "$build/CMakeCache.txt" 2>/dev/null; then
        echo "$1: skipped: this build was configured without Qt"
        exit 77
    fi
    echo "$1: the Qt programs were not built; the pictures cannot be checked" >&2
    exit 1
}
if [ ! -x "$inst/XVK_ROUT" ] || grep -q 'not built yet' "$inst/XVK_ROUT"; then
    qt_missing "demo router"
fi
# PNG header: width and height as big-endian numbers at bytes 16-23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}
# shot NAME WIDTH HEIGHT: the window on an offscreen screen of that many pixels.
shot() {
    local name=$1
    printf '{"screens":[{"name":"demo","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}\n' \
        "$2" "$3" >"$work/$name.json"
    local status=0
    (cd "$inst" && QT_QPA_PLATFORM="offscreen:configfile=$work/$name.json" \
        TRAVENOR_SCREENSHOT="$work/$name.png" timeout 60 ./XVK_ROUT) >"$work/$name.log" 2>&1 ||
        status=$?
    [ "$status" -eq 0 ] || fail "XVK_ROUT ($name) ended with status $status"
    [ -s "$work/$name.png" ] || fail "XVK_ROUT ($name) wrote no picture"
    ! grep 'is not whole' "$work/$name.log" >&2 || fail "captions not whole in the $name layout"
    [ "$(stat -c %s "$work/$name.png")" -gt 20000 ] || fail "the $name picture looks blank"
    if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work/$name.png" "$keep/"; fi
}
shot small 800 600
read -r w h < <(png_size "$work/small.png")
[ "$w" -ge 780 ] && [ "$w" -le 820 ] && [ "$h" -ge 540 ] && [ "$h" -le 620 ] ||
    fail "the small layout's picture is ${w}x${h}"
shot large 1024 768
read -r w h < <(png_size "$work/large.png")
[ "$w" -ge 1000 ] && [ "$w" -le 1040 ] && [ "$h" -ge 700 ] && [ "$h" -le 780 ] ||
    fail "the large layout's picture is ${w}x${h}"
echo "demo router: the airports chosen, both layouts pictured"
