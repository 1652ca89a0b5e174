// The route builder window's procedure picks, its add action and the point selection of the
// route list. The map and trunc steps of these handlers come with the map and the trunc
// selector.
#include "platform/ui/host.h"
#include "routebuilder/core/airway_lists.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/procedure_insertion.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_check.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/core/route_names.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/text/columns.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

// Each field is a first column, counted from 1, and a width: {124, 5} covers columns 124 to 128.
constexpr navdb::Field kEntryProcedure{1, 25};
constexpr navdb::Field kAirportPointMark{1, 5}; // "APT  "
constexpr navdb::Field kDirMark{1, 3};
constexpr navdb::Field kAirportElevation{124, 5};

std::string airport_of(const ui::TextBox& record) {
    return navdb::get(record.Text(), navdb::AirportRecord::Icao);
}

} // namespace

// Appends to LstNEW without emptying it, so callers clear the list first. Candidates keep the
// order of the records in Lst_DAT; when no record matches, none are added.
void Rout_Handlers::procedure_candidates(const std::string& entry) {
    const ui::ListBox& records = p_.frm_rdbg().Lst_DAT;
    ui::ListBox& candidates = p_.frm_rdbg().LstNEW;
    const std::string procedure = navdb::get(entry, kEntryProcedure);
    for (int i = 0; i < records.ListCount(); ++i)
        if (navdb::get(records.List(i), navdb::ProcedureRecord::Procedure) == procedure)
            candidates.AddItem(candidate_line(records.List(i)));
}

void Rout_Handlers::cbo_DEF1_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    // A cleared selector has index -1. Returning before the clear below leaves the waiting
    // candidates as they are.
    if (w.cbo_DEF1.ListIndex() < 0) return;
    p_.frm_rdbg().LstNEW.Clear();
    s.proc_pick = 1;
    s.nav_pick = 0;
    s.map_direct_pick = 0;
    const bool departure = s.route_section == kSectionDeparture;
    const ui::TextBox& airport = departure ? w.Txt_APT1 : w.Txt_APT2;
    s.proc_airport = airport_of(airport);
    procedure_candidates(w.cbo_DEF1.List(w.cbo_DEF1.ListIndex()));
    if (departure) {
        // The departure procedure, once added, replaces the departure points.
        w.LstMAP.Clear();
        s.line_from = 0;
        w.Txt_Stat.Text("Add SID");
    } else {
        s.line_from = 1;
        w.Txt_Stat.Text("Add STAR");
    }
    s.map_centre = navdb::get(airport.Text(), RouteRecord::Position);
    if (s.proc_scale_set == 0) {
        s.map_scale = 2;
        s.proc_scale_set = 1;
    }
    // The airport in the centre; with line_from 0 the first SID leg starts at it.
    p_.Map_Redraw();
    pen_at_centre();
    p_.Map_New();
    w.cmdADD.Enabled(true);
}

// A departure pick leaves the route list alone, so the transition joins the SID already added. An
// arrival pick reloads the list from LstARD, which drops whatever was in LstMAP but not stored.
void Rout_Handlers::cbo_DEF2_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    if (w.cbo_DEF2.ListIndex() < 0) return;
    s.proc_pick = 2;
    s.nav_pick = 0;
    s.map_direct_pick = 0;
    const bool departure = s.route_section == kSectionDeparture;
    const ui::TextBox& airport = departure ? w.Txt_APT1 : w.Txt_APT2;
    s.proc_airport = airport_of(airport);
    const int scale = departure ? 4 : 1;
    if (departure) {
        // The 0 holds only for Map_Redraw; line_from is 1 again before Map_New.
        s.line_from = 0;
        w.Txt_Stat.Text("Add Transition");
    } else {
        // Approaches and go-arounds join the stored arrival section.
        w.LstMAP.Clear();
        for (int i = 0; i < t.LstARD.ListCount(); ++i) w.LstMAP.AddItem(t.LstARD.List(i));
        s.line_from = 1;
        w.Txt_Stat.Text("Add ARRIVAL/GA");
    }
    s.map_centre = navdb::get(airport.Text(), RouteRecord::Position);
    // The first pick after a section option decides the scale. A SID picked first sets 2, and a
    // transition picked next keeps 2 instead of its own 4.
    if (s.proc_scale_set == 0) {
        s.map_scale = scale;
        s.proc_scale_set = 1;
    }
    p_.Map_Redraw();
    t.LstNEW.Clear();
    procedure_candidates(w.cbo_DEF2.List(w.cbo_DEF2.ListIndex()));
    // The first transition or arrival point is not joined to the point drawn before it.
    s.line_from = 1;
    p_.Map_New();
    w.cmdADD.Enabled(true);
}

void Rout_Handlers::Cmd_DEF_All_Click() {
    DEF_All(p_);
}

void Rout_Handlers::Opt_MouseDown(ui::OptionButton& option) {
    // Off before the click, so that a click on the chosen section rebuilds it.
    option.Value(false);
}

// The handler is called directly, so Enter rebuilds the section even when the option is already
// on.
void Rout_Handlers::Opt_SID_KeyDown(int& key_code) {
    if (key_code == ui::vbKeyReturn) Opt_SID_Click();
}

