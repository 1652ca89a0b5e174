// The route builder window as designed: panels, controls, menus and tool bar in the small
// layout (twips).
#include "routebuilder/core/frm_rout.h"

#include "platform/ui/label.h"
#include "platform/ui/placed_controls.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace routebuilder {
namespace {

// One menu entry as data: the member it sets up, the name it is added under and its caption. The
// caption "-" makes the entry a separator line.
struct Item {
    ui::Menu* menu;
    const char* name;
    const char* caption;
};

// One tool-bar button as data, in the order add_button takes its arguments. The image is a number
// into ImageList1; separators and the placeholder carry 0, and separators also have an empty key
// and tool tip.
struct Button {
    const char* key;
    const char* tooltip;
    int style;
    int image;
};

constexpr int kPush = ui::tbrDefault;
constexpr int kCheck = ui::tbrCheck;
constexpr int kGap = ui::tbrSeparator;

// The classic scheme's button face, the airport boxes' background.
constexpr ui::Color kButtonFace = ui::RGB(192, 192, 192);

// A row's place here is the button's position, counted from 1 with the separators included: M_GC
// is 14, DO_GC 23 and DO_MTT 24, as RoutToolbarButton has them. A row put in or taken out shifts
// the later ones, so that enum and the positions 13 to 15 set in design_menus must move with it.
// The array bound must follow too: with fewer rows than 35 the rest would be entries with null
// texts.
const Button kButtons[35] = {
    {"NEW_RTG", "New Route ..", kPush, 26},
    {"OPEN_RTG", "Open Route ..", kPush, 27},
    {"SAVE", "Save actual Route ..", kPush, 18},
    {"", "", kGap, 0},
    {"M_PRINT", "Print Map", kPush, 15},
    {"", "", kGap, 0},
    {"M_APT", "Map Airports", kCheck, 25},
    {"M_VOR", "Map VOR and ILS", kCheck, 2},
    {"M_NDB", "Map NDB", kCheck, 3},
    {"M_WPT", "Map Intersections", kCheck, 4},
    {"M_NATW", "MAP NAT-W", kCheck, 5},
    {"M_NATE", "MAP NAT-E", kCheck, 6},
    {"M_GRID", "Map Grid", kCheck, 7},
    {"M_GC", "Map Great Circle", kCheck, 24},
    {"FIR", "Clicking Waypoint-List will map FIR-Lines!", kCheck, 28},
    {"COUNTRY", "Map Cities / (Country-Lines)", kCheck, 29},
    {"", "", kGap, 0},
    {"OVER", "Overview", kPush, 13},
    {"", "", kGap, 0},
    {"Z_UP", "Zoom Up", kPush, 11},
    {"Z_DOWD", "Zoom Down", kPush, 12},
    {"", "", kGap, 0},
    {"DO_GC", "Search for GC-Track ..", ui::tbrPlaceholder, 0},
    {"DO_MTT", "Proceed Minimal Time Track", kPush, 9},
    {"", "", kGap, 0},
    {"CREATE_DCT", "Create Waypoints/Directs", kPush, 14},
    {"", "", kGap, 0},
    {"ADD", "Add Waypoint to List ..", kPush, 16},
    {"", "", kGap, 0},
    {"DEL", "Delete Waypoint from List ..", kPush, 17},
    {"", "", kGap, 0},
    {"GO_ORTELIA", "Go ORTELIA ..", kPush, 30},
    {"", "", kGap, 0},
    {"", "", kGap, 0},
    {"EXIT", "EXIT from XVK Router ..", kPush, 20},
};

} // namespace

// Sets up the form itself, then the menus with the tool bar, then the panels. This is design only:
// no handler is attached and no selector receives entries.
Frm_ROUT::Frm_ROUT(ui::Host& host) : ui::Form(host, "Frm_ROUT") {
    Caption("EDIT ROUTE");
    MaxButton(false);
    // The form sees keys before the focused control does, which the function keys named in the
    // tool tips (F1 to F5, F9, F10) need to work wherever the focus is.
    KeyPreview(true);
    Move(0, 0, 12000, 9000);
    design_menus();
    design_panels();
}

