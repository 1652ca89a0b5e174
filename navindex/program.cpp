#include "navindex/program.h"

#include "navindex/frm_navind.h"
#include "platform/ui/host.h"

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

Program::~Program() = default;

void Program::start() {
    frm_navind_->Show();
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<Program>(options);
}

} // namespace navindex
