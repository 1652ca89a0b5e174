// Program file ortelia: its relative file names resolve against the current folder.
#include "platform/qt/app.h"
#include "plotter/app/ortelia_app.h"

int main() {
    return qtui::run("ortelia", plotter::make_program_in_current_folder);
}
