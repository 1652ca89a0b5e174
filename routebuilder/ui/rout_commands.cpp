// The route builder window's menus and tool bar: the dispatch of the tool-bar keys, the map
// layer switches and the overview, the autorouter's start and stop display, the file-delete
// dialogs, the weather and tool commands, the organised-track window, help and about.
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/windows/del_file_call.h"
#include "shared/windows/frm_about.h"
#include "shared/windows/suite_programs.h"
#include "shared/windows/weather_commands.h"

#include <initializer_list>
#include <string_view>

namespace routebuilder {
namespace {

// Pictures of button 24: idle, and while the autorouter runs.
constexpr int kPictureMttIdle = 9;
constexpr int kPictureMttRunning = 10;
constexpr const char* kMttIdle = "M&TT";
constexpr const char* kMttRunning = "S&TOP";
constexpr const char* kMenuMttIdle = "Do MTT";
constexpr const char* kMenuMttRunning = "Exit MTT Do";
// The tool bar's zoom buttons step by the fine step, as a modifier key does.
constexpr int kFineStep = ui::vbShiftMask;

bool Is_Layer(std::string_view key) {
    for (const char* layer :
         {"M_APT", "M_VOR", "M_NDB", "M_WPT", "FIR", "M_GRID", "M_GC", "COUNTRY"})
        if (key == layer) return true;
    return false;
}

} // namespace

void Rout_Handlers::wire_commands() {
    Frm_ROUT& w = p_.frm_rout();
    const platform::fs::Installation& inst = p_.installation();
    // Makes one click handler per preset. The preset is copied, as the parameter is gone by the
    // time of the click; `inst` refers to the program's own installation object, which must
    // outlive the menus' use of it.
    auto del = [this, &inst](shared::DelFilePreset preset) {
        return [this, &inst, preset] { shared::Show_Del_File(p_.del_file(), inst, preset); };
    };
    w.mnu_RDel.on_click = del(shared::DelFilePreset::RouteFiles);
    w.mnu_RALTDel.on_click = del(shared::DelFilePreset::AlternateRoutes);
    w.mnu_ROTS_Del.on_click = del(shared::DelFilePreset::OtsFiles);
    w.mnu_ROTS_DelIMP.on_click = del(shared::DelFilePreset::OtsImport);
    w.mnu_WREQ.on_click = [this, &inst] { shared::mnu_Request(p_.host(), inst); };
    w.mnu_WDEL.on_click = [this, &inst] { shared::mnu_UDEL(p_.del_file(), inst); };
    w.mnu_DELMetar.on_click = [this, &inst] { shared::mnu_MDEL(p_.del_file(), inst); };
    w.mnu_GoOrtelia.on_click = [this, &inst] { shared::mnu_NPLOT(p_.host(), inst); };
    w.mnu_ROTS_SEL.on_click = [this] { mnu_ROTS_SEL_Click(); };
    w.mnu_MTT.on_click = [this] { mnu_MTT_Click(); };
    w.Cmd_MTT.on_click = [this] { DO_MTT(); };
    w.mnu_NAVIND.on_click = [this] { mnu_NAVIND_Click(); };
    w.mnu_DCT_Create.on_click = [this] { mnu_DCT_Create_Click(); };
    w.mnu_R_about.on_click = [this] { p_.about().ShowModal(); };
    w.mnu_QHELP.on_click = [this] { mnu_QHELP_Click(); };
}

// Dispatches on the button's key, not its position, so moving a button does not affect this chain;
// an unknown key does nothing.
void Rout_Handlers::Toolbar1_ButtonClick(int position) {
    Frm_ROUT& w = p_.frm_rout();
    ui::ToolBar& bar = w.Toolbar1;
    const std::string key = bar.Key(position);
    if (key == "NEW_RTG") {
        mnu_Rnew_Click();
    } else if (key == "OPEN_RTG") {
        mnu_Rload_Click();
    } else if (key == "SAVE") {
        Cmd_RSave_Click();
    } else if (key == "M_PRINT") {
        M_PRINT();
    } else if (Is_Layer(key)) {
        w.picMAP.canvas().Cls();
        p_.Map_Redraw();
    } else if (key == "M_NATW" || key == "M_NATE") {
        // At most one direction of the organised tracks is shown.
        const bool west = key == "M_NATW";
        const int other = bar.position_of(west ? "M_NATE" : "M_NATW");
        // Pressing M_NATW while M_NATE is down releases M_NATE; releasing a button leaves the
        // other as it is.
        if (bar.ButtonValue(position) && bar.ButtonValue(other)) bar.ButtonValue(other, false);
        w.picMAP.canvas().Cls();
        p_.Map_NAT(west ? 'W' : 'E');
        p_.Map_Redraw();
    } else if (key == "OVER") {
        OVER();
    } else if (key == "Z_UP") {
        p_.Map_ZoomIn(kFineStep);
    } else if (key == "Z_DOWD") {
        p_.Map_ZoomOut(kFineStep);
    } else if (key == "DO_MTT") {
        DO_MTT();
    } else if (key == "CREATE_DCT") {
        mnu_DCT_Create_Click();
    } else if (key == "ADD") {
        // The tool bar follows the window's buttons: a disabled cmdADD or cmdDEL blocks its key
        // here too. DEL goes through the callback set in wire_editing and is skipped while none is
        // set.
        if (w.cmdADD.Enabled()) cmdADD_Click();
    } else if (key == "DEL") {
        if (w.cmdDEL.Enabled() && w.cmdDEL.on_click) w.cmdDEL.on_click();
    } else if (key == "GO_ORTELIA") {
        shared::mnu_NPLOT(p_.host(), p_.installation());
    } else if (key == "EXIT") {
        mnu_Rexit_Click();
    }
}

// The track menu and the autorouter's controls are switched off before the overview is drawn; this
// method does not turn them on again.
void Rout_Handlers::OVER() {
    Frm_ROUT& w = p_.frm_rout();
    p_.rout.overview_mode = 1;
    w.mnu_TRACK.Enabled(false);
    w.Toolbar1.ButtonVisible(kButtonDoGc, false);
    w.Toolbar1.ButtonVisible(kButtonDoMtt, false);
    w.Cmd_MTT.Enabled(false);
    p_.Map_Over();
}

// Returns when proc_mtt does. The stop flags are cleared first, or a stop from the last run would
// still stand; they keep their value afterwards for DO_MTT to read. Meanwhile mtt_running_ turns a
// further start command into a stop.
void Rout_Handlers::run_mtt(bool from_menu) {
    MDL_ROUT& s = p_.rout;
    s.mtt_stop = 0;
    s.mtt_abort = 0;
    mtt_running_ = true;
    mtt_from_menu_ = from_menu;
    if (proc_mtt) proc_mtt();
    mtt_running_ = false;
}

// Starts the autorouter or, called again while it runs, asks it to stop. That second call comes
// inside the first: it sets the flags, shows the idle state and returns, and the first goes on
// when proc_mtt ends and shows the idle state once more.
void Rout_Handlers::DO_MTT() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    if (mtt_running_) {
        // A start command during a run stops it.
        s.mtt_stop = -1;
        s.mtt_abort = -1;
    } else {
        w.Cmd_MTT.Caption(kMttRunning);
        w.Toolbar1.ButtonImage(kButtonDoMtt, kPictureMttRunning);
        w.Toolbar1.Refresh();
        run_mtt(false);
        // run_mtt began with mtt_stop at 0, so -1 here was set during the run.
        if (s.mtt_stop == -1) w.Opt_RTD.Value(true);
    }
    w.Toolbar1.ButtonImage(kButtonDoMtt, kPictureMttIdle);
    w.Cmd_MTT.Caption(kMttIdle);
}

