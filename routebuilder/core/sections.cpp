/*
 * Rebuilds the editor for one route section: Set_Section resets the shared drawing state, runs the
 * loader for the active section, then does the steps common to all three. A loader copies its
 * section's work table from Frm_RDBG into LstMAP and sets map_centre, pen and scale before it
 * calls Map_Redraw. The map scale falls into two bands, up to 3 for departure and arrival and from
 * 4 for enroute, and a loader changes it only when it lies in the other band.
 */
#include "routebuilder/core/sections.h"

#include "routebuilder/core/airway_lists.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/great_circle_track.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/core/program.h"
#include "shared/navdb/records.h"
#include "shared/text/columns.h"

#include <string>

namespace routebuilder {
namespace {

using shared::navdb::WaypointLine;

constexpr std::int16_t kRouteColour = 12;

std::string waypoint_position(std::string_view line) {
    return std::string(
        shared::Cols(line, WaypointLine::Position.first, WaypointLine::Position.last()));
}

void copy_rows(const ui::ListBox& from, ui::ListBox& to) {
    for (int i = 0; i < from.ListCount(); ++i) to.AddItem(from.List(i));
}

// The pen at the centre of the map picture.
void centre_pen(Program& p) {
    const ui::Canvas& c = p.frm_rout().picMAP.canvas();
    p.rout.pen_x = static_cast<float>(c.ScaleWidth() / 2);
    p.rout.pen_y = static_cast<float>(c.ScaleHeight() / 2);
}

void departure_section(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    w.picMAP.canvas().Cls();
    s.proc_airport = std::string(shared::Cols(w.Txt_APT1.Text(), 1, 4));
    if (s.edit_mode == kEditAlternate)
        Get_GA(p);
    else
        Get_SID(p);
    w.Lbl_DefEnd.Caption("To >");
    w.LstMAP.Clear();
    // Copied after the procedure lookup above, so LstMAP shows LstSID as that call left it.
    copy_rows(p.frm_rdbg().LstSID, w.LstMAP);
    // The map centres on the first departure line; with no lines the centre is an empty string.
    s.map_centre = w.LstMAP.ListCount() > 0 ? waypoint_position(w.LstMAP.List(0)) : std::string();
    centre_pen(p);
    // A scale of 5 kept from the enroute section becomes 1, while a 2 stays as it is.
    if (s.map_scale > 3) s.map_scale = 1;
    s.line_from = 0;
    p.Map_Redraw();
}

void arrival_section(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    w.picMAP.canvas().Cls();
    s.proc_airport = std::string(shared::Cols(w.Txt_APT2.Text(), 1, 4));
    Get_STAR(p);
    // Unlike the departure, the centre comes from the airport record, so it does not depend on the
    // arrival list having lines.
    s.map_centre = waypoint_position(w.Txt_APT2.Text());
    w.Lbl_DefEnd.Caption("From :");
    w.LstMAP.Clear();
    copy_rows(p.frm_rdbg().LstARD, w.LstMAP);
    centre_pen(p);
    if (s.map_scale > 3) s.map_scale = 1;
    s.line_from = 1;
    p.Map_Redraw();
}

void enroute_section(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    w.cboAWY.Clear();
    w.cboAWY.Enabled(true);
    w.picMAP.canvas().Cls();
    // LstRTD is left out on purpose of keeping: it holds the enroute lines built so far, and the
    // test below relies on them.
    for (ui::ListBox* l : {&t.LstNEW, &w.LstMAP, &t.Lst_MTT_WPT, &t.LstFPL}) l->Clear();
    std::string reference;
    if (t.LstRTD.ListCount() == 0) {
        // The enroute section starts where the departure ends.
        if (t.LstSID.ListCount() > 0) {
            // The line goes into both lists so that they match row for row; on the next call
            // LstRTD is no longer empty and is copied instead.
            const std::string last = t.LstSID.List(t.LstSID.ListCount() - 1);
            t.LstRTD.AddItem(last);
            w.LstMAP.AddItem(last);
        }
        reference = w.Txt_APT1.Text().empty() ? w.Txt_APT2.Text() : w.Txt_APT1.Text();
    } else {
        copy_rows(t.LstRTD, w.LstMAP);
        // An enroute section already begun is centred on its last point, where it will be
        // continued.
        reference = t.LstRTD.List(t.LstRTD.ListCount() - 1);
    }
    s.map_centre = waypoint_position(reference);
    w.Txt_EndAt.Text(t.LstARD.ListCount() > 0 ? t.LstARD.List(0) : std::string());
    // A track needs both ends, the last departure line and the first arrival line. The menu state
    // set from this is read again by Set_Section to decide whether GC_Track runs.
    const bool track = t.LstSID.ListCount() > 0 && t.LstARD.ListCount() > 0;
    w.mnu_TRACK.Enabled(track);
    w.Toolbar1.ButtonVisible(kButtonDoGc, track);
    w.Toolbar1.ButtonVisible(kButtonDoMtt, track);
    w.Cmd_MTT.Enabled(track);
    if (s.map_scale < 4) s.map_scale = 4;
    centre_pen(p);
    s.line_from = 1;
    p.Map_Redraw();
    Get_AWY(p);
}

const char* mode_text(std::uint8_t edit_mode) {
    switch (edit_mode) {
    case kEditMain:
        return "EDIT MAIN ROUTE";
    case kEditAlternate:
        return "EDIT ALTERNATE ROUTE";
    case kEditTrunc:
        return "EDIT TRUNC ROUTE";
    default:
        return "EDIT ROUTE";
    }
}

} // namespace

void Set_Section(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    w.CmdSelapt.Enabled(true);
    // These resets come before the loaders because Map_Redraw runs inside them and must not see
    // the state of the previous section.
    s.line_mode = 0;
    s.draw_colour = kRouteColour;
    s.overview_mode = 0;
    s.map_fir.clear();
    s.route_complete = 0;
    s.track_flags = 0;

    if (s.route_section == kSectionDeparture)
        departure_section(p);
    else if (s.route_section == kSectionArrival)
        arrival_section(p);
    else if (s.route_section == kSectionEnroute)
        enroute_section(p);

    // The departure and arrival loaders do not touch this menu, so for them the state it had
    // before the call decides.
    if (w.mnu_TRACK.Enabled()) GC_Track(p);

    p.frm_rdbg().LstNEW.Clear();
    w.Lst_Nav.Clear();
    s.nav_pick = 0;
    w.Pic_DIR.ZOrder(0);

    // Built from caption_base each time, so repeated calls do not pile up mode or status texts.
    std::string caption = s.caption_base + mode_text(s.edit_mode);
    if (!s.status_text.empty()) caption += " - " + s.status_text;
    w.Caption(caption);

    w.Cmd_TRCGET.Enabled(true);
    w.cmdADD.Enabled(false);
}

} // namespace routebuilder
