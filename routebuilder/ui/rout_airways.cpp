// The enroute section's selectors: the airway through the current point and the point to
// leave it at (with the offer to complete the route along it to the enroute end point), and
// the direct point found by its ident. They only fill the candidates; ADD takes them.
#include "platform/fs/paths.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::AirwayRecord;
using navdb::RouteRecord;

// Columns 1-25 of an airway line; airway_run takes the airway key from columns 15-25 of it.
constexpr navdb::Field kDescriptor{1, 25};
constexpr navdb::Field kCandidateName{21, 29}; // blanked in every candidate
constexpr navdb::Field kDirectMark{1, 5};
constexpr navdb::Field kAreaCode{1, 3};
constexpr const char* kOneWayText = "ONE WAY Traffic Airway for selected Direction !   ";

// When Is_ENC gives no answer for the file, it is treated as plain.
std::int16_t encoding_of(const platform::fs::Installation& inst, std::string_view file) {
    std::string first;
    return shared::Is_ENC(inst.resolve(file), first).value_or(shared::kPlain);
}

// The area filter's code: the first three characters of the chosen area line.
std::string area_code(const ui::ComboBox& areas) {
    return areas.ListIndex() >= 0 ? navdb::get(areas.List(areas.ListIndex()), kAreaCode)
                                  : navdb::get(areas.Text(), kAreaCode);
}

} // namespace

// The callbacks hold this and, for the option buttons, a pointer to the control, so both must
// outlive the events. `o` is copied into each callback; a reference to the loop variable would
// dangle.
void Rout_Handlers::wire_editing() {
    Frm_ROUT& w = p_.frm_rout();
    for (ui::OptionButton* o : {&w.Opt_SID, &w.Opt_ARD, &w.Opt_RTD})
        o->on_mouse_down = [this, o](int, int, double, double) { Opt_MouseDown(*o); };
    w.Opt_SID.on_key_down = [this](int& key, int) { Opt_SID_KeyDown(key); };
    w.cbo_DEF1.on_key_down = [this](int& key, int) { cbo_DEF_KeyDown(key); };
    w.cbo_DEF2.on_key_down = [this](int& key, int) { cbo_DEF_KeyDown(key); };
    w.cmdDEL.on_click = [this] { cmdDEL_Click(); };
    w.cboAWY.on_click = [this] { cboAWY_Click(); };
    w.cboAWY.on_key_down = [this](int& key, int) { cboAWY_KeyDown(key); };
    w.cboTO.on_got_focus = [this] { cboTO_GotFocus(); };
    w.cboTO.on_click = [this] { cboTO_Click(); };
    w.cboTO.on_key_down = [this](int& key, int) { cboTO_KeyDown(key); };
    w.TxtNAV.on_key_down = [this](int& key, int) { TxtNAV_KeyDown(key); };
    w.TxtNAV.on_key_press = [this](int& key) { TxtNAV_KeyPress(key); };
    w.Lst_Nav.on_click = [this] { Lst_Nav_Click(); };
    w.Cmd_DIR.on_click = [this] { Cmd_DIR_Click(); };
}

void Rout_Handlers::pen_at_centre() {
    const ui::Canvas& c = p_.frm_rout().picMAP.canvas();
    p_.rout.pen_x = static_cast<float>(c.ScaleWidth() / 2);
    p_.rout.pen_y = static_cast<float>(c.ScaleHeight() / 2);
}

