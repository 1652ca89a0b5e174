// Program file XVK_NAVIND.
#include "navindex/program.h"
#include "platform/qt/app.h"

int main() {
    return qtui::run("XVK_NAVIND", navindex::make_program);
}
