// The designed controls of the upper-wind editor: the grid view and the waypoint panel in one
// place, the input panel on their right, the database and new-database panels below.
#include <initializer_list>

#include "planner/windows/frm_wind.h"

namespace planner {

namespace {

// Sets only the name and size; the rest stays at the Font defaults. Courier New has a fixed pitch,
// which the column headers and the rows cut by character position rely on to line up.
ui::Font Courier(double size) {
    ui::Font f;
    f.name = "Courier New";
    f.size = size;
    return f;
}

} // namespace

// Registers the member controls with the form first, then assigns containers, captions and places
// panel by panel. After a Container call the Move figures count from that container's corner,
// which is why small values such as 60, 60 recur. The panels form two columns, at 120 and 7335,
// and two rows, at 120 and 5640.
void frm_Wind::Design() {
    Caption(kWindTitle);
    Move(0, 0, 10200, 7930);
    BorderStyle(3);
    // Without a control box the title bar offers no way to close the window, so the user leaves by
    // Cmd_EXIT, whose handler hides it.
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    add(Pic_WDB, "Pic_WDB");
    add(Pic_WPT, "Pic_WPT");
    add(Lbl_WPT_Tit, "Lbl_WPT_Tit");
    add(Lbl_WPTItems, "Lbl_WPTItems");
    add(Lst_WPT, "Lst_WPT");
    add(Frame_UWIN, "Frame_UWIN");
    add(Lbl_DBFILE, "Lbl_DBFILE");
    add(Lbl_TB, "Lbl_TB");
    add(Lbl_Delta, "Lbl_Delta");
    add(Lbl_Grid, "Lbl_Grid");
    add(Txt_WDIR, "Txt_WDIR");
    add(Txt_KTS, "Txt_KTS");
    add(Txt_DEG, "Txt_DEG");
    add(Chk_TMP_min, "Chk_TMP_min");
    add(Lbl_DAT, "Lbl_DAT");
    add(Cmd_OK, "Cmd_OK");
    add(Cmd_EXIT, "Cmd_EXIT");
    add(Frame_DB, "Frame_DB");
    add(Lst_ALVL, "Lst_ALVL");
    add(Lst_LAT, "Lst_LAT");
    add(Lst_LON, "Lst_LON");
    add(Cmd_LoadWDB, "Cmd_LoadWDB");
    add(Cmd_UWB, "Cmd_UWB");
    add(Cmd_WDB_AS, "Cmd_WDB_AS");
    add(Frame_NewDB, "Frame_NewDB");
    add(Lst_DELTA, "Lst_DELTA");
    add(Cmd_NEW, "Cmd_NEW");

    // Grid view and waypoint panel share one rectangle.
    Pic_WPT.Move(120, 120, 7095, 5415);
    Pic_WDB.Move(120, 120, 7095, 5415);
    Pic_WDB.BackColor(ui::RGB(192, 192, 192));
    Pic_WDB.Font(Courier(8.25));
    Pic_WDB.canvas().BackColor(ui::RGB(192, 192, 192));
    Pic_WDB.ToolTipText("LATLON Grid of Winds in selected ALT-Level for ZULU Time selected..");
    // The two boxes cover the same rectangle, so only one may show at a time. Cmd_EXIT_Click also
    // reads this visibility: it copies the waypoint winds only while Pic_WPT is visible.
    Pic_WPT.Visible(false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Lbl_WPT_Tit, &Lbl_WPTItems, &Lst_WPT})
        c->Container(&Pic_WPT);
    Lbl_WPT_Tit.Caption("Proceed Entries for this Waypoint List :                     Wind-Grid "
                        ":                  Wind-Values :");
    Lbl_WPT_Tit.Move(60, 60, 6900, 255);
    // LAT, LON and LVL start at characters 36, 40 and 45, the columns Lst_WPT_Click cuts from a
    // row. Moving a heading here means moving the row's columns and those cuts too.
    Lbl_WPTItems.Caption("WAYPOINT     FREQ   FL  TRK GDIST  LAT LON  LVL   ZTDIRKTS-TMP ");
    Lbl_WPTItems.Font(Courier(8.25));
    Lbl_WPTItems.Move(60, 360, 6900, 255);
    Lst_WPT.Font(Courier(8.25));
    Lst_WPT.Move(60, 660, 6900, 4620);
    Lst_WPT.ToolTipText("List of Waypoints to input Upper Wind Data ..");

