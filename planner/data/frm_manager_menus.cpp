// The main window's menu bar, tool bar, clock and the buttons of its entry panels as designed.
#include <initializer_list>
#include <utility>
#include <vector>

#include "planner/data/frm_manager.h"

namespace planner {

namespace {

// One row of the menu table: the member to set up, the name it is registered under and its text.
// The strings are literals, so the plain pointers stay valid.
struct Item {
    // Null marks a row that keeps its place in the table but is skipped when the menu is built.
    ui::Menu* menu;
    const char* name;
    // A lone "-" is the caption of a separator line.
    const char* caption;
};

// One tool-bar entry, passed to add_button in table order. The position matters as well as the
// key, because buttons are hidden by their number.
struct Button {
    const char* key;
    const char* tooltip;
    // Picture number in ImageList1; the separators carry 0.
    int image;
};

// Tool-bar buttons 1 to 31; an empty key is a separator.
const Button kButtons[31] = {
    {"", "", 0},
    {"SEQ", "Open Sequence File ...", 1},
    {"RLS", "Open Release File ...", 2},
    {"SEGBACK", "Backup Segment Data ...", 3},
    {"", "", 0},
    {"FLIGHT", "Select this Flight ...", 4},
    {"", "", 0},
    {"DLOAD", "Scheduled Dayload ...", 5},
    {"CLOAD", "Company Weekdayload ...", 6},
    {"", "", 0},
    {"SCHED", "GO SCHEDULER !", 7},
    {"ROUTER", "GO ROUTER ! ", 8},
    {"ACED", "AIRCRAFT EDITOR ! ", 9},
    {"DSET", "DATA IPM/EX TOOL ! ", 10},
    {"FS", "FS SUPPORT TOOL !", 11},
    {"", "", 0},
    {"WREQ", "REQUEST Weather Data ...", 12},
    {"METAR", "Show Metar Data ...", 13},
    {"UWXSET", "Select/Edit USER Wind File-Set ..", 14},
    {"", "", 0},
    {"EROPS", "STOPS/ETOPS Planning ...", 15},
    {"PBR", "PBR Planning ...", 16},
    {"INFLT", "Inflight Planning ...", 17},
    {"", "", 0},
    {"CALC", "CALCULATION !", 18},
    {"OUTPUT", "Show Output-Window ...", 19},
    {"", "", 0},
    {"MAIL", "Send Email .. ", 21},
    {"", "", 0},
    {"", "", 0},
    {"END", "", 22},
};

} // namespace

// Builds the menu bar from one table, then the tool bar and the clock. The constructor must have
// registered mnu_ps13 before this call, as it is only given a new parent here. Captions, ticks and
// visibility set after the loop are starting states that other code can change.
void frm_MANAGER::design_menus() {
    // Titles of the menu bar with their items in order.
    // Vectors, not nested initializer lists: an inner list's array would not outlive this line.
    const std::vector<std::pair<Item, std::vector<Item>>> bar = {
        {{&mnu_file, "mnu_file", "FLIGHT      "},
         {{&mnu_GETSEQ, "mnu_GETSEQ", "Open Sequence File"},
          {nullptr, "mnu_GETSEG", ""},
          {&mnu_SEGBACK, "mnu_SEGBACK", "Backup / Delete Segment Files"},
          {&t1, "t1", "-"},
          {&mnu_DLoad, "mnu_DLoad", "Scheduled Dayload"},
          {&mnu_CLoad, "mnu_CLoad", "Company Weekdayload"},
          {&mnu_AllLoad, "mnu_AllLoad", "Load whole Schedule"},
          {&t2, "t2", "-"},
          {&mnu_GoSched, "mnu_GoSched", "Go Scheduler"},
          {&t3, "t3", "-"},
          {&mnu_End, "mnu_End", "END"}}},
        {{&mnu_Pref, "mnu_Pref", "PREFERENCES      "},
         {{&mnu_PRTPref, "mnu_PRTPref", "Printer Preferences"},
          {&t4, "t4", "-"},
          {&mnu_REGPref, "mnu_REGPref", "Route Reserve : RR20 enable.."},
          {&t5, "t5", "-"},
          {&mnu_Pilot, "mnu_Pilot", "Default Pilots Name"},
          {&mnu_Disp, "mnu_Disp", "Default Dispatchers Name"},
          {&t6, "t6", "-"}}},
        {{&mnu_RT, "mnu_RT", "GO !        "},
         {{&mnu_Edit_RT, "mnu_Edit_RT", "GO Route Planner"},
          {&t7, "t7", "-"},
          {&mnu_EtopsED, "mnu_EtopsED", "GO STOPS/EROPS"},
          {&t8, "t8", "-"},
          {&mnu_DEL_E_PLN, "mnu_DEL_E_PLN", "Delete FS/Ortelia FLIGHTS"},
          {&mnu_DEL_R_PLN, "mnu_DEL_R_PLN", "Delete FS/Ortelia ROUTES"},
          {&t32, "t32", "-"},
          {&mnu_MSFS, "mnu_MSFS", "GO FS Support Tool"}}},
        {{&mnu_UTIL, "mnu_UTIL", "COMMON DATA      "},
         {{&mnu_AcftEd, "mnu_AcftEd", "AIRCRAFT Editor"},
          {&mnu_ArlnEd, "mnu_ArlnEd", "AIRLINE Editor"},
          {&mnu_Setdat, "mnu_Setdat", "DATA IMP/EX Tool"},
          {&t9, "t9", "-"},
          {&mnu_RESET_A, "mnu_RESET_A", "Reset Aircraft/Airline Lists"}}},
        {{&mnu_Weather, "mnu_Weather", "WEATHER      "},
         {{&mnu_WOpen, "mnu_WOpen", "REQUEST Weather Data ..."},
          {&t10, "t10", "-"},
          {&mnu_WSet, "mnu_WSet", "Edit Upper Wind Databasel"},
          {&t11, "t11", "-"},
          {&mnu_UWXSET, "mnu_UWXSET", "Select/Edit USER Wind File-Set"},
          {&t12, "t12", "-"},
          {&mnu_Metar, "mnu_Metar", "Show METAR-TAF"},
          {&t13, "t13", "-"},
          {&mnu_WDEL, "mnu_WDEL", "Delete UWX Files"},
          {&mnu_DELMetar, "mnu_DELMetar", "Delete METAR Files"}}},
        {{&mnu_MESS, "mnu_MESS", "MESSAGES      "}, {{&mnu_Mail, "mnu_Mail", "Mailer..      "}}},
        {{&mnu_HELP, "mnu_HELP", "?"},
         {{&mnu_About, "mnu_About", "About"}, {&mnu_OPENHELP, "mnu_OPENHELP", "QUICK - HELP"}}},
    };
    // Each title is registered before its items, so it is already part of the form when they name
    // it as their parent.
    for (const auto& [title, items] : bar) {
        add(*title.menu, title.name);
        title.menu->Caption(title.caption);
        for (const Item& it : items) {
            // "Open Segment File" is registered by the loaders; the PS13 item moves here.
            if (!it.menu) continue;
            add(*it.menu, it.name);
            it.menu->Caption(it.caption);
            it.menu->Parent(title.menu);
        }
        // Done after the items of mnu_Pref, the last of which is the separator t6, so the PS13
        // item belongs below that line.
        if (title.menu == &mnu_Pref) mnu_ps13.Parent(&mnu_Pref);
    }
    mnu_End.Shortcut(ui::Shortcut::ctrl('E'));
    mnu_REGPref.Checked(true);
    // The separator goes together with the item under it; otherwise the menu would end in a bare
    // line.
    t32.Visible(false);
    mnu_MSFS.Visible(false);

    add(Toolbar1, "Toolbar1");
    Toolbar1.ImageList("ImageList1");
    // The first character of the key decides the style: an empty key gives a separator, any other
    // a normal button.
    for (const Button& b : kButtons)
        Toolbar1.add_button(b.key, b.tooltip, *b.key ? ui::tbrDefault : ui::tbrSeparator, b.image);
    // Numbers count from 1 and include the separators, so 25 is CALC and 26 is OUTPUT. A row added
    // or removed above them in kButtons shifts these numbers.
    Toolbar1.ButtonVisible(25, false);
    Toolbar1.ButtonVisible(26, false);

    add(Timer1, "Timer1");
    // Milliseconds, so the clock fires every 30 seconds; Design_Small makes it a full minute.
    Timer1.Interval(30000);
    add(Lbl_LOCTM, "Lbl_LOCTM");
    add(Lbl_UTCTM, "Lbl_UTCTM");
    // The form gets key presses before the control that has the focus.
    KeyPreview(true);
    MaxButton(false);
}

// Turns the finished full-size window into the small one, so it has to run after the constructor.
// It must run only once: scale_layout works from the present sizes, and a second call would shrink
// them again.
void frm_MANAGER::Design_Small() {
    mnu_Setdat.Caption("DATA IMP/EX TOOL");
    mnu_MESS.Caption("MESSAGES     ");
    Chk_SelFL.Caption("Profile:");
    Timer1.Interval(60000);
    Lbl_LOCTM.Visible(false);
    Lbl_UTCTM.Visible(false);
    MaxButton(true);
    // The factor is 0.78125. Frame_ACT goes from left 120 and width 7440 to 93 and 5812, fractions
    // cut off, while its top stays at 480: 375 from scaling plus a shift of 105. The moves below
    // use final small-window units and so must come after this call, or they would be scaled too.
    scale_layout(12000.0 / 15360.0);
    // The box labels keep to their smaller columns.
    for (ui::Label* l : {&Lbl_FLTNR, &Lbl_DATE, &Lbl_STD, &Lbl_STA, &Lbl_EET, &Lbl_SCHED, &Lbl_TAXI,
                         &Lbl_PASS, &Lbl_BAGG, &Lbl_CARGO, &Lbl_MAIL, &Lbl_WT_ZFW, &Lbl_WT_MZFW,
                         &Lbl_WT_MTOW, &Lbl_WT_MLW, &Lbl_WT_FUEL})
        l->FontSize(5.5);
    // Five alternates rows in the lower list, and the cruise mode's name and code in its box.
    Lst_AltApt.FontSize(7);
    // Captions keep their font, so the narrower panels give the longer ones the room of their
    // neighbours: the flight button takes the end of the airport lines, the fuel options and
    // the wind options share their rows anew.
    Lbl_DEPAPT.Width(3150);
    Lbl_DESAPT.Width(3150);
    // The airport labels now start at 1406 and end at 4556, just left of this button at 4590. At
    // their scaled width of 3234 they would reach 4640 and run under it. The button ends at 5760,
    // inside the frame's 5812.
    Cmd_FLIGHT.Move(4590, Cmd_FLIGHT.Top(), 1170, Cmd_FLIGHT.Height());
    // The four wind controls share one row with narrow gaps: 94 to 1294, 1320 to 2640, 2670 to
    // 4170 and 4200 to 5550. Widening one means moving those to its right.
    Opt_DB.Move(94, Opt_DB.Top(), 1200, Opt_DB.Height());
    Opt_Alias.Move(1320, Opt_Alias.Top(), 1320, Opt_Alias.Height());
    Opt_RTG.Move(2670, Opt_RTG.Top(), 1500, Opt_RTG.Height());
    Chk_RTG.Move(4200, Chk_RTG.Top(), 1350, Chk_RTG.Height());
    // From its scaled left of 93 the option ends at 1458, just before the box at 1470.
    Opt_WC.Width(1365);
    Txt_WC.Left(1470);
    Opt_FU_min.Width(2700);
    Opt_FU_eco.Width(2700);
    // These two have a text box beside them and so stay narrower than the two options above: they
    // end at 1893, and the boxes run from 1920 to 2763.
    for (ui::OptionButton* o : {&Opt_FU_rem, &Opt_FU_act}) o->Width(1800);
    for (ui::TextBox* t : {&Txt_FU_rem, &Txt_FU_act}) t->Left(1920);
    // Starts right of those text boxes and ends at 4305, before the company and holding fuel
    // boxes, whose scaled left is 4312.
    for (ui::CheckBox* c : {&Chk_FU_CFU, &Chk_FU_HFU, &Chk_FU_TAXI})
        c->Move(2790, c->Top(), 1515, c->Height());
}

// Completes the entry panels. Controls the constructor has already registered only get captions,
// tips or a frame here; the others are registered first. No positions are set, since layout does
// that afterwards.
void frm_MANAGER::design_panels() {
    add(Frame_ACT, "Frame_ACT");
    Frame_ACT.Caption("ACTIVE FLIGHT ");
    Frame_ALT.Caption("ALTERNATES ");
    Frame_WaB.Caption("WEIGHT AND BALLANCE  (all Weights in KG) ");
    Frame_COMP.Caption("ROUTE AND COMPARISON CALCULATIONS ");

    add(Cmd_DEP, "Cmd_DEP");
    add(Cmd_DES, "Cmd_DES");
    add(Cmd_FLIGHT, "Cmd_FLIGHT");
    // The letter after "&" is the access key pressed with Alt: D here, E and F for the next two.
    // The window's other buttons and wind options use N, A, S, L, M and X, so a new one needs a
    // letter that is still free.
    Cmd_DEP.Caption("&DEPARTURE");
    Cmd_DES.Caption("D&ESTINATION");
    Cmd_FLIGHT.Caption("&FLIGHT SELECT");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Cmd_DEP, &Cmd_DES, &Cmd_FLIGHT})
        c->Container(&Frame_ACT);

    add(Cmd_FLProf, "Cmd_FLProf");
    Cmd_FLProf.Caption("E&NTER");
    Cmd_FLProf.ToolTipText("Enter Restricted  Flightlevel Data ...");
    Cmd_FLProf.Container(&Frame_FLSel);

    add(Cmd_AltSetClr, "Cmd_AltSetClr");
    add(Lbl_ALTCALC, "Lbl_ALTCALC");
    // Replaces the plain captions from the constructor to add the access keys.
    Cmd_AltSetLoad.Caption("DEF&AULT");
    Cmd_AltSetSave.Caption("&SAVE");
    Cmd_AltSetClr.Caption("C&LEAR");
    Cmd_AltSetLoad.ToolTipText("Get Default Alternate Airport List ...");
    Cmd_AltSetClr.ToolTipText("Clear Alternate Airport List ...");
    Cmd_AltSetSave.ToolTipText("Save Alternate Airports as  Default-List ...");
    Opt_ALT1.ToolTipText("Calculate First only ...");
    Opt_ALT2.ToolTipText("Calculate 2nd only ...");
    Opt_ALTno.ToolTipText("No Alternate Calculation !");
    Chk_TKOFF.ToolTipText("Include TakeOff ...");
    Lst_AltApt.ToolTipText("Calculated Values ...");
    // A fixed-pitch face keeps the columns of the rows in line with each other. Design_Small
    // lowers the size but keeps the face.
    Lst_AltApt.FontName("Courier New");
    Lst_AltApt.FontSize(9);
    // The headings are spaced by hand with blanks, so a change to the list's columns or fonts
    // calls for new spacing here.
    Lbl_ALTCALC.Caption("Airports     ICAO     Dist.        Fuel       Time        FL");
    Cmd_AltSetClr.Container(&Frame_ALT);
    Lbl_ALTCALC.Container(&Frame_ALT);

    add(Chk_RTG, "Chk_RTG");
    Chk_RTG.Caption("Force EDIT");
    Chk_RTG.ToolTipText("Force edit all Waypoint-Lists ..");
    Opt_DB.ToolTipText("Get Winds from actual Upper Wind Data Base Files ..");
    Opt_Alias.ToolTipText("Get Alias-Winds from preselected Upper Wind Data Base Files ..");
    Opt_RTG.ToolTipText("Set Winds for Calculation at Route-Waypoints..");
    Txt_WC.ToolTipText("Fix Wind Component: negativ Values for Headwind");
    // Sharing Frame_COMP makes the four wind options one group, in which choosing one clears the
    // others.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Opt_WC, &Opt_RTG, &Opt_DB,
                                                              &Opt_Alias, &Txt_WC, &Chk_RTG})
        c->Container(&Frame_COMP);
    // The three other wind sources start switched off, which leaves the fixed wind component as
    // the one option open at first. Other code has to enable them before they can be chosen.
    Opt_DB.Enabled(false);
    Opt_Alias.Enabled(false);
    Opt_RTG.Enabled(false);
    Chk_RTG.Enabled(false);

    // What each entry box holds: a label beside it and a tool tip on it.
    const struct {
        // Points to a member of this form, so the loop can change the label although the table
        // itself is const.
        ui::Label* label;
        const char* name;
        // The arrival label takes its text from kScheduledArrival, so the wording is kept in one
        // place with its counterpart kEstimatedArrival.
        const char* caption;
        // The frame the label belongs to; the places given in layout count from that frame's
        // corner.
        ui::Frame* frame;
    } labels[] = {
        {&Lbl_FLTNR, "Lbl_FLTNR", "Flight NR [XXXX] :", &Frame_ACT},
        {&Lbl_DATE, "Lbl_DATE", "DATE (UTC) :  [yy.mm.dd]", &Frame_ACT},
        {&Lbl_STD, "Lbl_STD", "STD [hh.mm]", &Frame_ACT},
        {&Lbl_STA, "Lbl_STA", kScheduledArrival, &Frame_ACT},
        {&Lbl_EET, "Lbl_EET", "EET", &Frame_ACT},
        {&Lbl_SCHED, "Lbl_SCHED", "Scheduled", &Frame_ACT},
        {&Lbl_TAXI, "Lbl_TAXI", "Taxi Out / In", &Frame_ACT},
        {&Lbl_PASS, "Lbl_PASS", "Passengers (Count)", &Frame_WaB},
        {&Lbl_BAGG, "Lbl_BAGG", "KG/P  - Tot  Bagg", &Frame_WaB},
        {&Lbl_CARGO, "Lbl_CARGO", "Cargo", &Frame_WaB},
        {&Lbl_MAIL, "Lbl_MAIL", "Mail ", &Frame_WaB},
        {&Lbl_WT_ZFW, "Lbl_WT_ZFW", "ZFW (exp.) / DOW", &Frame_WaB},
        {&Lbl_WT_MZFW, "Lbl_WT_MZFW", "ZFW / max", &Frame_WaB},
        {&Lbl_WT_MTOW, "Lbl_WT_MTOW", "Take-off / max", &Frame_WaB},
        {&Lbl_WT_MLW, "Lbl_WT_MLW", "Landing / max", &Frame_WaB},
        {&Lbl_WT_FUEL, "Lbl_WT_FUEL", "Bias / Fuel max", &Frame_WaB},
        {&Lbl_UWXOPT, "Lbl_UWXOPT", "UPPER WIND OPTIONS :", &Frame_COMP},
    };
    // Registers, captions and frames each label in one pass. A new label also needs a place in
    // layout, and a line in its font lists if it is to match the small type of the others.
    for (const auto& l : labels) {
        add(*l.label, l.name);
        l.label->Caption(l.caption);
        l.label->Container(l.frame);
    }
    Txt_DEPTime.ToolTipText("Departure Time [UDT]");
    Txt_Scheduled.ToolTipText("[S]cheduled - [N]on Scheduled - [ ]Temporary ...");
    Txt_Pass.ToolTipText("Actual Passengers");
    Txt_Bagg.ToolTipText("KG Baggage per Person ...");
    Txt_BaggTOT.ToolTipText("Total Baggage");
    Txt_Cargo.ToolTipText("Total Cargo");
    Txt_Mail.ToolTipText("Total Mail");
    Txt_CruFL.ToolTipText("Input (Max.-) Flightlevel ...");
    Txt_FU_CFU.ToolTipText("Company Fuel");
    Txt_FU_CTM.ToolTipText("Company Time");
    Txt_FU_HFU.ToolTipText("Holding Fuel");
    Txt_FU_HTM.ToolTipText("Holding Time");
    // The constructor has already registered these boxes and put them into Frame_FUEL, so only
    // their captions are missing.
    Chk_FU_CFU.Caption("Company Fuel");
    Chk_FU_HFU.Caption("Holding Fuel");
    Chk_FU_TAXI.Caption("Taxi Fuel");
}

} // namespace planner
