// Positions and sizes of the main window's controls (twips, relative to their frame): the
// flight and alternates panels on top, routes and levels in the middle, weights and fuel below.
#include <algorithm>
#include <initializer_list>

#include "planner/data/frm_manager.h"

namespace planner {

namespace {

// The tool bar's height: its buttons' 24-pixel pictures with their frames. The panels start
// below it, so that their headings are not covered.
constexpr int kBelowToolBar = 480;
// One line of a label in the controls' own face.
constexpr int kLabelLine = 195;
// The first row of controls inside a frame, below the frame's title line.
constexpr int kFirstRow = 240;

struct Place {
    ui::Control* c;
    int left, top, width, height;
};

void Put(std::initializer_list<Place> places, ui::Control* frame = nullptr) {
    for (const Place& p : places) {
        p.c->Move(p.left, p.top, p.width, p.height);
        if (frame) p.c->Container(frame);
    }
}

} // namespace

void frm_MANAGER::layout() {
    // The clock stands right of the tool bar's buttons, the two times one above the other.
    Put({{&Lbl_LOCTM, 11040, 0, 4200, 180},
         {&Lbl_UTCTM, 11040, 180, 4200, 180},
         {&Frame_ACT, 120, kBelowToolBar, 7440, 3480},
         {&Frame_ALT, 7680, kBelowToolBar, 7440, 3480},
         {&Frame_COMP, 120, 4080, 7440, 3000},
         {&Frame_FLSel, 7680, 4080, 7440, 1440},
         {&Frame_WaB, 120, 7200, 7440, 2640},
         {&Frame_FUEL, 7680, 5640, 7440, 4200}});
    Put({{&Lst_Flight, 120, 240, 7200, 1020},  {&Cbo_AIRLN, 120, 1320, 3540, 315},
         {&Cbo_ACFT, 3780, 1320, 3540, 315},   {&Cmd_DEP, 120, 1720, 1560, 375},
         {&Lbl_DEPAPT, 1800, 1790, 4140, 240}, {&Cmd_DES, 120, 2120, 1560, 375},
         {&Lbl_DESAPT, 1800, 2190, 4140, 240}, {&Cmd_FLIGHT, 6060, 2120, 1260, 375},
         {&Lbl_FLTNR, 120, 2580, 1260, 210},   {&Txt_FltNr, 120, 2790, 720, 315},
         {&Lbl_DATE, 1440, 2580, 1600, 210},   {&Txt_DATE, 1440, 2790, 1020, 315},
         {&Lbl_STD, 3060, 2580, 840, 210},     {&Txt_DEPTime, 3060, 2790, 720, 315},
         {&Lbl_STA, 3960, 2580, 840, 210},     {&Txt_DESTime, 3960, 2790, 720, 315},
         {&Lbl_EET, 4860, 2580, 600, 210},     {&Txt_EET, 4860, 2790, 600, 315},
         {&Lbl_SCHED, 5520, 2580, 720, 210},   {&Txt_Scheduled, 5520, 2790, 360, 315},
         {&Lbl_TAXI, 6300, 2580, 1020, 210},   {&Txt_Toff, 6300, 2790, 420, 315},
         {&Txt_Tin, 6780, 2790, 420, 315}},
        &Frame_ACT);
    for (ui::Label* clock : {&Lbl_LOCTM, &Lbl_UTCTM}) clock->FontSize(7);
    Cmd_FLIGHT.FontSize(7); // its caption is wider than the button at the panel's size
    for (ui::Label* l : {&Lbl_FLTNR, &Lbl_DATE, &Lbl_STD, &Lbl_STA, &Lbl_EET, &Lbl_SCHED, &Lbl_TAXI,
                         &Lbl_PASS, &Lbl_BAGG, &Lbl_CARGO, &Lbl_MAIL, &Lbl_WT_ZFW, &Lbl_WT_MZFW,
                         &Lbl_WT_MTOW, &Lbl_WT_MLW, &Lbl_WT_FUEL})
        l->FontSize(7);
    // One line of the airport record: its codes and the start of its name.
    for (ui::Label* l : {&Lbl_DEPAPT, &Lbl_DESAPT}) l->FontSize(7);
    Lst_Flight.FontName("Courier New");
    Lst_Flight.FontSize(8);
    Lbl_DEPAPT.FontName("Courier New");
    Lbl_DESAPT.FontName("Courier New");
    for (int i = 0; i < kAltSlots; ++i) Cmd_ALT(i).Move(120, 480 + i * 330, 900, 315);
    Put({{&Lbl_ALTCALC, 1140, 240, 6180, 255},
         {&Lst_AltApt, 1140, 480, 6180, 1380},
         {&Opt_ALT1, 1140, 1980, 1380, 300},
         {&Opt_ALT2, 2580, 1980, 1380, 300},
         {&Opt_ALT12, 4020, 1980, 1620, 300},
         {&Opt_ALTno, 5700, 1980, 1620, 300},
         {&Chk_TKOFF, 1140, 2400, 1380, 300},
         {&Cmd_AltSetLoad, 2580, 2940, 1500, 375},
         {&Cmd_AltSetClr, 4140, 2940, 1500, 375},
         {&Cmd_AltSetSave, 5700, 2940, 1500, 375}},
        &Frame_ALT);
    Lst_AltApt.ToolTipText("Calculated Values ...");
    Put({{&Lbl_COMP, 120, 240, 2400, 255},
         {&Lst_COMP, 120, 480, 3360, 1320},
         {&Lbl_UWXOPT, 120, 1900, 3360, 240},
         {&Txt_via, 3600, 480, 3720, 315},
         {&Chk_FAST, 3600, 900, 3720, 300},
         {&Lbl_PBRTIT, 3600, 1260, 1020, 255},
         {&Lbl_PBR, 4680, 1260, 2640, 255},
         {&Lbl_DESPT_TIT, 3600, 1560, 1020, 255},
         {&Lbl_DESPT, 4680, 1560, 2640, 255},
         {&Opt_DB, 120, 2160, 1680, 300},
         {&Opt_Alias, 1860, 2160, 1680, 300},
         {&Opt_RTG, 3600, 2160, 1680, 300},
         {&Chk_RTG, 5340, 2160, 1500, 300},
         {&Opt_WC, 120, 2580, 1680, 300},
         {&Txt_WC, 1860, 2560, 720, 315}},
        &Frame_COMP);
    Put({{&Chk_SelFL, 120, 300, 1560, 300},
         {&Cbo_FLProf, 1740, 270, 1500, 315},
         {&Txt_FLProf, 3300, 270, 3960, 315},
         {&Txt_CruFL, 1740, 780, 720, 315},
         {&Cmd_FLProf, 2520, 750, 1140, 375},
         {&Lbl_CruMAX, 3780, 800, 600, 255}},
        &Frame_FLSel);
    Put({{&Lbl_PASS, 120, 240, 1620, 210},      {&Txt_Pass, 120, 450, 840, 315},
         {&Lbl_PassMAX, 1020, 480, 720, 255},   {&Lbl_BAGG, 1800, 240, 1620, 210},
         {&Txt_Bagg, 1800, 450, 600, 315},      {&Txt_BaggTOT, 2460, 450, 960, 315},
         {&Lbl_CARGO, 3540, 240, 960, 210},     {&Txt_Cargo, 3540, 450, 960, 315},
         {&Lbl_MAIL, 4620, 240, 960, 210},      {&Txt_Mail, 4620, 450, 960, 315},
         {&Txt_ZFWEXP, 120, 1050, 1200, 315},   {&Txt_ZFWMAX, 1440, 1050, 1200, 315},
         {&Txt_TKOMAX, 2760, 1050, 1200, 315},  {&Txt_LNDMAX, 4080, 1050, 1200, 315},
         {&Lbl_ZFWMAX, 1440, 1470, 1200, 255},  {&Lbl_TKOMAX, 2760, 1470, 1200, 255},
         {&Lbl_LNDMAX, 4080, 1470, 1200, 255},  {&Lbl_DOWOPT, 120, 1470, 1200, 255},
         {&Lbl_FULDMAX, 5400, 1470, 1200, 255}, {&Lbl_FBIAS, 5400, 1080, 1200, 255},
         {&Lbl_WT_ZFW, 120, 780, 1260, 210},    {&Lbl_WT_MZFW, 1440, 780, 1200, 210},
         {&Lbl_WT_MTOW, 2760, 780, 1200, 210},  {&Lbl_WT_MLW, 4080, 780, 1200, 210},
         {&Lbl_WT_FUEL, 5400, 780, 1320, 210}},
        &Frame_WaB);
    Put({{&Opt_FU_min, 120, 300, 2400, 300},
         {&Opt_FU_eco, 120, 660, 2400, 300},
         {&Opt_FU_rem, 120, 1020, 2400, 300},
         {&Txt_FU_rem, 2580, 1000, 1080, 315},
         {&Opt_FU_act, 120, 1380, 2400, 300},
         {&Txt_FU_act, 2580, 1360, 1080, 315},
         {&Chk_FU_CFU, 3900, 300, 1560, 300},
         {&Txt_FU_CFU, 5520, 280, 900, 315},
         {&Txt_FU_CTM, 6480, 280, 720, 315},
         {&Chk_FU_HFU, 3900, 660, 1560, 300},
         {&Txt_FU_HFU, 5520, 640, 900, 315},
         {&Txt_FU_HTM, 6480, 640, 720, 315},
         {&Chk_FU_TAXI, 3900, 1020, 1560, 300},
         {&Txt_FU_TAXI, 5520, 1000, 900, 315},
         {&Txt_BIAS, 3900, 1860, 900, 315},
         {&Txt_FU_DENS, 4920, 1860, 900, 315},
         {&Txt_FuelLD, 5940, 1860, 1260, 315},
         {&Cbo_Out_Units, 120, 1860, 2400, 315}},
        &Frame_FUEL);
}

void frm_MANAGER::scale_layout(double factor) {
    // The tool bar keeps its height, so the panels below it keep their distance from the top;
    // inside a frame the first row keeps its distance from the frame's title line.
    const int shift = kBelowToolBar - static_cast<int>(kBelowToolBar * factor);
    const int in_frame = kFirstRow - static_cast<int>(kFirstRow * factor);
    for (ui::Control* c : controls()) {
        if (c->kind() == ui::ControlKind::Menu || c->kind() == ui::ControlKind::Timer ||
            c->kind() == ui::ControlKind::ToolBar)
            continue;
        const bool panel = c->Container() == nullptr && c->Top() >= kBelowToolBar;
        int height = static_cast<int>(c->Height() * factor);
        // A label keeps the height of one line of its text.
        if (c->kind() == ui::ControlKind::Label)
            height = std::max(height, std::min(c->Height(), kLabelLine));
        const bool framed = c->Container() != nullptr && c->Top() >= kFirstRow;
        c->Move(static_cast<int>(c->Left() * factor),
                static_cast<int>(c->Top() * factor) + (panel ? shift : 0) + (framed ? in_frame : 0),
                static_cast<int>(c->Width() * factor), height);
    }
}

} // namespace planner
