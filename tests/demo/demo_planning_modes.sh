#!/usr/bin/env bash
# PBR and in-flight planning as a dispatcher drives them on the demo, with the grid winds of the
# demo day, on two routes each: the PBR leg from the decision point must be flown (the PBR
# label, the log's last row and the trip fuel hold it); an in-flight re-plan must be the same
# with or without a calculation before it, its row weights must be the zero-fuel weight and the
# fuel on board less the fuel burnt, a shortfall must be warned of where the reserve is
# reached, and its plan must print its start point, no taxi fuel, the arrival after the time
# over the start point and the distance still to fly. A PBR stage short of its reserve at the PBR
# airport is warned of and not released; a set-up left before its OK plans nothing; the PBR leg
# burns what its estimate found whatever reserves are ticked later; an in-flight plan's times,
# winds and ATC groups follow its start point.
#   demo_planning_modes.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-demo-modes-XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
"$src/tests/demo/copy-demo" "$src" "$build" "$work/demo"
failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# plan NAME LINE...: plays the lines on a fresh copy of the demo; a script error fails the test.
plan() {
    local name=$1
    shift
    rm -rf "$work/install"
    cp -r "$work/demo" "$work/install"
    printf '%s\n' "$@" quit >"$work/$name.xvk"
    "$build/bin/xvk-drive" --install "$work/install" --today 2026-12-15 XVK2003 \
        "$work/$name.xvk" >"$work/$name.out" 2>"$work/$name.err" ||
        { fail "$name: xvk-drive failed: $(cat "$work/$name.err")"; return 1; }
}

# The rows of the last (or, with a third argument, the first) dump of a control in a plan's
# output, without their "  [i]  " heads.
rows() {
    awk -v c="DUMP $2 " -v first="${3:-}" '
        index($0, c) == 1 { stop = stop || (first && n++); if (!stop) buf = ""; on = !stop; next }
        /^DUMP / { on = 0 }
        on { buf = buf $0 "\n" }
        END { printf "%s", buf }' "$work/$1.out" | sed -n 's/^  \[[0-9]*\][* ] //p'
}
# Fields of a printed log row: POS 8-12, DIST 31-35, EET 42-46, FUEL 48-53.
minutes() { awk -v t="$1" 'BEGIN { split(t, p, "."); print p[1] * 60 + p[2] }'; }

