// XVK_ROUT as a whole: the route builder's context with the handlers of its windows.
#pragma once

#include "platform/ui/program.h"
#include "routebuilder/core/program.h"
#include "routebuilder/ui/rapt_handlers.h"
#include "routebuilder/ui/rout_handlers.h"

#include <memory>

namespace routebuilder {

class RouterProgram : public Program {
public:
    explicit RouterProgram(const ui::ProgramOptions& options);

    Rout_Handlers rout_handlers;
    Rapt_Handlers rapt_handlers;
};

// The program entry of the route builder's library.
std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace routebuilder