// Creates the menu bar from a table of titles with their items, then sets the shortcuts, hides
// some entries and fills the tool bar. The table points at members of this form, so a new menu
// member needs a row here to be added and captioned.
void Frm_ROUT::design_menus() {
    // Vectors, not nested initializer lists: an inner list's array would not outlive this line.
    const std::vector<std::pair<Item, std::vector<Item>>> bar = {
        {{&mnu_ROUTE, "mnu_ROUTE", "ROUTE        "},
         {{&mnu_Rnew, "mnu_Rnew", "New Route"},
          {&mnu_Rload, "mnu_Rload", "Open Route"},
          {&mnu_Rsave, "mnu_Rsave", "Save Route"},
          {&mnu_R1, "mnu_R1", "-"},
          {&mnu_RDel, "mnu_RDel", "Delete Files"},
          {&mnu_R2, "mnu_R2", "-"},
          {&mnu_Rexit, "mnu_Rexit", "Exit"}}},
        {{&mnu_RALT, "mnu_RALT", "ALTERNATE ROUTES        "},
         {{&mnu_RALTNew, "mnu_RALTNew", "New Altenate Route"},
          {&mnu_RALTLoad, "mnu_RALTLoad", "Open Altenate Route"},
          {&mnu_RALTSave, "mnu_RALTSave", "Save Altenate Route"},
          {&mnu_RALT1, "mnu_RALT1", "-"},
          {&mnu_RALTDel, "mnu_RALTDel", "Delete Files"}}},
        {{&mnu_RTR, "mnu_RTR", "TRUNC ROUTES        "},
         {{&mnu_RTRNew, "mnu_RTRNew", "New Trunc Route"},
          {&mnu_RTROut, "mnu_RTROut", "New Outbound  Route"},
          {&mnu_RTRIn, "mnu_RTRIn", "New Inbound  Route"},
          {&mnu_RTR1, "mnu_RTR1", "-"},
          {&mnu_RTROpen, "mnu_RTROpen", "Open and Edit Trunc Route"},
          {&mnu_RTRSave, "mnu_RTRSave", "Save Trunc Route"},
          {&mnu_RTR2, "mnu_RTR2", "-"},
          {&mnu_RTRDel, "mnu_RTRDel", "Delete Files"},
          {&mnu_RTR3, "mnu_RTR3", "-"},
          {&mnu_RTRSearch, "mnu_RTRSearch", "Search Trunc Files"}}},
        {{&mnu_ROTS, "mnu_ROTS", "OTS ROUTES        "},
         {{&mnu_ROTS_SEL, "mnu_ROTS_SEL", "Select/Edit OTS Files"},
          {&mnu_ROTS1, "mnu_ROTS1", "-"},
          {&mnu_ROTS_Gen, "mnu_ROTS_Gen", "GENERATE ROUTE-SET"},
          {&mnu_ROTS2, "mnu_ROTS2", "-"},
          {&mnu_ROTS_Del, "mnu_ROTS_Del", "Delete OTS Files"},
          {&mnu_ROTS_DelIMP, "mnu_ROTS_DelIMP", "Delete Import Files"}}},
        {{&mnu_TRACK, "mnu_TRACK", "TRACK           "},
         {{&mnu_GCWPT, "mnu_GCWPT", "GC-Waypoints"}, {&mnu_MTT, "mnu_MTT", "Do MTT"}}},
        {{&mnu_WX, "mnu_WX", "WEATHER          "},
         {{&mnu_WREQ, "mnu_WREQ", "REQUEST Weather Data .. "},
          {&mnu_WX1, "mnu_WX1", "-"},
          {&mnu_WDEL, "mnu_WDEL", "Delete UWX Data Files"},
          {&mnu_DELMetar, "mnu_DELMetar", "Delete METAR Data Files"}}},
        {{&mnu_TOOLS, "mnu_TOOLS", "TOOLS       "},
         {{&mnu_NAVIND, "mnu_NAVIND", "Proceed NAV Indices .."},
          {&mnu_TOOLS1, "mnu_TOOLS1", "-"},
          {&mnu_DCT_Create, "mnu_DCT_Create", "Create NAVDATA"},
          {&mnu_TOOLS2, "mnu_TOOLS2", "-"},
          {&mnu_GoOrtelia, "mnu_GoOrtelia", "GO ORTELIA"}}},
        {{&mnu_RHELP, "mnu_RHELP", "?    "},
         {{&mnu_R_about, "mnu_R_about", "About.."}, {&mnu_QHELP, "mnu_QHELP", "QUICK - HELP"}}},
    };
    // A title is added before its items, so it already belongs to the form when they take it as
    // their parent.
    for (const auto& [title, items] : bar) {
        add(*title.menu, title.name);
        title.menu->Caption(title.caption);
        for (const Item& it : items) {
            add(*it.menu, it.name);
            it.menu->Caption(it.caption);
            it.menu->Parent(title.menu);
        }
    }
    // Eight shortcuts on eight different letters: N, O, S, A, L, G, E and F. A further one needs a
    // letter not yet taken. The tool tip of Cmd_RSave quotes CTRL+S and must change with it.
    mnu_Rnew.Shortcut(ui::Shortcut::ctrl('N'));
    mnu_Rload.Shortcut(ui::Shortcut::ctrl('O'));
    mnu_Rsave.Shortcut(ui::Shortcut::ctrl('S'));
    mnu_RALTNew.Shortcut(ui::Shortcut::ctrl('A'));
    mnu_RALTLoad.Shortcut(ui::Shortcut::ctrl('L'));
    mnu_RTRNew.Shortcut(ui::Shortcut::ctrl('G'));
    mnu_RTRSearch.Shortcut(ui::Shortcut::ctrl('F'));
    mnu_ROTS_SEL.Shortcut(ui::Shortcut::ctrl('E'));
    // Hidden entries are still part of the form, so code may address them. With mnu_GCWPT hidden,
    // TRACK shows just "Do MTT"; the separator mnu_TOOLS2 is hidden together with mnu_GoOrtelia,
    // as it would otherwise end the TOOLS menu with a bare line.
    mnu_GCWPT.Visible(false);
    mnu_TOOLS2.Visible(false);
    mnu_GoOrtelia.Visible(false);

    add(Toolbar1, "Toolbar1");
    Toolbar1.ImageList("ImageList1");
    Toolbar1.Move(0, 0, 12000, 480);
    for (const Button& b : kButtons) Toolbar1.add_button(b.key, b.tooltip, b.style, b.image);
    // Positions 13, 14 and 15 are M_GRID, M_GC and FIR, all of check style: these three start
    // pressed.
    for (int pos : {13, 14, 15}) Toolbar1.ButtonValue(pos, true);
}

