// The handlers of the route builder window: its load, the section options, the airport
// buttons and the keys; the procedure picks, the add action and the route list's point
// selection (rout_points.cpp).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {
class ListBox;
class OptionButton;
} // namespace ui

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
    // Deleting the selected points through ADD, the keys of the section options and of the
    // procedure selectors (rout_points.cpp).
    void cmdDEL_Click();
    void Opt_MouseDown(ui::OptionButton& option);
    void Opt_SID_KeyDown(int& key_code);
    void cbo_DEF_KeyDown(int& key_code);
    // The airway selector and the direct-point search (rout_airways.cpp).
    void cboAWY_Click();
    void cboAWY_KeyDown(int& key_code);
    void cboTO_GotFocus();
    void cboTO_Click();
    void cboTO_KeyDown(int& key_code);
    void TxtNAV_KeyDown(int& key_code);
    void TxtNAV_KeyPress(int& key_ascii);
    void Lst_Nav_Click();
    void Cmd_DIR_Click();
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
    // The trunc selector (rout_trunc_selector.cpp). RTRload lists the trunc files whose names
    // begin with file_stem: the point click of the enroute section sets the stem to "??" and
    // the point's region and ident, ADD of enroute legs to the new point's region and ident.
    void RTRload();
    void Cbo_TRC_SEL_Click();
    void Cbo_TRC_TO_Click();
    void Cbo_TRC_SEL_KeyDown(int& key_code);
    void Cbo_TRC_TO_KeyDown(int& key_code);
    void Cmd_TRCGET_Click();
    void mnu_RTRSearch_Click();
    // TRUNC ROUTES > Delete Files: the file maintenance dialog on the trunc folder.
    void mnu_RTRDel_Click();
    void mnu_Rexit_Click();

    // The menus, the tool bar and the keys (rout_commands.cpp, rout_keys.cpp, rout_print.cpp).
    void Toolbar1_ButtonClick(int position);
    void mnu_ROTS_SEL_Click();
    void mnu_NAVIND_Click();
    void mnu_DCT_Create_Click();
    void mnu_QHELP_Click();
    void mnu_MTT_Click();
    // Button 24 and Cmd_MTT: the autorouter started, or stopped while it runs.
    void DO_MTT();
    void OVER();
    void M_PRINT();
    // Check_PFONT with the route builder's message: true when the printer has the font.
    bool Check_PFONT();
    // The title line of the map print-out: the airports and the active section.
    std::string Print_Title() const;

    // The autorouter's run (Proc_MTT); unset, a run ends at once.
    std::function<void()> proc_mtt;
    // The user navigation-data editor, shown modal; unset, nothing is shown.
    std::function<void()> show_rdct;

private:
    // The editing handlers wired to their controls (rout_airways.cpp).
    void wire_editing();
    // The run of the chosen airway from an airway index and its records into cboTO, LstNEW
    // and the stretch in Lst_DAT.
    void airway_run(std::string_view index, std::string_view records,
                    const std::string& descriptor);
    // The offer to complete the route along the stretch to the enroute end point.
    void complete_routing();
    // The pen at the centre of the map picture.
    void pen_at_centre();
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
    // The message of a trunc file that cannot be read or ends before its counts.
    void trunc_file_error();
    // The trunc selector's handlers wired to their controls.
    void wire_trunc_selector();

    // The handlers of the menus and of Cmd_MTT.
    void wire_commands();
    // Runs the autorouter with the running display; `from_menu` chooses the menu's captions.
    void run_mtt(bool from_menu);
    // The SID, STAR or ENROUTE option rebuilt even when it is the active one.
    void reselect(ui::OptionButton& option);
    bool mtt_running_ = false;
    bool mtt_from_menu_ = false;

    // The start-up after the splash is up; false when it ended the program.
    bool load_steps();
    // The splash closed and the normal pointer back.
    void end_splash();

    Program& p_;
    Frm_OTS& ots_;
};

} // namespace routebuilder
