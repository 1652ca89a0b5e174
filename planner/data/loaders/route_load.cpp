// RTE_Load and RTE_Index: a route file of the route list into the calculation tables.
#include <algorithm>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "platform/text/lines.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/airport_file.h"
#include "shared/navdb/field.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// A route file as read, before anything of it is taken into the tables.
struct RouteFile {
    std::string header, track_name, dep, des;
    std::vector<std::string> records, track_levels;
};

// Route records are waypoint lines of this many characters; a shorter one is cut short, or is
// the next section's count taken for a record by a count that is too large.
constexpr std::size_t kRecordWidth = 160;

enum class Read_Result { ok, unreadable, cut_short, damaged };

// Reads the route file: unreadable when it cannot be opened or ends before its levels section,
// cut short (with the line in `bad_line`) when a route record is shorter than its layout.
Read_Result Read_Route(const Program& prg, const std::string& name, RouteFile& out,
                       std::size_t& bad_line) {
    if (!platform::fs::is_plain_name(name)) return Read_Result::unreadable;
    std::string data;
    if (!prg.install().read_file("Flplan\\Flightplans\\" + name, data))
        return Read_Result::unreadable;
    const std::vector<std::string> lines = platform::text::split_lines(data).lines;
    if (lines.size() < 4) return Read_Result::unreadable;
    const std::int16_t flag = shared::Is_Encoded_Line(lines[0]);
    std::size_t next = 0;
    const auto line = [&](std::string& into) {
        if (next >= lines.size()) return false;
        into = shared::ENCOUT(lines[next++], 0, flag);
        return true;
    };
    line(out.header);
    // The track file name ends the line, after the route text: an owner name ending in "N"
    // before the "!V" marker must not be taken for it.
    const auto via = out.header.find("!V");
    const auto track = out.header.find("N!", via == std::string::npos ? 0 : via + 2);
    if (track != std::string::npos) {
        out.track_name = out.header.substr(track);
        out.header.resize(track);
    }
    line(out.dep);
    line(out.des);
    // The departure and destination are airport records; bytes put in shift their positions.
    for (const std::string* apt : {&out.dep, &out.des}) {
        if (shared::navdb::is_airport_line(*apt)) continue;
        bad_line = apt == &out.dep ? 2 : 3;
        return Read_Result::damaged;
    }
    std::string count;
    line(count);
    const double n = shared::Val(count);
    for (double i = 0; i < n; ++i) {
        std::string rec;
        if (!line(rec)) return Read_Result::unreadable;
        if (rec.size() < kRecordWidth) {
            bad_line = next;
            return Read_Result::cut_short;
        }
        // Neither a record nor its line transform holds a control character: a NUL or a line
        // end where none belongs is damage, and the legs after it would be read from it.
        if (std::any_of(rec.begin(), rec.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            bad_line = next;
            return Read_Result::damaged;
        }
        out.records.push_back(std::move(rec));
    }
    if (out.track_name.empty()) return Read_Result::ok;
    // The levels of a track route follow the departure, enroute and arrival sections; a file
    // that ends inside those is cut short, while what is missing of the levels is passed over.
    for (int section = 0; section < 3; ++section) {
        if (!line(count)) return Read_Result::unreadable;
        const double k = shared::Val(count);
        for (double i = 0; i < k; ++i) {
            if (next >= lines.size()) return Read_Result::unreadable;
            ++next;
        }
    }
    if (!line(count)) return Read_Result::ok;
    const double m = shared::Val(count);
    for (double i = 0; i < m; ++i) {
        std::string level;
        if (!line(level)) break;
        out.track_levels.push_back(std::move(level));
    }
    return Read_Result::ok;
}

// The level the initial/final fix search reads from a row: the minimum altitude restriction's
// first three characters.
double Fix_Level(const std::string& row) {
    return shared::Cols_Val(row, 174, 176);
}

// A missed approach none of whose legs carries an altitude gives the initial/final fix search
// nothing to stop at: the fix falls on the missed-approach point at its end, and the trip flies
// the go-around and the approach again at cruise level. Said when the route is loaded.
void Warn_Missed_Altitude(Program& prg) {
    const MDL_FMAN& s = prg.fman;
    const ui::ListBox& calc = prg.frm_dbg().Lst_Calc;
    if (s.missed_idx < 0 || s.iaf_idx != s.missed_idx) return;
    const int missed = static_cast<int>(s.missed_idx);
    if (Fix_Level(calc.List(missed)) != 0) return;
    int first = missed;
    while (first > 0 && get(calc.List(first - 1), calc::Section) == "5") --first;
    // A missed approach follows an approach that ended at its missed-approach point.
    if (first == 0 || first == missed) return;
    const std::string& approach_end = calc.List(first - 1);
    if (get(approach_end, calc::Missed) != "M" && get(approach_end, calc::AirportPoint) != "G")
        return;
    Warn(prg,
         "Missed APP Procedure " +
             std::string(shared::Trim(get(calc.List(first), calc::TrackName))) +
             " without Altitude :   \r\r The Trip is planned through it to " +
             std::string(shared::Trim(get(calc.List(missed), calc::Ident))) + "    ",
         "INDEX WARNING!");
}

} // namespace