void Rout_Handlers::cbo_DEF_KeyDown(int& key_code) {
    if (key_code != ui::vbKeyReturn) return;
    key_code = 0; // taken here, not passed on to the control ADD focuses
    cmdADD_Click();
}

void Rout_Handlers::store_terminal_section(ui::ListBox& section) {
    const ui::ListBox& route = p_.frm_rout().LstMAP;
    section.Clear();
    for (int i = 0; i < route.ListCount(); ++i) {
        std::string line = route.List(i);
        // Only the stored copy gets the substitute ident; the line in the route list keeps its
        // blank one.
        if (navdb::blank(line, RouteRecord::Ident)) stamp(line, RouteRecord::Ident, "*Proc");
        section.AddItem(line);
    }
}

// Selecting a point that is already selected raises no click, so LstMAP_Click is called directly
// in that case. An index of -1, left when ADD had neither a selection nor candidates, is ignored.
void Rout_Handlers::select_point(int index) {
    ui::ListBox& route = p_.frm_rout().LstMAP;
    if (index < 0 || index >= route.ListCount()) return;
    if (route.Selected(index))
        LstMAP_Click();
    else
        route.Selected(index, true);
}

// Changes to the route list pass through here: the list is cut at the insertion point, the
// candidates from LstNEW are stamped and appended, and the rest is put back. The active section is
// then stored and redrawn. cmdDEL_Click and the Ctrl+Delete key also end here, after preparing the
// lists, so a change to these steps affects deleting too.
void Rout_Handlers::cmdADD_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    ui::ListBox& route = w.LstMAP;

    // Candidates go in after the first selected point, or at the end.
    s.insert_index = -1;
    t.Lst_Mback.Clear();
    for (int i = 0; i < route.ListCount() && s.insert_index < 0; ++i)
        if (route.Selected(i)) s.insert_index = static_cast<std::int16_t>(i);
    // With points A B C D and B selected, insert_index is 1: Lst_Mback takes all four and the
    // route list is cut to A B.
    if (s.insert_index >= 0) {
        for (int i = 0; i < route.ListCount(); ++i) t.Lst_Mback.AddItem(route.List(i));
        route.Clear();
        for (int i = 0; i <= s.insert_index; ++i) route.AddItem(t.Lst_Mback.List(i));
    }

    const bool terminal =
        s.route_section == kSectionDeparture || s.route_section == kSectionArrival;
    // Without candidates the insertion point itself stays the one selected at the end.
    int new_point = s.insert_index;
    const std::string cruise_table =
        w.Cbo_CRSMode.ListIndex() >= 0
            ? std::string(shared::Cols(w.Cbo_CRSMode.List(w.Cbo_CRSMode.ListIndex()), 1, 2))
            : std::string();
    for (int i = 0; i < t.LstNEW.ListCount(); ++i) {
        std::string line = t.LstNEW.List(i);
        // The section is written as one character, so its number must lie between 0 and 9.
        stamp(line, RouteRecord::Section, std::string(1, static_cast<char>('0' + s.route_section)));
        // This must come after the general stamp, which it overrides: arrival lines with role F
        // get section 4 when their attribute is A, otherwise 5.
        if (s.route_section == kSectionArrival && navdb::at(line, RouteRecord::Role.first) == 'F')
            stamp(line, RouteRecord::Section,
                  navdb::at(line, RouteRecord::Attribute.first) == 'A' ? "4" : "5");
        // Only direct legs take the table chosen in the window; other lines keep their own, and
        // with nothing chosen the direct legs do too.
        if (navdb::get(line, kDirMark) == "DIR" && !cruise_table.empty())
            stamp(line, RouteRecord::CruiseTable, cruise_table);
        if (terminal && navdb::get(line, kAirportPointMark) == "APT  ")
            stamp(line, RouteRecord::Elevation, navdb::get(line, kAirportElevation));
        route.AddItem(line);
        new_point = route.ListCount() - 1;
    }
    if (s.insert_index >= 0) {
        // The points behind the insertion follow; the joining point is not doubled.
        int from = s.insert_index + 1;
        // With A B C D cut after B and candidates X C, the last added ident equals the C at index
        // 2, so from moves to 3 and the result is A B X C D. Only the first point behind the
        // insertion is compared, and only by ident.
        if (t.LstNEW.ListCount() > 0 && from < t.Lst_Mback.ListCount() &&
            navdb::get(t.Lst_Mback.List(from), RouteRecord::Ident) ==
                navdb::get(route.List(new_point), RouteRecord::Ident))
            ++from;
        for (int i = from; i < t.Lst_Mback.ListCount(); ++i) route.AddItem(t.Lst_Mback.List(i));
    }
    t.LstNEW.Clear();
    w.Lst_Nav.Clear();
    if (new_point >= 0) route.ListIndex(new_point);

    // The terminal sections: the procedure's follow-up offered, the section stored, the
    // map redrawn and the next procedure selector in focus.
    const auto terminal_done = [&](const char* status) {
        if (route.ListCount() > 1) {
            pen_at_centre();
            p_.Map_Redraw();
        }
        select_point(new_point);
        // After a first-selector pick, focus goes to the second selector for the follow-up. After
        // a second-selector pick or a deletion, which sets proc_pick to 0, it returns to the
        // first.
        if (s.nav_pick == 0 && s.proc_pick == 1 && w.cbo_DEF2.Enabled() &&
            w.cbo_DEF2.ListCount() > 0)
            w.cbo_DEF2.SetFocus();
        else if (s.nav_pick == 0 && s.proc_pick != 1 && w.cbo_DEF1.Enabled() &&
                 w.cbo_DEF1.ListCount() > 0)
            w.cbo_DEF1.SetFocus();
        w.Txt_Stat.Text(status);
    };
    // LstSID is emptied before Add_DEF runs, while LstARD still holds its earlier points during
    // that call and is replaced only by store_terminal_section.
    if (s.route_section == kSectionDeparture) {
        t.LstSID.Clear();
        Add_DEF(p_);
        store_terminal_section(t.LstSID);
        terminal_done("Select first Route-Waypoint");
    } else if (s.route_section == kSectionArrival) {
        Add_DEF(p_);
        store_terminal_section(t.LstARD);
        terminal_done("Select last Route-Waypoint");
    } else if (s.route_section == kSectionEnroute) {
        w.Pic_DIR.ZOrder(0);
        w.Pic_RTG.ZOrder(0);
        t.LstRTD.Clear();
        for (int i = 0; i < route.ListCount(); ++i) t.LstRTD.AddItem(route.List(i));
        if (new_point >= 0) {
            const std::string& added = route.List(new_point);
            s.file_stem = trunc_point_name(added);
            RTRload();
        }
        // The map is centred on the route's last point first; select_point below moves the centre
        // to the added point if that has a position.
        if (route.ListCount() > 0)
            s.map_centre = navdb::get(route.List(route.ListCount() - 1), RouteRecord::Position);
        pen_at_centre();
        s.line_from = 1;
        p_.Map_Redraw();
        Get_AWY(p_);
        select_point(new_point);
        if (s.nav_pick == 1)
            w.TxtNAV.SetFocus();
        else if (w.cboAWY.ListCount() > 0 && w.cboAWY.Enabled())
            w.cboAWY.SetFocus();
        w.Txt_Stat.Text("Select Enroute Waypoints");
    }

    // Emptied again because the calls since the first clear may have left candidates, which the
    // next ADD would insert.
    t.LstNEW.Clear();
    if (s.edit_mode == kEditMain || s.edit_mode == kEditAlternate)
        Route_Check(p_);
    else if (s.edit_mode == kEditTrunc)
        w.Pic_DIR.ZOrder(0);
    // Set for additions and deletions alike, so the exit command asks before the change is lost.
    s.route_saved = 0;
    s.track_flags = 0;
}

