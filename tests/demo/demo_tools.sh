#!/usr/bin/env bash
# The demo tools keep what is not theirs: tools/make-demo refuses a build folder without the
# programs and an installation folder that is neither missing, empty nor a demo installation it
# laid out itself (swapped arguments and a user's own installation included) before it touches
# anything, and replaces an empty folder or a demo installation; two tools/run-demo at once
# both plan the flight, the second after the first; tools/run-demo --gui without a display says so instead of aborting.
#   demo_tools.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-tools-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "demo tools: $1" >&2; exit 1; }

# A folder of someone's own (a file and a subfolder in it), a folder with only a file, an empty
# folder, a plain file, and a build folder without programs.
mkdir -p "$work/own/docs" "$work/onefile" "$work/empty" "$work/nobuild"
echo keep >"$work/own/notes.txt"
echo keep >"$work/own/docs/a.txt"
echo keep >"$work/onefile/x.txt"
echo keep >"$work/plain"
echo keep >"$work/nobuild/CMakeCache.txt"
# A build folder of its own for the swapped arguments: its programs are this build's, linked.
mkdir -p "$work/fakebuild"
ln -s "$build/bin" "$work/fakebuild/bin"
echo keep >"$work/fakebuild/CMakeCache.txt"
# A layout to replace: what make-demo --layout lays out is a demo installation.
"$src/tools/make-demo" --layout "$build" "$work/demo" >/dev/null
touch "$work/demo/stale.txt"
# A user's own installation (settings, a program file, a schedule, a letter of theirs), and a
# copy of the demo layout without the mark make-demo leaves: neither is make-demo's to replace.
mkdir -p "$work/user/Flplan/Company"
echo keep >"$work/user/XVK.INI"
cp "$build/bin/XVK2003" "$work/user/"
echo keep >"$work/user/Flplan/Company/Schedule.sdl"
echo keep >"$work/user/letter.txt"
cp -r "$work/demo" "$work/unmarked"
rm "$work/unmarked/.made-by-make-demo"

# Each case: the arguments, what is expected (refused or laid out), and for a refusal the
# folder the message must name and a file that must still be there.
while IFS='|' read -r args expect named kept; do
    [ -n "$args" ] || continue
    eval "set -- $args"
    rc=0
    msg=$("$src/tools/make-demo" "$@" 2>&1 >/dev/null) || rc=$?
    case "$expect" in
    refused)
        [ "$rc" -ne 0 ] || fail "make-demo $args was not refused"
        grep -qF -- "$named" <<<"$msg" || fail "make-demo $args names no $named: $msg"
        [ -f "$kept" ] || fail "make-demo $args removed $kept"
        ;;
    laid)
        [ "$rc" -eq 0 ] || fail "make-demo $args failed: $msg"
        [ -f "$named/XVK.CFG" ] || fail "make-demo $args laid out no XVK.CFG in $named"
        [ ! -e "$kept" ] || fail "make-demo $args kept $kept of the old layout"
        ;;
    esac
done <<EOF
--layout '$build' '$work/own'|refused|$work/own|$work/own/docs/a.txt
--layout '$build' '$work/onefile'|refused|$work/onefile|$work/onefile/x.txt
'$build' '$work/onefile'|refused|$work/onefile|$work/onefile/x.txt
--layout '$build' '$work/plain'|refused|$work/plain|$work/plain
--layout '$work/onefile' '$work/own'|refused|$work/onefile|$work/own/notes.txt
'$work/own' '$work/fakebuild'|refused|$work/own|$work/fakebuild/CMakeCache.txt
--layout '$work/nobuild' '$work/onefile'|refused|$work/nobuild|$work/onefile/x.txt
--layout '$work/own' '$work/demo'|refused|$work/own|$work/demo/stale.txt
--layout '$build' '$work/user'|refused|$work/user|$work/user/letter.txt
'$build' '$work/user'|refused|$work/user|$work/user/Flplan/Company/Schedule.sdl
--layout '$build' '$work/unmarked'|refused|$work/unmarked|$work/unmarked/stale.txt
--layout '$build' '$work/empty'|laid|$work/empty|$work/empty/none
--layout '$build' '$work/demo'|laid|$work/demo|$work/demo/stale.txt
--layout '$build' '$work/new/inst'|laid|$work/new/inst|$work/new/inst/none
EOF

# tools/run-demo in a checkout of its own whose build folder is this build: two runs at once
# each print the whole plan, the same; --gui without a display says what it needs.
top=$work/top
mkdir -p "$top/tools" "$top/build"
for f in "$src/tools/"*; do ln -s "$f" "$top/tools/"; done
rm "$top/tools/run-demo"
cp "$src/tools/run-demo" "$top/tools/"
ln -s "$src/demo" "$top/demo"
ln -s "$src/CMakeLists.txt" "$top/CMakeLists.txt"
ln -s "$build" "$top/build/release"
"$top/tools/run-demo" >"$work/run1.out" 2>"$work/run1.err" &
one=$!
"$top/tools/run-demo" >"$work/run2.out" 2>"$work/run2.err" &
two=$!
rc1=0 rc2=0
wait "$one" || rc1=$?
wait "$two" || rc2=$?
[ "$rc1" -eq 0 ] || { cat "$work/run1.err" >&2; fail "the first of two run-demo failed ($rc1)"; }
[ "$rc2" -eq 0 ] || { cat "$work/run2.err" >&2; fail "the second of two run-demo failed ($rc2)"; }
for n in 1 2; do
    grep -q '^(FPL-TVA0052-IS' "$work/run$n.out" || fail "run $n printed no ATC message"
    grep -q '^== Boxes' "$work/run$n.out" && fail "run $n showed a box"
done
cmp -s "$work/run1.out" "$work/run2.out" || fail "the two runs printed other plans"
grep -q 'another run holds' "$work/run1.err" "$work/run2.err" ||
    fail "neither run said that it waited for the other"

rc=0
msg=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$top/tools/run-demo" --gui 2>&1) ||
    rc=$?
[ "$rc" -eq 2 ] || fail "run-demo --gui without a display ended with $rc: $msg"
grep -q 'needs a display' <<<"$msg" || fail "run-demo --gui does not say it needs a display: $msg"
