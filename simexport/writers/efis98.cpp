#include "simexport/writers/efis98.h"

#include <vector>

#include "platform/ui/types.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/windows/frm_about.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/writers/addon_write.h"

namespace simexport {

namespace {

namespace calc = shared::calc;
using shared::navdb::AirportRecord;

// Columns of the waypoint line.
constexpr int kWptWidth = 52;
constexpr int kWptJoinWidth = 59;

std::string_view Line_At(const std::vector<std::string>& fpl, int i) {
    return i >= 0 && i < static_cast<int>(fpl.size()) ? std::string_view(fpl[i]) : "";
}

bool Has_Position(std::string_view line) {
    return !calc::blank(line, {calc::Lat.first, calc::Lat.first + 4});
}

char Leg_Letter(std::string_view line) {
    const std::string_view v = calc::get(line, calc::PointKind);
    return v.empty() ? ' ' : v[0];
}

// Degrees without leading zeros, but always their last digit.
std::string Degrees(std::string_view digits) {
    std::size_t i = 0;
    while (i + 1 < digits.size() && digits[i] == '0') ++i;
    return std::string(digits.substr(i));
}

// An airport line ("APT"): the airport record stands in its route columns, so its columns
// 150-152 hold the longest runway and it names no procedure.
bool Airport_Line(std::string_view line) {
    return calc::get(line, calc::AirportMark) == "APT";
}

// The lines first..last of the leg list that have a position. An airport is a section of its
// own ([DEPARTURE], [ARRIVAL]), never a waypoint: a route without a departure procedure begins
// with its airport's line.
void Copy_Legs(ui::ListBox& list, const std::vector<std::string>& fpl, int first, int last) {
    for (int i = first < 0 ? 0 : first; i <= last && i < static_cast<int>(fpl.size()); ++i)
        if (Has_Position(fpl[i]) && !Airport_Line(fpl[i])) list.AddItem(fpl[i]);
}

void Out(std::string& text, std::string_view line) {
    text.append(line);
    text.append("\r\n");
}

// An airport section: the airport, its runway box, the navaid and course of its reference line
// (when `use_ref`), the runway heading from the heading line.
struct Airport_Part {
    std::string_view title;
    std::string_view record;
    std::string_view runway;
    std::string_view ref;
    bool use_ref;
    std::string_view heading;
    bool arrival;
};

void Airport_Section(std::string& text, const Airport_Part& a) {
    const Efis_Coords c = LatLon(shared::navdb::get(a.record, AirportRecord::Position));
    // An airport line holds the airport's own navaid there too, but its longest runway where a
    // procedure line holds the course. A reference line without a navaid (a runway point) leaves
    // the airport record's own.
    const bool nav = a.use_ref && !calc::blank(a.ref, calc::FafNavaid);
    const bool course = nav && !Airport_Line(a.ref);
    // The airport record holds its own navaid where a route record holds the approach fix's.
    const std::string own = shared::navdb::get(a.record, shared::navdb::RouteRecord::FafNavaid);
    const bool own_nav = a.use_ref && !nav && shared::Plain_Val(own) > 0;
    const std::string_view two = shared::Mid(a.runway, 1, 2);
    std::string heading = "0";
    if (shared::Plain_Val(two) != 0)
        heading = calc::blank(a.heading, calc::PointCourse) || Airport_Line(a.heading)
                      ? std::string(two) + "0"
                      : std::string(calc::get(a.heading, calc::PointCourse));
    Out(text, a.title);
    Out(text, shared::navdb::get(a.record, AirportRecord::Icao));
    Out(text, a.runway);
    Out(text, c.lat);
    Out(text, c.lon);
    Out(text, nav ? std::string(calc::get(a.ref, calc::FafNavaid)) : own_nav ? own : "0");
    Out(text, heading);
    Out(text, "10000");
    Out(text, course ? std::string(calc::get(a.ref, calc::PointCourse)) : "0");
    if (a.arrival) Out(text, "VIS");
}

// A leg flown direct belongs to no procedure: its section has no name.
std::string Proc_Name(std::string_view line) {
    const std::string name(shared::RTrim(calc::get(line, calc::TrackName)));
    return name == "DCT" ? "" : name;
}

void Waypoints(std::string& text, const ui::ListBox& list, const Efis_Options& o) {
    for (int i = 0; i < list.ListCount(); ++i) Out(text, EfisWPT(list.List(i), o));
}

void Star_Section(std::string& text, const frm_XVK_FS& w, const Efis_Options& o) {
    const int n = w.LstSTD.ListCount() + w.LstARD.ListCount();
    if (n == 0) return;
    Out(text, "[STAR]");
    // The arrival procedure's name, else the approach's: never that of a missed-approach leg.
    Out(text, Proc_Name(w.LstSTD.ListCount() > 0 ? w.LstSTD.List(0) : w.LstARD.List(0)));
    Out(text, "");
    Out(text, std::to_string(n));
    Waypoints(text, w.LstSTD, o);
    Waypoints(text, w.LstARD, o);
}

void Clear_Lists(frm_XVK_FS& w) {
    for (ui::ListBox* l : {&w.LstSID, &w.LstRTD, &w.LstSTD, &w.LstARD, &w.LstGA}) l->Clear();
}

std::string Head(const frm_XVK_FS& w) {
    return std::string(shared::Mid(w.Lbl_DEPAPT.Caption(), 1, 4)) +
           std::string(shared::Mid(w.Lbl_DESAPT.Caption(), 1, 4));
}

} // namespace

Efis_Coords LatLon(std::string_view block) {
    const auto axis = [&](int sign, int deg_first, int deg_last) {
        return std::string(shared::Cols(block, sign, sign) == "-" ? "-" : "") +
               Degrees(shared::Cols(block, deg_first, deg_last)) + "." +
               std::string(shared::Cols(block, deg_last + 1, deg_last + 5));
    };
    return {axis(9, 10, 12), axis(1, 2, 3)};
}

std::string EfisWPT(std::string_view line, const Efis_Options& o) {
    std::string r(kWptWidth, ' ');
    shared::Put_Cols(r, 1, 5, calc::get(line, calc::Ident));
    const Efis_Coords c = LatLon(calc::get(line, calc::Position));
    shared::Put_Cols(r, 10, 17, c.lat);
    shared::Put_Cols(r, 20, 28, c.lon);
    const char leg = Leg_Letter(line);
    if (o.altitudes) {
        if (!calc::blank(line, calc::Level))
            shared::Put_Cols(r, 32, 36, std::string(calc::get(line, calc::Level)) + "00");
    } else if ((leg == 'D' || leg == 'E' || leg == 'F') &&
               !calc::blank(line, calc::FafNavaidHead)) {
        shared::Put_Cols(r, 32, 36, calc::get(line, calc::MinAlt));
        shared::Put_Cols(r, 37, 37, calc::get(line, calc::RestrictionMark));
    } else {
        shared::Put_Cols(r, 32, 36, "00000");
    }
    shared::Put_Cols(r, 39, 41, "000");
    const std::string_view freq = calc::get(line, calc::Freq);
    const double mhz = shared::Plain_Val(freq);
    // The missed approach (phase "4") holds no final approach fix, though its legs may carry
    // the same letter: a VOR or NDB there is never tuned to the approach's navaid.
    const bool missed = calc::get(line, calc::Phase) == "4";
    if (leg == 'F' && mhz == 0 && !missed) {
        // A final approach fix without a frequency of its own: the approach's navaid.
        if (o.alt_choice == 3 && shared::Plain_Val(o.faf_nav_alt) > 0) {
            shared::Put_Cols(r, 43, 44, "VA");
            shared::Put_Cols(r, 46, 51, shared::Fit(o.faf_nav_alt, 6));
        } else if (shared::Plain_Val(o.faf_nav_main) > 0) {
            shared::Put_Cols(r, 43, 44, "VA");
            shared::Put_Cols(r, 46, 51, shared::Fit(o.faf_nav_main, 6));
        }
    } else if (mhz >= 200) {
        // An NDB: kHz, written without the leading zero of its field.
        shared::Put_Cols(r, 43, 43, "N");
        shared::Put_Cols(r, 46, 51, freq.substr(0, 1) == "0" ? freq.substr(1) : freq);
    } else if (mhz != 0) {
        shared::Put_Cols(r, 43, 44, "VA");
        shared::Put_Cols(r, 46, 51, freq);
    } else {
        shared::Put_Cols(r, 43, 43, "F");
    }
    if (!calc::blank(line, calc::AirwayLevel) && leg == 'R') {
        r.resize(kWptJoinWidth, ' ');
        shared::Put_Cols(r, 55, 59, calc::get(line, calc::AirwayName));
    }
    return r;
}

std::string Efis_Generator() {
    return std::string(kMainTitle) + " " +
           shared::Version_Label(kVersionMajor, kVersionMinor, kVersionRevision);
}

bool frm_XVK_FS::Efpu() {
    MDL_FS& m = s();
    const Fpl_Marks& mk = m.FPL_Marks;
    const std::vector<std::string> fpl = Addon_Lines(LstFPL);
    const bool ga = Chk_EfisGA.Value() == ui::vbChecked;
    const auto options = [&] {
        Efis_Options o;
        o.altitudes = Chk_EfisAlt.Value() == ui::vbChecked;
        o.alt_choice = m.Alt_Choice;
        o.faf_nav_main = m.FAF_Nav_Main;
        o.faf_nav_alt = m.FAF_Nav_Alt;
        return o;
    };
    // Without the add-on's folder there is nowhere to write (the box is disabled then).
    if (m.EFIS_PATH.empty()) return true;
    const std::string folder = m.EFIS_PATH + "\\FlightPlans\\";
    bool ok = true;

    // The main plan; the landing point is never a waypoint of its own.
    Clear_Lists(*this);
    Copy_Legs(LstSID, fpl, 0, mk[kMarkDepEnd]);
    Copy_Legs(LstRTD, fpl, mk[kMarkDepEnd] + 1, mk[kMarkEnrouteEnd]);
    Copy_Legs(LstSTD, fpl, mk[kMarkEnrouteEnd] + 1, mk[kMarkArrEnd]);
    Copy_Legs(LstARD, fpl, mk[kMarkArrEnd] + 1, mk[kMarkLanding] - 1);
    if (ga) Copy_Legs(LstARD, fpl, mk[kMarkLanding] + 1, mk[kMarkMainEnd]);
    std::string text;
    Out(text, Head(*this));
    Out(text, "; EFIS98 USR-Flightplan generated with " + Efis_Generator());
    const std::string_view first = Line_At(fpl, 0);
    Airport_Section(text, {"[DEPARTURE]", Lbl_DEPAPT.Caption(), Txt_SRWY.Text(), first,
                           Leg_Letter(first) == 'D', first, false});
    if (LstSID.ListCount() > 0) {
        Out(text, "[SID]");
        Out(text, Proc_Name(LstSID.List(0)));
        Out(text, "");
        Out(text, std::to_string(LstSID.ListCount()));
        Waypoints(text, LstSID, options());
    }
    if (LstRTD.ListCount() > 0) {
        Out(text, "[ENROUTE]");
        Out(text, std::to_string(LstRTD.ListCount()));
        Waypoints(text, LstRTD, options());
    }
    Star_Section(text, *this, options());
    const std::string_view landing = Line_At(fpl, mk[kMarkLanding]);
    Airport_Section(
        text, {"[ARRIVAL]", Lbl_DESAPT.Caption(), Txt_DRWY.Text(), landing, true, landing, true});
    ok = Addon_Write(prg_, folder + m.Seg_Name + ".efpu", text) && ok;
    if (Chk_Alternate.Value() != ui::vbChecked) return ok;

    // On from the destination to the alternate.
    Clear_Lists(*this);
    Copy_Legs(LstRTD, fpl, mk[kMarkMainEnd] + 1, mk[kMarkAltEnrouteEnd]);
    Copy_Legs(LstSTD, fpl, mk[kMarkAltEnrouteEnd] + 1, mk[kMarkAltArrEnd]);
    Copy_Legs(LstARD, fpl, mk[kMarkAltArrEnd] + 1, mk[kMarkAltLanding] - 1);
    if (ga) Copy_Legs(LstARD, fpl, mk[kMarkAltLanding] + 1, mk[kMarkAltEnd]);
    text.clear();
    Out(text, Head(*this) + "_ALT");
    Out(text, "; EFIS98 USR-Flightplan/ALT generated with " + Efis_Generator());
    Airport_Section(text, {"[DEPARTURE]", Lbl_DESAPT.Caption(), Txt_DRWY.Text(),
                           Line_At(fpl, mk[kMarkFaf]), true, landing, false});
    Out(text, "[ENROUTE]");
    Out(text, std::to_string(LstRTD.ListCount()));
    Waypoints(text, LstRTD, options());
    m.Alt_Choice = 3;
    Star_Section(text, *this, options());
    const std::string_view alt_landing = Line_At(fpl, mk[kMarkAltLanding]);
    Airport_Section(text, {"[ARRIVAL]", Lbl_ALTAPT.Caption(), Txt_ARWY.Text(),
                           Line_At(fpl, mk[kMarkAltFaf]), true, alt_landing, true});
    ok = Addon_Write(prg_, folder + m.Seg_Name + "_ALT.efpu", text) && ok;
    m.Alt_Choice = 2;
    return ok;
}

} // namespace simexport
