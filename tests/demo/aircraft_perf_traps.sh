#!/usr/bin/env bash
# Click sequences of the aircraft editor that once lost a performance table or changed a hidden
# record, each on a fresh demo installation: a cancelled new list (trap_new_list.xvk),
# PERFORMANCE RECORDS pressed again after a line was shown (trap_perf_again.xvk) and GET FILE
# after the STOPS/EROPS cruise-file item was left (trap_get_file.xvk). Every file of the
# aircraft folder stays as it was, and the click that did the damage has no effect.
#   aircraft_perf_traps.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/aced
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-aircraft-traps-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "aircraft perf traps: $1" >&2; exit 1; }

# The aircraft files with their checksums.
sums() { (cd "$1/Aircraft" && find . -type f -print0 | sort -z | xargs -0 md5sum); }

# NAME CONTROL: runs NAME.xvk on a fresh installation; CONTROL must be the click without effect.
run_trap() {
    local name=$1 control=$2 inst=$work/$1
    "$src/tests/demo/copy-demo" "$src" "$build" "$inst"
    sums "$inst" >"$work/$name.before"
    "$build/bin/xvk-drive" --install "$inst" --user "TRAVENOR DEMO" XVK_ACED "$here/$name.xvk" \
        >"$work/$name.out" 2>"$work/$name.err" || fail "$name.xvk ended with status $?"
    sums "$inst" >"$work/$name.after"
    diff -u "$work/$name.before" "$work/$name.after" >&2 || fail "$name.xvk changed files"
    grep -q "Records saved" "$work/$name.out" && fail "$name.xvk saved records"
    grep -q "^xvk-drive: line [0-9]*: frm_ACFTED.$control is disabled or hidden" "$work/$name.err" ||
        fail "$name.xvk: $control still took the click"
}

run_trap trap_new_list Cmd_ADD
grep -q '^STATE PERFILE=$' "$work/trap_new_list.out" ||
    fail "a cancelled new list leaves a list open"
run_trap trap_perf_again Cmd_ADD
grep -q '^STATE PERFILE=$' "$work/trap_perf_again.out" ||
    fail "PERFORMANCE RECORDS leaves a list open"
run_trap trap_get_file Cmd_GETFILE
echo "aircraft perf traps: a cancelled new list, PERFORMANCE RECORDS again and GET FILE off its item change no file"
