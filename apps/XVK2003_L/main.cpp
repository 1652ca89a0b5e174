// Program file XVK2003_L.
#include "planner/data/program.h"
#include "platform/qt/app.h"

int main() {
    return qtui::run("XVK2003_L", planner::make_program, true);
}
