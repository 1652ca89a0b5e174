#!/usr/bin/env bash
# The export utility on four more demo routes, each released by the main program on the demo
# day with its first default alternate flown direct: TVA 0051 EIDW-KBOS (the route ends at the
# airport), TVA 0061 BIKF-KJFK (no departure procedure), TVA 0062 KJFK-BIKF and TVA 0501
# EGLL-BIKF (no arrival procedure: the approach fix KEF flown direct); and on the demo's own
# release of TVA 0052 KBOS-EIDW with its routed alternate. Each release is opened in
# XVK_FS, its FS2000/2 adventure compiled by the stand-in and copied, and its EFIS98 plans
# written with the missed approaches. Every adventure must pass check-adventure, and the values
# a pilot flies must be sound: the altitudes cleared at the approach start and on the way to it,
# the missed approach's climb, the direct leg to the alternate, the EFIS98 sections' names,
# first waypoints and navaid lines.
#   xvk_fs_routes.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
here=$src/tests/demo/xvk_fs_routes
work=$(mktemp -d "${TMPDIR:-/tmp}/travenor-xvk-fs-routes-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "xvk_fs_routes: $1" >&2; exit 1; }
inst=$work/install
"$src/tests/demo/copy-demo" "$src" "$build" "$inst"
sims=$inst/Simulators
drive() { "$build/bin/xvk-drive" --install "$inst" --today 2026-12-15 --user "TRAVENOR DEMO" "$@"; }

# FLIGHT (place in the flight list; "-": the demo's own release of TVA 0052, routed alternate
# and missed approaches), then the runways typed for departure, destination and alternate where
# the route names none ("-": the box as the release fills it).
flights="10:TVA0051:EIDWKBOS:-:22L:24 12:TVA0061:BIKFKJFK:01:31R:22L"
flights="$flights 13:TVA0062:KJFKBIKF:-:01:01 20:TVA0501:EGLLBIKF:-:01:01"
flights="$flights -:TVA0052:KBOSEIDW:-:-:-"
for f in $flights; do
    IFS=: read -r n flight route srwy drwy arwy <<<"$f"
    if [ "$n" != - ]; then
        sed "s/@FLIGHT@/$n/" "$here/release.xvk.in" >"$work/release.xvk"
        drive XVK2003 "$work/release.xvk" >"$work/$flight.release" ||
            fail "the release of $flight ended with status $?"
    fi
    rls=$(cd "$inst/Flplan/Segment" && ls "$flight"_*.RLS) || fail "no release of $flight"
    if [ "$flight" = TVA0062 ]; then
        # The departure airport's record names its navaid (JFK VOR) at columns 144-149, and the
        # departure runway is written "3E1", which reads as runway 03 and nothing else.
        LC_ALL=C sed -i -e '5s/^\(.\{143\}\)....../\1115.90/' -e 's/RW31L/RW3E1/' \
            "$inst/Flplan/Segment/$rls"
    fi
    if [ "$flight" = TVA0052 ]; then
        # The destination's record names its navaid (DUB VOR) at columns 144-149 too.
        LC_ALL=C sed -i -e '6s/^\(.\{143\}\)....../\1114.90/' "$inst/Flplan/Segment/$rls"
    fi
    sed -e "s/@RELEASE@/$rls/" -e "s/@ROUTE@/$route/" -e "s/@SRWY@/$srwy/" -e "s/@DRWY@/$drwy/" \
        -e "s/@ARWY@/$arwy/" -e '/ -$/d' "$here/export.xvk.in" >"$work/export.xvk"
    drive --run-starts XVK_FS "$work/export.xvk" >"$work/$flight.out" ||
        fail "the export of $flight ended with status $?"
    grep -q "caption=Adventure done!" "$work/$flight.out" || {
        cat "$work/$flight.out" >&2
        fail "no adventure of $flight"
    }
    # The listing of the PS1.3 route, kept before the next flight's replaces it.
    [ -f "$inst/TESTPS.TXT" ] || fail "no PS1.3 route listing of $flight"
    tr -d '\r' <"$inst/TESTPS.TXT" >"$work/$route.ps"
    rm "$inst/TESTPS.TXT"
done
advs=("$sims"/FS2002/flights/fs2kadv/TVA_*.adv)
[ ${#advs[@]} -eq 5 ] || fail "${#advs[@]} adventures written, not 5"
"$src/tests/demo/check-adventure" "${advs[@]}" >&2 || fail "an adventure fails the script check"

adv() { tr -d '\r' <"$sims/FS2002/flights/fs2kadv/$1.adv"; }
efis() { tr -d '\r' <"$sims/EFIS98/FlightPlans/$1.efpu"; }
# The value of the first KEY= line after the first line that is exactly MARK.
after() { # NAME MARK KEY
    adv "$1" | awk -v m="$2" -v k="$3=" '$0 == m { on = 1 } on && !done && index($0, k) == 1 {
        print substr($0, length(k) + 1); done = 1 }'
}
# The cleared altitude of the destination's approach start, and the one of the waypoint
# block before it (where the jump sets the aircraft down).
approach() { after "$1" ";   INITIONAL/FINAL-FIX" clralt; }
before() {
    adv "$1" | awk '!done && /^clralt=/ { last = $0 }
        !done && $0 == ";   INITIONAL/FINAL-FIX" { print substr(last, 8); done = 1 }'
}
expect() { # WHAT GOT WANTED
    [ "$2" = "$3" ] || fail "$1: $2, not $3"
}
# The approach start is cleared at the approach's own altitude (OS22F and FK31F at 2000 ft),
# or, where the approach fix has none, on a three-degree path to the field at 1000 to 3000 ft
# above it (KEF, beside the runway at Keflavik: 2000 ft, not the transition altitude's 7000).
expect "TVA 0051's approach at KBOS" "$(approach TVA_51)" 20
expect "TVA 0061's approach at KJFK" "$(approach TVA_61)" 20
expect "TVA 0062's approach at BIKF" "$(approach TVA_62)" 20
expect "TVA 0501's approach at BIKF" "$(approach TVA_501)" 20
expect "TVA 0051's leg before the approach" "$(before TVA_51)" 20
expect "TVA 0062's leg to KEF" "$(before TVA_62)" 20
expect "TVA 0501's leg to KEF" "$(before TVA_501)" 20
# A go-around without missed-approach legs climbs to about 3000 ft above the field (KBOS and
# KJFK 3100 ft, BIKF 3200 ft), never to the transition altitude (18000 ft at KBOS and KJFK).
# The go-around at Dublin climbs to the missed approach's own 3000 ft, not to the 1000 ft its
# first turn is made "at or above"; so does the one at Shannon.
expect "TVA 0052's missed approach" "$(after TVA_52 misap: clralt)" 30
expect "TVA 0052's missed approach at EINN" "$(after TVA_52 misapa: clralt)" 30
expect "TVA 0051's missed approach" "$(after TVA_51 misap: clralt)" 31
expect "TVA 0062's missed approach" "$(after TVA_62 misap: clralt)" 32
expect "TVA 0061's missed approach" "$(after TVA_61 misap: clralt)" 31
expect "TVA 0501's missed approach" "$(after TVA_501 misap: clralt)" 32
# A direct alternate is flown at its planned level (KBDL 6000 ft, KEWR and BIRK 2000 ft), at
# most the alternate's transition level, to a point short of the field; the approach there is
# cleared at an approach altitude (KBDL 4000 ft, ten miles out; KEWR and BIRK keep 2000 ft).
alt_approach() {
    adv "$1" | awk '$0 == "alternate:" { on = 1 } on && $0 == ";   INITIONAL/FINAL-FIX" { a = 1 }
        a && !done && /^clralt=/ { print substr($0, 8); done = 1 }'
}
for f in TVA_51:60:40 TVA_61:20:20 TVA_62:20:20 TVA_501:20:20; do
    IFS=: read -r name leg app <<<"$f"
    expect "$name's leg to the alternate" "$(after "$name" alternate: clralt)" "$leg"
    expect "$name's approach at the alternate" "$(alt_approach "$name")" "$app"
done
expect "TVA 0052's route to EINN" "$(after TVA_52 alternate: clralt)" 120
# No clearance of the climb-out is a descent: below the departure's transition level every
# cleared altitude is at least the one before it (KBOS and KJFK clear 18000 ft, their first
# en-route legs 15000 and 10000 ft).
climb() {
    adv "$1" | awk -F= -v ta="$2" '!stop && /^clralt=/ { v = $2 + 0; if (v > ta) { stop = 1; next }
        if (v < last) { print "down to " v " after " last; stop = 1; next } last = v }'
}
for f in TVA_51:50 TVA_61:70 TVA_62:180 TVA_501:60 TVA_52:180; do
    expect "${f%:*}'s climb-out" "$(climb "${f%:*}" "${f#*:}")" ""
done
expect "TVA 0052's departure clearance" "$(after TVA_52 ";    [CLEARANCE]" clralt)" 150
expect "TVA 0062's departure clearance" "$(after TVA_62 ";    [CLEARANCE]" clralt)" 100
# The waypoints in the order flown: a route without a departure procedure begins with KEF,
# never its own airport; a point that ends the en-route part and begins the arrival is flown
# once, with one controller's hand-off (at BEL the Scottish centre; the approach is called
# within 40 NM of Dublin, after it no centre).
points() {
    adv "$1" | awk '/^; +(WAYPOINT|INITIONAL\/FINAL-FIX)$/ { on = 1 }
        on && /^ +scroll "[^ ]+"$/ { s = $0; sub(/^ *scroll "/, "", s); sub(/"$/, "", s)
            printf "%s ", s; on = 0 }'
}
expect "TVA 0061's first waypoint" "$(points TVA_61 | cut -d' ' -f1)" KEF
for f in TVA_51:ENE TVA_61:HTO TVA_52:BEL; do
    n=$(points "${f%:*}" | tr ' ' '\n' | grep -cx "${f#*:}")
    expect "${f%:*}'s waypoints named ${f#*:}" "$n" 1
done
hand_offs=$(adv TVA_52 | awk '!done && $0 == "      scroll \"TOLMA\"" { on = 1 }
    on && /^comnext=/ { printf "%s ", $0 } on && $0 == ";   INITIONAL/FINAL-FIX" { on = 0; done = 1 }')
expect "TVA 0052's hand-offs from TOLMA to the approach" "$hand_offs" "comnext=0 comnext=2 "
# The direct alternate is flown: the approach controller, the heading to the diversion's end
# ten miles short of KBDL, then the approach there.
part=$(adv TVA_51 | sed -n '/^alternate:/,/;      \[LANDING - ALT\]/p')
grep -qx "comnext=2" <<<"$part" || fail "TVA 0051's alternate part calls no approach controller"
grep -qx "  h=radial(041.99411,-072.47198)" <<<"$part" ||
    fail "TVA 0051's alternate part flies no heading to KBDL"
grep -qx "rwy=24" <<<"$part" || fail "TVA 0051's alternate part names no runway"
# A runway written "3E1" is runway 03: its heading too.
expect "TVA 0062's take-off heading" "$(adv TVA_62 | awk -F= '/^ahdg=/ && !n++ { print $2 }')" 030
expect "TVA 0062's runway" "$(adv TVA_62 | awk -F= '/^rwy=/ && !n++ { print $2 }')" 03

# EFIS98: a section's line K after its heading.
line() {
    efis "$1" | awk -v s="$2" -v k="$3" '!done && $0 == s { n = 0; on = 1 }
        on && !done && n++ == k { print; done = 1 }'
}
# The departure airport's own navaid on line 6, the one the adventure tunes at the start.
expect "KJFKBIKF [DEPARTURE] navaid" "$(line KJFKBIKF "[DEPARTURE]" 5)" 115.90
expect "TVA 0062's first NAV1" "$(adv TVA_62 | awk -F= '/^navq1=/ && !n++ { print $2 }')" 115.90
expect "KJFKBIKF [DEPARTURE] course" "$(line KJFKBIKF "[DEPARTURE]" 8)" 0
# A runway point as landing point (I28 EIDW) leaves the airport's own navaid, as the departure
# airport's line gives it.
expect "KBOSEIDW [ARRIVAL] navaid" "$(line KBOSEIDW "[ARRIVAL]" 5)" 114.90
expect "KBOSEIDW [ARRIVAL] course" "$(line KBOSEIDW "[ARRIVAL]" 8)" 0
# A STAR section without a procedure has no name.
expect "KJFKBIKF [STAR] name" "$(line KJFKBIKF "[STAR]" 1)" ""
expect "EGLLBIKF [STAR] name" "$(line EGLLBIKF "[STAR]" 1)" ""
expect "EIDWKBOS [STAR] name" "$(line EIDWKBOS "[STAR]" 1)" ENE2
# En route begins after the departure airport, which is the [DEPARTURE] section.
expect "BIKFKJFK [ENROUTE] first waypoint" "$(line BIKFKJFK "[ENROUTE]" 2 | cut -c1-5)" "KEF  "
! efis BIKFKJFK | grep "^BIKF " >/dev/null || fail "BIKFKJFK.efpu names BIKF as a waypoint"
# The missed approaches' VOR and NDB are fixes of their own, not the approaches' ILS; the final
# approach fixes keep it.
grep -x "DUB      53.42194  -6.30472    00000  000 F         " <(efis KBOSEIDW) >/dev/null ||
    fail "KBOSEIDW.efpu: DUB is not written as a fix of its own"
grep -x "SHN      52.72500  -8.87500    00000  000 F         " <(efis KBOSEIDW_ALT) >/dev/null ||
    fail "KBOSEIDW_ALT.efpu: SHN is not written as a fix of its own"
grep -x "DW28F    53.43000  -6.10000    00000  000 VA 108.90 " <(efis KBOSEIDW) >/dev/null ||
    fail "KBOSEIDW.efpu: DW28F lost the approach's ILS"
# The approach start of the ILS 28 at Dublin is flown on its course, as the landing sets it.
course=$(adv TVA_52 | awk '$0 == ";   INITIONAL/FINAL-FIX" { on = 1 }
    on && !done && /^obsh1=/ { v = substr($0, 7) } on && !done && /^clralt=/ { print v; done = 1 }')
expect "TVA 0052's approach course" "$course" 280

# PS1.3: below FL100 at most 250 kt (the approach's 360 kt and the go-around DUB after it
# written 250), never the cruise's Mach 0.87; after a leg flown at Mach a leg without a speed
# takes the header's 250 kt. TVA 0052's release once more, its approach not flown by the
# calculation (no speeds from DW28F on), after BEL at Mach 0.87.
speed() { awk -v id="$2" '$3 == id { print $5; exit }' "$work/$1.ps"; }
expect "KBOSEIDW's go-around DUB" "$(speed KBOSEIDW dub____)" SPD:00250
for route in EIDWKBOS BIKFKJFK KJFKBIKF EGLLBIKF KBOSEIDW; do
    expect "$route's route header speed" "$(head -1 "$work/$route.ps" | awk '{ print $5 }')" \
        SPD:00250
done
rls=$(cd "$inst/Flplan/Segment" && ls TVA0052_*.RLS)
LC_ALL=C sed -i 's/^\(I28.\{82\}\)0360/\1    /' "$inst/Flplan/Segment/$rls"
sed -e "s/@RELEASE@/$rls/" -e "s/@ROUTE@/KBOSEIDW/" -e '/@[SDA]RWY@/d' \
    "$here/export.xvk.in" >"$work/export.xvk"
drive --run-starts XVK_FS "$work/export.xvk" >"$work/TVA0052-again.out" ||
    fail "the export of TVA 0052 without approach speeds ended with status $?"
tr -d '\r' <"$inst/TESTPS.TXT" >"$work/KBOSEIDW.ps"
expect "KBOSEIDW's BEL" "$(speed KBOSEIDW bel____)" MACH:0.87
for point in dw28f__ om28___ eidw___ dub____; do
    expect "KBOSEIDW's $point without a speed after BEL" "$(speed KBOSEIDW $point)" SPD:00250
done
echo "xvk_fs_routes: TVA 0051, 0061, 0062 and 0501 released, and TVA 0052, each adventure and" \
    "EFIS98 plan written and checked: approach, missed-approach, alternate and climb-out" \
    "altitudes, the direct alternate, the waypoints flown, the runway read as typed, the EFIS98" \
    "sections and missed approaches, the PS1.3 speeds"
