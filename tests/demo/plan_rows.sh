#!/usr/bin/env bash
# What the dispatcher reads in the plans of the demo flights, driven as a user plans them:
# - every leg of the route stands in the waypoint log (its distances add up to the plan's
#   ground distance) and every point in the wind list, the point beside the airport too;
# - no leg is flown faster than the aircraft can fly (the cruise part of a climb or descent leg
#   flies in the air of its level, not in that of the airport the leg began at);
# - the ATC message's route begins at the departure's last point;
# - a PBR plan's fuel lines add up to its minimum block fuel, its times to its block time, and
#   its trip is the trip to the PBR airport.
#   plan_rows.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-plan-rows-XXXXXX")
trap 'rm -rf "$work"' EXIT
inst="$work/install"
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}
# Plays the script lines given on the standard input; a script error fails the test.
drive() {
    "$build/bin/xvk-drive" --install "$inst" --today 2026-12-15 XVK2003 >"$1" 2>"$1.err" ||
        { fail "$1: xvk-drive failed: $(cat "$1.err")"; return 1; }
    local boxes
    boxes=$(grep '^BOX ' "$1" | grep -v '^BOX DEPARTURE TIME MISMATCH' || true)
    [ -z "$boxes" ] || fail "$1: $boxes"
}
# The rows of a dump in the file: "rows FILE CONTROL".
rows() { sed -n "/^DUMP $2 /,/^DUMP /p" "$1" | sed -n 's/^  \[[0-9]*\][* ] //p'; }

# The demo's A320 cruises at 460 kt at most in ISA air; 15 degrees warmer it makes 474.
max_tas=475

