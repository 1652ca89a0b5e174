#!/usr/bin/env bash
# Every demo flight with a stored route, on each of its routes, with each wind source: the grid
# winds ("Act. UWX") on the demo day and on the day of the run, the demo's wind set ("Alias UWX",
# loaded in the weather window first) on the demo day, and a fixed wind component. A script line
# that does not act (a control disabled) fails the plan. Each plan must be made without an error box, and
# its fuel lines must add up to its minimum block fuel (taxi, trip, contingency, final reserve,
# the alternate, company, holding and STOPS/EROPS fuel, each rounded on its own line), with the
# actual block fuel equal to it unless the tank limited the load.
#   demo_table.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-demo-table-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
drive() { "$build/bin/xvk-drive" --install "$inst" "$@"; }

# The fuel plan of a dump of Frm_REPORT.Lst_OUT (the demo's Company.FLP): "" when it adds up,
# else what does not.
fuel_fault() {
    awk '
        /^DUMP Frm_REPORT.Lst_OUT / { rows = 1; next }
        /^DUMP / { rows = 0 }
        rows && /^  \[[0-9]+\]/ {
            line = $0
            sub(/^  \[[0-9]+\][* ] /, "", line)
            v = substr(line, 31, 6) + 0
            if (line ~ /^(TAXI|TRIP TO|RR20 CONTINGENCY|FINAL RESERVE|COMPANY FUEL|HOLDING FUEL|STOPS\/EROPS) /) {
                sum += v; terms += (v != 0)
            } else if (line ~ /^ALTERNATE / && !alternate++) {
                sum += v; terms += (v != 0)
            } else if (line ~ /^MIN BLOCK FUEL /) mb = v
            else if (line ~ /^ACTUAL BLOCK FUEL /) af = v
            else if (line ~ /^EXTRA FUEL /) extra = v
        }
        /Fuel Load reduced/ { tank = 1 }
        END {
            if (!mb) { print "no fuel plan"; exit }
            d = sum - mb
            if (d < 0) d = -d
            if (d > terms / 2) printf "the lines add up to %d, the minimum block fuel is %d\n", sum, mb
            else if (!tank && af != mb + extra)
                printf "actual block fuel %d beside minimum %d with extra fuel %d\n", af, mb, extra
        }'
}

declare -A row=([0051]=10 [0052]=11 [0061]=12 [0062]=13 [0501]=20 [0901]=21)
failures=0
plans=0
for flight in 0051 0052 0061 0062 0501 0901; do
    routes=$(printf 'choose frm_MANAGER.Lst_Flight %s\ndump frm_MANAGER.Lst_COMP\nquit\n' \
        "${row[$flight]}" | drive XVK2003 | sed -n 's/^  \[[0-9]*\][* ] //p')
    [ -n "$routes" ] || { echo "TVA $flight: no stored route listed" >&2; failures=$((failures + 1)); }
    for route in $routes; do
        for wind in act-demo-day act-run-day alias-demo-day fixed; do
            today=()
            before='#'
            case $wind in
            act-demo-day) today=(--today 2026-12-15); source='click frm_MANAGER.Opt_DB' ;;
            act-run-day) source='click frm_MANAGER.Opt_DB' ;;
            alias-demo-day)
                # "Alias UWX" is offered once the weather window holds a wind set: the demo's,
                # loaded before the flight is chosen.
                today=(--today 2026-12-15)
                before=$'menu frm_MANAGER.mnu_UWXSET\nfile DEMO.WCF\nclick Frm_METAR.Cmd_LOAD_Set\nclick Frm_METAR.Cmd_OK'
                source='click frm_MANAGER.Opt_Alias'
                ;;
            fixed) source=$'click frm_MANAGER.Opt_WC\nset frm_MANAGER.Txt_WC -25' ;;
            esac
            out="$work/$flight-$route-$wind.out"
            status=0
            printf '%s\n' "$before" "choose frm_MANAGER.Lst_Flight ${row[$flight]}" "$source" \
                "select frm_MANAGER.Lst_COMP 0 off" "select frm_MANAGER.Lst_COMP =$route on" \
                "click frm_MANAGER.Cmd_Calc" "dump frm_MANAGER.Opt_Alias" \
                "dump Frm_REPORT.Lst_OS" "dump Frm_REPORT.Lst_OUT" "dump Frm_REPORT.Lst_WARN" quit |
                drive "${today[@]}" XVK2003 >"$out" 2>"$out.err" || status=$?
            plans=$((plans + 1))
            fault=""
            if [ "$status" -ne 0 ] || [ -s "$out.err" ]; then
                fault="the script did not run as written (status $status): $(cat "$out.err")"
            elif [ "$wind" = alias-demo-day ] &&
                ! grep -q '^DUMP frm_MANAGER.Opt_Alias OptionButton enabled=1 .*value=1 ' "$out"; then
                fault="planned without \"Alias UWX\": $(grep '^DUMP frm_MANAGER.Opt_Alias' "$out")"
            elif boxes=$(grep '^BOX ' "$out" | grep -v '^BOX DEPARTURE TIME MISMATCH'); then
                fault="a box: $boxes"
            elif ! grep -q "^  \[0\]  TVA$flight $route " "$out"; then
                fault="no plan of the route"
            else
                fault=$(fuel_fault <"$out")
            fi
            if [ -n "$fault" ]; then
                echo "TVA $flight $route $wind: $fault" >&2
                failures=$((failures + 1))
            fi
        done
    done
done
[ "$plans" -ge 48 ] || { echo "demo table: only $plans plans" >&2; exit 1; }
[ "$failures" -eq 0 ] || { echo "demo table: $failures of $plans plans failed" >&2; exit 1; }
echo "demo table: $plans plans, no box, every fuel plan adds up"
