#!/usr/bin/env bash
# Routes made in the route builder and flown by the main program, on one demo installation: the
# route builder opens a demo route and saves it as a new main route, makes and saves an
# alternate route and an outbound trunc route (opened again), then the main program plans a
# demo flight on the saved route with the saved alternate route; then the route builder generates
# the route sets of the demo message's tracks for both directions and the main program plans a
# flight on a member of each. Each script's output must equal its NAME.out byte for byte, with
# the installation's folder written as INSTALL.
#   route_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/router
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-route-files-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "route files: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"

# PROGRAM NAME: runs NAME.xvk; the owner written into the route files is the demo's.
run() {
    local program=$1 name=$2
    "$build/bin/xvk-drive" --install "$inst" ${today:+--today "$today"} \
        --user "TRAVENOR DEMO" "$program" \
        "$here/$name.xvk" >"$work/$name.raw" || fail "$name.xvk ended with status $?"
    sed "s|$inst|INSTALL|g" "$work/$name.raw" >"$work/$name.out"
    diff -u "$here/$name.out" "$work/$name.out" >&2 || fail "$name.xvk printed other events"
}

run XVK_ROUT save_main_route
cmp "$inst/Flplan/Flightplans/KBOSEIDW.003" "$inst/Flplan/Flightplans/KBOSEIDW.001" ||
    fail "KBOSEIDW.003 is not the route it was opened from"
# The set-up names the first folder "Route"; the route builder finds it without regard to case.
for f in Route:ROUTE ROUTE_FS9:ROUTE_FS9; do
    cmp "$inst/Flplan/FS2K/${f%%:*}/KBOSEIDW-RTE.PLN" \
        "$src/tests/fixtures/routebuilder/plans/${f#*:}/KBOSEIDW-RTE.PLN" ||
        fail "${f#*:}/KBOSEIDW-RTE.PLN differs from its golden file"
done
run XVK_ROUT save_alternate_route
run XVK_ROUT trunc_outbound
run XVK2003 plan_saved_routes
# The route sets of the demo message's tracks, generated on the demo day and planned.
today=2026-12-15
run XVK_ROUT route_set
run XVK2003 plan_route_set
echo "route files: saved, reopened and planned; route sets generated and planned"