// Places the map and the panels, then gives the controls their captions, styles and starting
// states. Pic_RTG and Pic_DEF share one rectangle, as do Pic_DIR and Pic_TRUNK, and none of the
// four is hidden here, so showing one of a pair means dealing with the other as well.
void Frm_ROUT::design_panels() {
    add(picMAP, "picMAP");
    picMAP.Move(120, 600, 7200, 7095);
    // Keeps what is drawn as a stored picture, so the map survives being covered and uncovered
    // without drawing it again.
    picMAP.AutoRedraw(true);
    picMAP.FontName("Small Fonts");
    picMAP.FontSize(6);
    // Drawing on the map counts in pixels, while Move takes twips; the two must not be mixed.
    picMAP.canvas().ScaleMode(ui::vbPixels);
    add(Pic_PRT, "Pic_PRT");
    // Shares the map's left edge, top and height but is only 855 wide; it starts hidden, as it
    // would cover a strip of the map.
    Pic_PRT.Move(120, 600, 855, 7095);
    Pic_PRT.Visible(false);

    // Fixed pitch for texts whose columns must line up: the two airport boxes and Lst_Nav.
    const ui::Font courier9{"Courier New", 9};
    // Airports and sections.
    add(Pic_SEL, "Pic_SEL");
    // Added and placed by itself rather than through the table below, whose first rows already
    // name it as their parent. Its top, 480, is the lower edge of the tool bar.
    Pic_SEL.Move(7440, 480, 4335, 975);
    // A row gives the control, its name, its parent (nullptr for the window itself), then left,
    // top, width and height. Places count from the parent: Txt_APT1 at 1380, 0 in Pic_SEL at 7440,
    // 480 stands at 8820, 480 in the window. A panel's row comes before the rows that name it as
    // parent.
    const std::vector<ui::Placed> controls = {
        {&CmdSID, "CmdSID", &Pic_SEL, 0, 0, 1335, 315},
        {&CmdARD, "CmdARD", &Pic_SEL, 0, 330, 1335, 315},
        {&Txt_APT1, "Txt_APT1", &Pic_SEL, 1380, 0, 2955, 315},
        {&Txt_APT2, "Txt_APT2", &Pic_SEL, 1380, 330, 2955, 315},
        {&Opt_SID, "Opt_SID", &Pic_SEL, 0, 690, 855, 255},
        {&Opt_ARD, "Opt_ARD", &Pic_SEL, 900, 690, 855, 255},
        {&Opt_RTD, "Opt_RTD", &Pic_SEL, 1800, 690, 1200, 255},
        {&Chk_DCT, "Chk_DCT", &Pic_SEL, 3000, 690, 1335, 255},
        // Airway selector.
        {&Pic_RTG, "Pic_RTG", nullptr, 7440, 1440, 4335, 1695},
        {&Lbl_AWY, "Lbl_AWY", &Pic_RTG, 60, 60, 600, 255},
        {&cboAWY, "cboAWY", &Pic_RTG, 675, 0, 3600, 315},
        {&Lbl_TO, "Lbl_TO", &Pic_RTG, 60, 420, 600, 255},
        {&cboTO, "cboTO", &Pic_RTG, 675, 360, 3600, 315},
        {&Lbl_EndAt, "Lbl_EndAt", &Pic_RTG, 60, 780, 600, 255},
        {&Txt_EndAt, "Txt_EndAt", &Pic_RTG, 675, 720, 3600, 315},
        {&Chk_HIGH, "Chk_HIGH", &Pic_RTG, 0, 1140, 855, 255},
        {&Chk_LOW, "Chk_LOW", &Pic_RTG, 900, 1140, 855, 255},
        {&Cmd_TRCGET, "Cmd_TRCGET", &Pic_RTG, 2400, 1140, 915, 435},
        {&Cmd_DIR, "Cmd_DIR", &Pic_RTG, 3420, 1140, 915, 435},
        // Procedure selector: laid over the airway selector by the layout.
        {&Pic_DEF, "Pic_DEF", nullptr, 7440, 1440, 4335, 1695},
        {&Lbl_DEF1, "Lbl_DEF1", &Pic_DEF, 60, 60, 600, 255},
        {&cbo_DEF1, "cbo_DEF1", &Pic_DEF, 675, 0, 3600, 315},
        {&Lbl_DEF2, "Lbl_DEF2", &Pic_DEF, 60, 420, 600, 255},
        {&cbo_DEF2, "cbo_DEF2", &Pic_DEF, 675, 360, 3600, 315},
        {&Lbl_DefEnd, "Lbl_DefEnd", &Pic_DEF, 60, 780, 600, 255},
        {&Txt_DefEnd, "Txt_DefEnd", &Pic_DEF, 675, 720, 3600, 315},
        {&Cmd_TRC_IOGET, "Cmd_TRC_IOGET", &Pic_DEF, 2400, 1140, 915, 435},
        {&Cmd_DEF_All, "Cmd_DEF_All", &Pic_DEF, 3420, 1140, 915, 435},
        // Direct-to selector.
        {&Pic_DIR, "Pic_DIR", nullptr, 7440, 3120, 4335, 1935},
        {&Lbl_Found, "Lbl_Found", &Pic_DIR, 60, 15, 2340, 195},
        {&Lst_Nav, "Lst_Nav", &Pic_DIR, 0, 210, 4335, 885},
        {&Lbl_Search, "Lbl_Search", &Pic_DIR, 60, 1140, 2340, 195},
        {&TxtNAV, "TxtNAV", &Pic_DIR, 0, 1335, 900, 315},
        {&Cbo_AREA, "Cbo_AREA", &Pic_DIR, 960, 1335, 1440, 315},
        {&Lbl_CRT, "Lbl_CRT", &Pic_DIR, 2460, 1140, 600, 195},
        {&Cbo_CRSMode, "Cbo_CRSMode", &Pic_DIR, 2460, 1335, 900, 315},
        {&CmdSelapt, "CmdSelapt", &Pic_DIR, 3420, 1140, 915, 495},
        // Trunc selector: laid over the direct-to selector by the layout.
        {&Pic_TRUNK, "Pic_TRUNK", nullptr, 7440, 3120, 4335, 1935},
        {&Lbl_Truncs, "Lbl_Truncs", &Pic_TRUNK, 60, 15, 2340, 195},
        {&Lbl_Files, "Lbl_Files", &Pic_TRUNK, 60, 300, 600, 195},
        {&Cbo_TRC_SEL, "Cbo_TRC_SEL", &Pic_TRUNK, 675, 240, 3600, 315},
        {&Lbl_TrcTo, "Lbl_TrcTo", &Pic_TRUNK, 60, 660, 600, 195},
        {&Cbo_TRC_TO, "Cbo_TRC_TO", &Pic_TRUNK, 675, 600, 3600, 315},
        // Route list and its command column.
        {&Pic_Buttons, "Pic_Buttons", nullptr, 7440, 5160, 4335, 5175},
        {&LstMAP, "LstMAP", &Pic_Buttons, 0, 0, 3495, 2790},
        {&cmdADD, "cmdADD", &Pic_Buttons, 3600, 0, 615, 855},
        {&cmdDEL, "cmdDEL", &Pic_Buttons, 3600, 960, 615, 855},
        {&Cmd_MTT, "Cmd_MTT", &Pic_Buttons, 3600, 1920, 615, 855},
        {&Cmd_RSave, "Cmd_RSave", &Pic_Buttons, 3600, 2880, 615, 855},
        {&Cmd_END, "Cmd_END", &Pic_Buttons, 3600, 4080, 615, 855},
        // Status line.
        {&Pic_Status, "Pic_Status", nullptr, 120, 7800, 7215, 495},
        {&ProgBar, "ProgBar", &Pic_Status, 120, 0, 6975, 210},
        {&Txt_Stat, "Txt_Stat", &Pic_Status, 0, 240, 7215, 255},
    };
    ui::Place_All(*this, controls);
    // The file dialog has no place in the window, so it is added outside the table.
    add(CMDialog1, "CMDialog1");
    // The panels in the button face, as the window's own background; the map stays white.
    for (ui::PictureBox* panel :
         {&Pic_SEL, &Pic_RTG, &Pic_DEF, &Pic_DIR, &Pic_TRUNK, &Pic_Buttons, &Pic_Status})
        panel->canvas().BackColor(kButtonFace);
    // The route list and the status line stand without a frame; the other five panels keep the
    // border they have by default.
    Pic_Buttons.BorderStyle(0);
    Pic_Status.BorderStyle(0);

    // The letter after "&" is the button's access key. D, E, R, I, C, L, P, A, T and S are used
    // once each in this window, even by buttons on panels that cover each other: Cmd_TRCGET has R
    // and Cmd_TRC_IOGET has C. Check a new caption against them.
    CmdSID.Caption("&DEPARTURE");
    CmdSID.ToolTipText("Select Departure Airport..");
    CmdARD.Caption("D&ESTINATION");
    CmdARD.ToolTipText("Select Destination/Alternate Airport");
    // Both airport buttons start disabled, so nothing can be picked until their Enabled is set.
    CmdSID.Enabled(false);
    CmdARD.Enabled(false);
    // The airport boxes show and are not typed into. FPL_HDG takes the text of Txt_APT1 as a whole
    // airport record and reads its position from fixed columns, so one character put in or removed
    // would shift the start of the first leg.
    for (ui::TextBox* t : {&Txt_APT1, &Txt_APT2}) {
        t->Enabled(false);
        t->Font(courier9);
        t->BackColor(kButtonFace);
    }
    Opt_SID.Caption("SID");
    Opt_SID.ToolTipText("Select SID/Transition [F1]");
    Opt_ARD.Caption("STAR");
    Opt_ARD.ToolTipText("Select Destination/Alternate STAR/ARR/GA [F2]");
    Opt_RTD.Caption("ENROUTE");
    Opt_RTD.ToolTipText("Select Enroute Waypoints [F3]");
    Chk_DCT.Caption("Allow Directs");
    // Directs are allowed from the start, so Get_AWY lists them after the airways until the box is
    // cleared.
    Chk_DCT.Value(ui::vbChecked);
    Chk_DCT.ToolTipText("Enabe/Disable including additional Directs in Route.. [F4]");

    Lbl_AWY.Caption("AWY:");
    // A drop-down list lets the user pick but not type, so the text shown is one of the entries.
    // An entry may still be the placeholder kNoneAvailable, which code reading the selection has
    // to expect.
    cboAWY.Style(ui::vbComboDropdownList);
    cboAWY.ToolTipText("Select Airway from actual Waypoint");
    Lbl_TO.Caption("> TO:");
    cboTO.Style(ui::vbComboDropdownList);
    cboTO.ToolTipText("Select Waypoint to leave actual Airway");
    Lbl_EndAt.Caption("End at :");
    // Shows the end point only; being disabled, it takes no typing.
    Txt_EndAt.Enabled(false);
    Txt_EndAt.ToolTipText("End at Waypoint ...");
    // High and Low filter what Get_AWY lists. Unlike Chk_DCT, neither is given a value in the
    // design.
    Chk_HIGH.Caption("High");
    Chk_HIGH.ToolTipText("Select High Enroute Airways [F9]");
    Chk_LOW.Caption("Low");
    Chk_LOW.ToolTipText("Select Low Enroute Airways [F10]");
    Cmd_TRCGET.Caption("T&RC");
    Cmd_TRCGET.ToolTipText("Switch to Trunc-Routes Selector");
    Cmd_DIR.Caption("D&IR");
    Cmd_DIR.ToolTipText("Switch to Direct-To Selector");

    Lbl_DEF1.Caption("STAR:");
    cbo_DEF1.Style(ui::vbComboDropdownList);
    cbo_DEF1.ToolTipText("Select SID/Transition");
    Lbl_DEF2.Caption("ARR:");
    cbo_DEF2.Style(ui::vbComboDropdownList);
    cbo_DEF2.ToolTipText("Select STAR/Arrival and GA for Destination");
    Cmd_TRC_IOGET.Caption("TR&C");
    Cmd_TRC_IOGET.ToolTipText("Get Outbound/Inbound Trunkroutes to add..");
    Cmd_DEF_All.Caption("A&LL");
    Cmd_DEF_All.ToolTipText("Show all available Procedures..");

    Lbl_Found.Caption("DIRECT: Waypoints found");
    Lst_Nav.Font(courier9);
    Lst_Nav.ToolTipText("Result of search ..");
    // One label heads two controls; the run of blanks brings "AREA" over Cbo_AREA, which starts at
    // 960, beside TxtNAV.
    Lbl_Search.Caption("ICAO :         AREA : ");
    TxtNAV.ToolTipText("Insert ID of Waypoint [F5]");
    Cbo_AREA.Style(ui::vbComboDropdownList);
    Lbl_CRT.Caption("CRT:");
    Cbo_CRSMode.Style(ui::vbComboDropdownList);
    // Entries stand in text order, so an index found before an entry is added may point to another
    // one afterwards.
    Cbo_CRSMode.Sorted(true);
    Cbo_CRSMode.ToolTipText("Select Cruise-Table ..");
    CmdSelapt.Caption("A&PT");
    CmdSelapt.ToolTipText("Select Airport  as Waypoint in Direct..");

    Lbl_Truncs.Caption("TRUNCS ROUTES :");
    Lbl_Files.Caption("FILES:");
    Lbl_TrcTo.Caption("> TO:");
    Cbo_TRC_SEL.Style(ui::vbComboDropdownList);
    Cbo_TRC_SEL.ToolTipText("Select from available Trunc Routes from actual Waypoint");
    Cbo_TRC_TO.Style(ui::vbComboDropdownList);
    Cbo_TRC_TO.ToolTipText("Select Waypoint to leave actual Trunc Route");

    // Several lines can be selected at once, with Shift for a range and Ctrl for single lines.
    // Code working on the selection must look at every row, and when deleting go from the last row
    // up, as the rows below a removed one move.
    LstMAP.MultiSelect(ui::vbMultiSelectExtended);
    LstMAP.Font(ui::Font{"Courier New", 8.25});
    LstMAP.ToolTipText("This is your actual SID/STAR/ENROUTE Waypoint-List");
    cmdADD.Caption("&ADD");
    cmdADD.ToolTipText("Add to Fligtplan..");
    cmdDEL.Caption("DEL");
    cmdDEL.ToolTipText("Delete from Flightplan [DELETE]");
    Cmd_MTT.Caption("M&TT");
    Cmd_MTT.ToolTipText("Proceed Minimal Time Track ..");
    // Starts hidden, but its slot in the command column, from 1920 to 2775, stays free between DEL
    // and SAVE. The tool-bar button DO_MTT and the menu entry mnu_MTT are not hidden with it.
    Cmd_MTT.Visible(false);
    Cmd_RSave.Caption("&SAVE");
    Cmd_RSave.ToolTipText("Save actual Route [CTRL+S]");
    // Hidden at the start as well; the entry mnu_Rsave and the tool-bar button SAVE stay in view.
    Cmd_RSave.Visible(false);
    Cmd_END.Caption("DONE");

    // The status text ends in a line break, which a single-line box would not show as one.
    Txt_Stat.MultiLine(true);
    Txt_Stat.BackColor(kButtonFace);
    Txt_Stat.Alignment(ui::vbCenter);
    Txt_Stat.Font(ui::Font{"MS Sans Serif", 8.25, true});
    Txt_Stat.Text("Welcome in XVK Router\r\n");
    Txt_Stat.ToolTipText("Actual Process..");
}

} // namespace routebuilder