# --- PBR: TVA 0052 decides at 5330N for Shannon and at 5420N for Lajes (too far for the fuel of
# the first stage), TVA 0051 at 5540N for Gander. -----------------------------------------------
pbr_lines() { # FLIGHT ROW AIRPORT
    printf '%s\n' "choose frm_MANAGER.Lst_Flight $1" "click frm_MANAGER.Opt_DB" \
        "click frm_MANAGER.Cmd_Calc" "click frm_MANAGER.Cmd_PBR" \
        "choose Frm_INFLT.Lst_RTG $2" "click Frm_INFLT.Cmd_PBR_APT" \
        "set Frm_APT.txtICAO $3" "click Frm_APT.Cmd_OK" "click Frm_INFLT.Cmd_IN_OK"
}
pbr_case() {
    local name=$1 flight=$2 row=$3 decision=$4 airport=$5 short=${6:-}
    local -a lines
    mapfile -t lines < <(pbr_lines "$flight" "$row" "$airport")
    plan "$name" "${lines[@]}" "dump frm_MANAGER.Lbl_PBR" "click frm_MANAGER.Cmd_Calc" \
        "dump Frm_REPORT.Lst_OUT" "dump Frm_REPORT.Lst_WARN" "dump Frm_REPORT.Cmd_RLS" ||
        return 0
    # The second stage lands at the PBR airport with its reserve, or says it cannot.
    local warn released
    warn=$(rows "$name" Frm_REPORT.Lst_WARN)
    released=$(sed -n 's/^DUMP Frm_REPORT.Cmd_RLS .* enabled=\([01]\) .*/\1/p' "$work/$name.out")
    if [ "$short" = short ]; then
        grep -q "^FUEL CAPACITY INSUFFICIENT, Reaching limit at $airport, add fuel [0-9]* needed\.$" \
            <<<"$warn" || fail "$name: short of the reserve at $airport and no warning: $warn"
        [ "$released" = 0 ] || fail "$name: a PBR plan short of its reserve can be released"
    else
        grep -q 'FUEL CAPACITY INSUFFICIENT\|OUT OF FUEL' <<<"$warn" &&
            fail "$name: enough fuel for $airport warned as short: $warn"
    fi
    local label
    label=$(sed -n 's/^DUMP frm_MANAGER.Lbl_PBR .* caption=//p' "$work/$name.out")
    [ "${label:0:4}" = "$airport" ] || fail "$name: Lbl_PBR is not $airport: $label"
    local dist=${label:5:5} fuel=${label:11:6} time=${label:18:5}
    awk -v d="$dist" -v f="$fuel" 'BEGIN { exit !(d + 0 > 25 && f + 0 > 0) }' &&
        [ "$time" != "00.00" ] || fail "$name: no PBR leg estimated: $label"
    # The PBR log: the decision row, then the PBR airport's row at the end of the leg.
    local log
    log=$(rows "$name" Frm_REPORT.Lst_OUT | sed -n '/^PBR-FLIGHTPLAN:/,$p')
    local at end
    at=$(printf '%s\n' "$log" | awk -v p="$decision" 'substr($0, 8, 5) == p' | tail -1)
    end=$(printf '%s\n' "$log" | awk -v p="$airport" 'substr($0, 8, 4) == p && !n++')
    [ -n "$at" ] && [ -n "$end" ] || { fail "$name: the PBR log lacks $decision or $airport"; return 0; }
    [ "${end:30:5}" = "$dist" ] || fail "$name: the $airport row has no leg distance: $end"
    local gone=$(($(minutes "${end:41:5}") - $(minutes "${at:41:5}")))
    [ "$gone" -eq "$(minutes "$time")" ] ||
        fail "$name: the $airport row's EET is not the decision point's plus the leg: $end"
    # The wind list names the PBR airport from its record, not from the leg's figures.
    local listed
    listed=$(printf '%s\n' "$log" | sed -n '/^WAYPOINTS AND WINDS : PBR/,/^WAYPOINTS:/p' |
        grep "^$airport " || true)
    [[ "${listed:6:6}" =~ ^(\ {6}|[0-9]{3}\.[0-9]{2}\ )$ ]] ||
        fail "$name: the wind list's $airport row carries the leg's figures: $listed"
    local burnt=$(awk -v a="${at:47:6}" -v b="${end:47:6}" 'BEGIN { print b - a }')
    # The leg burns the label's fuel less the reserves it carries: more than nothing, less than
    # all of it.
    awk -v b="$burnt" -v f="$fuel" 'BEGIN { exit !(b > 0 && b < f + 0) }' ||
        fail "$name: the trip to $airport adds $burnt kg for a leg needing $fuel kg"
}
pbr_case pbr-0052 11 12 5330N EINN
pbr_case pbr-0052-lpla 11 13 5420N LPLA short
pbr_case pbr-0051 10 8 5540N CYQX

# P&BR pressed again and the dialog left without its OK, with no row chosen or with one: the
# calculation is refused, not planned to a blank airport from the old decision row.
mapfile -t pbr_done < <(pbr_lines 11 12 EINN)
for left in "" "choose Frm_INFLT.Lst_RTG 13"; do
    name=pbr-abandoned${left:+-row}
    plan "$name" "${pbr_done[@]}" "click frm_MANAGER.Cmd_Calc" "click frm_MANAGER.Cmd_PBR" \
        ${left:+"$left"} "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_OUT" || continue
    grep -q '^BOX CALCULATION ERROR !|Critical|OK|No PBR Airport or Decision Point for PBR Planning !' \
        "$work/$name.out" || fail "$name: a PBR set-up without its OK was not refused"
    grep -q '^- PBR PLANNING :  /' <<<"$(rows "$name" Frm_REPORT.Lst_OUT)" &&
        fail "$name: a PBR plan to a blank airport"
done

# Company fuel ticked after the PBR leg was estimated: the leg still burns what it burns, so the
# trip to the PBR airport does not drop by the company fuel.
trip_to() { rows "$1" Frm_REPORT.Lst_OUT | sed -n "s/^TRIP TO $2  *\([0-9]*\) .*/\1/p" | tail -1; }
plan pbr-reserve "${pbr_done[@]}" "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_OUT" &&
    plan pbr-company "${pbr_done[@]}" "click frm_MANAGER.Chk_FU_CFU" \
        "set frm_MANAGER.Txt_FU_CFU 500" "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_OUT" &&
    {
        plain=$(trip_to pbr-reserve EINN) company=$(trip_to pbr-company EINN)
        [ -n "$plain" ] && [ -n "$company" ] && [ "$company" -gt $((plain - 250)) ] ||
            fail "pbr-company: TRIP TO EINN $company with company fuel, $plain without"
    }

