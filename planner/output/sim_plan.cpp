/*
 * Builds the lines of a simulator flight plan from the calculated route table and writes them as
 * one file. Sim_PLN makes the folder, then takes the name from Sim_Plan_Name and the content from
 * Sim_Plan_Lines, which uses the same name for the title. The header keys come first, then the
 * departure airport, the route rows and the destination. One Pln_Writer carries the line list, the
 * waypoint number and the last ident through these steps, so rows must reach it in flight order.
 * With stops_rec filled, a blank line and the drawing commands follow.
 */
#include "planner/output/sim_plan.h"

#include <algorithm>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/data/program.h"
#include "planner/output/erops_drawing.h"
#include "planner/output/report_context.h"
#include "platform/ui/list_control.h"
#include "shared/geo/coords.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/file_name.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// Airport record fields.
inline constexpr Field kAptIcao{1, 4}, kAptName{21, 49}, kAptPosition{50, 71},
    kAptElevation{124, 128};
// Calculation-row fields the plan reads beyond the named ones (with rte_ofs 50).
inline constexpr Field kRegion{122, 123}, kKeyKind{125, 125}, kDirect{1, 3},
    kPositionStart{100, 104};

std::string Text(std::string_view row, Field f) {
    return std::string(get(row, f));
}
std::string RTrimmed(std::string_view row, Field f) {
    return std::string(shared::RTrim(get(row, f)));
}

// An elevation or altitude in feet as the plan writes it: "+" and six digits, or "-" and seven.
std::string Feet(double feet) {
    std::string t = shared::Format(feet, "0000000.00");
    // The seven-digit mask leaves a leading zero for the sign to replace: 1234.5 gives
    // "0001234.50" and then "+001234.50". A negative number already has its minus in front, so no
    // digit is overwritten.
    if (feet >= 0) t[0] = '+';
    return t;
}

// The airport's latitude, longitude and elevation texts, joined by ", ".
std::string Airport_Place(std::string_view apt) {
    const shared::Gps_Position p = shared::FSGps_Kord(get(apt, kAptPosition));
    return p.lat + ", " + p.lon + ", " + Feet(get_val(apt, kAptElevation));
}

std::string Waypoint_Key(std::int16_t n) {
    return "waypoint." + shared::Format(n, "0") + "=";
}

// The last row of the flown route: the row before the missed-approach row, never beyond the
// table's last row; -1 for none.
int Last_Flown_Row(double missed_idx, const ui::ListControl& table) {
    return Last_Row(missed_idx - 1, table);
}

} // namespace

void Pln_Writer::PLN_Waypoint(std::string_view row) {
    const std::string ident = Text(row, calc::Ident);
    if (ident == pln_last_ident || get(row, calc::Section) == "5") return;
    // Remembered before the airport test below, so an airport row, though not written, still
    // suppresses a following row with the same ident. A section "5" row has returned by now and
    // leaves the remembered ident as it was.
    pln_last_ident = ident;
    const shared::Gps_Position p = shared::FSGps_Kord(get(row, calc::Position));
    // Metric levels hold their level digits in hundreds of feet as well.
    const std::string_view letter = get(row, calc::LevelKind);
    // Level 350 becomes 35000 and is written as "+035000.00"; with another level letter the
    // altitude is 0.
    const double altitude = letter == "F" || letter == "S" ? get_val(row, calc::Level) * 100 : 0;
    std::string kind = Text(row, kKeyKind);
    if (kind == "A") return;
    const std::string name = RTrimmed(row, calc::Ident);
    std::string line;
    if (kind == "G") {
        line = Waypoint_Key(pln_wpt_no) + name + ", I, " + p.lat + ", " + p.lon + ", +000000.00,";
    } else {
        if (kind != "N" && kind != "V") kind = "I";
        const std::string place =
            ", " + p.lat + ", " + p.lon + ", +" + shared::Format(altitude, "000000.00") + ",";
        // Such a point gets its region in front of the ident and the airway mark behind its kind:
        // region "ED", ident "ABC" and kind "V" give "EDABC, V+LOCWAY".
        if (get(row, calc::PointKind) == "R" && get(row, kDirect) != "DIR")
            line = Waypoint_Key(pln_wpt_no) + Text(row, kRegion) + name + ", " + kind + "+LOCWAY" +
                   place;
        else
            line = Waypoint_Key(pln_wpt_no) + name + ", " + kind + place;
    }
    lines.push_back(line);
    // Counted after the line is stored, so skipped rows leave no gap in the numbering.
    ++pln_wpt_no;
}

