/*
 * Builds the program's windows and services, runs the start-up steps and keeps the default pilot
 * and dispatcher names. The constructor makes and registers the forms, and start() then fills the
 * planning state, checks the installation, prepares the request library and reads the preferences
 * before the main window is shown. Names live in the report window's fields while it is attached
 * and in the program's own strings otherwise, so callers use the accessors without asking which
 * holds them.
 */
#include "planner/data/program.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/preferences.h"
#include "planner/data/request_binding.h"
#include "platform/ui/host.h"
#include "platform/ui/text_box.h"
#include "shared/windows/frm_del_file.h"
#include "shared/windows/working_folder.h"

namespace planner {

// request_ is built from install_, so install_ must stay declared before it in the class.
Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), local_clock(shared::LocalClock::Fixed_Or_System(options.local_time)),
      install_(options.install_dir), request_(install_) {
    // A fixed local date also fixes the UTC clock, so a scripted run chooses the same wind blocks
    // whatever the hour it runs at.
    if (const auto t = options.local_time) request_.set_clock([t] { return *t; });
    host().app_title("XVK");
    manager_ = std::make_unique<frm_MANAGER>(*this);
    dbg_ = std::make_unique<Frm_DBG>(*this);
    del_file_ = std::make_unique<shared::Frm_Del_File>(host(), local_clock);
    register_form(*manager_);
    register_form(*dbg_);
    register_form(*del_file_);
}

Program::~Program() = default;

std::string Program::name() const {
    return small_screen() ? "XVK2003_L" : "XVK2003";
}

void Program::Init_State() {
    fman.rte_ofs = 50;
    fman.log_name = "_debug.log";
    fman.crt_code = "AA";
    fman.uwx_hour = 0;
    fman.pfont = "";
    fman.prows = 64;
    fman.ptop = -800;
    fman.pleft = -1000;
    fman.pftsz = 10;
}

void Program::start() {
    // The steps of the start-up that the planning core owns, in their order; the main window
    // adds its own between them.
    Init_State();
    // Nothing is written (not even the log) into a folder that is no installation.
    if (!shared::Installation_Found(host(), install(), shared::SettingsFile::read_later)) return;
    // This comes first of the library calls because it starts the debug log afresh; anything
    // logged earlier would be lost.
    Request_Locale(*this);
    Request_Version(*this);
    Clock_UTC(*this);
    // A negative answer has already been shown to the user inside the call, so start() only has to
    // stop.
    if (Request_WorkDir(*this) < 0) return;
    dbg_->Load();
    if (!PREF_Read(*this)) {
        host().end_program_failed();
        return;
    }
    fman.apt_target = 0;
    fman.main_title = manager_->Caption();
    manager_->Show();
}

void Program::attach_report(const ReportLinks& links) {
    report_ = links;
    // Only an empty field is filled, so text already in the window wins over the stored name.
    if (report_.Txt_Pilot && report_.Txt_Pilot->Text().empty() && !pilot_name_.empty())
        report_.Txt_Pilot->Text(pilot_name_);
    if (report_.Txt_Disp && report_.Txt_Disp->Text().empty() && !disp_name_.empty())
        report_.Txt_Disp->Text(disp_name_);
}

std::string Program::Pilot_Name() const {
    return report_.Txt_Pilot ? report_.Txt_Pilot->Text() : pilot_name_;
}

void Program::Pilot_Name(std::string name) {
    // The field takes the name before the move below empties it. The copy is set even while the
    // window is attached, so the name is still there after detach_report().
    if (report_.Txt_Pilot) report_.Txt_Pilot->Text(name);
    pilot_name_ = std::move(name);
}

std::string Program::Disp_Name() const {
    return report_.Txt_Disp ? report_.Txt_Disp->Text() : disp_name_;
}

void Program::Disp_Name(std::string name) {
    if (report_.Txt_Disp) report_.Txt_Disp->Text(name);
    disp_name_ = std::move(name);
}

void Program::Debug_Log(std::string_view text) const {
    // An empty log_name turns logging off.
    if (fman.log_name.empty()) return;
    shared::Debug_Log(install_, install_.resolve(fman.log_name), text);
}

std::string Program::User_Name() const {
    std::string first, second, third;
    request_.get_system_info(first, second, third);
    const auto nul = second.find('\0');
    return nul == std::string::npos ? second : second.substr(0, nul);
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<Program>(options);
}

} // namespace planner
