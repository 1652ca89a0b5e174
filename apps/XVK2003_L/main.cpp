// Program file XVK2003_L.
#include "planner/mainwin/main_program.h"
#include "platform/qt/app.h"

// Same planner factory as XVK2003, but with a third argument, true.
int main() {
    return qtui::run("XVK2003_L", planner::make_main_program, true);
}
