// Program file XVK_FS.
#include "platform/qt/app.h"
#include "simexport/app/program.h"

int main() {
    return qtui::run("XVK_FS", simexport::make_program);
}
