// Program file XVK_ACED.
#include "aircraft_editor/program.h"
#include "platform/qt/app.h"

// Passes the editor's factory; the runner's result is the exit code.
int main() {
    return qtui::run("XVK_ACED", aircraft_editor::make_program);
}
