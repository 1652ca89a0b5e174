/*
 * Builds the route builder's context: the three route forms, the shared dialogs and the small
 * callbacks those dialogs use. The constructor creates the windows on the host and registers them,
 * and start() shows the main one only once the installation has been found. The Map_ calls pass
 * through to whatever has been put into the map links, so the other code can call them without
 * knowing whether a map is attached.
 */
#include "routebuilder/core/program.h"

#include "platform/registry/registry.h"
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "shared/windows/frm_about.h"
#include "shared/windows/frm_del_file.h"
#include "shared/windows/frm_xvkhello.h"
#include "shared/windows/suite_programs.h"
#include "shared/windows/working_folder.h"

namespace routebuilder {

std::string version_text() {
    return platform::request::version_text("XVK_ROUT", kVersionMajor, kVersionMinor,
                                           kVersionRevision);
}

Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), local_clock(shared::LocalClock::Fixed_Or_System(options.local_time)),
      installation_(options.install_dir), library_(installation_),
      rout_(std::make_unique<Frm_ROUT>(host())), rdbg_(std::make_unique<Frm_RDBG>(host())),
      rapt_(std::make_unique<Frm_RAPT>(host())) {
    host().app_title("XVK ROUTER");
    // Captures this, so the context must stay at its address while the dialogs hold the callback.
    // The year is worked out at each call, from the fixed clock when a run sets one.
    auto year = [this] { return local_clock.today().year; };
    hello_ = std::make_unique<shared::Frm_XvkHello>(host(), year);
    // Shared with the callback below, which keeps the registry object alive after the constructor
    // returns.
    const auto registry = std::make_shared<platform::registry::Registry>(
        platform::registry::Registry::for_installation(installation_));
    about_ = std::make_unique<shared::frmAbout>(
        host(), shared::AboutIdentity{"XVK ROUTER", kVersionMajor, kVersionMinor, kVersionRevision},
        [registry](const std::string& key, const std::string& name, std::string& value) {
            // Success is told by a non-empty result, so a value stored empty reads as not found.
            value = registry->read_string(platform::registry::Root::LocalMachine, key, name);
            return !value.empty();
        },
        year);
    del_file_ = std::make_unique<shared::Frm_Del_File>(host(), local_clock);
    setup_wait.running = [this] {
        return host().program_running(shared::Suite_Path(installation_, "XVK_DSET.exe"));
    };
    for (ui::Form* f : std::initializer_list<ui::Form*>{
             rout_.get(), rapt_.get(), rdbg_.get(), hello_.get(), about_.get(), del_file_.get()})
        register_form(*f);
}

// Defined here because the header only forward-declares the form classes, and unique_ptr needs the
// complete type to delete them.
Program::~Program() = default;

void Program::start() {
    if (!shared::Installation_Found(host(), installation_, shared::SettingsFile::read_later))
        return;
    rout_->Show();
}

void Program::Map_Redraw() const {
    // Calling an empty std::function throws, hence the test here and in the calls below.
    if (map.Map_Redraw) map.Map_Redraw();
}

void Program::Map_GC() const {
    if (map.Map_GC) map.Map_GC();
}

void Program::Map_ZoomIn(int modifiers) const {
    if (map.Map_ZoomIn) map.Map_ZoomIn(modifiers);
}

void Program::Map_ZoomOut(int modifiers) const {
    if (map.Map_ZoomOut) map.Map_ZoomOut(modifiers);
}

void Program::Map_Over() const {
    if (map.Map_Over) map.Map_Over();
}

void Program::Map_NAT(char direction) const {
    if (map.Map_NAT) map.Map_NAT(direction);
}

void Program::Map_New() const {
    if (map.Map_New) map.Map_New();
}

} // namespace routebuilder
