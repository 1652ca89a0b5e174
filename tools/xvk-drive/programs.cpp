// One line per program file. A program library that offers make_program puts its factory in
// place of the nullptr (and its header in the includes).
#include "tools/xvk-drive/programs.h"

#include "aircraft_editor/program.h"
#include "datasetup/program.h"
#include "navindex/program.h"
#include "planner/mainwin/main_program.h"
#include "plotter/app/ortelia_app.h"
#include "routebuilder/ui/router_program.h"
#include "simexport/app/program.h"

namespace xvkdrive {

const std::vector<ProgramEntry>& programs() {
    static const std::vector<ProgramEntry> table = {
        {"XVK2003", planner::make_main_program, false},
        {"XVK2003_L", planner::make_main_program, true},
        {"XVK_ROUT", routebuilder::make_program, false},
        {"XVK_DSET", datasetup::make_program, false},
        {"XVK_NAVIND", navindex::make_program, false},
        {"XVK_ACED", aircraft_editor::make_program, false},
        {"XVK_FS", simexport::make_program, false},
        {"ortelia", plotter::make_program, false},
    };
    return table;
}

} // namespace xvkdrive