// Appends the rows of one airway to cboTO and LstNEW and marks where the current point and the end
// point lie on it. The caller must have emptied cboTO and reset both marks, as the marks are row
// numbers taken from cboTO's count. Without an index hit or a readable record the lists stay as
// they were, and cboAWY_Click takes the empty cboTO as the sign to try the user's files.
void Rout_Handlers::airway_run(std::string_view index, std::string_view records,
                               const std::string& descriptor) {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    const std::int32_t found =
        navdb::run_start(p_.library().index(), 1, index, navdb::lookup_form(descriptor, 50));
    if (found <= 0) return;
    const navdb::RecordFile awy =
        p_.records().open(p_.installation().resolve(records), AirwayRecord::Length,
                          s.data_encoded == shared::kEncoded);
    std::string rec;
    if (!awy.read(found, rec)) return;
    // An index entry at the end of a direct segment: the segment starts one record earlier,
    // but never before the file's first record.
    std::int32_t start = found;
    // For example, a hit on record 120 that is such an end starts the run at 119, while a hit on
    // record 1 stays at 1.
    if (navdb::at(rec, AirwayRecord::SegmentEnd.first) == 'E' &&
        navdb::get(rec, AirwayRecord::Direct) == "DCT" && found > 1)
        start = found - 1;

    const ui::ListBox& route = w.LstMAP;
    std::string current;
    // The current point is the row at insert_index, or the route's last row when that index is out
    // of range; an empty route has none.
    if (s.insert_index >= 0 && s.insert_index < route.ListCount())
        current = route.List(s.insert_index);
    else if (route.ListCount() > 0)
        current = route.List(route.ListCount() - 1);
    const bool has_current = !current.empty();
    const bool has_end = !w.Txt_EndAt.Text().empty();
    const std::string from_ident = navdb::get(current, RouteRecord::Ident);
    const std::string end_ident = navdb::get(w.Txt_EndAt.Text(), RouteRecord::Ident);
    for (const navdb::Hit& hit : navdb::read_run(awy, start, AirwayRecord::AirwayKey,
                                                 std::string_view(descriptor).substr(14, 11))) {
        std::string line = hit.record;
        const std::string ident = navdb::get(line, AirwayRecord::Ident);
        // Taken before this row can set a mark, so the row that completes the pair still goes into
        // Lst_DAT and later ones do not. With the current point at row 3 and the end at row 6,
        // Lst_DAT receives rows 3, 4, 5 and 6.
        const bool both_before = s.awy_from >= 0 && s.awy_end >= 0;
        // The count before AddItem is the index this row is about to get.
        if (has_current && ident == from_ident) s.awy_from = w.cboTO.ListCount();
        stamp(line, kCandidateName, std::string(29, ' '));
        if (has_end && ident == end_ident) s.awy_end = w.cboTO.ListCount();
        if ((s.awy_from >= 0 || s.awy_end >= 0) && !both_before) t.Lst_DAT.AddItem(line);
        t.LstNEW.AddItem(line);
        w.cboTO.AddItem(line);
    }
}

void Rout_Handlers::cboAWY_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    if (w.cboAWY.ListIndex() < 0) return;
    s.map_direct_pick = 0;
    s.nav_pick = 0;
    // LstNEW is about to hold the whole airway, not a leg, so ADD stays off until cboTO_Click or
    // complete_routing picks the rows.
    w.cmdADD.Enabled(false);
    w.cboTO.Enabled(true);
    w.cboTO.Clear();
    t.LstNEW.Clear();
    t.Lst_DAT.Clear();
    // -1 means that the point is not on the airway. Both marks must be reset before airway_run,
    // which tests them to decide what enters Lst_DAT.
    s.awy_from = -1;
    s.awy_end = -1;
    const std::string descriptor = navdb::get(w.cboAWY.List(w.cboAWY.ListIndex()), kDescriptor);
    s.data_encoded = encoding_of(p_.installation(), navdb::files::Awy);
    airway_run(navdb::files::AwyInd, navdb::files::Awy, descriptor);
    // The user's airways when the database has none of that name, and only when both of
    // their files are there.
    if (w.cboTO.ListCount() == 0 && p_.installation().file_exists(navdb::files::UserAwyInd) &&
        p_.installation().file_exists(navdb::files::UserAwy))
        airway_run(navdb::files::UserAwyInd, navdb::files::UserAwy, descriptor);
    if (w.cboTO.ListCount() == 0) return;

    if (s.map_scale < 4) s.map_scale = 4;
    s.line_from = 1;
    p_.Map_Redraw();
    p_.Map_New();
    // The offer needs both the current point and the end point on the airway.
    if (s.route_complete == 0 && s.awy_from >= 0 && s.awy_end >= 0) {
        complete_routing();
        return;
    }
    w.Txt_Stat.Text("Select Airway LEG to add..");
}

