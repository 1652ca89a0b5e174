#include "routebuilder/core/program.h"

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"

namespace routebuilder {

std::string version_text() {
    return platform::request::version_text("XVK_ROUT", kVersionMajor, kVersionMinor,
                                           kVersionRevision);
}

Program::Program(const ui::ProgramOptions& options)
    : ui::Program(options), installation_(options.install_dir), library_(installation_),
      rout_(std::make_unique<Frm_ROUT>(host())), rdbg_(std::make_unique<Frm_RDBG>(host())),
      rapt_(std::make_unique<Frm_RAPT>(host())) {
    host().app_title("XVK ROUTER");
    register_form(*rout_);
    register_form(*rapt_);
    register_form(*rdbg_);
}

Program::~Program() = default;

void Program::start() {
    rout_->Show();
}

void Program::Map_Redraw() const {
    if (map.Map_Redraw) map.Map_Redraw();
}

void Program::Map_GC() const {
    if (map.Map_GC) map.Map_GC();
}

} // namespace routebuilder
