// A route builder on an installation folder, driven by the test host, for the route builder's
// file readers. The host comes first: the program keeps a pointer to it.
#pragma once

#include <string>

#include "platform/ui/test_host.h"
#include "routebuilder/ui/router_program.h"

namespace fuzz {

struct RouterContext {
    explicit RouterContext(const std::string& folder) : p(options(folder, host)) {}
    ui::TestHost host;
    routebuilder::RouterProgram p;

private:
    static ui::ProgramOptions options(const std::string& folder, ui::TestHost& host) {
        ui::ProgramOptions o;
        o.install_dir = folder;
        o.host = &host;
        return o;
    }
};

} // namespace fuzz