// Offers the stretch that airway_run left in Lst_DAT, which lies in the airway's order whichever
// way it is flown. The current point is therefore its first row going forward and its last row
// going backwards. After a refusal or a one-way conflict, LstNEW and cboTO remain as loaded.
void Rout_Handlers::complete_routing() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    const ui::ListBox& stretch = t.Lst_DAT;
    const int n = stretch.ListCount();
    if (n == 0) return;
    const bool backwards = s.awy_end < s.awy_from;
    // A one-way point against the direction of flight: no offer.
    for (int i = 0; i < n; ++i) {
        // 'F' bars backward flight and 'B' bars forward flight. The current point's own row is
        // exempt, as it is flown from and not to.
        const char one_way = navdb::at(stretch.List(i), AirwayRecord::OneWay.first);
        if (backwards && i != n - 1 && one_way == 'F') return;
        if (!backwards && i != 0 && one_way == 'B') return;
    }
    const std::string question =
        "Complete Routing to " + navdb::get(w.Txt_EndAt.Text(), RouteRecord::Ident) + " ?";
    if (p_.host().MsgBox(question, ui::vbYesNo | ui::vbQuestion, "AUTO COMPLETE ROUTING..") !=
        ui::vbYes)
        return;
    t.LstNEW.Clear();
    // The current point is already in the route, so its row is left out. Of 4 rows, flying
    // backwards adds 2, 1, 0 and flying forward adds 1, 2, 3.
    if (backwards) {
        for (int i = n - 2; i >= 0; --i) t.LstNEW.AddItem(stretch.List(i));
    } else {
        for (int i = 1; i < n; ++i) t.LstNEW.AddItem(stretch.List(i));
    }
    w.cmdADD.Enabled(true);
    cmdADD_Click();
}

void Rout_Handlers::cboAWY_KeyDown(int& key_code) {
    Frm_ROUT& w = p_.frm_rout();
    if (key_code != ui::vbKeyReturn) return;
    key_code = 0;
    cboAWY_Click();
    if (w.cboAWY.ListCount() > 0 && w.cboTO.Enabled() && w.cboTO.ListCount() > 0)
        w.cboTO.SetFocus();
}

void Rout_Handlers::cboTO_GotFocus() {
    ui::ComboBox& to = p_.frm_rout().cboTO;
    const int from = p_.rout.awy_from;
    // Opens the list at the current point; with -1, a point not on the airway, the choice is left
    // alone.
    if (from >= 0 && from < to.ListCount()) to.ListIndex(from);
}

// Rebuilds LstNEW as the leg from the current point, not included, to the chosen row, included.
// From row 2 to row 5 it takes 3, 4, 5; from row 5 to row 2 it takes 4, 3, 2. With awy_from at -1
// the walk starts at row 0, and choosing the current point itself gives an empty leg unless that
// row is a direct one.
void Rout_Handlers::cboTO_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    ui::ComboBox& to = w.cboTO;
    s.nav_pick = 0;
    const int chosen = to.ListIndex();
    if (chosen < 0) return;
    w.cmdADD.Enabled(true);
    t.LstNEW.Clear();
    // A one-way point against the chosen direction: the leg ends at the point before it,
    // which becomes the choice (its own handler runs for it), and the user is told.
    const auto one_way = [&](int back_to) {
        to.ListIndex(back_to);
        // The nested run clears LstNEW and fills it again up to the new choice. With the current
        // point at row 2, row 6 chosen and row 5 marked 'B', the choice becomes row 4 and the leg
        // is rows 3 and 4. The message follows once the shorter leg is drawn.
        cboTO_Click();
        p_.host().MsgBox(kOneWayText, ui::vbOKOnly | ui::vbCritical);
    };
    // A direct segment is taken alone: the rows between are not added and no one-way test is made.
    if (navdb::get(to.List(chosen), AirwayRecord::Direct) == "DCT") {
        t.LstNEW.AddItem(to.List(chosen));
    } else if (chosen > s.awy_from) {
        for (int k = s.awy_from + 1; k <= chosen; ++k) {
            if (navdb::at(to.List(k), AirwayRecord::OneWay.first) == 'B') {
                one_way(k - 1);
                // `chosen` still holds the old row, so going on would add the barred rows to the
                // leg the nested run has built.
                break;
            }
            t.LstNEW.AddItem(to.List(k));
        }
    } else if (chosen < s.awy_from) {
        for (int k = s.awy_from - 1; k >= chosen; --k) {
            if (navdb::at(to.List(k), AirwayRecord::OneWay.first) == 'F') {
                one_way(k + 1);
                break;
            }
            t.LstNEW.AddItem(to.List(k));
        }
    }
    if (s.map_scale < 4) s.map_scale = 4;
    s.line_from = 1;
    p_.Map_Redraw();
    // The first leg starts at the current point, in the centre.
    pen_at_centre();
    s.line_from = 0;
    p_.Map_New();
    w.Txt_Stat.Text("Add Airway LEG ..");
}