// Shares mtt_running_ with DO_MTT, so either command stops a run the other began. The menu caption
// changes instead of the button's, and a stopped run does not select Opt_RTD here.
void Rout_Handlers::mnu_MTT_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    if (mtt_running_) {
        s.mtt_stop = -1;
        s.mtt_abort = -1;
    } else {
        w.mnu_MTT.Caption(kMenuMttRunning);
        w.Toolbar1.ButtonImage(kButtonDoMtt, kPictureMttRunning);
        w.Toolbar1.Refresh();
        run_mtt(true);
    }
    w.mnu_MTT.Caption(kMenuMttIdle);
    w.Toolbar1.ButtonImage(kButtonDoMtt, kPictureMttIdle);
}

void Rout_Handlers::mnu_ROTS_SEL_Click() {
    // Done first because ShowModal returns only when the window is closed.
    ots_.Frame_GEN.ZOrder(0);
    ots_.ShowModal();
}

void Rout_Handlers::mnu_NAVIND_Click() {
    shared::Start_Suite(p_.host(), p_.installation(), "XVK_NAVIND.exe");
}

void Rout_Handlers::mnu_DCT_Create_Click() {
    // The hook may be unset; the command then does nothing.
    if (show_rdct) show_rdct();
}

void Rout_Handlers::mnu_QHELP_Click() {
    // Help takes the path of the F1 key with no modifier, so the menu and the key give the same
    // result.
    p_.frm_rout().user_key_down(ui::vbKeyF1, 0);
}

} // namespace routebuilder