    // Input panel.
    Frame_UWIN.Caption("INPUT WIND : ");
    // The left edge follows from the grid view: 120 + 7095 + 120 = 7335.
    Frame_UWIN.Move(7335, 120, 2700, 5415);
    struct Caption_At {
        const char* text;
        int top, width;
    };
    // The order gives each caption its index in Label1. Entries 4 and 8, the two column headers,
    // are addressed by number further down, so an entry inserted before them shifts those numbers.
    const Caption_At captions[] = {
        {"Data Base :", 300, 1140},       {"ZULU Time :", 600, 1140},
        {"GRIDWIDTH (DEG) :", 900, 1620}, {"Windgrid:", 1260, 1020},
        {"LAT LON  LVL ", 1500, 2460},    {"DIRECTION (1-360 DEG) :", 2100, 2460},
        {"SPEED (KTS) :", 2700, 2460},    {"ABSOLUTE TEMPERATURE :", 3300, 2460},
        {"DIRSPD-TMP", 4080, 2460},
    };
    // Next free index of Label1, carried through the whole method: 0 to 8 are the input panel's
    // captions, 9 to 11 the list titles, 12 the grid width of the new-database panel.
    int k = 0;
    for (const Caption_At& c : captions) {
        ui::Label& l = Label1.add(k++);
        l.Caption(c.text);
        l.Move(120, c.top, c.width, 255);
    }
    add(Label1, "Label1");
    for (int i = 0; i < k; ++i) Label1(i).Container(&Frame_UWIN);
    // The column headers stand under the grid point and over the wind text, in their font.
    Label1(4).Move(1200, 1500, 1440, 255);
    for (int i : {4, 8}) Label1(i).Font(Courier(9));
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Lbl_DBFILE, &Lbl_TB, &Lbl_Delta, &Lbl_Grid, &Txt_WDIR, &Txt_KTS, &Txt_DEG,
             &Chk_TMP_min, &Lbl_DAT, &Cmd_OK, &Cmd_EXIT})
        c->Container(&Frame_UWIN);
    Lbl_DBFILE.Move(1320, 300, 1320, 255);
    Lbl_TB.Move(1320, 600, 600, 255);
    Lbl_Delta.Move(1800, 900, 600, 255);
    Lbl_Grid.Font(Courier(9));
    Lbl_Grid.Move(1200, 1260, 1440, 255);
    Txt_WDIR.Move(120, 2340, 900, 315);
    Txt_KTS.Move(120, 2940, 900, 315);
    // A little narrower than the other boxes, so the sign box beside it shows its caption whole.
    Txt_DEG.Move(120, 3540, 840, 315);
    Chk_TMP_min.Caption("Deg minus select");
    // Starts 40 to the right of the temperature box, which ends at 960, and ends at 2665, just
    // inside the frame's width of 2700.
    Chk_TMP_min.Move(1000, 3540, 1665, 315);
    Lbl_DAT.Font(Courier(9));
    // Ten characters in the layout Lst_WPT_Click cuts up: direction in 1 to 3, speed in 4 to 6,
    // sign in 7, temperature in 8 to 10. Starting with a full text means those columns exist
    // before a grid point is chosen.
    Lbl_DAT.Caption("360000-000");
    Lbl_DAT.ToolTipText("Zero Time / Direction / Speed / Temperature");
    Lbl_DAT.Move(120, 4320, 1380, 255);
    Cmd_OK.Caption("O &K");
    Cmd_OK.Move(120, 4740, 1140, 420);
    Cmd_EXIT.Caption("LIST &DONE");
    Cmd_EXIT.Move(1380, 4740, 1200, 420);

    // Database panel.
    Frame_DB.Caption("EDIT DATA BASE");
    Frame_DB.Move(120, 5640, 7095, 1800);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Lst_ALVL, &Lst_LAT, &Lst_LON,
                                                              &Cmd_LoadWDB, &Cmd_UWB, &Cmd_WDB_AS})
        c->Container(&Frame_DB);
    Lst_ALVL.Move(120, 480, 900, 1200);
    Lst_ALVL.ToolTipText("Select UTC Altitude Level ..");
    Lst_LAT.Move(1140, 480, 900, 1200);
    Lst_LAT.ToolTipText("Select Grid Latitude ..");
    Lst_LON.Move(2160, 480, 900, 1200);
    Lst_LON.ToolTipText("Select Grid Longitude ..");
    // The step of 1020 puts the titles at 120, 1140 and 2160, the left edges of the three lists.
    // The last one ends at 3270, short of the buttons at 3300.
    for (int i = 0; i < 3; ++i) {
        ui::Label& l = Label1.add(k + i);
        l.Caption(i == 0 ? "ALT-Level :" : i == 1 ? "LAT (+N/-S) :" : "LON (E+/W-) :");
        l.Container(&Frame_DB);
        // The last title has room up to the buttons, and needs it.
        l.Move(120 + 1020 * i, 240, i == 2 ? 1110 : 1000, 255);
    }
    // Moves on to index 12; without it the label added for the new-database panel would ask for
    // index 9, already taken by the first list title.
    k += 3;
    Cmd_LoadWDB.Caption("&OPEN DB");
    Cmd_LoadWDB.ToolTipText("Select Upper Wind Database for manual use..");
    Cmd_LoadWDB.Move(3300, 300, 3600, 375);
    Cmd_UWB.Caption("&COPY UWX-USER");
    Cmd_UWB.ToolTipText("Copy Downloaded UWX-Files to user Files (*.??Z)");
    Cmd_UWB.Move(3300, 780, 3600, 375);
    Cmd_WDB_AS.Caption("SAVE &AS [MANUAL.UWB]");
    Cmd_WDB_AS.ToolTipText("Save actual Upper Wind Database as [MANUAL.UWB]..");
    Cmd_WDB_AS.Move(3300, 1260, 3600, 375);

    // New-database panel.
    Frame_NewDB.Caption("NEW - DB  ");
    Frame_NewDB.Move(7335, 5640, 2700, 1800);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Lst_DELTA, &Cmd_NEW})
        c->Container(&Frame_NewDB);
    ui::Label& width = Label1.add(k);
    width.Caption("GRIDWIDTH (DEG) :");
    width.Container(&Frame_NewDB);
    width.Move(120, 300, 1560, 255);
    Lst_DELTA.Move(1680, 300, 780, 660);
    Lst_DELTA.ToolTipText("Select Grid-Offset in New Upeer Wind Database ..");
    Cmd_NEW.Caption("&PROCESS NEW");
    Cmd_NEW.ToolTipText("New Upper Wind Database");
    Cmd_NEW.Move(120, 1140, 2460, 420);
    // This caption is more than a display: GridPlot builds the path of the file it reads from it,
    // so it has to hold a file name with its extension.
    Lbl_DBFILE.Caption("MANUAL.UWB");
}

} // namespace planner
