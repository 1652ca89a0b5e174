/*
 * Sets up the tool's context and its one window, and shows that window only when the installation
 * is found.
 */
#include "datasetup/program.h"

#include "datasetup/frm_dataset.h"
#include "platform/ui/host.h"
#include "shared/windows/working_folder.h"

namespace datasetup {

std::string version_text(int major, int minor, int revision) {
    return platform::request::version_text("XVK_DSET", major, minor, revision);
}

// The window comes last because it reaches the installation and the library through the reference
// to this object.
Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), installation_(options.install_dir), library_(installation_),
      frm_dataset_(std::make_unique<Frm_DataSet>(*this)) {
    host().app_title("XVK_DSET");
    register_form(*frm_dataset_);
}

// Defined here because unique_ptr needs the complete Frm_DataSet to delete it, and the header only
// declares that class.
Program::~Program() = default;

void Program::start() {
    if (!shared::Installation_Found(host(), installation_, shared::SettingsFile::named_here))
        return;
    frm_dataset_->Show();
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<Program>(options);
}

} // namespace datasetup
