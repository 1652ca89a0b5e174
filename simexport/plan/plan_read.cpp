#include "simexport/plan/plan_read.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/enc/is_enc.h"
#include "shared/geo/great_circle.h"
#include "shared/navdb/airport_file.h"
#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/segment/file_name.h"
#include "shared/segment/segment_file.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/plan/plan_levels.h"

namespace simexport {

namespace {

namespace calc = shared::calc;
using shared::navdb::AirportRecord;

// Aircraft and fleet ids as the labels show them.
constexpr calc::Field kIdLabel{1, 21};
// The approach kinds, by the letter that begins an approach's name.
constexpr std::string_view kApproachKinds = "NQFDESVBKJIL";
// An alternate row's planned cruise level, hundreds of feet ("000"), as the alternates
// calculation writes it.
constexpr shared::navdb::Field kAlternateLevel{25, 3};

std::string S(std::string_view v) {
    return std::string(v);
}

char At(std::string_view row, calc::Field f) {
    const std::string_view v = calc::get(row, f);
    return v.empty() ? ' ' : v[0];
}

// Section code: blank also when the row ends before it.
char Section(std::string_view row) {
    return At(row, calc::Section);
}

std::string Airport(const std::string& record, shared::navdb::Field f) {
    return shared::navdb::get(record, f);
}

// A leg line's position block (columns 100-116) for a point in degrees, north and east
// positive: the sign or a "0", two or three degree digits and five of fractions.
std::string Position_Block(double lat, double lon) {
    const auto part = [](double v, const char* digits) {
        const std::string text = shared::Format(std::round(std::fabs(v) * 100000), digits);
        return (v < 0 ? "-" : "0") + text;
    };
    return part(lat, "0000000") + part(lon, "00000000");
}

// The point `nm` short of `to` on the great circle from `from` (both leg lines); none when the
// two lie closer than that or either has no position.
std::optional<std::string> Short_Of(std::string_view to, std::string_view from, double nm) {
    const double d = Leg_Distance(to, from);
    if (d <= nm) return std::nullopt;
    const auto deg = [](std::string_view line, calc::Field f) {
        return shared::Deg2Rad(calc::get_plain_val(line, f) / 100000);
    };
    const double lat1 = deg(to, calc::Lat), lon1 = deg(to, calc::Lon);
    const double lat2 = deg(from, calc::Lat), lon2 = deg(from, calc::Lon);
    const double delta = d / shared::kNmPerDegree * shared::kPi / 180;
    const double f = nm / d;
    const double a = std::sin((1 - f) * delta) / std::sin(delta);
    const double b = std::sin(f * delta) / std::sin(delta);
    const double x = a * std::cos(lat1) * std::cos(lon1) + b * std::cos(lat2) * std::cos(lon2);
    const double y = a * std::cos(lat1) * std::sin(lon1) + b * std::cos(lat2) * std::sin(lon2);
    const double z = a * std::sin(lat1) + b * std::sin(lat2);
    return Position_Block(shared::Rad2Deg(std::atan2(z, std::hypot(x, y))),
                          shared::Rad2Deg(std::atan2(y, x)));
}

// How far short of a direct alternate its diversion ends, NM, where the approach begins: 10 NM,
// farther where the diversion's level lies more than 3,000 ft above a three-degree path (318 ft a
// mile) from there.
double Diversion_End_Nm(double level, double elevation_ft) {
    return std::max(10.0, std::ceil((level * 100 - elevation_ft - 3000) / 318 + 0.5));
}

// The level a direct alternate is flown at: its planned level, at most its transition level;
// the transition level when the row holds no planned level (three digits, not zero).
double Direct_Alternate_Level(const std::string& row, double transition) {
    const std::string planned = Airport(row, kAlternateLevel);
    const bool digits =
        planned.size() == 3 && planned.find_first_not_of("0123456789") == std::string::npos;
    const double level = digits ? shared::Plain_Val(planned) : 0;
    if (level <= 0) return transition;
    return transition > 0 && level > transition ? transition : level;
}

// Every leg line is wide enough for the phase digit the loader writes.
std::string Leg_Line(std::string row) {
    if (row.size() < static_cast<std::size_t>(calc::Phase.last))
        row.resize(static_cast<std::size_t>(calc::Phase.last), ' ');
    return row;
}

// An airport's own leg line: the record from its column 50 on as the route columns, "APT",
// the code and the point role and section (`role`, three characters).
std::string Airport_Leg(const std::string& record, std::string_view role) {
    std::string apt = Leg_Line(std::string(99, ' ') + S(shared::Mid(record, 50)));
    calc::put(apt, calc::AirportMark, "APT");
    calc::put(apt, calc::Ident, Airport(record, AirportRecord::Icao));
    calc::put(apt, calc::PointRoleSection, role);
    return apt;
}

// The runway an approach line names in columns 2-4 ("I28" 28, "G06L" 06L): two digits of 01
// to 36 and a side letter or a blank. An airport line ("APT") or a direct leg ("DCT") names
// none.
std::string Named_Runway(std::string_view line) {
    const std::string_view r = calc::get(line, calc::ApproachRunway);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (r.size() < 2 || !digit(r[0]) || !digit(r[1])) return {};
    const int n = (r[0] - '0') * 10 + (r[1] - '0');
    if (n < 1 || n > 36) return {};
    if (r.size() > 2 && std::string_view(" LCR").find(r[2]) == std::string_view::npos) return {};
    return S(shared::RTrim(r));
}

// The marks of one approach as the section tests find them (main plan or alternate).
struct Approach_Marks {
    Fpl_Mark enroute, arrival, start, faf, landing;
};

} // namespace

// One pass over a route's leg rows: the section tests common to the main plan and the
// alternate. The approach is read in either of two ways the releases use: section "4" for the
// transition to it and "5" for the approach and the missed approach after it, or section "4"
// for the final approach down to the airport and "5" for the go-around and the approach flown
// once more after it. The landing point is the first airport or runway line of the approach;
// what follows it is the missed approach, and the approach flown once more is left out: after a
// missed approach the writers fly the approach again from its start.
struct Plan_Pass {
    std::vector<std::string>& fpl;
    Fpl_Marks& marks;
    Approach_Marks k;
    std::string& om;
    ui::TextBox& runway;
    bool approach = false;
    bool landed = false;     // the landing point is behind
    bool final_in_4 = false; // the final approach came in section "4"
    bool again = false;      // the approach flown once more: left out
    char last_section = ' ';
    int run4 = -1, fix_i4 = -1, fix_f4 = -1; // the section "4" lines in a row, their "I" and "F"
    bool om4 = false;                        // and whether one is an outer marker
    std::string approach_name = {};

