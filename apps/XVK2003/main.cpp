// Program file XVK2003.
#include "planner/mainwin/main_program.h"
#include "platform/qt/app.h"

// Passes the planner's factory to the Qt runner under this name.
int main() {
    return qtui::run("XVK2003", planner::make_main_program);
}