// With B selected in A B C D, LstNEW receives A C D and the route list is emptied. ADD then finds
// no selection and appends to an empty list. Selecting every point leaves no candidates, and the
// section is stored empty.
void Rout_Handlers::cmdDEL_Click() {
    MDL_ROUT& s = p_.rout;
    ui::ListBox& route = p_.frm_rout().LstMAP;
    Frm_RDBG& t = p_.frm_rdbg();
    if (route.SelCount() == 0) return;
    // The points that stay go in again through ADD, stamped anew.
    t.LstNEW.Clear();
    for (int i = 0; i < route.ListCount(); ++i)
        if (!route.Selected(i)) t.LstNEW.AddItem(route.List(i));
    route.Clear();
    s.proc_pick = 0;
    cmdADD_Click();
}

void Rout_Handlers::LstMAP_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    const ui::ListBox& route = w.LstMAP;
    s.overview_mode = 0;
    // The first selected point with a position becomes the current point.
    for (int i = 0; i < route.ListCount(); ++i) {
        if (!route.Selected(i) || !has_position(route.List(i))) continue;
        const std::string& point = route.List(i);
        s.insert_index = static_cast<std::int16_t>(i);
        s.map_centre = navdb::get(point, RouteRecord::Position);
        pen_at_centre();
        s.line_from = 1;
        // Selecting a point discards candidates that were previewed but not added.
        p_.frm_rdbg().LstNEW.Clear();
        p_.Map_Redraw();
        if (s.route_section == kSectionEnroute) {
            // The trunc routes that go on from the point, whatever their kind and start.
            s.file_stem = "??" + trunc_point_name(point);
            RTRload();
            Get_AWY(p_);
        }
        // The cruise table selector follows the selected point, so direct legs added next are
        // stamped with that point's table. If no entry matches, the selector keeps its choice.
        if (!navdb::blank(point, RouteRecord::CruiseTable)) {
            const std::string table = navdb::get(point, RouteRecord::CruiseTable);
            for (int k = 0; k < w.Cbo_CRSMode.ListCount(); ++k)
                if (navdb::get(w.Cbo_CRSMode.List(k), {1, 2}) == table) {
                    w.Cbo_CRSMode.ListIndex(k);
                    break;
                }
        }
        return;
    }
}

} // namespace routebuilder
