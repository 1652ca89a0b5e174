// The handlers of the route builder window: its load, the section options, the airport
// buttons and the keys; the procedure picks, the add action and the route list's point
// selection (rout_points.cpp).
#pragma once

#include <string>

namespace ui {
class ListBox;
}

namespace routebuilder {

class Program;
class Frm_OTS;

class Rout_Handlers {
public:
    // Wires the handlers to the window's controls.
    Rout_Handlers(Program& program, Frm_OTS& ots);

    // The start-up (rout_startup.cpp): the installation's checks, the layout for the screen,
    // the settings files and the editor's first state; and the shut-down.
    void Form_Load();
    void Form_Unload();
    // The window in the layout for the screen's width, centred on the screen.
    void Layout_ROUT();
    void Form_KeyDown(int& key_code, int shift);
    void Opt_SID_Click();
    void Opt_ARD_Click();
    void Opt_RTD_Click();
    void Chk_HIGH_Click();
    void Chk_LOW_Click();
    void CmdSID_Click();
    void CmdARD_Click();
    void cbo_DEF1_Click();
    void cbo_DEF2_Click();
    void Cmd_DEF_All_Click();
    void cmdADD_Click();
    // A&PT (rout_airport_point.cpp).
    void CmdSelapt_Click();
    void LstMAP_Click();

    // The file commands (rout_files.cpp): save, open, new and exit.
    void Cmd_RSave_Click();
    void mnu_Rsave_Click();
    void mnu_RALTSave_Click();
    void mnu_RTRSave_Click();
    void mnu_Rload_Click();
    void mnu_RALTLoad_Click();
    void mnu_RTROpen_Click();
    void mnu_Rnew_Click();
    void mnu_RALTNew_Click();
    void mnu_RTRNew_Click();
    void mnu_RTROut_Click();
    void mnu_RTRIn_Click();
    void New_Trunc(int kind);
    // TR&C: an outbound or inbound trunc route into the route (rout_trunc_import.cpp).
    void Cmd_TRC_IOGET_Click();
    void mnu_Rexit_Click();
    void Toolbar1_ButtonClick(int position);

private:
    // What the departure and arrival options do after the section is rebuilt.
    void after_terminal_section();
    // The airport picker shown for a target with its caption, then the options set off.
    void pick_airport(int target, const char* caption);
    // The candidates of a procedure entry from the records behind the selectors.
    void procedure_candidates(const std::string& entry);
    // The route list written back into the section table after an addition.
    void store_terminal_section(ui::ListBox& section);
    // The new point of an addition selected, which makes it the current point.
    void select_point(int index);
    // The main or alternate route saved: the flight plan assembled, the route file written and,
    // only when it was, the simulator plans.
    void save_route();
    // The section lists, the route list and the map emptied, the routing panel in front.
    void clear_editor();
    // Both airport buttons enabled with their captions and both airports emptied.
    void reset_airports(const char* first, const char* second);
    // The trunc menus' common start: no route set, no NAT trunc file attached.
    void trunc_menu();

    // The start-up after the splash is up; false when it ended the program.
    bool load_steps();
    // The splash closed and the normal pointer back.
    void end_splash();

    Program& p_;
    Frm_OTS& ots_;
};

} // namespace routebuilder
