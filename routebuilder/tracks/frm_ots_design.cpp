/*
 * Builds the organised-track window before it is shown. The constructor calls design() and then
 * wire(). design() sizes the form, places the controls from one table, sets their texts and
 * starting states, and hangs the menu items under one parent. Positions inside a frame count from
 * that frame's corner, so moving a frame takes its children along. The work lists are ordinary
 * controls placed to the right of the visible width, and other methods of the window use them as
 * shared storage.
 */
#include "routebuilder/tracks/frm_ots.h"

#include "platform/ui/placed_controls.h"
#include "routebuilder/core/program.h"

#include <initializer_list>

namespace routebuilder {

// The clock is settled before the body runs, fixed or system according to the program's local_time
// option.
Frm_OTS::Frm_OTS(Program& program)
    : ui::Form(program.host(), "Frm_OTS"), p_(program),
      local_clock_(shared::LocalClock::Fixed_Or_System(program.options().local_time)) {
    // Keep this order: after design() the controls have their parents, positions and starting
    // states, so wire() meets a complete window.
    design();
    wire();
}

void Frm_OTS::design() {
    Caption("OTS ROUTES");
    ControlBox(false);
    MaxButton(false);
    MinButton(false);
    // Larger than kOtsWidth by kOtsHeight so that everything fits at design size: the work lists
    // end at 8880 + 1815 = 10695 of 10880 twips, the route-set frame at 5760 + 3015 = 8775 of
    // 9000.
    Move(0, 0, kOtsWidth + 2000, 9000);

    // Columns are control, name, parent, left, top, width and height; a null parent puts the
    // control on the form itself. Each frame's row stands before the rows of its children.
    // Frame_OTS_Rte has the left edge and size of Frame_GEN, so it covers that frame exactly once
    // it is moved up.
    const ui::Placed controls[] = {
        {&Frame_File, "Frame_File", nullptr, 120, 0, 8535, 2055},
        {&Lbl_Title, "Lbl_Title", &Frame_File, 120, 240, 3135, 195},
        {&Lst_OTS_Type, "Lst_OTS_Type", &Frame_File, 120, 480, 1215, 1425},
        {&Lst_OTS_T, "Lst_OTS_T", &Frame_File, 1440, 480, 1695, 1425},
        {&File_OTS, "File_OTS", &Frame_File, 3360, 240, 1935, 1065},
        {&Chk_All, "Chk_All", &Frame_File, 3360, 1320, 1935, 255},
        {&Cmd_OTS_INP, "Cmd_OTS_INP", &Frame_File, 3360, 1590, 1935, 375},
        {&Cmd_DELSET, "Cmd_DELSET", &Frame_File, 5400, 240, 3015, 375},
        {&Cmd_DELTRC, "Cmd_DELTRC", &Frame_File, 5400, 645, 3015, 375},
        {&Cmd_ProcTRC, "Cmd_ProcTRC", &Frame_File, 5400, 1050, 3015, 435},
        {&Cmd_OK, "Cmd_OK", &Frame_File, 5400, 1530, 3015, 435},

        {&Frame_GEN, "Frame_GEN", nullptr, 120, 2160, 8535, 3015},
        {&Lbl_DayOY, "Lbl_DayOY", &Frame_GEN, 120, 300, 1095, 195},
        {&Txt_DayOY, "Txt_DayOY", &Frame_GEN, 120, 540, 735, 315},
        {&Lbl_OTS_NR, "Lbl_OTS_NR", &Frame_GEN, 1320, 300, 2775, 195},
        {&Txt_OTS_Date, "Txt_OTS_Date", &Frame_GEN, 1320, 540, 1095, 315},
        {&Txt_OTS_DateTo, "Txt_OTS_DateTo", &Frame_GEN, 2520, 540, 1335, 315},
        {&Lbl_OTS_Time, "Lbl_OTS_Time", &Frame_GEN, 4200, 300, 2775, 195},
        {&Txt_OTS_FR, "Txt_OTS_FR", &Frame_GEN, 4200, 540, 975, 315},
        {&Txt_OTS_TO, "Txt_OTS_TO", &Frame_GEN, 5520, 540, 975, 315},
        {&Cmd_O_CLEAR, "Cmd_O_CLEAR", &Frame_GEN, 7200, 480, 1215, 375},
        {&Lbl_WPT, "Lbl_WPT", &Frame_GEN, 120, 1080, 495, 195},
        {&Txt_OTS_ID, "Txt_OTS_ID", &Frame_GEN, 720, 1020, 375, 315},
        {&Txt_WPT, "Txt_WPT", &Frame_GEN, 1200, 1020, 7215, 315},
        {&Lbl_WLS, "Lbl_WLS", &Frame_GEN, 120, 1500, 1095, 195},
        {&Txt_WLS, "Txt_WLS", &Frame_GEN, 1200, 1440, 3015, 315},
        {&Lbl_ELS, "Lbl_ELS", &Frame_GEN, 4320, 1500, 975, 195},
        {&Txt_ELS, "Txt_ELS", &Frame_GEN, 5400, 1440, 3015, 315},
        {&Lbl_RTSW, "Lbl_RTSW", &Frame_GEN, 120, 1920, 1095, 195},
        {&Txt_RTSW, "Txt_RTSW", &Frame_GEN, 1200, 1860, 7215, 315},
        {&Lbl_NAR, "Lbl_NAR", &Frame_GEN, 120, 2340, 1095, 195},
        {&Txt_NAR, "Txt_NAR", &Frame_GEN, 1200, 2280, 7215, 315},

        {&Frame_OTS_Rte, "Frame_OTS_Rte", nullptr, 120, 5760, 8535, 3015},
        {&Lbl_ACT, "Lbl_ACT", &Frame_OTS_Rte, 120, 240, 8295, 195},
        {&Lst_OUTBD, "Lst_OUTBD", &Frame_OTS_Rte, 120, 480, 1875, 2010},
        {&Lst_INBD, "Lst_INBD", &Frame_OTS_Rte, 2100, 480, 1875, 2010},
        {&Lst_OTS_Sel, "Lst_OTS_Sel", &Frame_OTS_Rte, 4080, 480, 1935, 2010},
        {&Lst_OTS_RTG, "Lst_OTS_RTG", &Frame_OTS_Rte, 6120, 480, 2340, 1425},
        {&Chk_NAR, "Chk_NAR", &Frame_OTS_Rte, 6120, 1980, 2340, 255},
        {&Cmd_RTE, "Cmd_RTE", &Frame_OTS_Rte, 6120, 2280, 2340, 375},

        {&Lst_OTS, "Lst_OTS", nullptr, kOtsWidth, 0, 1815, 1035},
        {&Lst_NAR, "Lst_NAR", nullptr, kOtsWidth, 1080, 1815, 1035},
        {&Lst_WPT, "Lst_WPT", nullptr, kOtsWidth, 2160, 1815, 1035},
        {&Lst_Nav, "Lst_Nav", nullptr, kOtsWidth, 3240, 1815, 1035},
        {&Lst_FLS, "Lst_FLS", nullptr, kOtsWidth, 4320, 1815, 1035},
    };
    ui::Place_All(*this, controls);

    // The levels come back from this list in sorted order, not in the order they were added.
    // Lst_WPT must stay unsorted, because Proc_Trunc takes its first and last entries as the ends
    // of the track.
    Lst_FLS.Sorted(true);
    Frame_File.Caption("Active OTS Set : ");
    // One label heads two lists, and the run of blanks puts the second heading over Lst_OTS_T. A
    // changed text needs new spacing.
    Lbl_Title.Caption("Select Type/Date :          Available Routes :");
    Lst_OTS_Type.ToolTipText("Selectable OTS-Sets");
    Lst_OTS_T.ToolTipText("Selectable Tracks of actual Set");
    Cmd_DELTRC.Caption("DELETE OTS &TRUNCS");
    Cmd_DELTRC.ToolTipText("Delete all OTS-Trunc Routes !");
    Cmd_DELSET.Caption("&DELETE SET");
    Cmd_DELSET.ToolTipText("Delete selected OTS-SET !");
    Cmd_OK.Caption("&O K");
    Cmd_OK.ToolTipText("Quit OTS-Editor ..");
    Cmd_ProcTRC.Caption("&PROCEED SET OF TRUNC  ROUTES");
    Cmd_ProcTRC.ToolTipText("Proceeds OTS Trunc-Routes of Set for use with Router ...");
    // Ticked, Get_IMP lists every "*.html" page, otherwise just "*NAT.html". The tick widens the
    // list only: Cmd_OTS_INP_Click still turns away a path without "NAT.html".
    Chk_All.Caption("ALL (NAT only)");
    Cmd_OTS_INP.Caption("&IMPORT NAT-DATA");
    Cmd_OTS_INP.ToolTipText("Get OTS Data from ASCII File ..");

    Frame_GEN.Caption("Edit OTS-Data : ");
    Lbl_DayOY.Caption("Day of Year");
    // Filled by code, as File_OTS_Click does from the name of the chosen page; the user cannot
    // type here.
    Txt_DayOY.Locked(true);
    Txt_DayOY.ToolTipText("selected file: day of year (UTC)");
    Lbl_OTS_NR.Caption("Date             To [YYYY.MM.DD]");
    Txt_OTS_Date.Locked(true);
    Lbl_OTS_Time.Caption("Time  from [HH.MM]   to   [HH.MM]");
    Cmd_O_CLEAR.Caption("&CLEAR");
    Cmd_O_CLEAR.ToolTipText("Clear actual Track-Data ..");
    Lbl_WPT.Caption("NAT");
    Txt_OTS_ID.ToolTipText("OTS Identifier (A-Z : One Letter Code)");
    Txt_WPT.ToolTipText("OTS-Waypoins Input List");
    Lbl_WLS.Caption("WEST LVLS");
    Txt_WLS.ToolTipText("Flight Levels Input Westbound");
    Lbl_ELS.Caption("EAST LVLS ");
    Txt_ELS.ToolTipText("Flight Levels Input Eastbound");
    Lbl_RTSW.Caption("EUR RTS W");
    Txt_RTSW.ToolTipText("Input Waypoint of European Route [Optional]");
    Lbl_NAR.Caption("NAR :");
    Txt_NAR.ToolTipText("NAR Input List");

    Frame_OTS_Rte.Caption("Generate Route Set with available Trunc Routes below  : ");
    // Four headings in one label, spaced by blanks to stand over the lists at 120, 2100, 4080 and
    // 6120.
    Lbl_ACT.Caption("Outbound Truncs:                 Inbound Truncs:                    NAT "
                    "Tracks:                                   Resulting Routes:");
    Lst_OUTBD.ToolTipText("List of available Outbound Routes");
    Lst_INBD.ToolTipText("List of available Inbound Routes");
    Lst_OTS_Sel.ToolTipText("List of actual OTS Trunc-Routes");
    Lst_OTS_RTG.ToolTipText("List of generated Routes !");
    Chk_NAR.Caption("Match with NAR-ROUTES");
    Cmd_RTE.Caption("PROCEED");
    Cmd_RTE.ToolTipText("Proceed Route Generation ..");
    // Stays off until Route_Set_List has found at least one outbound, one inbound and one NAT
    // piece.
    Cmd_RTE.Enabled(false);

    struct Item {
        ui::Menu* menu;
        const char* name;
        const char* caption;
    };
    // The parent is added first, since the items below are attached to it.
    add(mnu_NAT, "mnu_NAT");
    mnu_NAT.Caption("NAT-FILE");
    // A caption of "-" makes the item a separator line.
    for (const Item& it : std::initializer_list<Item>{
             {&mnu_NAT_GET, "mnu_NAT_GET", "GET NAT-Sets"},
             {&mnu_NAT_1, "mnu_NAT_1", "-"},
             {&mnu_NAT_DEL, "mnu_NAT_DEL", "Delete NAT-Set"},
             {&mnu_NAT_TRC, "mnu_NAT_TRC", "Delete NAT-Trunc Routes"},
             {&mnu_NAT_2, "mnu_NAT_2", "-"},
             {&mnu_NAT_IMP, "mnu_NAT_IMP", "Import NAT-Data"},
             {&mnu_NAT_3, "mnu_NAT_3", "-"},
             {&mnu_NAT_PROC, "mnu_NAT_PROC", "Proceed Trunc Routes"},
         }) {
        add(*it.menu, it.name);
        it.menu->Caption(it.caption);
        it.menu->Parent(&mnu_NAT);
    }
}

} // namespace routebuilder
