// The main program XVK2003 (and its 800x600 build XVK2003_L) as a whole: the planning core's
// context with its windows, the start-up of the main window, the clock, the debug-window key,
// the commands of the menus, the tool bar and the entry panels, and the shut-down.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "planner/data/program.h"

namespace shared {
class Frm_XvkHello;
class frmAbout;
} // namespace shared

namespace planner {

class Loading;
class Frm_APT;
class frm_Wind;
class Frm_METAR;
class Frm_SCHEDULE;
class Frm_MAILER;
class Frm_PREF;
struct Calc_Parts;

// The developer key's setting in XVK.INI and its default.
inline constexpr const char* kDevKeySetting = "DEVKEY";
inline constexpr const char* kDevKeyDefault = "QUBAL";

// The work of windows and procedures that other libraries own. Each is called by the commands
// of the main window; an empty one means the window or procedure is not part of this build,
// and its command does nothing.
struct MainLinks {
    std::function<void()> CALC_Start;                 // the calculation command
    std::function<void()> show_report;                // report window, without waiting
    std::function<void()> show_stops;                 // stops window, modal
    std::function<void()> show_printer_prefs;         // printer preferences, modal
    std::function<void(const std::string&)> Seg_Load; // "SEQ" or "RLS"
    std::function<void()> PBR_Setup, INFLT_Setup;
    std::function<void()> map_text_view; // report window's text view and "MAP" switch
};

class MainProgram : public Program {
public:
    explicit MainProgram(const ui::ProgramOptions& options);
    ~MainProgram() override;

    // The start-up of the main window's load handler, then the window is shown.
    void start() override;

    MainLinks links;
    // How long the start-up waits at most for the set-up tool to finish its set-up.
    std::chrono::milliseconds setup_wait_limit{std::chrono::minutes(30)};
    // Whether the set-up tool that the start-up started still runs; the start-up waits for it
    // while XVK.CFG lies in the installation folder.
    std::function<bool()> setup_running;

    Loading& loading() const { return *ld_; }
    Frm_APT& frm_apt() const { return *apt_; }
    shared::Frm_XvkHello& splash() const { return *hello_; }
    frm_Wind& wind() const { return *wind_; }
    Frm_METAR& metar() const { return *metar_; }
    Frm_SCHEDULE& schedule() const { return *sched_; }
    Frm_PREF& printer_prefs() const { return *pref_; }
    // The calculation's parts: its windows, the output driver and the segment files.
    Calc_Parts& calc_parts() const { return *calc_; }

    // The developer key from XVK.INI (DEVKEY=), QUBAL when the file gives none.
    const std::string& dev_key_setting() const { return dev_key_setting_; }

    // Starts a program file of the installation folder ("XVK_DSET.exe"). False, and nothing
    // started, when the file is missing.
    bool Start_Suite(std::string_view program_file);
    // The suite path of a program file of the installation ("NAME.exe" or NAME); "" when
    // missing.
    std::string Suite_Path(std::string_view program_file) const;
    bool Suite_Exists(std::string_view program_file) const;

    // Handlers of the main window.
    void Timer1_Timer();
    void Form_KeyDown(int& key_code, int shift);
    void Form_Unload();
    void Toolbar1_ButtonClick(int position);
    // Preferences saved with the developer key kept.
    void Save_Preferences();

    // The current UTC and local times as the clock labels show them.
    static std::string Clock_Text(shared::UtcSeconds t);

private:
    bool startup(); // false: the program ended during the start-up
    void end_startup();
    // Places of the controls the loaders register on the main window.
    void Place_Loader_Controls();
    void wire_menus();
    void wire_panels();
    void wire_fuel_and_wind();
    void Read_Dev_Key();
    void Delete_Scenarios(); // the stops editor's "Delete Scenarios"
    void Go_Scheduler();
    void Wind_Editor();
    void Weather(bool file_set);
    void Name_Input(bool pilot);
    void Printer_Prefs();
    void About();
    void Help();
    void Flight_Select();
    // FLT_Check; when the flight setting is incomplete (no company, aircraft, airports, flight
    // number or STD), says so and gives false: nothing is selected or calculated on it.
    bool Flight_Setting_Complete();
    void Alt_Slot(int k);
    // The calculation, its report window, scenario and in-flight windows and the outputs.
    void assemble_calculation();
    void load_calc_windows();

    std::unique_ptr<Loading> ld_;
    std::unique_ptr<Frm_APT> apt_;
    std::unique_ptr<shared::Frm_XvkHello> hello_;
    std::unique_ptr<shared::frmAbout> about_;
    std::unique_ptr<frm_Wind> wind_;
    std::unique_ptr<Frm_METAR> metar_;
    std::unique_ptr<Frm_SCHEDULE> sched_;
    std::unique_ptr<Frm_MAILER> mailer_;
    std::unique_ptr<Frm_PREF> pref_;
    std::unique_ptr<Calc_Parts> calc_;
    std::string dev_key_setting_ = kDevKeyDefault;
    bool dev_key_in_file_ = false;
    bool in_startup_ = false;
};

// The main program's entry for its program files and the driver.
std::unique_ptr<ui::Program> make_main_program(const ui::ProgramOptions& options);

} // namespace planner