# With the STOPS/EROPS scenario loaded the PBR run is calculated again with its extra fuel: that
# run starts from the first stage too (its decision-point contingency is the whole remaining
# route's), and each page lists each range warning once.
plan pbr-erops "choose frm_MANAGER.Lst_Flight 11" "click frm_MANAGER.Opt_DB" \
    "click frm_MANAGER.Cmd_Calc" "click frm_MANAGER.Cmd_EROPS" "file Flplan\\EROPS\\KBOSEIDW.000" \
    "click Frm_STOPS.Cmd_OPEN" "click Frm_STOPS.Cmd_STOPOK" "${pbr_done[@]:3}" \
    "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_EROWARN" "dump Frm_REPORT.Lst_OUT" && {
    ero=$(rows pbr-erops Frm_REPORT.Lst_EROWARN)
    [ -n "$ero" ] || fail "pbr-erops: the scenario gave no range warning"
    [ -z "$(sort <<<"$ero" | uniq -d)" ] || fail "pbr-erops: range warnings listed twice: $ero"
    cont() { rows "$1" Frm_REPORT.Lst_OUT | sed -n 's/^[A-Z0-9]* *CONTINGENCY  *\([0-9]*\) .*/\1/p' | awk 'NR == 1'; }
    plain=$(cont pbr-reserve) again=$(cont pbr-erops)
    [ -n "$plain" ] && [ -n "$again" ] && [ "$again" -ge $((plain - 2)) ] &&
        [ "$again" -le $((plain * 11 / 10)) ] ||
        fail "pbr-erops: first-stage contingency $again after the scenario, $plain without it"
}