    int count() const { return static_cast<int>(fpl.size()); }

    // The section tests of one line; false when the line is left out.
    bool sections(const std::string& line, bool main) {
        const char sec = Section(line);
        const char prev = last_section;
        last_section = sec;
        if (again) return false;
        if (sec == '3' || (main && sec == ' ')) marks[k.enroute] = count();
        if (sec == '2') marks[k.arrival] = count();
        const bool airport =
            calc::get(line, calc::AirportMark) == "APT" || At(line, calc::AirportLeg) == 'G';
        const char fix = At(line, calc::ApproachFix);
        // The first approach line that names a runway: an airport line names none.
        if (sec == '5' && runway.Text().empty()) runway.Text(Named_Runway(line));
        if (landed) {
            if (final_in_4 && sec == '5' && S(calc::get(line, calc::TrackName)) == approach_name) {
                again = true;
                return false;
            }
            if (sec == '5' && main) marks[kMarkApprEnd] = count();
            if (sec == '5' && calc::get(line, calc::OuterMarker) == "OM") om = "1";
            return true;
        }
        if (sec == '4' && !approach) {
            if (prev != '4') {
                run4 = fix_i4 = fix_f4 = -1;
                om4 = false;
            }
            if (run4 < 0) run4 = count();
            if (fix == 'I' && fix_i4 < 0) fix_i4 = count();
            if (fix == 'F') fix_f4 = count();
            om4 = om4 || calc::get(line, calc::OuterMarker) == "OM";
            if (airport) {
                // The final approach down to the airport: its first line (or its "I" line)
                // starts the approach.
                final_in_4 = landed = approach = true;
                approach_name = S(calc::get(line, calc::TrackName));
                marks[k.start] = fix_i4 >= 0 ? fix_i4 : run4;
                if (fix_f4 >= 0) marks[k.faf] = fix_f4;
                if (om4) om = "1";
                marks[k.landing] = count();
                if (runway.Text().empty()) runway.Text(Named_Runway(line));
                return true;
            }
            marks[k.start] = count() + 1;
        }
        if (sec != '5') return true;
        approach = true;
        if (main) marks[kMarkApprEnd] = count();
        if (fix == 'I') marks[k.start] = count();
        if (fix == 'F') marks[k.faf] = count();
        if (calc::get(line, calc::OuterMarker) == "OM") om = "1";
        if (airport) {
            marks[k.landing] = count();
            landed = true;
        }
        if (!marks.set(k.landing) && At(line, calc::Missed) == 'M') marks[k.landing] = count();
        return true;
    }
};

namespace {

// The marker row's row number: a number text, or the load is refused.
bool Marker_Row(const std::string& row, int& out) {
    const std::string_view v = calc::get(row, calc::MarkerRow);
    if (!shared::Segment_Number_Text(v)) return false;
    const double n = shared::Plain_Val(v);
    if (n < 0 || n > 99999) return false;
    out = static_cast<int>(n);
    return true;
}

} // namespace

// Lines 1 to 12: the flight, the route, the aircraft, the airports and the alternate; then on
// to the main route.
bool Plan_Read::Heading() {
    std::string line;
    if (!next(line)) return mismatch();
    w_.Lbl_FLIGHT.Caption(line);
    header = line;
    if (!next(line)) return mismatch();
    const std::size_t dot = line.find('.');
    if (dot == std::string::npos) return mismatch("line 2 holds no \".\"");
    // The name becomes part of output file names: it never leaves their folder.
    m_.Seg_Name = shared::Clean_File_Name(std::string_view(line).substr(0, dot));
    if (!next(line)) return mismatch();
    w_.Lbl_ACFT.Caption(S(calc::get(line, kIdLabel)));
    if (!next(line)) return mismatch();
    w_.Lbl_FLEET.Caption(S(calc::get(line, kIdLabel)));
    // The airports' records give the export its positions: a damaged one is never flown.
    if (!next(line)) return mismatch();
    if (!shared::navdb::is_airport_line(line)) return airport_mismatch("departure");
    w_.Lbl_DEPAPT.Caption(line);
    if (!next(line)) return mismatch();
    if (!shared::navdb::is_airport_line(line)) return airport_mismatch("destination");
    w_.Lbl_DESAPT.Caption(line);
    m_.Alt_Choice = 0;
    m_.Route_Flags = 0;

    if (!next(line)) return mismatch();
    if (shared::Segment_Flag(line, 1))
        m_.Alt_Choice = 1;
    else if (shared::Segment_Flag(line, 2) && shared::Mid(line, 4, 1) == "0")
        m_.Alt_Choice = 2;
    w_.Lbl_ALTAPT.Caption("");
    for (int k = 1; k <= 5; ++k) {
        if (!next(line)) return mismatch();
        if (k == m_.Alt_Choice) w_.Lbl_ALTAPT.Caption(line);
    }
    // An empty slot ("*None") is no alternate; a "*" after the code marks one flown direct,
    // which stays the alternate.
    const std::string& alt = w_.Lbl_ALTAPT.Caption();
    if (alt.empty() || alt[0] == '*') {
        w_.Lbl_ALTAPT.Caption("");
        m_.Alt_Choice = 0;
    }
    direct_ = m_.Alt_Choice != 0 && shared::Mid(w_.Lbl_ALTAPT.Caption(), 5, 1) == "*";

    if (!next(line)) return mismatch();
    if (line.find("[AIRCRAFT - SET") == std::string::npos) return stop();
    do {
        if (!next(line)) return mismatch();
    } while (line != shared::kSegOperatingMain);
    return true;
}

// The main route's leg lines and marks; the departure airport line in front of them when the
// route does not begin at the airport.
bool Plan_Read::Main_Route() {
    Fpl_Marks& mk = m_.FPL_Marks;
    mk.reset();
    m_.Hand_Off_Main = m_.Hand_Off_Alt = -1;
    m_.Go_Around_Main = m_.Go_Around_Alt = 0;
    m_.OM_Main = m_.OM_Alt = "0";
    w_.LstFPL.Clear();
    w_.Txt_SRWY.Text("");
    w_.Txt_DRWY.Text("");
    w_.Txt_ARWY.Text("");
    if (!r_.section(rows_)) return mismatch();
    w_.Txt_PLN_Desc(4).Text("");
    int shift = 0;
    const int legs = rows_.size() >= 2 ? static_cast<int>(rows_.size()) - 2 : 0;
    Plan_Pass main{fpl_,
                   mk,
                   {kMarkEnrouteEnd, kMarkArrEnd, kMarkApprStart, kMarkFaf, kMarkLanding},
                   m_.OM_Main,
                   w_.Txt_DRWY};
    for (int k = 0; k < legs; ++k) {
        std::string leg = Leg_Line(rows_[k]);
        if (Section(leg) == '1') {
            mk[kMarkDepEnd] = main.count();
            if (k == 0) {
                if (calc::get(leg, calc::RunwayMark) == "RW")
                    w_.Txt_SRWY.Text(S(shared::RTrim(calc::get(leg, calc::Runway))));
                if (At(leg, calc::AirportLeg) == 'G') {
                    calc::put(leg, calc::PointRoleSection, "GD1");
                } else {
                    fpl_.push_back(Airport_Leg(w_.Lbl_DEPAPT.Caption(), "GD1"));
                    shift = 1;
                }
                mk[kMarkDepApt] = 0;
            }
        }
        if (!main.sections(leg, true)) break;
        const char level = At(leg, calc::AirwayLevel);
        if (level == 'V') m_.Route_Flags |= kRouteVictor;
        if (level == 'L') m_.Route_Flags |= kRouteLow;
        if (level == 'H' || level == 'B') m_.Route_Flags |= kRouteHigh;
        // Metric rows carry their level in hundreds of feet too, as flight levels do.
        const char kind = At(leg, calc::LevelKind);
        if (kind == 'F' || kind == 'S') {
            const double l = calc::get_plain_val(leg, calc::Level);
            if (shared::Plain_Val(w_.Txt_PLN_Desc(4).Text()) < l)
                w_.Txt_PLN_Desc(4).Text(shared::Format(l, "000"));
        }
        fpl_.push_back(std::move(leg));
    }
    mk[kMarkMainEnd] = main.count() - 1;
    if (rows_.size() >= 2) {
        int toc = 0, tod = 0;
        if (!Marker_Row(rows_[rows_.size() - 2], toc) || !Marker_Row(rows_.back(), tod))
            return mismatch("the main route's TOC or TOD row holds no row number");
        mk[kMarkToc] = shift + toc;
        mk[kMarkTod] = shift + tod;
    }
    if (!mk.set(kMarkEnrouteEnd)) mk[kMarkEnrouteEnd] = mk[kMarkDepEnd] > 0 ? mk[kMarkDepEnd] : 0;
    if (!mk.set(kMarkArrEnd)) mk[kMarkArrEnd] = mk[kMarkEnrouteEnd];
    if (!mk.set(kMarkLanding)) {
        w_.host().MsgBox("no valid Final and GA avaiable in this Flightplan!", ui::vbExclamation,
                         "");
        return stop();
    }
    if (mk[kMarkToc] > mk[kMarkMainEnd] || mk[kMarkTod] > mk[kMarkMainEnd])
        return mismatch("the main route's TOC or TOD lies beyond its legs");
    return Main_Levels();
}

// The main route's approach marks, phase digits and levels.
bool Plan_Read::Main_Levels() {
    Fpl_Marks& mk = m_.FPL_Marks;
    Approach_Defaults(mk, kMarkApprStart, kMarkFaf, kMarkLanding);
    mk[kMarkMissedFrom] =
        Missed_From(fpl_, mk[kMarkMainEnd], mk[kMarkEnrouteEnd], mk[kMarkApprStart]);
    m_.FAF_Nav_Main = Faf_Nav(fpl_, mk[kMarkFaf]);
    m_.Cruise_FL.clear();
    if (mk.set(kMarkToc) && mk[kMarkToc] < static_cast<int>(fpl_.size()))
        m_.Cruise_FL = S(calc::get(fpl_[mk[kMarkToc]], calc::Level));
    Phase_Digits(fpl_, 0, static_cast<int>(fpl_.size()), mk[kMarkToc], mk[kMarkTod],
                 mk[kMarkLanding]);
    const std::string& des = w_.Lbl_DESAPT.Caption();
    Climb_Levels(
        fpl_, mk[kMarkDepEnd], mk[kMarkEnrouteEnd],
        shared::Plain_Val(Airport(w_.Lbl_DEPAPT.Caption(), AirportRecord::TransitionLevel)));
    Approach_Levels(des, {mk[kMarkApprStart], 0, mk[kMarkLanding], mk[kMarkToc]}, mk[kMarkMainEnd],
                    mk[kMarkDepEnd] + 1, m_.Hand_Off_Main, m_.Go_Around_Main);
    return true;
}

// One approach's levels as a pilot is cleared: the approach start without a level of its own
// at an approach altitude for its distance from the landing point (from the point before it,
// where it is the landing point), the go-around without one at the go-around altitude; and
// the leg at whose start the approach controller takes over.
void Plan_Read::Approach_Levels(const std::string& airport, const Approach_Span& a, int last,
                                int from, int& hand_off, double& go_around, double diversion) {
    const double tl = shared::Plain_Val(Airport(airport, AirportRecord::TransitionLevel));
    const double elevation = shared::Plain_Val(Airport(airport, AirportRecord::Elevation));
    const auto line = [&](int i) -> std::string_view {
        return i >= 0 && i < static_cast<int>(fpl_.size()) ? std::string_view(fpl_[i]) : "";
    };
    // The approach's own altitude, as the plan gives it: a landing point's level is its
    // elevation, and one under a thousand feet is none.
    const double own = a.start == a.landing ? 0 : Cleared_Level(line(a.start));
    const int from_point = a.start == a.landing ? a.start - 1 : a.start;
    // Without positions the distance is not known: the highest approach altitude.
    double distance = Leg_Distance(line(from_point), line(a.landing));
    if (distance < 0) distance = kHandOffNm;
    Levels_To_Approach(fpl_, a,
                       diversion > 0 ? diversion : Approach_Fix_Level(elevation, distance, tl));
    go_around = Go_Around_Level(elevation, own, tl);
    Missed_Levels(fpl_, last, a.landing, go_around);
    hand_off = Approach_Hand_Off(fpl_, from, a.start, a.landing);
}

// The alternate: the first section unless the second alternate is chosen. Its lines follow the
// main route's in the leg list, without its departure rows.
bool Plan_Read::Alternate() {
    Fpl_Marks& mk = m_.FPL_Marks;
    std::string line;
    if (!next(line)) return mismatch();
    if (line != shared::kSegOperatingAlt1) return stop();
    if (!r_.section(rows_)) return mismatch();
    if (m_.Alt_Choice == 2) {
        if (!next(line)) return mismatch();
        if (line != shared::kSegOperatingAlt2) return stop();
        if (!r_.section(rows_)) return mismatch();
    }
    const int alt_legs = rows_.size() >= 2 ? static_cast<int>(rows_.size()) - 2 : 0;
    Plan_Pass alt{
        fpl_,
        mk,
        {kMarkAltEnrouteEnd, kMarkAltArrEnd, kMarkAltApprStart, kMarkAltFaf, kMarkAltLanding},
        m_.OM_Alt,
        w_.Txt_ARWY};
    // Departure rows of the alternate stay out of LstFPL: skipped[k] of them stand before row k.
    std::vector<int> skipped(static_cast<std::size_t>(alt_legs) + 1, 0);
    for (int k = 0; k < alt_legs; ++k) {
        const std::string leg = Leg_Line(rows_[k]);
        skipped[k + 1] = skipped[k] + (Section(leg) == '1' ? 1 : 0);
        if (alt.sections(leg, false) && Section(leg) != '1') fpl_.push_back(leg);
    }
    const bool direct = direct_ && alt_legs == 0 && Direct_Alternate(alt);
    mk[kMarkAltEnd] = alt.count() - 1;
    int alt_toc = -1, alt_tod = -1;
    if (rows_.size() >= 2 && !direct) {
        if (!Marker_Row(rows_[rows_.size() - 2], alt_toc) || !Marker_Row(rows_.back(), alt_tod))
            return mismatch("the alternate's TOC or TOD row holds no row number");
        mk[kMarkAltToc] = alt_toc;
        mk[kMarkAltTod] = alt_tod;
    }
    if (!mk.set(kMarkAltEnrouteEnd)) mk[kMarkAltEnrouteEnd] = mk[kMarkMainEnd];
    if (!mk.set(kMarkAltArrEnd)) mk[kMarkAltArrEnd] = mk[kMarkAltEnrouteEnd];
    if (m_.Alt_Choice == 0) return true;
    if (!mk.set(kMarkAltLanding)) {
        w_.host().MsgBox("no valid Final and GA avaiable for Alternate!", ui::vbExclamation, "");
        return stop();
    }
    // The stored TOC and TOD count the alternate's own rows, departure rows included; a direct
    // alternate has neither and is approached from the destination on.
    int toc = mk[kMarkMainEnd], tod = mk[kMarkMainEnd];
    if (!direct) {
        if (alt_toc < 0 || alt_tod < 0 || alt_toc >= alt_legs || alt_tod >= alt_legs)
            return mismatch("the alternate's TOC or TOD lies beyond its legs");
        const auto index = [&](int stored) {
            return mk[kMarkMainEnd] + 1 + stored - skipped[static_cast<std::size_t>(stored)];
        };
        toc = index(alt_toc);
        tod = index(alt_tod);
    }
    Approach_Defaults(mk, kMarkAltApprStart, kMarkAltFaf, kMarkAltLanding);
    mk[kMarkAltMissedFrom] =
        Missed_From(fpl_, mk[kMarkAltEnd], mk[kMarkAltEnrouteEnd], mk[kMarkAltApprStart]);
    m_.FAF_Nav_Alt = Faf_Nav(fpl_, mk[kMarkAltFaf]);
    Phase_Digits(fpl_, mk[kMarkMainEnd] + 1, alt.count(), toc, tod, mk[kMarkAltLanding]);
    const double alt_tl =
        shared::Plain_Val(Airport(w_.Lbl_ALTAPT.Caption(), AirportRecord::TransitionLevel));
    Approach_Levels(
        w_.Lbl_ALTAPT.Caption(),
        {mk[kMarkAltApprStart], mk[kMarkMainEnd] + 1, mk[kMarkAltLanding], direct ? -1 : toc},
        mk[kMarkAltEnd], mk[kMarkMainEnd] + 1, m_.Hand_Off_Alt, m_.Go_Around_Alt,
        // An alternate too near for a diversion's end is flown at its planned level.
        direct && mk[kMarkAltApprStart] == mk[kMarkMainEnd] + 1
            ? Direct_Alternate_Level(w_.Lbl_ALTAPT.Caption(), alt_tl)
            : 0);
    return true;
}

// An alternate flown direct has no stored route: the airport itself is its landing point, the
// diversion's end the line before it (where the alternate lies farther than that from the
// destination). Without a position there is nothing to fly to, and the plan goes on without
// the alternate.
bool Plan_Read::Direct_Alternate(Plan_Pass& alt) {
    const std::string record = w_.Lbl_ALTAPT.Caption();
    const std::string code = Airport(record, AirportRecord::Icao);
    const std::string apt = Airport_Leg(record, "GA5");
    if (calc::blank(apt, {calc::Lat.first, calc::Lat.first + 4})) {
        note = "Direct alternate " + code + " has no position: the plan has no alternate.";
        w_.Lbl_ALTAPT.Caption("");
        m_.Alt_Choice = 0;
        return false;
    }
    // The diversion is flown at its planned level to a point short of the field, where the
    // approach begins: never over the field itself at that level.
    const double tl = shared::Plain_Val(Airport(record, AirportRecord::TransitionLevel));
    const double level = Direct_Alternate_Level(record, tl);
    const double elevation = shared::Plain_Val(Airport(record, AirportRecord::Elevation));
    const std::string from = fpl_.empty() ? std::string() : fpl_.back();
    if (const auto end = Short_Of(apt, from, Diversion_End_Nm(level, elevation))) {
        std::string leg = apt;
        calc::put(leg, calc::AirportMark, "DCT");
        calc::put(leg, calc::TrackName, "DCT");
        calc::put(leg, calc::PointRoleSection, "  3");
        // No restriction: the airport record's elevation stands in those columns.
        calc::put(leg, calc::RestrictionMark, " ");
        calc::put(leg, calc::Restriction,
                  std::string(calc::Restriction.last - calc::Restriction.first + 1, ' '));
        calc::put(leg, {calc::Lat.first, calc::Lon.last}, *end);
        calc::put(leg, calc::Level, shared::Format(level, "000"));
        alt.sections(leg, false);
        fpl_.push_back(std::move(leg));
    }
    alt.sections(apt, false);
    fpl_.push_back(apt);
    return true;
}

// The short plan, each line's first "%" made a "p".
bool Plan_Read::Short_Plan() {
    std::string line;
    do {
        if (!next(line)) return mismatch();
    } while (line.find(shared::kSegShortList) == std::string::npos);
    if (!r_.section(rows_)) return mismatch();
    w_.Lst_BRF.Clear();
    for (std::string& brf : rows_) {
        const std::size_t pct = brf.find('%');
        if (pct != std::string::npos) brf[pct] = 'p';
        w_.Lst_BRF.AddItem(brf);
    }
    return true;
}

void Plan_Read::Leg_List() {
    for (std::string& l : fpl_) w_.LstFPL.AddItem(std::move(l));
    fpl_.clear();
    const Fpl_Marks& mk = m_.FPL_Marks;
    const auto line_at = [&](int i) -> const std::string& { return w_.LstFPL.List(i); };
    const int first = mk[kMarkDepApt] + 1;
    m_.Enroute_Start = calc::get_plain_val(line_at(first), calc::LegDist) >= 5 ? first : first + 1;
    const std::size_t kind = kApproachKinds.find(At(line_at(mk[kMarkLanding]), calc::ApproachKind));
    m_.Appr_Kind = kind == std::string_view::npos ? 0 : static_cast<int>(kind) + 1;
    w_.Lbl_DEP.Caption(Airport(w_.Lbl_DEPAPT.Caption(), AirportRecord::Icao) + ":");
    w_.Lbl_DES.Caption(Airport(w_.Lbl_DESAPT.Caption(), AirportRecord::Icao) + ":");
    w_.Lbl_ALT.Caption(
        m_.Alt_Choice != 0 ? Airport(w_.Lbl_ALTAPT.Caption(), AirportRecord::Icao) + ":" : "");
}

} // namespace simexport
