// The loaders of the planning core: airports, airlines, aircraft, cruise modes, the schedule,
// routes, default alternates and cruising-level rules, and the selection handlers through which
// the main window's set-up chains run.
//
// The loaders need a few controls that the main window, the airport picker and the report
// window do not carry yet; `Loading` holds them. The main window's stand-ins are registered on
// frm_MANAGER under their own names, so they take part in its life cycle and the script driver
// finds them. The start-up makes one Loading per program context (install_loading_handlers)
// before the main window is loaded, and keeps it for the program's life.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "planner/data/loaders/rule_files.h"
#include "platform/ui/buttons.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"

namespace planner {

class Program;

// What the set-up does in windows that higher libraries own. The program that makes those
// windows sets these; an empty one does nothing.
struct LoadingLinks {
    // Unloads the schedule planner and loads it again, so that it takes up the new airline
    // and aircraft lists.
    std::function<void()> Reload_Schedule;
    // Empties the report window's two remark texts.
    std::function<void()> Clear_Report_Remarks;
    // True when one of the weather window's four preselected wind files reads "none*".
    std::function<bool()> Wind_File_Missing;
    // Empties the scenario editor's airport list.
    std::function<void()> Clear_Scenario_Airports;
};

class Loading {
public:
    explicit Loading(Program& program);
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    Program& prg;
    LoadingLinks links;

    // Main window: the aircraft of the fleet, the cruise modes and their remark, the expected
    // zero-fuel weight, and the buttons and menu item the set-up enables.
    ui::ComboBox cbo_FLEET, Cbo_CRUMod;
    ui::Label Lbl_CRUREM, Lbl_ZFWEXP;
    ui::CommandButton Cmd_EROPS, Cmd_Calc, Cmd_OUT, Cmd_PBR, Cmd_INFLT;
    ui::Menu mnu_GETSEG;

    // The airport picker's airport list (Frm_APT.cboAPT): the airport table of every window.
    ui::ComboBox cboAPT;
    // The route's points with a position (LstMAP), shown in the report window's button panel.
    ui::ListBox LstMAP;

    // The default alternates file whose unreadable slots were last reported, with its lines:
    // a flight set up again on the same file does not repeat the box. Empty: none reported.
    std::string alt_reported;
    // The aircraft file whose refusal was last told, with the reason: the same aircraft set up
    // again (a flight of it chosen after the lists were reset) does not repeat the box. Empty
    // once an aircraft file was read.
    std::string aircraft_reported;
    // The selected route the last route-list click could not load (its own box said why) when
    // no selected route loaded, so the set-up does not load it again and CALCULATION can say
    // why it does not calculate. Empty: a selected route loaded.
    std::string unread_route;
    // The performance file the last cruise-mode choice refused (its table and those read after
    // it stay empty); empty when that choice refused none.
    std::string refused_table;
    // The file of the chosen aircraft's set its choice refused (the aircraft file itself or a
    // cruise table whose header it could not read); empty when the aircraft read whole.
    std::string refused_aircraft;

    // The cruising-level rule files, read once per calculation while it holds them.
    Rule_Files crt_files;

    // The handlers of the main window's lists that the set-up chains run through.
    void Cbo_AIRLN_Click();
    void Cbo_ACFT_Click();
    void cbo_FLEET_Click();
    void Cbo_CRUMod_Click();
    void Chk_SelFL_Click();
    void Lst_Flight_Click();
    void Lst_COMP_Click();
};

// Makes the loaders' context and installs its handlers on the main window's controls. Call once
// per program context before the main window is loaded; keep the result as long as the program.
std::unique_ptr<Loading> install_loading_handlers(Program& program);

} // namespace planner