# --- In-flight: TVA 0052 from 5240N with 8000 kg (too little), TVA 0051 from 5530N. ----------
inflight_lines() { # FLIGHT ROW LEVEL FUEL ZFW
    printf '%s\n' "click frm_MANAGER.Cmd_INFLT" "choose Frm_INFLT.Lst_RTG $2" \
        "set Frm_INFLT.Txt_OFL $3" "set Frm_INFLT.Txt_FUEL $4" \
        ${5:+"set Frm_INFLT.Txt_ZFW_EFF $5"} "click Frm_INFLT.Cmd_IN_OK" \
        "click frm_MANAGER.Cmd_Calc" "dump Frm_REPORT.Lst_OS" "dump Frm_REPORT.Lst_OUT" \
        "dump Frm_REPORT.Lst_WARN" "dump Frm_DBG.Lst_MAIN" "dump frm_MANAGER.Txt_DESTime" \
        "dump frm_MANAGER.Txt_EET" "toolbar Frm_REPORT.Toolbar1 ATC" "dump Frm_REPORT.Txt_OUT"
}
inflight_case() {
    local name=$1 flight=$2 row=$3 start=$4 level=$5 fuel=$6 zfw=$7 short=$8
    local -a lines
    mapfile -t lines < <(inflight_lines "$flight" "$row" "$level" "$fuel" "$zfw")
    # First with a calculation before it, as planned from the departure; then without one. The
    # flight is dated the next day, so that neither asks whether to move it there.
    local -a flight_lines=("choose frm_MANAGER.Lst_Flight $flight"
        "set frm_MANAGER.Txt_DATE 26.12.16" "click frm_MANAGER.Opt_DB")
    plan "$name-calc" "${flight_lines[@]}" "click frm_MANAGER.Cmd_Calc" \
        "dump Frm_REPORT.Lst_OUT" "${lines[@]}" || return 0
    plan "$name" "${flight_lines[@]}" "${lines[@]}" || return 0
    diff <(rows "$name" Frm_REPORT.Lst_OS | sed 's/SEQ[0-9]*/SEQ/') \
        <(rows "$name-calc" Frm_REPORT.Lst_OS | sed 's/SEQ[0-9]*/SEQ/') >/dev/null ||
        fail "$name: the short plan differs with a calculation before it"
    # The time over the start point as the calculation from the departure has it.
    local at_start
    at_start=$(rows "$name-calc" Frm_REPORT.Lst_OUT first |
        sed -n '/^FLIGHTPLAN:/,/^ALTERNATE /p' | awk -v p="$start" 'substr($0, 8, 5) == p && !n++ { print substr($0, 42, 5) }')
    check_inflight "$name-calc" "$(minutes "$at_start")" "$@"
    check_inflight "$name" "$(minutes "$at_start")" "$@"
}
check_inflight() {
    local name=$1 at_start=$2 flight=$4 row=$5 start=$6 level=$7 fuel=$8 zfw=$9 short=${10}
    local os
    os=$(rows "$name" Frm_REPORT.Lst_OS)
    grep -q 'SHORT INFLIGHT PLAN' <<<"$os" || { fail "$name: not an in-flight plan"; return 0; }
    # The template's four columns of the start point.
    grep -q "FROM ${start:0:4} " <<<"$os" || fail "$name: the short plan is not FROM $start"
    local flp
    flp=$(rows "$name" Frm_REPORT.Lst_OUT)
    grep -q '^TAXI  *0 *$' <<<"$flp" || fail "$name: taxi fuel in an airborne plan"
    local Z
    Z=$(sed -n 's/^ZERO FUEL WEIGHT  *\([0-9]*\) .*/\1/p' <<<"$flp")
    [ -z "$zfw" ] || [ "$Z" = "$zfw" ] || fail "$name: ZFW $Z printed, $zfw entered"
    # Every row flown: its weight is the zero-fuel weight + the fuel on board - the fuel burnt.
    local bad
    bad=$(rows "$name" Frm_DBG.Lst_MAIN | awk -v s="$row" -v z="$Z" -v f="$fuel" '
        NR - 1 > s && substr($0, 44, 6) ~ /^[0-9]+$/ && substr($0, 51, 6) ~ /^[0-9]+$/ {
            d = z + f - substr($0, 51, 6) - substr($0, 44, 6)
            if ((d > 1 || d < -1) && n++ < 3) print substr($0, 8, 5) " " substr($0, 44, 6)
        }')
    [ -z "$bad" ] || fail "$name: row weights apart from ZFW + fuel - burn: $bad"
    # The arrival comes after the time over the start point and the trip from it.
    local std eta trip
    std=$(minutes "$(sed -n 's/^FLIGHT .* STD \([0-9.]*\) .*/\1/p' <<<"$flp")")
    eta=$(minutes "$(sed -n 's/^FLIGHT .* ETA \([0-9.]*\).*/\1/p' <<<"$flp")")
    trip=$(minutes "$(sed -n 's/^TRIP TO .* \([0-9][0-9]\.[0-9][0-9]\)$/\1/p' <<<"$flp")")
    [ $(((eta - std + 1440) % 1440)) -ge $((at_start + trip)) ] ||
        fail "$name: ETA $eta before the start point ($at_start min) and the trip ($trip min)"
    # So do the main window's arrival and elapsed time, which hold the taxi times as well.
    local box_eta box_eet
    box_eta=$(minutes "$(sed -n 's/^DUMP frm_MANAGER.Txt_DESTime .* text=//p' "$work/$name.out")")
    box_eet=$(minutes "$(sed -n 's/^DUMP frm_MANAGER.Txt_EET .* text=//p' "$work/$name.out")")
    [ "$box_eet" -ge $((at_start + trip)) ] &&
        [ $(((box_eta - std - box_eet) % 1440)) -eq 0 ] ||
        fail "$name: the window's ETA $box_eta / EET $box_eet min count from the departure"
    # The ATC route's first speed/level group is one of the rows the re-plan calculated (the
    # first one when it starts at its cruise level), never one of the rows behind the start
    # point, and no group is at level 0.
    local groups item15
    groups=$(rows "$name" Frm_DBG.Lst_MAIN | awk -v s="$row" 'NR - 1 > s &&
        substr($0, 21, 3) ~ /^[0-9]+$/ && substr($0, 86, 4) ~ /^[0-9]+$/ {
            print "-N" substr($0, 86, 4) substr($0, 20, 4) }')
    item15=$(sed -n 's/^DUMP Frm_REPORT.Txt_OUT .* text=//p' "$work/$name.out" |
        awk -F'\\\\r\\\\n' '{ print $4 }')
    grep -qxF -- "${item15%% *}" <<<"$groups" ||
        fail "$name: the ATC route's first group is no row the re-plan calculated: $item15"
    [ "$level" != 370 ] || [ "${item15%% *}" = "$(head -1 <<<"$groups")" ] ||
        fail "$name: started at its cruise level, the ATC route begins elsewhere: $item15"
    grep -qE '/[NKM][0-9]{4}F000' <<<"$item15" && fail "$name: an ATC group at F000: $item15"
    # The distance still to fly, not the whole route's.
    local esad left
    esad=$(sed -n 's/^GND DIST .* ESAD *\([0-9]*\) *NM.*/\1/p' <<<"$flp")
    left=$(sed -n '/^FLIGHTPLAN:/,/^ALTERNATE /p' <<<"$flp" |
        awk '{ d += substr($0, 31, 5) } END { printf "%d", d }')
    [ "$esad" -lt $((left * 3 / 2)) ] || fail "$name: ESAD $esad for $left NM still to fly"
    local warn
    warn=$(rows "$name" Frm_REPORT.Lst_WARN)
    # A warning names a route point, never a procedure's header row.
    grep -q ' at \*' <<<"$warn" && fail "$name: a warning names no route point: $warn"
    if [ "$short" = short ]; then
        grep -q '^FUEL CAPACITY INSUFFICIENT, Reaching limit at ' <<<"$warn" ||
            fail "$name: too little fuel and no warning"
    elif [ "${short%% *}" = dry ]; then
        # Short of the trip itself: the reserve is reached at the first point, the tanks run dry
        # further on.
        local reserve=${short#* } dry
        grep -q "^FUEL CAPACITY INSUFFICIENT, Reaching limit at $reserve, " <<<"$warn" ||
            fail "$name: the reserve is not said to be reached at $reserve: $warn"
        dry=$(sed -n 's/^OUT OF FUEL at //p' <<<"$warn")
        [ -n "$dry" ] && [ "$dry" != "$reserve" ] ||
            fail "$name: the tanks are not said to run dry after $reserve: $warn"
    else
        grep -q 'FUEL CAPACITY INSUFFICIENT\|OUT OF FUEL' <<<"$warn" &&
            fail "$name: enough fuel warned as short: $warn"
    fi
    return 0
}
inflight_case ifl-0052 11 11 5240N 350 8000 "" short
inflight_case ifl-0052-dry 11 11 5240N 350 4000 "" "dry 5330N"
inflight_case ifl-0051 10 7 5530N 350 16000 50000 enough
# From DOGAL with 1500 kg the tanks run dry at the destination itself, after its last leg.
inflight_case ifl-0052-dogal 11 14 DOGAL 370 1500 "" "dry TOLMA"
grep -q '^  \[[0-9]*\]  OUT OF FUEL at EIDW$' "$work/ifl-0052-dogal.out" ||
    fail "ifl-0052-dogal: the tanks are not said to run dry at EIDW"
# From 5420N at the cruise level: no climb, and the winds of the time the aircraft is there, as
# the plan from the departure has them at the same level.
inflight_case ifl-0052-cruise 11 13 5420N 370 8000 "" enough
winds_after() { # NAME DUMP: the wind list rows of the points after 5420N
    rows "$1" Frm_REPORT.Lst_OUT "${2:-}" | sed -n '/^WAYPOINTS:/,$p' |
        awk '$1 == "DOGAL" || $1 == "TOLMA"'
}
[ -n "$(winds_after ifl-0052-cruise-calc first)" ] &&
    [ "$(winds_after ifl-0052-cruise-calc first)" = "$(winds_after ifl-0052-cruise)" ] ||
    fail "ifl-0052-cruise: other winds after 5420N than the flight's own plan has there"

# TVA 0051 on its fixed wind: the last group before the arrival is no group at F000.
plan atc-0051 "choose frm_MANAGER.Lst_Flight 10" "click frm_MANAGER.Cmd_Calc" \
    "toolbar Frm_REPORT.Toolbar1 ATC" "dump Frm_REPORT.Txt_OUT" &&
    {
        atc=$(sed -n 's/^DUMP Frm_REPORT.Txt_OUT .* text=//p' "$work/atc-0051.out")
        grep -q 'N113' <<<"$atc" || fail "atc-0051: no ATC message: $atc"
        grep -qE '/[NKM][0-9]{4}F000' <<<"$atc" && fail "atc-0051: an ATC group at F000: $atc"
    }

[ "$failures" -eq 0 ] || exit 1
echo "planning modes: PBR and in-flight on two routes each"