declare -A row=([0051]=10 [0052]=11 [0061]=12 [0062]=13 [0501]=20)
for plan in 0051:EIDWKBOS.001 0052:KBOSEIDW.001 0061:BIKFKJFK.001 0061:BIKFKJFK.002 \
    0062:KJFKBIKF.001 0062:KJFKBIKF.002 0501:EGLLBIKF.001 0501:EGLLBIKF.002; do
    flight=${plan%%:*} route=${plan#*:}
    out="$work/$flight-$route.out"
    printf '%s\n' "choose frm_MANAGER.Lst_Flight ${row[$flight]}" "click frm_MANAGER.Opt_DB" \
        "select frm_MANAGER.Lst_COMP 0 off" "select frm_MANAGER.Lst_COMP =$route on" \
        "click frm_MANAGER.Cmd_Calc" "dump Frm_DBG.Lst_MAIN" "dump Frm_REPORT.Lst_OUT" \
        "toolbar Frm_REPORT.Toolbar1 ATC" "dump Frm_REPORT.Txt_OUT" quit | drive "$out" || continue
    rows "$out" Frm_DBG.Lst_MAIN >"$out.legs"
    rows "$out" Frm_REPORT.Lst_OUT >"$out.plan"
    # The route log: from "FLIGHTPLAN:" to the row of the destination airport.
    des=${route:4:4}
    sed -n '/^FLIGHTPLAN:/,/^       '"$des"' /p' "$out.plan" >"$out.log"
    # Its distances add up to those of the legs to the initial/final fix (the first final row
    # with a level of its own); the missed approach after it is not flown.
    legs=$(awk '
        substr($0, 1, 1) != "*" { d += substr($0, 29, 5) }
        substr($0, 146, 1) == "5" && substr($0, 174, 5) + 0 != 0 { exit }
        END { printf "%.0f", d }' "$out.legs")
    logged=$(awk 'NR > 3 && substr($0, 1, 1) != "*" { d += substr($0, 31, 5) } END { printf "%.0f", d }' \
        "$out.log")
    [ "$((logged - legs))" -le 1 ] && [ "$((legs - logged))" -le 1 ] ||
        fail "$flight $route: the log's distances add up to $logged NM, the legs to $legs NM"
    # Each point of the route with a position up to the initial/final fix is in the log and in
    # the wind list.
    missing=$(awk '
        FILENAME == ARGV[1] {
            if (substr($0, 146, 1) == "5" && substr($0, 174, 5) + 0 != 0) last = 1
            if (!done && substr($0, 100, 5) != "     " && substr($0, 1, 3) != "APT" && substr($0, 1, 1) != "*")
                want[++n] = substr($0, 8, 5)
            if (last) done = 1
            next
        }
        FILENAME == ARGV[2] { logged[substr($0, 8, 5)] = 1; next }
        /^WAYPOINTS:/ { wpts = 1; next }
        wpts && /^$/ { wpts = 0 }
        wpts { listed[substr($0, 1, 5)] = 1 }
        END {
            for (i = 1; i <= n; i++) {
                if (!(want[i] in logged)) printf " %s (log)", want[i]
                if (!(want[i] in listed)) printf " %s (wind list)", want[i]
            }
        }' "$out.legs" "$out.log" "$out.plan")
    [ -z "$missing" ] || fail "$flight $route: points left out:$missing"
    fast=$(awk -v max=$max_tas 'substr($0, 86, 4) + 0 > max { printf " %s %s kt", substr($0, 8, 5), substr($0, 86, 4) }' \
        "$out.legs")
    [ -z "$fast" ] || fail "$flight $route: faster than the aircraft flies:$fast"
    atc=$(sed -n 's/^DUMP Frm_REPORT.Txt_OUT .* text=//p' "$out")
    for group in $(grep -o '[NK][0-9]\{4\}[FS][0-9]\{3\}' <<<"$atc"); do
        [ "${group:1:4}" -le "$max_tas" ] || fail "$flight $route: the ATC message files $group"
    done
    # Item 15 begins at the last point of the departure (an airport of its own departs with
    # its first route point).
    first=$(awk '
        substr($0, 146, 1) == "1" { last = $0; next }
        { if (substr(last, 1, 3) == "APT") print substr($0, 8, 5); else print substr(last, 8, 5); exit }
        ' "$out.legs" | tr -d ' ')
    item15=$(printf '%b' "${atc%%\\r\\n-${des}*}" | tr -d '\r' | sed -n '4p' | cut -d' ' -f2)
    [ "$item15" = "$first" ] ||
        fail "$flight $route: the ATC route begins at $item15, the departure ends at $first"
done

# PBR plans: decision point and PBR airport chosen in the PBR dialog.
for pbr in 0052:5330N:EINN 0051:5540N:CYQX; do
    IFS=: read -r flight decision airport <<<"$pbr"
    out="$work/pbr-$flight.out"
    printf '%s\n' "choose frm_MANAGER.Lst_Flight ${row[$flight]}" "click frm_MANAGER.Opt_DB" \
        "select frm_MANAGER.Lst_COMP 0 on" "click frm_MANAGER.Cmd_PBR" "dump Frm_INFLT.Lst_RTG" \
        quit | drive "$out.rtg" || continue
    at=$(rows "$out.rtg" Frm_INFLT.Lst_RTG | awk -v p="$decision" '!found && substr($0, 8, 5) == p { print NR - 1; found = 1 }')
    [ -n "$at" ] || { fail "PBR $flight: no decision point $decision offered"; continue; }
    printf '%s\n' "choose frm_MANAGER.Lst_Flight ${row[$flight]}" "click frm_MANAGER.Opt_DB" \
        "select frm_MANAGER.Lst_COMP 0 on" "click frm_MANAGER.Cmd_PBR" \
        "choose Frm_INFLT.Lst_RTG $at" "click Frm_INFLT.Cmd_PBR_APT" \
        "set Frm_APT.txtICAO $airport" "click Frm_APT.Cmd_OK" "click Frm_INFLT.Cmd_IN_OK" \
        "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_OS" "dump Frm_REPORT.Lst_OUT" quit |
        drive "$out" || continue
    # The flight plan's PBR stage: its fuel lines against MIN BLOCK FUEL, its trip's airport.
    fault=$(rows "$out" Frm_REPORT.Lst_OUT | awk -v apt="$airport" '
        /^PBR STAGE OF THE FLIGHT PLAN/ { pbr = 1 }
        !pbr { next }
        /^FUEL PLAN/ { fuel = 1; next }
        fuel && /^MIN BLOCK FUEL/ { mb = substr($0, 31, 6) + 0; fuel = 0; next }
        fuel { v = substr($0, 31, 6) + 0; sum += v; terms += (v != 0) }
        /^TRIP TO / { trip = substr($0, 9, 4) }
        /^PBR-FLIGHTPLAN:/ { pbr_log = 1 }
        pbr_log && /^       / { last = NR }
        pbr_log && /APPROACH ALLOWANCE/ && NR == last + 1 { note = 1 }
        END {
            if (!pbr || !mb) { print "no PBR fuel plan"; exit }
            # Each line is rounded on its own.
            if (sum - mb > terms / 2 || mb - sum > terms / 2)
                printf "fuel lines add up to %d, MIN BLOCK FUEL is %d; ", sum, mb
            if (trip != apt) printf "the trip is to %s; ", trip
            if (note) printf "an approach-allowance note under the PBR log"
        }')
    [ -z "$fault" ] || fail "PBR $flight (flight plan): $fault"
    # The PBR short plan: fuel figures against BLOCK, times against the block time.
    fault=$(rows "$out" Frm_REPORT.Lst_OS | awk '
        /SHORT PBR PLAN/ { pbr = 1 }
        !pbr { next }
        /^FUEL   TRIP/ { fuel = 1 }
        fuel {
            line = substr($0, 8)
            while (match(line, /[A-Z]+ +[0-9]+( +[0-9][0-9]\.[0-9][0-9])?/)) {
                item = substr(line, RSTART, RLENGTH)
                line = substr(line, RSTART + RLENGTH)
                n = split(item, f, / +/)
                if (f[1] == "BLOCK") { mb = f[2]; bt = f[3]; fuel = 0; break }
                sum += f[2]
                terms += (f[2] != 0)
                if (n == 3) { split(f[3], t, "."); min += t[1] * 60 + t[2] }
            }
        }
        END {
            if (!pbr || mb == "") { print "no PBR short plan"; exit }
            split(bt, t, ".")
            if (sum - mb > terms / 2 || mb - sum > terms / 2)
                printf "fuel adds up to %d, BLOCK is %d; ", sum, mb
            if (min != t[1] * 60 + t[2]) printf "times add up to %d min, block time %s", min, bt
        }')
    [ -z "$fault" ] || fail "PBR $flight (short plan): $fault"
done

[ "$failures" -eq 0 ] || { echo "plan rows: $failures faults" >&2; exit 1; }
echo "plan rows: every leg logged, no leg too fast, ATC routes from the departure's end, PBR plans add up"