std::int16_t RTE_Load(Loading& ld, std::int16_t route_index) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    Frm_DBG& dbg = prg.frm_dbg();
    const std::string name = m.Lst_COMP.List(route_index);

    RouteFile rf;
    std::size_t bad_line = 0;
    const Read_Result read =
        name.empty() ? Read_Result::unreadable : Read_Route(prg, name, rf, bad_line);
    if (read == Read_Result::unreadable) {
        Error(prg, "Can not open Flightplan " + name + " !   ", "FILE OPEN ERROR!");
        return kRouteUnread;
    }
    if (read == Read_Result::cut_short || read == Read_Result::damaged) {
        Error(prg,
              "File : " + name + ", line " + std::to_string(bad_line) +
                  (read == Read_Result::cut_short ? " is cut short" : " is damaged") +
                  " : Flightplan not loaded ..  ",
              "FILE ERROR ..");
        return kRouteUnread;
    }
    if (rf.records.empty()) {
        // Nothing to calculate: the previous route stays as it was.
        Error(prg, "No Route Points in Flightplan " + name + " !   ", "FILE OPEN ERROR!");
        return kRouteUnread;
    }

    // The whole file has been read: take it over.
    ld.LstMAP.Clear();
    dbg.Lst_OTS_FL.Clear();
    s.rte_name = name;
    s.rte_cycle = "199811";
    if (shared::Mid(rf.header, 4, 2) == "!C")
        s.rte_cycle = std::string(shared::Mid(rf.header, 6, 6));
    const auto via = rf.header.find("!V");
    m.Txt_via.Text(std::string(via != std::string::npos
                                   ? shared::Mid(rf.header, static_cast<int>(via) + 5)
                                   : shared::Mid(rf.header, 14)));
    m.Lbl_DEPAPT.Caption(rf.dep);
    ld.LstMAP.AddItem(rf.dep);
    if (shared::Mid(rf.des, 1, 4) != shared::Mid(m.Lbl_DESAPT.Caption(), 1, 4)) {
        m.Opt_ALT1.Enabled(false);
        m.Opt_ALT2.Enabled(false);
        m.Opt_ALT12.Enabled(false);
        m.Chk_TKOFF.Enabled(false);
        for (int i = 0; i < m.Lst_AltApt.ListCount() && i < kAltSlots; ++i)
            m.Lst_AltApt.List(i, kNone);
        dbg.Lst_ALT1.Clear();
        dbg.Lst_ALT2.Clear();
    }
    m.Lbl_DESAPT.Caption(rf.des);

    dbg.Lst_Calc.Clear();
    dbg.Lst_MAIN.Clear();
    for (const std::string& rec : rf.records) {
        if (!shared::navdb::blank(rec, {50, 5})) ld.LstMAP.AddItem(rec);
        const std::string row = Calc_Row(rec, s.rte_ofs);
        dbg.Lst_Calc.AddItem(row);
        dbg.Lst_MAIN.AddItem(row);
    }
    for (std::string& level : rf.track_levels) dbg.Lst_OTS_FL.AddItem(std::move(level));
    ld.LstMAP.AddItem(m.Lbl_DESAPT.Caption());
    for (int i = 0; i < 2; ++i) {
        dbg.Lst_Calc.AddItem(Reserved_Row(s.rte_ofs));
        dbg.Lst_MAIN.AddItem(Reserved_Row(s.rte_ofs));
    }

    const std::int16_t result = RTE_Index(ld, route_index);
    if (result != kRouteRefused) Warn_Missed_Altitude(prg);

    m.Cbo_FLProf.Clear();
    m.Txt_FLProf.Text("");
    for (int i = 0; i <= static_cast<int>(s.iaf_idx) && i < dbg.Lst_MAIN.ListCount(); ++i)
        m.Cbo_FLProf.AddItem(std::string(get(dbg.Lst_MAIN.List(i), calc::IdentBlock)) + "     ");
    return result;
}

std::int16_t RTE_Index(Loading& ld, std::int16_t route_index) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    const ui::ListBox& calc = prg.frm_dbg().Lst_Calc;
    s.gnd_dist = 0;
    s.missed_idx = -1;
    double level = 0;
    s.iaf_idx = -1;
    s.dep_end = -1;
    s.arr_start = -1;
    for (int i = 0; i <= calc.ListCount() - 3; ++i) {
        const std::string& row = calc.List(i);
        const std::string_view section = get(row, calc::Section);
        if (s.dep_end < 0 && section != "1") s.dep_end = i - 1;
        if (s.arr_start < 0 && section == "4") s.arr_start = i - 1;
        const double leg = get_val(row, calc::LegDist);
        if (leg != 0) s.gnd_dist += leg;
        if (level == 0 && section == "5") {
            level = Fix_Level(row);
            s.iaf_idx = i;
        }
        if (section == "5" && (get(row, calc::PointKind) == "A" || get(row, calc::Missed) == "M" ||
                               get(row, calc::AirportPoint) == "G")) {
            s.missed_idx = i;
            break;
        }
    }
    if (s.dep_end < 0) s.dep_end = 0;
    if (s.arr_start < 0) s.arr_start = s.iaf_idx;
    s.rte_dist = s.gnd_dist;

    std::string reason;
    if (s.gnd_dist == 0) {
        reason = " Could not calculate Block-Distance..";
    } else if (s.iaf_idx < 0) {
        reason = " Missing Initial/Final - Fix";
        if (s.missed_idx < 0) reason += " and Missed APP Point";
    } else if (s.missed_idx < 0) {
        reason = " Missing Missed APP Point";
    }
    if (reason.empty()) return route_index;
    Error(prg, "Mismatch in Data-List found :   \r\r" + reason + "    ", "INDEX ERROR!");
    return kRouteRefused;
}

} // namespace planner
