// Renders a canvas's display list with QPainter: on a widget, on an image, on printer pages.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/ui/canvas.h"

namespace qtui {

// How the canvas lies on the device: the device pixel where its top-left corner goes and how
// many device pixels a twip takes (1/15 on the screen, dpi/1440 on a printer).
struct Placement {
    double origin_x = 0, origin_y = 0;
    double px_per_twip = 1.0 / 15.0;
};

// Paints the background (when asked) and every item in order; later items cover earlier ones.
void render_canvas(QPainter& painter, const ui::Canvas& canvas, const Placement& where,
                   bool paint_background = true);

// The canvas as an image of its own size in its own pixels (15 twips a pixel on the screen).
QImage canvas_image(const ui::Canvas& canvas);

} // namespace qtui
