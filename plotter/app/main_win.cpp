#include "plotter/app/main_win.h"

#include "plotter/app/command_ids.h"

namespace plotter {

MainWin::MainWin() {
    BorderStyle(0);
    BackColor(ui::vbWhite);
    on_paint = [this] { Paint(); };
}

void MainWin::Command(int command) {
    if (command == cm::Redraw) SizeChanged();
}

void MainWin::SizeChanged() {
    width_px_ = Width() / ui::twips_per_pixel;
    height_px_ = Height() / ui::twips_per_pixel;
    Invalidate();
}

void MainWin::Paint() {
    ui::Canvas& c = canvas();
    c.ScaleMode(ui::vbPixels);
    c.Cls();
    // The window class's white background, erased over the whole drawing size.
    c.Box(0, 0, width_px_, height_px_, ui::vbWhite, true);
}

} // namespace plotter
