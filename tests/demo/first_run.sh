#!/usr/bin/env bash
# The first-run set-up on the demo installation: a fresh layout (program files, wind grids and
# XVK.CFG) completes itself under xvk-drive without a box or a click and leaves no XVK.CFG; a
# layout whose XVK.CFG holds an entry leading outside stops with its message and keeps the
# file; and the installation that make-demo completes through the set-up holds the same files,
# byte for byte, as the one it lays out directly, apart from the plotter's control file that
# only the set-up writes (the two files that name the installation's own folders compared with
# that folder written as INSTALL).
#   first_run.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-firstrun-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "first run: $1" >&2; exit 1; }

# The automatic set-up on a fresh layout.
inst=$work/fresh
"$src/tools/make-demo" --layout "$build" "$inst" >/dev/null
[ -f "$inst/XVK.CFG" ] || fail "the layout has no XVK.CFG"
"$build/bin/xvk-drive" --install "$inst" XVK_DSET </dev/null | sed "s|$inst|INSTALL|g" \
    >"$work/first_run.out"
diff -u "$here/first_run.out" "$work/first_run.out" >&2 || fail "the set-up printed other events"
[ ! -e "$inst/XVK.CFG" ] || fail "XVK.CFG is still there"
grep -q '^Active_Cycle=xvk200303'$'\r''$' "$inst/NAVDB/navcycle.ini" || fail "no Active_Cycle"

# A set-up file with an entry leading outside: refused whole, the set-up stops and keeps it.
bad=$work/bad
"$src/tools/make-demo" --layout "$build" "$bad" >/dev/null
printf 'XVP=\\..\\\r\nXVX=\\..\\outside.txt\r\nx\r\n' >>"$bad/XVK.CFG"
cp "$bad/XVK.CFG" "$work/bad.cfg"
"$build/bin/xvk-drive" --install "$bad" XVK_DSET </dev/null | sed "s|$bad|INSTALL|g" \
    >"$work/first_run_refused.out"
diff -u "$here/first_run_refused.out" "$work/first_run_refused.out" >&2 ||
    fail "the refused set-up printed other events"
cmp -s "$bad/XVK.CFG" "$work/bad.cfg" || fail "XVK.CFG was not kept"
[ ! -e "$work/outside.txt" ] || fail "a file was written outside the installation"
[ ! -e "$bad/NAVDB/nav.dat" ] || fail "the refused set-up installed navigation data"

# Through the set-up and directly: the same files.
a=$work/setup b=$work/direct
"$src/tests/demo/copy-demo" "$src" "$build" "$a"
"$src/tools/make-demo" --direct "$build" "$b" >/dev/null
files() { (cd "$1" && find . -type f | LC_ALL=C sort); }
folders() { (cd "$1" && find . -type d | tr '[:upper:]' '[:lower:]' | LC_ALL=C sort); }
diff <(files "$a" | grep -vx './ORTELIA/ortelia.ctl') <(files "$b") >&2 ||
    fail "the two layouts hold other files"
diff <(folders "$a") <(folders "$b") >&2 || fail "the two layouts hold other folders"
while read -r f; do
    case $f in
    # These two name the stand-in simulator folders of their own installation.
    ./registry.ini | ./XVK_FS.ini)
        cmp <(sed "s|$a|INSTALL|g" "$a/$f") <(sed "s|$b|INSTALL|g" "$b/$f") >&2 ||
            fail "$f differs" ;;
    *) cmp "$a/$f" "$b/$f" >&2 || fail "$f differs" ;;
    esac
done < <(files "$b")
n=$(files "$b" | wc -l)
echo "first run: set-up completed without a box; refused set-up file kept; $n files equal"
