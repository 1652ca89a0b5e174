#!/usr/bin/env bash
# Screenshot mode of the real programs on the demo installation, under the offscreen platform:
# both builds of the main program picture their main window with every caption whole; a
# start-up box (a missing AIRLN.dat, no installation at all, missing indexes) is pictured and
# answered instead of waiting for a user who is not there; the index builder, which ends by
# itself, leaves the picture of its window, also when the main program started it.
#   screenshots.sh SOURCE_DIR BUILD_DIR [KEEP_DIR]
# With KEEP_DIR the pictures are copied there to be looked at.
set -euo pipefail
src=$1
build=$2
keep=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-shots-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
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
if [ ! -x "$inst/XVK2003" ] || grep -q 'not built yet' "$inst/XVK2003"; then
    qt_missing screenshots
fi

fail() { echo "screenshots: $1" >&2; exit 1; }
# PNG header: width and height as big-endian numbers at bytes 16-23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}
# shot NAME PROGRAM INSTALL_DIR: runs PROGRAM in screenshot mode; it must end by itself. Its
# exit status is left in $status.
shot() {
    local name=$1 program=$2 dir=$3
    mkdir -p "$work/shots"
    status=0
    (cd "$inst" && QT_QPA_PLATFORM=offscreen TRAVENOR_INSTALL="$dir" \
        TRAVENOR_SCREENSHOT="$work/shots/$name.png" timeout 60 "./$program") \
        >"$work/$name.log" 2>&1 || status=$?
    [ "$status" -ne 124 ] || fail "$program ($name) did not end: it waits for something"
    [ -s "$work/shots/$name.png" ] || fail "$program ($name) wrote no picture"
}

# Captions of the main window the program reported as not whole (too narrow, or under the tool
# bar). The airport lines show an airport record as far as it fits, by design.
not_whole() {
    grep '^frm_MANAGER\..*is not whole' "$work/$1.log" |
        grep -v '^frm_MANAGER\.Lbl_DEPAPT:\|^frm_MANAGER\.Lbl_DESAPT:' || true
}

# The main windows of both builds, every caption whole.
shot main XVK2003 "$inst"
read -r w h < <(png_size "$work/shots/main.png")
[ "$w" -ge 1000 ] && [ "$h" -ge 700 ] || fail "the main window's picture is ${w}x${h}"
[ -z "$(not_whole main)" ] || fail "captions not whole in XVK2003: $(not_whole main)"
shot small XVK2003_L "$inst"
read -r w h < <(png_size "$work/shots/small.png")
[ "$w" -ge 780 ] && [ "$w" -le 820 ] && [ "$h" -ge 560 ] && [ "$h" -le 620 ] ||
    fail "the 800x600 build's picture is ${w}x${h}"
[ -z "$(not_whole small)" ] || fail "captions not whole in XVK2003_L: $(not_whole small)"

# A missing airline file: the box is the picture, the splash under it beside it, and the
# program ends as after the user's OK.
noairln="$work/no-airln"
cp -a "$inst" "$noairln"
rm -f "$noairln/Aircraft/AIRLN.dat"
shot no-airln XVK2003 "$noairln"
read -r w h < <(png_size "$work/shots/no-airln.png")
[ "$w" -ge 150 ] && [ "$w" -lt 800 ] && [ "$h" -lt 400 ] ||
    fail "the missing-file picture is ${w}x${h}, not a box"
[ "$(stat -c %s "$work/shots/no-airln.png")" -gt 2000 ] || fail "the box's picture looks blank"
[ -s "$work/shots/no-airln-Frm_XvkHello.png" ] || fail "the splash under the box was not pictured"
rm -rf "$noairln"

# No installation at all (an empty folder, a folder that is not there): the box that names the
# folder, the end with 1, and nothing written there.
mkdir -p "$work/empty"
for where in empty missing; do
    shot "$where" XVK2003 "$work/$where"
    [ "$status" -eq 1 ] || fail "XVK2003 on an installation folder $where ended with $status"
    read -r w h < <(png_size "$work/shots/$where.png")
    [ "$w" -lt 800 ] && [ "$(stat -c %s "$work/shots/$where.png")" -gt 2000 ] ||
        fail "the no-installation picture ($where) is ${w}x${h}, not a box"
done
[ -z "$(ls -A "$work/empty")" ] || fail "XVK2003 wrote into an empty folder: $(ls -A "$work/empty")"
[ ! -e "$work/missing" ] || fail "XVK2003 made the missing installation folder"

# Indexes missing: the main program says so and starts the index builder, which inherits the
# screenshot mode: its picture goes beside the box's (with its name added), never over it.
noind="$work/no-index"
cp -a "$inst" "$noind"
rm -f "$noind"/NAVDB/*.ind
shot no-index XVK2003 "$noind"
for _ in $(seq 60); do
    [ -s "$work/shots/no-index-XVK_NAVIND.png" ] && ! pgrep -f "$noind/XVK_NAVIND" >/dev/null && break
    sleep 0.5
done
[ -s "$work/shots/no-index-XVK_NAVIND.png" ] || fail "the index builder started by XVK2003 wrote no picture of its own"
read -r w h < <(png_size "$work/shots/no-index.png")
[ "$w" -ge 150 ] && [ "$h" -lt 200 ] || fail "the missing-index picture is ${w}x${h}, not the box"
rm -rf "$noind"

# The index builder indexes and ends by itself: its window as it last looked.
shot navind XVK_NAVIND "$inst"
read -r w h < <(png_size "$work/shots/navind.png")
[ "$w" -ge 200 ] && [ "$h" -ge 200 ] || fail "the index builder's picture is ${w}x${h}"
[ -s "$inst/NAVDB/map.ind" ] || fail "the index builder did not index"

# The plotter, started in its own folder, reads the control file there: its frame maximised,
# with the menus, the tool bar with its two boxes and the status line around the map window.
status=0
(cd "$inst/ORTELIA" && QT_QPA_PLATFORM=offscreen TRAVENOR_SCREENSHOT="$work/shots/ortelia.png" \
    timeout 60 ./ortelia) >"$work/ortelia.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "ortelia ended with $status"
read -r w h < <(png_size "$work/shots/ortelia.png")
[ "$w" -ge 600 ] && [ "$h" -ge 400 ] || fail "the plotter's picture is ${w}x${h}"
! grep -q 'is not whole' "$work/ortelia.log" || fail "captions not whole in ortelia"

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$work"/shots/*.png "$keep/"
fi
echo "screenshots: $(ls "$work/shots" | tr '\n' ' ')"
