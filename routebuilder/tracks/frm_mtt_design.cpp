/*
 * Builds the autorouter dialog in code: the constructor creates the parts, lays them out and then
 * connects the handlers. Single controls come from a table of positions, while the profile grid
 * and the results are computed from a row and column pitch. Those two blocks lie between the
 * table's rows by their top values, so moving one means checking its neighbours as well.
 */
#include "routebuilder/tracks/frm_mtt.h"

#include "routebuilder/core/program.h"

namespace routebuilder {
namespace {

// One row of the layout table; the control is pointed to, not owned, as it is a member of the
// form.
struct Placed {
    ui::Control* c;
    const char* name;
    int left, top, width, height;
};

constexpr int kToolWindow = 4;
// The gap is the pitch from one column's left edge to the next, so 60 lie between boxes: the
// columns start at 1200, 2520 and 3840, and the last ends at 5100, inside the frame's width of
// 5160.
constexpr int kPartLeft = 1200, kPartWidth = 1260, kPartGap = 1320;

} // namespace

// The network takes the parameter and not p_, because members are built in the order of their
// declaration and p_ comes after it.
Frm_MTT::Frm_MTT(Program& program)
    : ui::Form(program.host(), "Frm_MTT"), network(program), p_(program),
      local_clock_(shared::LocalClock::Fixed_Or_System(program.options().local_time)) {
    // Laying out comes first, so the texts and captions set there meet no handler yet.
    design();
    wire();
}

void Frm_MTT::design() {
    Caption("MTT Options");
    BorderStyle(kToolWindow);
    // Without a control box the dialog is left through its buttons, whose handlers hide it.
    ControlBox(false);
    MaxButton(false);
    MinButton(false);
    Move(0, 0, kMttWidth, kMttHeight);

    const Placed controls[] = {
        {&Lbl_Preset, "Lbl_Preset", 120, 120, 5160, 225},
        {&Cbo_ACFTType, "Cbo_ACFTType", 120, 360, 3360, 330},
        {&File1, "File1", 3600, 360, 1680, 1110},
        {&Chk_Zero, "Chk_Zero", 120, 780, 3360, 255},
        {&Chk_UWX, "Chk_UWX", 120, 1020, 3360, 255},
        {&Chk_MTT, "Chk_MTT", 120, 1260, 3360, 255},
        {&Lbl_DepTime, "Lbl_DepTime", 120, 1650, 2040, 225},
        {&Txt_DepTime, "Txt_DepTime", 2220, 1590, 780, 315},
        {&Lbl_Date, "Lbl_Date", 3120, 1650, 2160, 225},
        {&Frame_Profile, "Frame_Profile", 120, 1980, 5160, 1920},
        {&Lbl_UWXUsed, "Lbl_UWXUsed", 120, 4680, 5160, 420},
        {&Lbl_STATUS, "Lbl_STATUS", 120, 5130, 5160, 225},
        {&Cmd_RestGC, "Cmd_RestGC", 120, 5430, 1560, 375},
        {&Cmd_OK, "Cmd_OK", 2280, 5430, 1440, 375},
        {&Cmd_Cancel, "Cmd_Cancel", 3840, 5430, 1440, 375},
        {&Lbl_REM, "Lbl_REM", 120, 5910, 960, 225},
        {&Label1, "Label1", 1080, 5910, 4200, 450},
    };
    for (const Placed& c : controls) {
        add(*c.c, c.name);
        c.c->Move(c.left, c.top, c.width, c.height);
    }

    Lbl_Preset.Caption("Aircraft Type Preset :                                   UWX-File:");
    Cbo_ACFTType.Style(ui::vbComboDropdownList);
    Cbo_ACFTType.Font(ui::Font{"Courier New", 9});
    Cbo_ACFTType.ToolTipText("Select the type of aircraft to calculate for ..");
    Chk_Zero.Caption("Proceed Zero Wind");
    Chk_UWX.Caption("Use actual UWX Data");
    Chk_UWX.ToolTipText("Check to use UWX data base instead of manual data ..");
    Chk_MTT.Caption("Proceed MTT");
    Lbl_DepTime.Caption("Departure Time [HH.MM] :");
    Txt_DepTime.ToolTipText("Insert expected departure time");

    Frame_Profile.Caption("Altitude Profile : ");
    const char* parts[] = {"Part 1 :", "Part 2 :", "Part 3 :"};
    const char* rows[] = {"Max. FL :", "Min. FL :", "Speed :", "Dist. NM :"};
    // The order must match that of the row captions, since one index r picks both the caption and
    // the boxes.
    ui::ControlArray<ui::TextBox>* boxes[] = {&Txt_MaxFL, &Txt_MinFL, &Txt_SPD, &Txt_DIST};
    for (int i = 0; i < 3; ++i) {
        ui::Label& l = Lbl_Part.add(i);
        l.Container(&Frame_Profile);
        l.Caption(parts[i]);
        l.Move(kPartLeft + kPartGap * i, 300, kPartWidth, 225);
    }
    for (int r = 0; r < 4; ++r) {
        ui::Label& l = Lbl_Row.add(r);
        l.Container(&Frame_Profile);
        l.Caption(rows[r]);
        // Positions inside the frame count from its own corner. The label sits 60 lower than its
        // boxes, to line up with their text; the last boxes start at 1560 and end at 1875, within
        // the frame's height of 1920.
        l.Move(120, 630 + 330 * r, 1020, 225);
        for (int i = 0; i < 3; ++i) {
            ui::TextBox& t = boxes[r]->add(i);
            t.Container(&Frame_Profile);
            t.Move(kPartLeft + kPartGap * i, 570 + 330 * r, kPartWidth, 315);
        }
    }
    add(Lbl_Part, "Lbl_Part");
    add(Lbl_Row, "Lbl_Row");
    add(Txt_MaxFL, "Txt_MaxFL");
    add(Txt_MinFL, "Txt_MinFL");
    add(Txt_SPD, "Txt_SPD");
    add(Txt_DIST, "Txt_DIST");

    // Results in two rows of three, each value right of its head.
    struct Result {
        ui::Label* value;
        const char* name;
        const char* head;
        const char* tip;
    };
    const Result results[] = {
        {&Lbl_GCD, "Lbl_GCD", "GC :", "Enroute Great circle distance of route .."},
        {&Lbl_GDIST, "Lbl_GDIST", "GD :", "Enroute Ground distance of route .."},
        {&Lbl_GCI, "Lbl_GCI", "GCI :", "Enroute Great circle index of route .."},
        {&Lbl_ESAD, "Lbl_ESAD", "ESAD :", "Enroute ESAD of route .."},
        {&Lbl_WC, "Lbl_WC", "WC :", "Enroute Over all wind component .."},
        {&Lbl_EET, "Lbl_EET", "EET", "Enroute expected elapsed Time.."},
    };
    for (int i = 0; i < 6; ++i) {
        const Result& r = results[i];
        // Three results fill a row: the fifth, i = 4, lands in column 1 of row 1, at left 1860 and
        // top 4320. Head and value take 1620 of the 1740 pitch.
        const int left = 120 + 1740 * (i % 3), top = 3990 + 330 * (i / 3);
        ui::Label& head = Lbl_Head.add(i);
        head.Caption(r.head);
        head.Move(left, top + 30, 600, 225);
        add(*r.value, r.name);
        r.value->Move(left + 600, top, 1020, 285);
        r.value->ToolTipText(r.tip);
        r.value->BackColor(ui::vbWhite);
    }
    add(Lbl_Head, "Lbl_Head");

    Lbl_UWXUsed.WordWrap(true);
    Lbl_STATUS.Alignment(ui::vbCenter);
    Cmd_RestGC.Caption("Reset GDT");
    Cmd_RestGC.ToolTipText("Reset the previous generated Minimal Ground Distance Track ..");
    // The dialog starts in options mode; the click handlers compare against these same constants,
    // so the captions must be set from them and not from other text.
    Cmd_OK.Caption(kMttOk);
    Cmd_Cancel.Caption(kMttCancel);
    Lbl_REM.Caption("REMARK: ");
    Lbl_REM.FontBold(true);
    Label1.Caption("The MTT-Autorouter is still under construction. Wait for Updates ...");
    Label1.FontBold(true);
    Label1.WordWrap(true);
}

} // namespace routebuilder
