#!/usr/bin/env bash
# The simulator export utility opens the release of TVA 0052 that make-demo leaves in
# Flplan\Segment: plan.xvk's output must equal xvk_fs_plan/plan.out (the installation's folder
# written as INSTALL). The script corrects the departure's tower and saves the frequency table,
# which the utility stores plain as the demo's script libraries are: read back at the next start
# (table.xvk), its lines must equal the hand-written xvk_fs_plan/APTFREQ.txt. plan.xvk then opens
# a damaged copy of the release (cut short before its calculated rows), which leaves no plan.
#   xvk_fs_plan.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_plan
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-plan-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_plan: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

release=$inst/Flplan/Segment/TVA0052_349-001.RLS
[ -f "$release" ] || fail "make-demo left no release of TVA 0052"
head -n 40 "$release" >"$inst/Flplan/Segment/DAMAGED.RLS"

"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/plan.xvk" >"$work/plan.raw" ||
    fail "plan.xvk ended with status $?"
sed -e "s|$inst|INSTALL|g" "$work/plan.raw" >"$work/plan.out"
diff -u "$here/plan.out" "$work/plan.out" >&2 || fail "plan.xvk printed other events"
[ "$(head -c 1 "$inst/UtLib/APTFREQ.dat" | od -An -tu1 | tr -d ' ')" -lt 128 ] ||
    fail "the saved UtLib/APTFREQ.dat is not stored plain as the script libraries are"
"$build/bin/xvk-drive" --install "$inst" XVK_FS "$here/table.xvk" >"$work/table.raw" ||
    fail "table.xvk ended with status $?"
sed -n -e 's/^  \[[0-9]*\]  //p' "$work/table.raw" >"$work/APTFREQ.txt"
diff -u "$here/APTFREQ.txt" "$work/APTFREQ.txt" >&2 || fail "the saved UtLib/APTFREQ.dat differs"
echo "xvk_fs_plan: the release of TVA 0052 opened with its legs, marks, frequencies and texts;" \
    "a corrected frequency saved; a damaged copy refused and nothing to proceed with"