void Rout_Handlers::cboTO_KeyDown(int& key_code) {
    if (key_code != ui::vbKeyReturn) return;
    key_code = 0;
    // The click handler runs again so that LstNEW holds the leg to the row shown when ADD takes
    // it.
    cboTO_Click();
    cmdADD_Click();
}

void Rout_Handlers::TxtNAV_KeyPress(int& key_ascii) {
    // "+" and "-" are the map's zoom keys, never part of an ident.
    if (key_ascii == '+' || key_ascii == '-') key_ascii = 0;
}

void Rout_Handlers::TxtNAV_KeyDown(int& key_code) {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    if (key_code != ui::vbKeyReturn) return;
    // The search takes its Enter: the key must not reach the control the search focuses.
    key_code = 0;
    std::string text = w.TxtNAV.Text();
    // The ident is searched as exactly 5 columns: "abc" ends up as "ABC" and two blanks, and a
    // sixth character is dropped.
    if (text.size() < 5) {
        text = shared::Fit(shared::Trim(text), 5);
        w.TxtNAV.Text(text);
    } else {
        text = text.substr(0, 5);
    }
    w.Lst_Nav.Clear();
    s.data_encoded = encoding_of(p_.installation(), navdb::files::Nav);
    const std::string ident = platform::text::to_upper(text);
    const std::string area = area_code(w.Cbo_AREA);
    // Reads data_encoded, which must be set before the first call. The user's waypoints are
    // searched without the area filter, and only when the database search gave nothing.
    const auto search = [&](std::string_view index, std::string_view records, bool filter) {
        const navdb::RecordFile nav =
            p_.records().open(p_.installation().resolve(records), navdb::NavRecord::Length,
                              s.data_encoded == shared::kEncoded);
        for (const navdb::Hit& hit : navdb::find_waypoints(p_.library().index(), index, ident, nav))
            if (!filter || area == "ALL" || navdb::get(hit.record, navdb::NavRecord::Area) == area)
                w.Lst_Nav.AddItem(hit.record);
    };
    search(navdb::files::WptInd, navdb::files::Nav, true);
    if (w.Lst_Nav.ListCount() == 0 && p_.installation().file_exists(navdb::files::UserWptInd) &&
        p_.installation().file_exists(navdb::files::UserNav))
        search(navdb::files::UserWptInd, navdb::files::UserNav, false);

    w.TxtNAV.Text("");
    if (w.Lst_Nav.ListCount() == 0) {
        p_.host().MsgBox(area != "ALL" ? "Waypoint not found in Area!\r\rSearch all Areas !"
                                       : "No such Waypoint available in Data Base!   ");
        w.TxtNAV.SetFocus();
        return;
    }
    w.Lst_Nav.ListIndex(0);
    w.Lst_Nav.SetFocus();
    // One point found: its choice runs again and ADD keeps the focus.
    if (w.Lst_Nav.ListCount() == 1) Lst_Nav_Click();
    w.cmdADD.Enabled(true);
    w.Txt_Stat.Text("Waypoint to add ..");
}

void Rout_Handlers::Lst_Nav_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    if (w.Lst_Nav.ListIndex() < 0) return;
    s.nav_pick = 1;
    s.map_direct_pick = 1;
    // A copy is changed, so the row in Lst_Nav keeps its text. Columns 21-49 are blanked, and
    // "DCT" with two blanks fills the whole five-column mark, leaving nothing of the old text
    // there.
    std::string line = w.Lst_Nav.List(w.Lst_Nav.ListIndex());
    stamp(line, kCandidateName, std::string(29, ' '));
    stamp(line, kDirectMark, "DCT  ");
    stamp(line, navdb::RouteRecord::Role, "W");
    t.LstNEW.Clear();
    t.LstNEW.AddItem(line);
    w.cmdADD.Enabled(true);
    w.Txt_Stat.Text("Add Waypoint");
    w.cmdADD.SetFocus();
}

void Rout_Handlers::Cmd_DIR_Click() {
    Frm_ROUT& w = p_.frm_rout();
    w.Pic_DIR.ZOrder(0);
    if (w.cboAWY.ListCount() > 0) w.cboAWY.SetFocus();
}

} // namespace routebuilder
