#include "plotter/app/ortelia_printout.h"

#include "plotter/app/main_win.h"

namespace plotter {

void OrteliaPrintout::GetDialogInfo(int& min_page, int& max_page, int& from_page, int& to_page) {
    min_page = max_page = from_page = to_page = 0;
}

void OrteliaPrintout::PrintPage(int page, int x0, int y0, int x1, int y1, unsigned flags) {
    (void)page;
    (void)x0;
    (void)y0;
    (void)x1;
    (void)y1;
    (void)flags;
    // The chart is drawn to the drawing size: for the page it is the page's.
    const std::pair<int, int> screen = win_->SwapDrawingSize(page_width(), page_height());
    win_->printing = 1;
    win_->Paint(page_canvas());
    win_->SwapDrawingSize(screen.first, screen.second);
}

} // namespace plotter
