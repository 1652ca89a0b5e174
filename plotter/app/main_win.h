// The map window: the frame's client, a picture box that answers every command of the plotter
// and paints the chart into its canvas, in pixels.
#pragma once

#include "platform/ui/picture_box.h"

namespace plotter {

class MainWin : public ui::PictureBox {
public:
    MainWin();

    // Runs a command of the menus, accelerators and tool bar by its number.
    void Command(int command);
    // The client area took a new size: the drawing size follows and the map is drawn again.
    void SizeChanged();
    // Clears the page; the drawing pass draws on it.
    void Paint();

    int drawing_width() const { return width_px_; }
    int drawing_height() const { return height_px_; }

private:
    int width_px_ = 0, height_px_ = 0;
};

} // namespace plotter
