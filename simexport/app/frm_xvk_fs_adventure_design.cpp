// The adventure panel Picture1 as designed: the simulator choice, the options with their tool
// tips, the failure list, the airport grid of frequency, runway, crossing and via boxes under
// the column heads Lbl_DEP, Lbl_DES, Lbl_ALT, and the buttons; and the wiring of its handlers.
#include "simexport/app/frm_xvk_fs.h"

#include "simexport/app/program.h"

namespace simexport {

namespace {

// The container is set before the move, so the place given is one inside that container.
void place_in(ui::Control& c, ui::Control& container, int left, int top, int width, int height) {
    c.Container(&container);
    c.Move(left, top, width, height);
}

// The grid: a column of row captions, then the three airport columns.
constexpr int kCaptionLeft = 120, kCaptionWidth = 1020;
// The columns stand 1560 apart and are 1440 wide, which leaves gaps of 120; the last one ends at
// 4320 + 1440 = 5760.
constexpr int kColumnLeft[3] = {1200, 2760, 4320};
constexpr int kColumnWidth = 1440;
// Row r starts at 2190 + 300 * r, and a box of 285 leaves 15 twips to the next. The tenth row runs
// from 4890 to 5175, just above the check boxes at 5220, so a further row would need those and the
// buttons moved down.
constexpr int kHeadTop = 1920, kRowTop = 2190, kRowPitch = 300, kBoxHeight = 285;

} // namespace

// Works down the panel: each control is added to the form under its name, then placed in Picture1
// and given its texts. Ticks and frequencies are not set here; Custom_Init fills those in.
void frm_XVK_FS::Layout_Adventure() {
    // Load_AptFreq appends the table's lines to this list, and the sorted property keeps them in
    // order without a sort there.
    Lst_AptFreq.Sorted(true);

    add(Lbl_AdvKind, "Lbl_AdvKind");
    place_in(Lbl_AdvKind, Picture1, 120, 150, 1335, 255);
    Lbl_AdvKind.BackStyle(0);
    Lbl_AdvKind.Caption("Adventure for :");
    add(Opt_FS2k, "Opt_FS2k");
    place_in(Opt_FS2k, Picture1, 1560, 120, 1335, 315);
    Opt_FS2k.Caption("FS2000/2");
    add(Opt_FS98, "Opt_FS98");
    place_in(Opt_FS98, Picture1, 3000, 120, 1095, 315);
    Opt_FS98.Caption("FS98");

    // Holds a reference to the form's own check box, so the loops below work on the members
    // themselves. The height is no field, because both loops use 255. The gate row under the grid
    // uses the same type.
    struct Option {
        ui::CheckBox& box;
        const char* name;
        const char* caption;
        const char* tip;
        int left, top, width;
    };
    // Two columns in steps of 270 twips. The right one ends at 2040 + 1740 = 3780, clear of the
    // failure list at 3900. DEP and APP share one row, indented under "Chat MAIN": 2280 + 735 =
    // 3015, then 3060 to 3795.
    const Option options[] = {
        {Chk_E, "Chk_E", "Copilot Mode", "ADV: Virtual Copilot ON/OFF", 120, 480, 1860},
        {Chk_scroll, "Chk_scroll", "Scroll Messages", "ADV: Scrolling ON/OFF", 120, 750, 1860},
        {Chk_OnGround, "Chk_OnGround", " On Ground Control", "ADV: Ground services ON/OFF", 120,
         1020, 1860},
        {Chk_Jump, "Chk_Jump", "ENRT- Jumpers", "ADV: Jump-Key(Ctrl+J) ON/OFF", 120, 1290, 1860},
        {Chk_Alert, "Chk_Alert", "Alerters ON", "Cockpit Alerts ON/OFF", 120, 1560, 1860},
        {Chk_Atc, "Chk_Atc", "Auto-ATC", "ADV: Randimized ATC Frequencies", 2040, 480, 1740},
        {Chk_Nav2, "Chk_Nav2", "NAV2", "ADV: Auto setting for NAV2..", 2040, 750, 1740},
        {Chk_chatMain, "Chk_chatMain", "Chat MAIN", "ADV: Chat Enroute  ON/OFF", 2040, 1020, 1740},
        {Chk_ChDEP, "Chk_ChDEP", "DEP", "ADV: Chat Departure ON/OFF", 2280, 1290, 735},
        {Chk_ChAPP, "Chk_ChAPP", "APP", "ADV: Chat Approach ON/OFF", 3060, 1290, 735},
    };
    for (const Option& o : options) {
        add(o.box, o.name);
        place_in(o.box, Picture1, o.left, o.top, o.width, 255);
        o.box.Caption(o.caption);
        o.box.ToolTipText(o.tip);
    }
    add(Lbl_FailCap, "Lbl_FailCap");
    place_in(Lbl_FailCap, Picture1, 3900, 480, 1980, 255);
    Lbl_FailCap.BackStyle(0);
    Lbl_FailCap.Caption("Failures:");
    add(Lst_Fail, "Lst_Fail");
    place_in(Lst_Fail, Picture1, 3900, 750, 1980, 870);

    // The grid's row captions.
    ui::Label* rows[] = {&Lbl_RowAtis, &Lbl_RowDlv, &Lbl_RowApn, &Lbl_RowGrd,   &Lbl_RowTwr,
                         &Lbl_RowDep,  &Lbl_RowApp, &Lbl_RowRwy, &Lbl_RowCross, &Lbl_RowVia};
    // Runs parallel to rows and row_captions: entry r of the three arrays describes the same row,
    // so an insertion has to be made in all three and in the columns' boxes below.
    const char* row_names[] = {"Lbl_RowAtis",  "Lbl_RowDlv", "Lbl_RowApn", "Lbl_RowGrd",
                               "Lbl_RowTwr",   "Lbl_RowDep", "Lbl_RowApp", "Lbl_RowRwy",
                               "Lbl_RowCross", "Lbl_RowVia"};
    const char* row_captions[] = {"Atis/Afis:", "Delivery:", "Apron:", "Ground:", "Tower:",
                                  "Departure:", "Approach:", "RWY:",   "Cross :", "Via / To :"};
    for (int r = 0; r < 10; ++r) {
        add(*rows[r], row_names[r]);
        // The 30 twips set the caption a little lower than the top of the box it belongs to, while
        // the row pitch stays the same.
        place_in(*rows[r], Picture1, kCaptionLeft, kRowTop + r * kRowPitch + 30, kCaptionWidth,
                 255);
        rows[r]->BackStyle(0);
        rows[r]->Caption(row_captions[r]);
    }

    // The three columns, each under its head, registered column by column so that the tab key
    // walks down one airport's boxes.
    struct Column {
        ui::Label& head;
        const char* head_name;
        // The first seven follow the order of Freq_Boxes; the runway, crossing and via boxes come
        // after them. The index is the grid row, so it must agree with the row captions, and
        // names[r] must belong to boxes[r].
        ui::TextBox* boxes[10];
        const char* names[10];
    };
    // Departure, destination, alternate: the index picks the left edge from kColumnLeft and
    // matches the column numbers Freq_Boxes takes.
    const Column columns[] = {
        {Lbl_DEP,
         "Lbl_DEP",
         {&Txt_FreqSAtis, &Txt_FreqSDlv, &Txt_FreqSApn, &Txt_FreqSGrd, &Txt_FreqSTwr, &Txt_FreqSDep,
          &Txt_FreqSApp, &Txt_SRWY, &Txt_SCross, &Txt_Svia},
         {"Txt_FreqSAtis", "Txt_FreqSDlv", "Txt_FreqSApn", "Txt_FreqSGrd", "Txt_FreqSTwr",
          "Txt_FreqSDep", "Txt_FreqSApp", "Txt_SRWY", "Txt_SCross", "Txt_Svia"}},
        {Lbl_DES,
         "Lbl_DES",
         {&Txt_FreqDAtis, &Txt_FreqDDlv, &Txt_FreqDApn, &Txt_FreqDGrd, &Txt_FreqDTwr, &Txt_FreqDDep,
          &Txt_FreqDApp, &Txt_DRWY, &Txt_DCross, &Txt_Dvia},
         {"Txt_FreqDAtis", "Txt_FreqDDlv", "Txt_FreqDApn", "Txt_FreqDGrd", "Txt_FreqDTwr",
          "Txt_FreqDDep", "Txt_FreqDApp", "Txt_DRWY", "Txt_DCross", "Txt_Dvia"}},
        {Lbl_ALT,
         "Lbl_ALT",
         {&Txt_FreqAAtis, &Txt_freqADlv, &Txt_FreqAApn, &Txt_FreqAGrd, &Txt_FreqATwr, &Txt_FreqADep,
          &Txt_FreqAApp, &Txt_ARWY, &Txt_ACross, &Txt_Avia},
         {"Txt_FreqAAtis", "Txt_freqADlv", "Txt_FreqAApn", "Txt_FreqAGrd", "Txt_FreqATwr",
          "Txt_FreqADep", "Txt_FreqAApp", "Txt_ARWY", "Txt_ACross", "Txt_Avia"}},
    };
    for (int c = 0; c < 3; ++c) {
        const Column& col = columns[c];
        add(col.head, col.head_name);
        place_in(col.head, Picture1, kColumnLeft[c], kHeadTop, kColumnWidth, 255);
        col.head.BackStyle(0);
        col.head.FontBold(true);
        for (int r = 0; r < 10; ++r) {
            add(*col.boxes[r], col.names[r]);
            place_in(*col.boxes[r], Picture1, kColumnLeft[c], kRowTop + r * kRowPitch, kColumnWidth,
                     kBoxHeight);
        }
    }

    // Below the grid, one box per column: pushback at the departure, gate or stand at the
    // destination and the alternate.
    const Option gates[] = {
        {Chk_Push, "Chk_Push", "Pushback :", "ADV: Pushback ON/OFF", kColumnLeft[0], 5220,
         kColumnWidth},
        {Chk_DGate, "Chk_DGate", "Gate :", "ADV: Destination - Gate/(Stand)", kColumnLeft[1], 5220,
         kColumnWidth},
        {Chk_AGate, "Chk_AGate", "Gate :", "ADV: Alternate - Gate/(Stand)", kColumnLeft[2], 5220,
         kColumnWidth},
    };
    for (const Option& o : gates) {
        add(o.box, o.name);
        place_in(o.box, Picture1, o.left, o.top, o.width, 255);
        o.box.Caption(o.caption);
        o.box.ToolTipText(o.tip);
    }

    add(Cmd_Default, "Cmd_Default");
    // The three buttons are 1860 wide with gaps of 90, and the last ends at 4020 + 1860 = 5880,
    // level with the right edge of the failure list.
    place_in(Cmd_Default, Picture1, 120, 5550, 1860, 495);
    Cmd_Default.Caption("&Default Frequencies");
    add(Cmd_SaveAPT, "Cmd_SaveAPT");
    place_in(Cmd_SaveAPT, Picture1, 2070, 5550, 1860, 495);
    Cmd_SaveAPT.Caption("&Save Frequencies");
    add(CmdADV, "CmdADV");
    place_in(CmdADV, Picture1, 4020, 5550, 1860, 495);
    CmdADV.Caption("FS - AD&VENTURE");
    CmdADV.ToolTipText("Generate FS-ADV");
}

// Connects the panel's controls to the handlers of this form. The lambdas hold the form's pointer,
// so the controls' events act on its members and on the loaded plan that s() returns.
void frm_XVK_FS::Wire_Adventure() {
    Cmd_Default.on_click = [this] { Cmd_Default_Click(); };
    // Leaving the button hands the focus to "&OPEN FLIGHTPLAN".
    Cmd_Default.on_lost_focus = [this] { CmdLoad.SetFocus(); };
    Cmd_SaveAPT.on_click = [this] { Cmd_SaveAPT_Click(); };
    CmdADV.on_click = [this] { CmdADV_Click(); };
    // s() is called when the focus leaves the box, not while wiring, so the texts go into the plan
    // data of that moment. An empty box leaves the stored via and destination texts as they were.
    Txt_Svia.on_lost_focus = [this] { Via_LostFocus(Txt_Svia, s().S_Via, s().S_To); };
    Txt_Dvia.on_lost_focus = [this] { Via_LostFocus(Txt_Dvia, s().D_Via, s().D_To); };
    Txt_Avia.on_lost_focus = [this] { Via_LostFocus(Txt_Avia, s().A_Via, s().A_To); };
    // Typed characters are stopped here by setting the key to 0; pasted ones pass this handler and
    // are removed when the box loses the focus.
    for (ui::TextBox* box : {&Txt_Svia, &Txt_Dvia, &Txt_Avia})
        box->on_key_press = [this](int& key_ascii) { Via_KeyPress(key_ascii); };
    // Crossing boxes get the same runway formatting; of the six, Txt_SRWY alone also rebuilds the
    // plan description. The pointer is captured by value, since the loop variable is gone when the
    // handler runs.
    for (ui::TextBox* box :
         {&Txt_SRWY, &Txt_DRWY, &Txt_ARWY, &Txt_SCross, &Txt_DCross, &Txt_ACross})
        box->on_lost_focus = [this, box] { Rwy_LostFocus(*box); };
    for (int c = 0; c < 3; ++c)
        for (ui::TextBox* box : Freq_Boxes(c))
            box->on_lost_focus = [this, box] { Freq_LostFocus(*box); };
}

// Gives pointers to the form's own boxes. Custom_Init pairs entry i with field i of the frequency
// table, so a changed order would put values into the wrong boxes: entry 4, for example, has to
// stay the tower box.
std::array<ui::TextBox*, 7> frm_XVK_FS::Freq_Boxes(int column) {
    switch (column) {
    case 0:
        return {&Txt_FreqSAtis, &Txt_FreqSDlv, &Txt_FreqSApn, &Txt_FreqSGrd,
                &Txt_FreqSTwr,  &Txt_FreqSDep, &Txt_FreqSApp};
    case 1:
        return {&Txt_FreqDAtis, &Txt_FreqDDlv, &Txt_FreqDApn, &Txt_FreqDGrd,
                &Txt_FreqDTwr,  &Txt_FreqDDep, &Txt_FreqDApp};
    // Column 2 is the alternate; other numbers besides 0 and 1 end up here too, with no range
    // check.
    default:
        return {&Txt_FreqAAtis, &Txt_freqADlv, &Txt_FreqAApn, &Txt_FreqAGrd,
                &Txt_FreqATwr,  &Txt_FreqADep, &Txt_FreqAApp};
    }
}

} // namespace simexport
