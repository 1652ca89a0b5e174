// Program file XVK_ROUT.
#include "platform/qt/app.h"
#include "routebuilder/ui/router_program.h"

// Passes the route builder's factory; the runner's result is the exit code.
int main() {
    return qtui::run("XVK_ROUT", routebuilder::make_program);
}
