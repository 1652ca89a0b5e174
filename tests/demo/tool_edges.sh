#!/usr/bin/env bash
# The tools' wrong starts are named and write nothing where they were not asked to:
# tools/renew-outputs renews only the tests' expected outputs (*.out under tests/ and
# demo/scripts/ of its checkout) and refuses any other file it is given (an image in the
# checkout, a file outside it, a link to one) before it writes anything; tools/run-demo --gui
# on a Qt platform that shows no window, or on a display named but not reached, says that it
# needs a display and stops (never aborting in Qt, never running a window nobody sees).
#   tool_edges.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-tool-edges-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "tool edges: $1" >&2; exit 1; }

# --- tools/renew-outputs, in a checkout of its own -----------------------------------------
top=$work/renew
mkdir -p "$top/tools" "$top/tests/sub" "$top/demo/scripts" "$top/docs"
cp "$src/tools/renew-outputs" "$top/tools/"
# An old expected output (Windows-1252: a degree sign, a euro sign), one already UTF-8, a picture
# in the checkout, a *.out outside the tests' folders, a file outside the checkout, and a link
# among the outputs that leads to it.
printf 'FL350 \260 \200 5\r\n' >"$top/tests/sub/old.out"
printf 'FL350 \302\260\r\n' >"$top/demo/scripts/new.out"
printf '\211PNG\r\n\032\n\000\000\000\rIHDR\377\376' >"$top/tests/sub/shot.png"
printf 'notes \260\r\n' >"$top/docs/notes.out"
printf 'letter \351\r\n' >"$work/letter.txt"
ln -s "$work/letter.txt" "$top/tests/sub/letter.out"
sums() { (cd "$work" && find . -path ./run -prune -o -type f -print0 | LC_ALL=C sort -z |
    xargs -0 md5sum); }
before=$(sums)
# Each refused call: the arguments (relative to the checkout), the one the message must name.
while IFS='|' read -r args named; do
    [ -n "$args" ] || continue
    eval "set -- $args"
    rc=0
    msg=$(cd "$top" && tools/renew-outputs "$@" 2>&1) || rc=$?
    [ "$rc" -eq 2 ] || fail "renew-outputs $args ended with $rc: $msg"
    grep -qF -- "$named is no expected output of the tests" <<<"$msg" ||
        fail "renew-outputs $args names no $named: $msg"
    [ "$(sums)" = "$before" ] || fail "renew-outputs $args changed a file"
done <<EOF
tests/sub/shot.png|tests/sub/shot.png
'$work/letter.txt'|$work/letter.txt
tests/sub/letter.out|tests/sub/letter.out
docs/notes.out|docs/notes.out
tests/sub/old.out tests/sub/shot.png|tests/sub/shot.png
tests/sub/none.out|tests/sub/none.out
tests/sub|tests/sub
EOF
# The old output named by itself is renewed (from another folder too); the others stay as they
# were.
rc=0
msg=$(cd "$top/docs" && ../tools/renew-outputs ../tests/sub/old.out 2>&1) || rc=$?
[ "$rc" -eq 0 ] || fail "renew-outputs of an old output ended with $rc: $msg"
[ "$(od -An -tx1 "$top/tests/sub/old.out" | tr -d ' \n')" = 464c33353020c2b020e282ac20350d0a ] ||
    fail "the old output was not renewed as UTF-8: $(od -c "$top/tests/sub/old.out")"
printf 'FL350 \260 \200 5\r\n' >"$top/tests/sub/old.out"
# Without arguments: every expected output, and nothing else.
rc=0
msg=$("$top/tools/renew-outputs" 2>&1) || rc=$?
[ "$rc" -eq 0 ] || fail "renew-outputs of the tree ended with $rc: $msg"
[ "$msg" = "renewed tests/sub/old.out" ] || fail "renew-outputs of the tree said: $msg"
after=$(sums)
[ "$(grep -v old.out <<<"$after")" = "$(grep -v old.out <<<"$before")" ] ||
    fail "renew-outputs of the tree changed another file than the old output"

# --- tools/run-demo --gui, in a checkout of its own whose build folder is this build ---------
top=$work/run
mkdir -p "$top/tools" "$top/build"
for f in "$src/tools/"*; do ln -s "$f" "$top/tools/"; done
ln -s "$src/demo" "$top/demo"
ln -s "$src/CMakeLists.txt" "$top/CMakeLists.txt"
ln -s "$build" "$top/build/release"
# A platform that draws into memory shows no window: refused before anything is built.
for platform in offscreen offscreen:configfile=/dev/null minimal; do
    rc=0
    msg=$(env -u WAYLAND_DISPLAY DISPLAY=:0 QT_QPA_PLATFORM=$platform timeout 60 \
        "$top/tools/run-demo" --gui 2>&1) || rc=$?
    [ "$rc" -eq 2 ] || fail "run-demo --gui on $platform ended with $rc: $msg"
    grep -q "needs a display (QT_QPA_PLATFORM=$platform shows no window)" <<<"$msg" ||
        fail "run-demo --gui on $platform does not say it needs a display: $msg"
done
[ ! -e "$top/build/demo-install" ] || fail "run-demo --gui laid out the demo without a display"
# A display named where no server listens: the main program says it needs one, and ends with 1.
if [ -x "$build/bin/XVK2003" ] && ! grep -q 'not built yet' "$build/bin/XVK2003"; then
    n=79
    while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    rc=0
    msg=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY DISPLAY=:$n timeout 120 \
        "$top/tools/run-demo" --gui 2>&1) || rc=$?
    [ "$rc" -eq 1 ] || fail "run-demo --gui on DISPLAY=:$n ended with $rc: $msg"
    grep -q "^XVK2003 needs a display: it cannot show its windows (DISPLAY=:$n)" <<<"$msg" ||
        fail "run-demo --gui on DISPLAY=:$n does not say it needs a display: $msg"
fi
echo "tool edges: renew-outputs keeps what is not an expected output; run-demo --gui names the display"
