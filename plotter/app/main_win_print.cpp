// The File menu's printing: the two orientation items with their check marks, the printer's
// set-up dialog and Print, which prints the chart as the screen shows it on one page.
#include "platform/printer/printout.h"
#include "platform/ui/host.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/ortelia_printout.h"

namespace plotter {

void MainWin::PrintOrientationCommand(bool landscape) {
    Flag& mine = landscape ? print_landscape : print_portrait;
    Flag& other = landscape ? print_portrait : print_landscape;
    if (mine) return;
    ui::Host& host = app_->host();
    host.printer_orientation(landscape ? ui::OrientLandscape : ui::OrientPortrait);
    if (other) ToggleMenuFlag(other, landscape ? cmd::PrintPortrait : cmd::PrintLandscape, false);
    ToggleMenuFlag(mine, landscape ? cmd::PrintLandscape : cmd::PrintPortrait, false);
}

void MainWin::PrinterSetupCommand() {
    ui::Host& host = app_->host();
    ui::PrinterDialogRequest request;
    request.title = "Printer Setup";
    request.flags = 64;
    request.orientation = host.printer_page().orientation;
    host.printer_dialog(request);
    // The check marks follow what was chosen, once one of them is set.
    const bool landscape = host.printer_page().orientation == ui::OrientLandscape;
    if (landscape ? print_portrait : print_landscape) {
        ToggleMenuFlag(print_landscape, cmd::PrintLandscape, false);
        ToggleMenuFlag(print_portrait, cmd::PrintPortrait, false);
    }
}

void MainWin::PrintCommand() {
    OrteliaPrintout printout("MAP", *this);
    drawing_color = Options.printer_color;
    // A cancelled dialog prints nothing and says nothing; a print the printer (or the file it
    // writes) refused must not look done.
    bool cancelled = false;
    const bool printed = platform::printer::Print(app_->host(), printout, true, &cancelled);
    drawing_color = Options.video_color;
    if (!printed && !cancelled) ShowError("MAP", "CAN'T PRINT:");
}

} // namespace plotter
