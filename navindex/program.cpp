/*
 * Sets up the index builder's context, in which the library is built on the installation and the
 * form on the program, and shows the form only if the installation is found.
 */
#include "navindex/program.h"

#include "navindex/frm_navind.h"
#include "platform/ui/host.h"
#include "shared/windows/working_folder.h"

namespace navindex {

std::string version_text(int major, int minor, int revision) {
    return platform::request::version_text("XVK_NAVIND", major, minor, revision);
}

Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), installation_(options.install_dir), library_(installation_),
      frm_navind_(std::make_unique<Frm_NAVIND>(*this)) {
    host().app_title("XVK_NAVIND");
    register_form(*frm_navind_);
}

// Defined here because the unique_ptr needs the complete Frm_NAVIND to delete it, and the header
// only declares that class.
Program::~Program() = default;

void Program::start() {
    if (!shared::Installation_Found(host(), installation_, shared::SettingsFile::named_here))
        return;
    frm_navind_->Show();
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<Program>(options);
}

} // namespace navindex