std::string Sim_Plan_Name(const Program& prg) {
    const std::string stem =
        Flight_Ident(prg.frm_manager()) + (prg.fman.stops_rec.empty() ? "" : "_E");
    return shared::Clean_File_Name(stem + ".PLN");
}

std::vector<std::string> Sim_Plan_Lines(const Program& prg, const ui::ListBox& scenario) {
    const MDL_FMAN& s = prg.fman;
    const frm_MANAGER& m = prg.frm_manager();
    const Frm_DBG& dbg = prg.frm_dbg();
    const ui::ListBox& rows = dbg.Lst_MAIN;
    const std::string& dep = m.Lbl_DEPAPT.Caption();
    const std::string& des = m.Lbl_DESAPT.Caption();
    const std::string name = Sim_Plan_Name(prg);
    const int last = Last_Flown_Row(s.missed_idx, rows);

    Pln_Writer w;
    std::vector<std::string>& out = w.lines;
    out.push_back("[flightplan]");
    // Cuts the four characters of ".PLN"; this relies on Sim_Plan_Name ending in that extension.
    out.push_back("title=" + name.substr(0, name.size() - 4) + " - " + Text(dep, kAptIcao) +
                  " to " + Text(des, kAptIcao));
    out.push_back("description=" + Text(dep, kAptIcao) + ", " + Text(des, kAptIcao));
    out.push_back("type=IFR");
    bool local = false;
    // One "R" row within the flown part is enough for route type 3; rows after the last flown one
    // do not count.
    for (int i = 0; i <= last; ++i) local = local || get(rows.List(i), calc::PointKind) == "R";
    out.push_back(std::string("routetype=") + (local ? "3" : "0"));
    // In feet and without padding: a max_fl of 370 gives "37000".
    out.push_back("cruising_altitude=" + shared::Format(s.max_fl * 100, "0"));
    out.push_back("departure_id=" + Text(dep, kAptIcao) + ", " + Airport_Place(dep));
    out.push_back("departure_position=");
    out.push_back("destination_id=" + Text(des, kAptIcao) + ", " + Airport_Place(des));
    out.push_back("departure_name=" + RTrimmed(dep, kAptName));
    out.push_back("destination_name=" + RTrimmed(des, kAptName));
    out.push_back("alternate_name=");

    // Shares the writer's counter, so the departure is waypoint 0 and the destination follows the
    // last route point. It leaves pln_last_ident alone.
    auto airport = [&w](const std::string& apt) {
        w.lines.push_back(Waypoint_Key(w.pln_wpt_no) + RTrimmed(apt, kAptIcao) + ", A, " +
                          Airport_Place(apt) + ",");
        ++w.pln_wpt_no;
    };
    airport(dep);
    // A departure airport taken as the route's first point has its own line already.
    const int start = get(rows.List(0), calc::AirportPoint) == "G" ? 1 : 0;
    for (int i = start; i <= last; ++i) {
        const std::string& row = rows.List(i);
        // A row without a position is dropped before the writer sees it, so equal idents on both
        // sides of it still count as a repeat.
        if (!shared::Trim(get(row, kPositionStart)).empty()) w.PLN_Waypoint(row);
    }
    airport(des);

    if (!s.stops_rec.empty()) {
        out.emplace_back();
        std::vector<std::string> lines, results;
        for (int i = 0; i < scenario.ListCount(); ++i) lines.push_back(scenario.List(i));
        for (int i = 0; i < dbg.Lst_ETOUT.ListCount(); ++i)
            results.push_back(dbg.Lst_ETOUT.List(i));
        for (std::string& c : EROPS_Drawing(lines, results, s.stops_rec))
            out.push_back(std::move(c));
    }
    return out;
}

bool Sim_PLN(Program& prg, const ui::ListBox& scenario) {
    const auto& inst = prg.install();
    // Without the folder there is nowhere to write, so a failure here ends the work before the
    // plan is built.
    if (!inst.folder_exists(kSimPlanFolder) && !inst.make_folder(kSimPlanFolder)) return false;
    return inst.write_lines_atomic(std::string(kSimPlanFolder) + "\\" + Sim_Plan_Name(prg),
                                   Sim_Plan_Lines(prg, scenario));
}

} // namespace planner
