// The user-data editor as designed: its two frames side by side, the status and DONE below.
#include "routebuilder/tracks/frm_rdct.h"

#include "platform/ui/placed_controls.h"
#include "routebuilder/core/program.h"

namespace routebuilder {

// The controls are members and already exist when the body runs, so design() can place them by
// address. No navigation data is read here; that waits for on_load, which wire() connects to
// Form_Load. The program is held by reference and must outlive the form.
Frm_RDCT::Frm_RDCT(Program& program)
    : ui::Form(program.host(), "Frm_RDCT"), p_(program),
      clock_(shared::LocalClock::Fixed_Or_System(program.options().local_time)) {
    design();
    wire();
}

// Builds the two frames first, then the row beneath them, and disables controls last.
void Frm_RDCT::design() {
    Caption("CREATE USER INTERSECTIONS and DIRECTS");
    MaxButton(false);
    MinButton(false);
    Move(0, 0, kRdctWidth, kRdctHeight);
    design_left();
    design_right();

    // Each entry gives the control, its name, its container, then left, top, width and height; a
    // null container puts it on the form itself. The frames end at 60 + 6180 = 6240, so this row
    // starts just below, at 6270. DONE ends at 7140 + 1455 = 8595, in line with the right edge of
    // the right frame, 4380 + 4215.
    const ui::Placed below[] = {
        {&Chk_ind, "Chk_ind", nullptr, 120, 6360, 2775, 255},
        {&Lbl_Stat, "Lbl_Stat", nullptr, 3000, 6360, 3975, 255},
        {&Cmd_DONEDCT, "Cmd_DONEDCT", nullptr, 7140, 6270, 1455, 435},
    };
    ui::Place_All(*this, below);
    Chk_ind.Caption("Do Indices before Exit..");
    Lbl_Stat.Alignment(ui::vbCenter);
    Lbl_Stat.FontBold(true);
    Cmd_DONEDCT.Caption("D&ONE");

    // Nothing is loaded or selected yet. User_Load enables the lists that receive rows, and a
    // click on a waypoint row enables its delete button.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Cbo_WPTLIST, &cbo_APT, &Cbo_AWYLIST, &Cmd_DELDBWPT, &Cmd_DELDBSEG, &Cmd_ADD,
             &Cmd_CLRSEG, &Cmd_DELSEG, &Cmd_SAVESEG})
        c->Enabled(false);
}

