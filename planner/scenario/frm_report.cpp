// The report window's design: places as the window was laid out (twips), the tool bar by index
// and key, the menus, and the wiring of its controls to their handlers.
#include "planner/scenario/frm_report.h"

#include <string>
#include <utility>
#include <vector>

#include "planner/data/program.h"

namespace planner {

namespace {

// One button of the tool bar. The table must hold exactly kKeyButtons entries: more would not
// compile, and fewer would leave buttons with null texts. The place in the table is the button's
// position, so inserting a row moves the later ones, among them GRID at 9 and COMP at 16, which
// are addressed by number.
struct Key {
    // Toolbar1_ButtonClick compares this text, so a key renamed here must be renamed there too.
    const char* key;
    const char* tooltip;
    int style;
};

// Tool-bar buttons 1 to 29; an empty key is a separator.
const Key kKeys[kKeyButtons] = {
    {"FILE", "File actual List ...", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"PRT", "Print actual List ...", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"APT", "Show AIRPORTS in Map ...", ui::tbrCheck},
    {"VOR", "Show VOR/ILS in Map ...", ui::tbrCheck},
    {"NDB", "Show NDB in Map ...", ui::tbrCheck},
    {"WPT", "Show Waypoints in Map ...", ui::tbrCheck},
    {"GRID", "Show Grid in Map ...", ui::tbrCheck},
    {"", "", ui::tbrSeparator},
    {"MAP", "Switch List / Map ...", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"Z_UP", "Zoom UP ..", ui::tbrDefault},
    {"Z_DOWN", "Zoom DOWN", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"COMP", "Route Comparison Results ...", ui::tbrDefault},
    {"SHORT", "Show Short Flightplan ...", ui::tbrDefault},
    {"FLP", "Show Flightplan ...", ui::tbrDefault},
    {"EROPS", "Show STOPS/EROPS Results ...", ui::tbrDefault},
    {"ATC", "Show ATC Flightplan ...", ui::tbrDefault},
    {"METAR", "Metar Data ...", ui::tbrDefault},
    {"FMS", "FMS OUTPUT", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"RELEASE", "Release actual Flight ...", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"MAIL", "Email actual List ..  ", ui::tbrDefault},
    {"", "", ui::tbrSeparator},
    {"", "", ui::tbrSeparator},
    {"DONE", "Done! - Exit ...", ui::tbrDefault},
};

// One menu entry before it is added: the control, the name it is registered under and its text. A
// caption of "-" makes a separator line.
struct Item {
    ui::Menu* menu;
    const char* name;
    std::string caption;
};

// A title of the menu bar, padded on the right as the window shows it.
std::string Padded(const char* title, int blanks) {
    // Padded("FILE", 11) gives 15 characters. The count must not be negative, as the cast would
    // turn it into a huge length.
    return std::string(title) + std::string(static_cast<std::size_t>(blanks), ' ');
}

} // namespace

// Registers the controls, lays them out and then hands out their addresses. LstMAP comes from the
// caller's route_list, while the other controls belong to the window. The design functions run
// after the controls are added, and the report is attached last, when the window is complete.
Frm_REPORT::Frm_REPORT(Program& program, ui::ListBox& route_list)
    : ui::Form(program.host(), "Frm_REPORT"), LstMAP(route_list), prg_(program) {
    add(Toolbar1, "Toolbar1");
    add(Txt_OUT, "Txt_OUT");
    add(picMAP, "picMAP");
    add(Lbl_Rem1, "Lbl_Rem1");
    add(Lbl_Rem2, "Lbl_Rem2");
    add(Lbl_Pilot, "Lbl_Pilot");
    add(Lbl_Disp, "Lbl_Disp");
    add(Txt_Rem1, "Txt_Rem1");
    add(Txt_Rem2, "Txt_Rem2");
    add(Txt_Pilot, "Txt_Pilot");
    add(Txt_Disp, "Txt_Disp");
    add(Pic_OUT, "Pic_OUT");
    add(LstMAP, "LstMAP");
    add(Chk_FF, "Chk_FF");
    add(Cmd_PRT, "Cmd_PRT");
    add(Cmd__File, "Cmd__File");
    add(Cmd_MAIL, "Cmd_MAIL");
    add(Cmd_RLS, "Cmd_RLS");
    add(Cmd_MAP, "Cmd_MAP");
    add(Cmd_OK, "Cmd_OK");
    add(cmdZoomUp, "cmdZoomUp");
    add(cmdZoomDn, "cmdZoomDn");
    add(Lbl_Zoom, "Lbl_Zoom");
    add(Lst_OUT, "Lst_OUT");
    add(Lst_ATC, "Lst_ATC");
    add(Lst_RC, "Lst_RC");
    add(Lst_OS, "Lst_OS");
    add(Lst_WARN, "Lst_WARN");
    add(Lst_NOTE, "Lst_NOTE");
    add(Lst_ALTWARN, "Lst_ALTWARN");
    add(Lst_EROWARN, "Lst_EROWARN");
    add(Lst_EROMAP, "Lst_EROMAP");
    add(Lbl_BlockTime, "Lbl_BlockTime");
    design_menus();
    design_toolbar();
    design();

    // links_ carries addresses of this window's controls out to other code; `links`, without the
    // underscore, holds the functions that this window calls. The addresses are valid only as long
    // as the window exists.
    links_.Frm_REPORT = this;
    links_.Txt_OUT = &Txt_OUT;
    links_.Lst_OUT = &Lst_OUT;
    links_.Lst_ATC = &Lst_ATC;
    links_.Lst_RC = &Lst_RC;
    links_.Lst_OS = &Lst_OS;
    links_.Lst_WARN = &Lst_WARN;
    links_.Lst_NOTE = &Lst_NOTE;
    links_.Lst_ALTWARN = &Lst_ALTWARN;
    links_.Lst_EROWARN = &Lst_EROWARN;
    links_.Lst_EROMAP = &Lst_EROMAP;
    links_.Lbl_BlockTime = &Lbl_BlockTime;
    links_.Cmd_RLS = &Cmd_RLS;
    links_.Pic_OUT = &Pic_OUT;
    // From here on the program holds pointers into this window, which the destructor has to
    // withdraw.
    prg_.attach_report(ReportLinks{&Lst_OUT, &Txt_Pilot, &Txt_Disp});
}

// Detaches only when the program still points to this window's list. If another report window has
// attached itself since, its links must survive the end of this one.
Frm_REPORT::~Frm_REPORT() {
    if (prg_.report().Lst_OUT == &Lst_OUT) prg_.detach_report();
}

void Frm_REPORT::design() {
    Caption("REPORT");
    BorderStyle(1); // fixed single
    MinButton(false);
    MaxButton(false);
    // The window receives key presses ahead of the focused control, so the keypad zoom in
    // Form_KeyDown works wherever the focus is.
    KeyPreview(true);

    Toolbar1.Move(0, 0, 12000, 480);
    Txt_OUT.Move(120, 480, 8655, 7695);
    Txt_OUT.MultiLine(true);
    Txt_OUT.ScrollBars(2); // vertical
    // The text can be scrolled and copied but not edited.
    Txt_OUT.Locked(true);
    // The output is laid out in columns, which need a fixed-width font.
    Txt_OUT.FontName("Courier New");
    Txt_OUT.FontSize(8.25);
    // Takes up almost the same area as Txt_OUT, as list and map are two views of one place.
    picMAP.Move(120, 480, 8625, 7665);
    // Keeps what is drawn, so the map does not have to be drawn again each time the window is
    // uncovered.
    picMAP.AutoRedraw(true);
    // Drawing on the map is measured in pixels, while the places of the controls are in twips.
    picMAP.canvas().ScaleMode(ui::vbPixels);
    picMAP.FontName("Small Fonts");
    picMAP.FontSize(6);

    const struct {
        ui::Label* label;
        const char* caption;
        ui::TextBox* box;
        int left, top, width, height;
    } fields[] = {{&Lbl_Rem1, "Remark 1 :", &Txt_Rem1, 8880, 720, 2895, 525},
                  {&Lbl_Rem2, "Remark 2 :", &Txt_Rem2, 8880, 1560, 2895, 525},
                  // The dispatcher's box the wider one: "DEMO DISPATCHER" shows whole.
                  {&Lbl_Pilot, "Pilot :", &Txt_Pilot, 8880, 2400, 1140, 285},
                  {&Lbl_Disp, "Dispatcher :", &Txt_Disp, 10065, 2400, 1710, 285}};
    // Each label stands 240 twips above its box and is 225 high: for the box at 720 it runs from
    // 480 to 705, which leaves 15 free. A box moved in the table takes its label along.
    for (const auto& f : fields) {
        f.label->Caption(f.caption);
        f.label->Move(f.left, f.top - 240, f.width, 225);
        f.box->Move(f.left, f.top, f.width, f.height);
    }
    Txt_Rem1.MultiLine(true);
    Txt_Rem2.MultiLine(true);

    Pic_OUT.Move(8880, 2760, 2895, 5415);
    ui::Control* panel[] = {&LstMAP,  &Chk_FF, &Cmd_PRT,   &Cmd__File, &Cmd_MAIL, &Cmd_RLS,
                            &Cmd_MAP, &Cmd_OK, &cmdZoomUp, &cmdZoomDn, &Lbl_Zoom};
    // The places given below for these controls count from the corner of Pic_OUT, not of the
    // window, so moving the panel moves them all.
    for (ui::Control* c : panel) c->Container(&Pic_OUT);
    LstMAP.Move(120, 120, 1815, 4260);
    LstMAP.FontName("Courier New");
    LstMAP.FontSize(8.25);
    LstMAP.ToolTipText("Select Waypoint in this Route-List to center in Map-Plot ..");
    Chk_FF.Move(2040, 120, 735, 375);
    Chk_FF.Caption("Form Feed");
    Chk_FF.ToolTipText("Check/Uncheck Form Feeds between Parts in Printer Output ..");
    const struct {
        ui::CommandButton* button;
        const char* caption;
        const char* tooltip;
        int left, top, height;
    } buttons[] = {{&Cmd_PRT, "&PRT", "Print actual Output List ..", 2160, 600, 735},
                   {&Cmd__File, "F&ILE", "File actual Output List ...", 2160, 1440, 735},
                   {&Cmd_MAIL, "MAIL", "Email actual List .. ", 2160, 2280, 735},
                   {&Cmd_RLS, "&RLS", "Release actual Flight ...", 2160, 3120, 735},
                   {&Cmd_MAP, "MAP", "Switch Map-/List-View", 2160, 3960, 735},
                   {&Cmd_OK, "OK", "Done ...", 2160, 4800, 495},
                   {&cmdZoomUp, "+", "Zoom UP [+]", 120, 4800, 495},
                   {&cmdZoomDn, "-", "Zoom DOWN [-]", 600, 4800, 495}};
    // All the buttons are 495 wide. The right-hand column starts at 2160 and ends at 2655, inside
    // the panel's width of 2895.
    for (const auto& b : buttons) {
        b.button->Caption(b.caption);
        b.button->ToolTipText(b.tooltip);
        b.button->Move(b.left, b.top, 495, b.height);
    }
    Lbl_Zoom.Move(1200, 4920, 975, 255);
    Lbl_Zoom.Caption("< 0000 NM >");

    // These lists hold output without being shown themselves; other code reaches them through
    // links_. LstMAP is not among them, as the user picks waypoints in it.
    for (ui::ListBox* l : {&Lst_OUT, &Lst_ATC, &Lst_RC, &Lst_OS, &Lst_WARN, &Lst_NOTE, &Lst_ALTWARN,
                           &Lst_EROWARN, &Lst_EROMAP})
        l->Visible(false);
    Lbl_BlockTime.Visible(false);

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    on_key_down = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    Toolbar1.on_button_click = [this](int p) { Toolbar1_ButtonClick(p); };
    LstMAP.on_click = [this] { LstMAP_Click(); };
    // The function is tested at the click and not here, so it may be set after the window is
    // built. Without one the button does nothing.
    Cmd_PRT.on_click = [this] {
        if (links.Print) links.Print();
    };
    Cmd__File.on_click = [this] { File_Shown(); };
    Cmd_MAIL.on_click = [this] { Mail(); };
    Cmd_RLS.on_click = [this] { Release(); };
    // The same argument as the tool bar's MAP key, so both switch alike; Form_Load passes 0 for
    // the starting view.
    Cmd_MAP.on_click = [this] { CMD_SWITCH(-1); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    // Uses the mouse-down event because it carries the shift state, which Zoom takes and a plain
    // click does not supply.
    cmdZoomUp.on_mouse_down = [this](int, int shift, double, double) { Zoom(true, shift); };
    cmdZoomDn.on_mouse_down = [this](int, int shift, double, double) { Zoom(false, shift); };
    mnu_LoadSEQ.on_click = [this] { Open_Segment(false); };
    mnu_LoadSEG.on_click = [this] { Open_Segment(true); };
    mnu_FileAll.on_click = [this] { File_All(); };
    mnu_DelOut.on_click = [this] { Delete_Output_Files(); };
    mnu_PrintAll.on_click = [this] {
        if (links.Print_All) links.Print_All();
    };
    mnu_PrtPref.on_click = [this] {
        if (links.Printer_Prefs) links.Printer_Prefs();
    };
    mnu_DefPilot.on_click = [this] { Default_Name(true); };
    mnu_DefDisp.on_click = [this] { Default_Name(false); };
    mnu_Email.on_click = [this] { Mail(); };
    mnu_QHelp.on_click = [this] { Quick_Help(); };
}

// Builds the menu bar from one table of titles, each with its entries. The order of the table is
// the order in which the menus are added.
void Frm_REPORT::design_menus() {
    const std::vector<std::pair<Item, std::vector<Item>>> bar = {
        {{&mnu_FILE, "mnu_FILE", Padded("FILE", 11)},
         {{&mnu_LoadSEQ, "mnu_LoadSEQ", "Open Sequence File"},
          {&mnu_LoadSEG, "mnu_LoadSEG", "Open Segment File"},
          {&t1, "t1", "-"},
          {&mnu_FileAll, "mnu_FileAll", "FILE all Lists"},
          {&mnu_DelOut, "mnu_DelOut", "Delete Output Files"},
          {&t2, "t2", "-"},
          {&mnu_PrintAll, "mnu_PrintAll", "PRINT all Lists"}}},
        {{&mnu_PREF, "mnu_PREF", Padded("PREFERENCES", 11)},
         {{&mnu_PrtPref, "mnu_PrtPref", "Printer Preferences"},
          {&t3, "t3", "-"},
          {&mnu_DefPilot, "mnu_DefPilot", "Default Pilot's Name"},
          {&mnu_DefDisp, "mnu_DefDisp", "Default Dispatcher's Name"}}},
        {{&mnu_MESS, "mnu_MESS", Padded("MESSAGES", 8)},
         {{&mnu_Email, "mnu_Email", "Email actual List ..."}}},
        {{&mnu_HELP, "mnu_HELP", "?"}, {{&mnu_QHelp, "mnu_QHelp", "QUICK - HELP"}}},
    };
    for (const auto& [title, items] : bar) {
        add(*title.menu, title.name);
        title.menu->Caption(title.caption);
        for (const Item& i : items) {
            add(*i.menu, i.name);
            i.menu->Caption(i.caption);
            // Hangs the entry under its title, which was added just before; without a parent it
            // would not belong to that menu.
            i.menu->Parent(title.menu);
        }
    }
}

// Adds the buttons in table order. Images are numbered over the real buttons only and separators
// get 0: FILE has image 1, PRT at position 3 has image 2 and APT at position 5 has image 3. A new
// button therefore needs its picture at the matching place in the image list.
void Frm_REPORT::design_toolbar() {
    Toolbar1.ImageList("ImageList1");
    int image = 0;
    for (const Key& k : kKeys)
        Toolbar1.add_button(k.key, k.tooltip, k.style, k.style == ui::tbrSeparator ? 0 : ++image);
    Toolbar1.ButtonValue(9, true); // the grid is drawn until its key is released
}

void Frm_REPORT::Form_Load() {
    // Sets the final size first, since centring depends on it. The width of 12000 equals that of
    // the tool bar.
    Move(Left(), Top(), 12000, 9000);
    center_on_screen();
    CMD_SWITCH(0);
    prg_.fman.map_zoom = 8;
    Chk_FF.Value(ui::vbChecked);
}

void Frm_REPORT::Form_Activate() {
    // Done at each activation and not at loading, because the comparison list may be filled or
    // emptied while the window is hidden.
    Toolbar1.ButtonVisible(kKeyComp, Lst_RC.ListCount() > 0);
    Caption_Dispatch();
}

void Frm_REPORT::Form_KeyDown(int& key_code, int shift) {
    constexpr int kKeypadPlus = 107, kKeypadMinus = 109;
    // Only the keypad's keys have these codes; plus and minus on the main keyboard do not zoom.
    if (key_code == kKeypadPlus) Zoom(true, shift);
    if (key_code == kKeypadMinus) Zoom(false, shift);
}

// Positions are turned into keys first, so the actions do not depend on the order of the buttons.
// A separator has an empty key and matches nothing.
void Frm_REPORT::Toolbar1_ButtonClick(int position) {
    const std::string key = Toolbar1.Key(position);
    if (key == "FILE") File_Shown();
    if (key == "PRT" && links.Print) links.Print();
    // The five map layer keys share one action: the map is drawn again, whichever of them changed.
    if (key == "APT" || key == "VOR" || key == "NDB" || key == "WPT" || key == "GRID") Map_Draw();
    if (key == "MAP") CMD_SWITCH(-1);
    // A tool bar click reports no shift state, so a fixed 2 stands in for the one that the zoom
    // buttons pass on.
    if (key == "Z_UP") Zoom(true, 2);
    if (key == "Z_DOWN") Zoom(false, 2);
    if (key == "COMP") RC_DO();
    if (key == "SHORT") OS_DO();
    if (key == "FLP") FLP_DO();
    if (key == "EROPS") ETO_DO();
    if (key == "ATC") ATC_DO();
    if (key == "METAR") Weather();
    // Disabling Cmd_RLS blocks this key as well, so a release cannot be started from the tool bar
    // while the button is off.
    if (key == "RELEASE" && Cmd_RLS.Enabled()) Release();
    if (key == "MAIL") Mail();
    if (key == "DONE") Cmd_OK_Click();
}

void Frm_REPORT::Cmd_OK_Click() {
    // Called while the window is still shown, and only if it is set. Hiding keeps the window and
    // its lists for later use.
    if (on_output_ready) on_output_ready();
    Hide();
}

} // namespace planner
