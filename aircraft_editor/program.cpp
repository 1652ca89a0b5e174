/*
 * Sets up the aircraft editor around one installation and the request library built on it. The
 * constructor creates the editor window first, then the dialog and the about window, and registers
 * all three with the host program. Nothing is shown until start has found the installation;
 * state_value lets a caller read a few of the editor window's variables as text.
 */
#include "aircraft_editor/program.h"

#include "aircraft_editor/frm_about_aced.h"
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "platform/registry/registry.h"
#include "platform/ui/host.h"
#include "shared/time/local_clock.h"
#include "shared/windows/working_folder.h"

namespace aircraft_editor {

std::string version_text() {
    return platform::request::version_text("XVK_ACED", kVersionMajor, kVersionMinor,
                                           kVersionRevision);
}

Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), installation_(options.install_dir), library_(installation_),
      acfted_(std::make_unique<frm_ACFTED>(*this)) {
    host().app_title(std::string(kAppTitle));
    // The dialog keeps references to these labels, so the editor window must exist first and go
    // last; the member order in the class sees to that.
    new_ = std::make_unique<Frm_New>(
        host(), EditorLabels{acfted_->Lbl_ACID, acfted_->Lbl_EXP, acfted_->Lbl_MAIN});
    // Held by shared pointer so that the registry outlives this constructor inside the callback
    // below, as does the clock.
    const auto registry = std::make_shared<platform::registry::Registry>(
        platform::registry::Registry::for_installation(installation_));
    const auto clock = std::make_shared<shared::LocalClock>(
        shared::LocalClock::Fixed_Or_System(options.local_time));
    about_ = std::make_unique<frmAboutACED>(
        host(),
        shared::AboutIdentity{std::string(kAppTitle), kVersionMajor, kVersionMinor,
                              kVersionRevision},
        [registry](const std::string& key, const std::string& name, std::string& value) {
            value = registry->read_string(platform::registry::Root::LocalMachine, key, name);
            // An empty value counts as not found.
            return !value.empty();
        },
        [clock] { return clock->today().year; },
        [this] { return library_.set_working_folder(installation_.folder()); });
    register_form(*acfted_);
    register_form(*new_);
    register_form(*about_);
}

// Defined here, where the window types held by the unique pointers are complete.
Program::~Program() = default;

void Program::start() {
    if (!shared::Installation_Found(host(), installation_, shared::SettingsFile::named_here))
        return;
    acfted_->Show();
}

std::optional<std::string> Program::state_value(std::string_view name) const {
    const frm_ACFTED& w = *acfted_;
    if (name == "dchanged") return std::to_string(w.dchanged);
    if (name == "reced") return std::to_string(w.reced);
    if (name == "status") return std::to_string(w.status);
    if (name == "RC") return w.RC;
    if (name == "PERFILE") return w.PERFILE;
    // An unknown name gives no value; names are case-sensitive.
    return std::nullopt;
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<Program>(options);
}

} // namespace aircraft_editor