// Covers both modes at once, with the airport boxes in place; Airport_Boxes later shows or hides
// them without moving anything.
void Frm_RDCT::design_left() {
    ui::Control* f = &Frame_WPT;
    // Positions inside a frame count from the frame's own corner. The rows end at 4035, for
    // instance 2880 + 1155 or 120 + 3915, which leaves a margin of 120 in the frame's width of
    // 4155. The rows for latitude, longitude and variation are 510 apart, and their lists are 450
    // high, so a taller list would run into the next row.
    const ui::Placed controls[] = {
        {&Frame_WPT, "Frame_WPT", nullptr, 120, 60, 4155, 6180},
        {&Opt_WPT, "Opt_WPT", f, 120, 240, 1935, 255},
        {&Opt_APT, "Opt_APT", f, 2100, 240, 1935, 255},
        {&Lbl_WPTLIST, "Lbl_WPTLIST", f, 120, 570, 2835, 195},
        {&Cbo_WPTLIST, "Cbo_WPTLIST", f, 120, 780, 2715, 315},
        {&Cmd_DELDBWPT, "Cmd_DELDBWPT", f, 2880, 750, 1155, 375},
        {&Lbl_APTLIST, "Lbl_APTLIST", f, 120, 1170, 2835, 195},
        {&cbo_APT, "cbo_APT", f, 120, 1380, 2715, 315},
        {&Cmd_DELDBAPT, "Cmd_DELDBAPT", f, 2880, 1350, 1155, 375},
        {&Lbl_ID, "Lbl_ID", f, 120, 1830, 975, 195},
        {&Txt_ID, "Txt_ID", f, 120, 2040, 975, 315},
        {&Lbl_IATA, "Lbl_IATA", f, 1200, 1830, 735, 195},
        {&Txt_IATA, "Txt_IATA", f, 1200, 2040, 735, 315},
        {&Lbl_RWY, "Lbl_RWY", f, 2040, 1830, 735, 195},
        {&Txt_RWY, "Txt_RWY", f, 2040, 2040, 735, 315},
        {&Lbl_ELEV, "Lbl_ELEV", f, 120, 2430, 1815, 195},
        {&Txt_ELEV, "Txt_ELEV", f, 120, 2640, 1815, 315},
        {&Lbl_TRANS, "Lbl_TRANS", f, 2040, 2430, 1995, 195},
        {&Txt_TRANS, "Txt_TRANS", f, 2040, 2640, 1995, 315},
        {&Lbl_Name, "Lbl_Name", f, 120, 3030, 975, 195},
        {&txt_APTName, "txt_APTName", f, 120, 3240, 3915, 315},
        {&Lbl_LAT, "Lbl_LAT", f, 120, 3750, 855, 195},
        {&Txt_LatDeg, "Txt_LatDeg", f, 1020, 3690, 495, 315},
        {&Txt_Latmin, "Txt_Latmin", f, 1560, 3690, 735, 315},
        {&Lst_LAT, "Lst_LAT", f, 2340, 3690, 495, 450},
        {&Lbl_LON, "Lbl_LON", f, 120, 4260, 855, 195},
        {&Txt_LonDeg, "Txt_LonDeg", f, 1020, 4200, 495, 315},
        {&Txt_LonMin, "Txt_LonMin", f, 1560, 4200, 735, 315},
        {&Lst_LON, "Lst_LON", f, 2340, 4200, 495, 450},
        {&Lbl_VAR, "Lbl_VAR", f, 120, 4770, 855, 195},
        {&Txt_VARDEG, "Txt_VARDEG", f, 1020, 4710, 495, 315},
        {&Txt_VARMIN, "Txt_VARMIN", f, 1560, 4710, 735, 315},
        {&Lst_VAR, "Lst_VAR", f, 2340, 4710, 495, 450},
        {&Cmd_WPTCLR, "Cmd_WPTCLR", f, 3000, 3690, 1035, 375},
        {&Cmd_Create, "Cmd_Create", f, 3000, 4200, 1035, 375},
        {&Lbl_CC, "Lbl_CC", f, 120, 5250, 1125, 195},
        {&Txt_CC, "Txt_CC", f, 120, 5460, 615, 315},
        {&Lbl_AREA, "Lbl_AREA", f, 1260, 5250, 735, 195},
        {&Txt_AREA, "Txt_AREA", f, 1260, 5460, 615, 315},
        {&Lbl_FIR, "Lbl_FIR", f, 2160, 5250, 735, 195},
        {&Txt_FIR, "Txt_FIR", f, 2160, 5460, 735, 315},
        {&Lbl_UIR, "Lbl_UIR", f, 3060, 5250, 735, 195},
        {&Txt_UIR, "Txt_UIR", f, 3060, 5460, 735, 315},
        {&Lbl_ARINC, "Lbl_ARINC", f, 120, 5880, 3915, 195},
    };
    ui::Place_All(*this, controls);

    // The lists show whole fixed-width records, and a font of equal character widths keeps their
    // columns aligned.
    const ui::Font courier9{"Courier New", 9};
    Frame_WPT.Caption("CREATE WAYPOINT / AIRPORT : ");
    Opt_WPT.Caption("Create Waypont");
    Opt_APT.Caption("Create Airport");
    Lbl_WPTLIST.Caption("User Waypoint List :");
    Lbl_APTLIST.Caption("User Airports");
    // A drop-down list accepts a choice but no typing. The click handlers cut fields out of the
    // chosen row, so each row has to be a real record.
    for (ui::ComboBox* c : {&Cbo_WPTLIST, &cbo_APT}) {
        c->Style(ui::vbComboDropdownList);
        c->Font(courier9);
    }
    // The ampersand marks the access key. Both frames and the row below share one form, so the
    // letters must differ across all of them: W, P, E and C here, D, F, B, A, L, R and S on the
    // right, O for DONE.
    Cmd_DELDBWPT.Caption("DELETE &WPT");
    Cmd_DELDBAPT.Caption("DELETE A&PT");
    // This caption and the tool tip below are those of waypoint mode, the mode Form_Load selects.
    // Opt_WPT_Click sets the same texts again, so a change belongs in both places.
    Lbl_ID.Caption("ID :");
    Txt_ID.ToolTipText("Waypoint Identifier (max. 5 letters)");
    Lbl_IATA.Caption("IATA:");
    Lbl_RWY.Caption("RWY :");
    Lbl_ELEV.Caption("Elevation (FT) :");
    Lbl_TRANS.Caption("Transition ALT (FT) :");
    Lbl_Name.Caption("Name:");
    Lbl_LAT.Caption("LAT :");
    Lbl_LON.Caption("LON :");
    Lbl_VAR.Caption("VAR :");
    Lbl_CC.Caption("Country Code :");
    Lbl_AREA.Caption("AREA :");
    Lbl_FIR.Caption("FIR :");
    Lbl_UIR.Caption("UIR :");
    Cmd_WPTCLR.Caption("&EMPTY");
    Cmd_Create.Caption("&CREATE");
    Lbl_ARINC.Caption("Refer to ARINC specifications !");
}

