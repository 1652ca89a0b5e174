// The chart's printout: one page, painted by the map window's paint handler on the printer's
// page at the printer's resolution.
#pragma once

#include <string>

#include "platform/printer/printout.h"

namespace plotter {

class MainWin;

class OrteliaPrintout : public platform::printer::Printout {
public:
    OrteliaPrintout(std::string title, MainWin& win) : Printout(std::move(title)), win_(&win) {}
    // No page range to offer: the chart is one page.
    void GetDialogInfo(int& min_page, int& max_page, int& from_page, int& to_page) override;
    bool HasPage(int page) override { return page == 1; }
    void PrintPage(int page, int x0, int y0, int x1, int y1, unsigned flags) override;

private:
    MainWin* win_;
};

} // namespace plotter
