#!/usr/bin/env bash
# End-to-end scripts on the demo installation: takes a copy of this build's one, then runs every
# tests/demo/scripts/NAME.xvk through xvk-drive on a fresh copy of it; the output must equal
# NAME.out byte for byte, with the installation's folder written as INSTALL. An executable
# NAME.prep beside a script gets the fresh copy's folder first, to lay out files of its own.
#   demo_scripts.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-demo-scripts-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$src/tests/demo/copy-demo" "$src" "$build" "$work/demo"
status=0
for script in "$src"/tests/demo/scripts/*.xvk; do
    name=$(basename "$script" .xvk)
    rm -rf "$work/install"
    cp -r "$work/demo" "$work/install"
    if [[ -x "${script%.xvk}.prep" ]]; then "${script%.xvk}.prep" "$work/install"; fi
    if ! "$build/bin/xvk-drive" --install "$work/install" XVK2003 "$script" >"$work/$name.raw" \
        2>"$work/$name.err"; then
        echo "$name: xvk-drive failed" >&2
        cat "$work/$name.err" >&2
        status=1
        continue
    fi
    sed "s|$work/install|INSTALL|g" "$work/$name.raw" >"$work/$name.out"
    if ! diff -u "${script%.xvk}.out" "$work/$name.out" >&2; then
        echo "$name: the output differs from ${script%.xvk}.out" >&2
        status=1
    fi
done
exit $status