// Lays out the segment side in the order of work: saved segments, search, found waypoints, then
// the segment being assembled.
void Frm_RDCT::design_right() {
    ui::Control* f = &Frame_DCT;
    // The rows end at 4095, as in 2880 + 1215 or 3240 + 855, again 120 short of the frame's width
    // of 4215. The space to the right of Cmd_ADD, which ends at 120 + 1860 = 1980, is left for the
    // altitude options placed below.
    const ui::Placed controls[] = {
        {&Frame_DCT, "Frame_DCT", nullptr, 4380, 60, 4215, 6180},
        {&Lbl_AWYLIST, "Lbl_AWYLIST", f, 120, 240, 2715, 195},
        {&Cbo_AWYLIST, "Cbo_AWYLIST", f, 120, 450, 2715, 315},
        {&Cmd_DELDBSEG, "Cmd_DELDBSEG", f, 2880, 420, 1215, 375},
        {&Lbl_NAV, "Lbl_NAV", f, 120, 900, 1335, 195},
        {&TxtNAV, "TxtNAV", f, 120, 1110, 1335, 315},
        {&Lbl_CRT, "Lbl_CRT", f, 1560, 900, 735, 195},
        {&Cbo_CRSMode, "Cbo_CRSMode", f, 1560, 1110, 735, 315},
        {&Chk_FORW, "Chk_FORW", f, 2400, 900, 1695, 255},
        {&Chk_BAK, "Chk_BAK", f, 2400, 1170, 1695, 255},
        {&Lbl_Found, "Lbl_Found", f, 120, 1530, 3975, 195},
        {&Lst_Nav, "Lst_Nav", f, 120, 1740, 3975, 1020},
        {&Cmd_ADD, "Cmd_ADD", f, 120, 2850, 1860, 375},
        {&Lbl_SEG, "Lbl_SEG", f, 120, 3330, 3975, 195},
        {&Lst_SEG, "Lst_SEG", f, 120, 3540, 3975, 1215},
        {&Txt_SEG, "Txt_SEG", f, 120, 4860, 3975, 315},
        {&Lbl_SEGAREA, "Lbl_SEGAREA", f, 120, 5340, 615, 195},
        {&Txt_SEGAREA, "Txt_SEGAREA", f, 735, 5280, 615, 315},
        {&Cmd_CLRSEG, "Cmd_CLRSEG", f, 1440, 5250, 855, 375},
        {&Cmd_DELSEG, "Cmd_DELSEG", f, 2340, 5250, 855, 375},
        {&Cmd_SAVESEG, "Cmd_SAVESEG", f, 3240, 5250, 855, 375},
    };
    ui::Place_All(*this, controls);
    add(Opt_Altrange, "Opt_Altrange");
    // The position in this array becomes the index of the option: 0 is High, 1 is Both, 2 is Low.
    const char* levels[] = {"High", "Both", "Low"};
    // Each option as wide as its caption needs, "Low" the narrowest.
    for (int i = 0; i < 3; ++i) {
        ui::OptionButton& o = Opt_Altrange.add(i);
        o.Container(f);
        // The lefts come out as 2010, 2730 and 3450, and the last option ends at 3450 + 690 =
        // 4140, inside the frame.
        o.Move(2010 + 720 * i, 2910, i == 2 ? 690 : 720, 255);
        o.Caption(levels[i]);
    }
    // Selects Both, so the group starts with a choice made.
    Opt_Altrange(1).Value(true);

    const ui::Font courier9{"Courier New", 9};
    Frame_DCT.Caption("CREATE DIRECT : ");
    Lbl_AWYLIST.Caption("User Segments :");
    Cbo_AWYLIST.Style(ui::vbComboDropdownList);
    Cbo_AWYLIST.Font(courier9);
    Cmd_DELDBSEG.Caption("&DELETE SEG.");
    Lbl_NAV.Caption("Search for ID :");
    Lbl_CRT.Caption("CRT:");
    Cbo_CRSMode.Style(ui::vbComboDropdownList);
    // User_Load adds the modes in the order of the file list and then selects row 0; with sorting
    // on, that is the first in alphabetical order.
    Cbo_CRSMode.Sorted(true);
    Chk_FORW.Caption("&Forw.");
    Chk_FORW.ToolTipText("Segment direction: forewards only ..");
    Chk_BAK.Caption("&Backw.");
    Chk_BAK.ToolTipText("Segment direction: backwards only ..");
    Lbl_Found.Caption("Waypoints found to select :");
    Lst_Nav.Font(courier9);
    Cmd_ADD.Caption("&ADD to Segment :");
    Lbl_SEG.Caption("Actual Segment :");
    Lst_SEG.Font(courier9);
    Txt_SEG.Font(courier9);
    // The text can be read and selected, but the user can't type into it; the program can still
    // set it.
    Txt_SEG.Locked(true);
    Lbl_SEGAREA.Caption("AREA :");
    Txt_SEGAREA.ToolTipText("Edit Area ..");
    Cmd_CLRSEG.Caption("C&LEAR");
    Cmd_DELSEG.Caption("&REMOVE");
    Cmd_SAVESEG.Caption("&SAVE");
}

} // namespace routebuilder
