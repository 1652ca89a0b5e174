// The main program's context: its windows, its planning state and its platform services. Two
// contexts on two installation folders can live side by side in one process.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "planner/data/mdl_fman.h"
#include "platform/fs/paths.h"
#include "platform/request/library.h"
#include "platform/ui/program.h"
#include "shared/debuglog/debug_log.h"
#include "shared/time/local_clock.h"

namespace ui {
class ListBox;
class TextBox;
} // namespace ui

namespace shared {
class Frm_Del_File;
} // namespace shared

namespace planner {

class frm_MANAGER;
class Frm_DBG;

// What the planning core uses of the report window, which a higher library owns: that window
// hands over its controls when it is made (attach_report) and takes them back when it goes.
struct ReportLinks {
    ui::ListBox* Lst_OUT = nullptr;   // flight-plan lines of the last output run
    ui::TextBox* Txt_Pilot = nullptr; // default pilot name
    ui::TextBox* Txt_Disp = nullptr;  // default dispatcher name
};

class Program : public ui::Program {
public:
    explicit Program(const ui::ProgramOptions& options);
    ~Program() override;

    // "XVK2003", or "XVK2003_L" for the 800x600 build.
    std::string name() const override;
    // Sets the start-up values of the planning state, loads the debug window hidden, reads the
    // preferences (a missing XVK.INI ends the program) and shows the main window.
    void start() override;

    // The 800x600 build: every difference between the two builds asks this flag.
    bool small_screen() const { return options().small_screen; }
    const platform::fs::Installation& install() const { return install_; }

    // The planning state.
    MDL_FMAN fman;

    // The damage of the actual schedule last named, with the records kept: the same damage is
    // named once however many readers find it.
    std::string schedule_damage_named;

    frm_MANAGER& frm_manager() const { return *manager_; }
    Frm_DBG& frm_dbg() const { return *dbg_; }

    // The report window's controls (none until it attaches).
    const ReportLinks& report() const { return report_; }
    // The report window hands over its controls; names the preferences gave before it came
    // are put into its name fields.
    void attach_report(const ReportLinks& links);
    void detach_report() { report_ = {}; }

    // The default pilot and dispatcher names: the report window's fields when attached.
    std::string Pilot_Name() const;
    void Pilot_Name(std::string name);
    std::string Disp_Name() const;
    void Disp_Name(std::string name);

    // The start-up values of the planning state that do not depend on a loaded installation
    // (rte_ofs, log_name, crt_code, uwx_hour, the printer defaults).
    void Init_State();

    // The debug log, in the installation folder under fman.log_name.
    void Debug_Log(std::string_view text) const;

    // The data-request library of this program.
    platform::request::Library& request() { return request_; }
    const platform::request::Library& request() const { return request_; }

    // The user name: the second system-information text up to its first NUL.
    std::string User_Name() const;

    // The local clock that "today" is read from (the planning clock is UTC); fixed by the
    // options' local_time, and by tests.
    shared::LocalClock local_clock;
    // The file maintenance dialog that every window of the program opens (Show_Del_File).
    shared::Frm_Del_File& del_file() const { return *del_file_; }

private:
    platform::fs::Installation install_;
    platform::request::Library request_;
    std::unique_ptr<frm_MANAGER> manager_;
    std::unique_ptr<Frm_DBG> dbg_;
    std::unique_ptr<shared::Frm_Del_File> del_file_;
    ReportLinks report_;
    std::string pilot_name_, disp_name_; // kept while no report window is attached
};

// The program entry of the main program's library.
std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace planner
