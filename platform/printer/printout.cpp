/*
 * Renders a printout into a list of pixel-scaled canvases, lending it one canvas at a time through
 * set_page, and sends the host the whole list only after the last page is painted.
 */
#include "platform/printer/printout.h"

#include <cmath>
#include <vector>

namespace platform::printer {

bool Print(ui::Host& host, Printout& printout, bool prompt, bool* cancelled) {
    if (cancelled) *cancelled = false;
    if (prompt) {
        ui::PrinterDialogRequest request;
        request.title = "Print";
        request.orientation = host.printer_page().orientation;
        int min_page = 0, max_page = 0, from_page = 0, to_page = 0;
        printout.GetDialogInfo(min_page, max_page, from_page, to_page);
        if (!host.printer_dialog(request)) {
            if (cancelled) *cancelled = true;
            return false;
        }
    }
    // Read only after the dialog has closed, so the pages follow the setup the host reports then.
    const ui::PageSetup setup = host.printer_page();
    // Rounded, not cut: 11906 twips at 2.4 per pixel make 4961 pixels.
    const int width_px = static_cast<int>(std::lround(setup.width_twips / setup.twips_per_pixel));
    const int height_px = static_cast<int>(std::lround(setup.height_twips / setup.twips_per_pixel));
    std::vector<ui::Canvas> pages;
    for (int page = 1; page <= 9999 && printout.HasPage(page); ++page) {
        ui::Canvas& canvas =
            pages.emplace_back(setup.width_twips, setup.height_twips, setup.twips_per_pixel);
        canvas.set_metrics(&host.font_metrics());
        canvas.ScaleMode(ui::vbPixels);
        printout.set_page(&canvas, width_px, height_px);
        printout.PrintPage(page, 0, 0, width_px, height_px, 0);
        // The loan ends here because the next emplace_back may move the canvases and leave the
        // pointer dangling.
        printout.set_page(nullptr, 0, 0);
    }
    if (pages.empty()) return true;
    return host.print_document(printout.title(), pages);
}

} // namespace platform::printer
