// The Properties command: every map option on one sheet, switched through its own menu command
// when the sheet is closed with OK.
#include "plotter/app/frame_win.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/property_sheet.h"

namespace plotter {

bool MainWin::OptionState(int command) const {
    if (const Flag* flag = OptionFlag(const_cast<MapOptions&>(Options), command)) return *flag != 0;
    // Options kept elsewhere (the DAFIF layers) show their state in their check marks.
    const ui::Menu* item = frame_ ? frame_->MenuItem(command) : nullptr;
    return item && item->Checked();
}

void MainWin::FillPropertyBuffers() {
    for (int n = 1; n <= kPropPageCount; ++n) {
        const PropBuffer buffer = Buffers.page(n);
        std::size_t i = 0, special = 0;
        for (const PropBox& box : PropPageTable(n).boxes) {
            buffer[i++] =
                box.command != 0 ? (OptionState(box.command) ? 1 : 0) : special_use[special++];
        }
    }
}

void MainWin::PropertiesCommand() {
    FillPropertyBuffers();
    int result = 0;
    {
        PropertySheet sheet(app_->host(), *this, Buffers);
        app_->RegisterDialog(sheet);
        result = sheet.Execute();
        app_->UnregisterDialog(sheet);
    }
    if (result != 1) return;
    for (int n = 1; n <= kPropPageCount; ++n) {
        const PropBuffer buffer = Buffers.page(n);
        std::size_t i = 0;
        for (const PropBox& box : PropPageTable(n).boxes) {
            const bool wanted = buffer[i++] != 0;
            // Each switch goes through the menu command, as if the item were chosen.
            if (box.command != 0 && wanted != OptionState(box.command))
                frame_->Command(box.command);
        }
    }
    Invalidate();
}

} // namespace plotter
