// Drawing on the route map's picture with everything clipped to the picture in double
// precision: a leg is cut at the picture's edge, a symbol or label that cannot show is left
// out, and nothing without a finite position reaches the canvas. What lies inside the picture
// is drawn exactly as asked. The text position follows the drawing: a line leaves it at its
// end, a circle and a box at their centre and second corner.
#pragma once

#include <string_view>

#include "platform/ui/canvas.h"

namespace routebuilder {

// The map's palette index as a colour (the sixteen basic colours).
ui::Color Map_Colour(int index);

class Map_Draw {
public:
    explicit Map_Draw(ui::Canvas& canvas);

    double width() const { return w_; }
    double height() const { return h_; }

    // Lines in the given width and the current style; circles and boxes in width 1.
    void Line(double x1, double y1, double x2, double y2, int colour, int width);
    void Circle(double x, double y, double radius, int colour);
    void Box(double x1, double y1, double x2, double y2, int colour);
    void Style(int draw_style) { c_.DrawStyle(draw_style); }
    // The route map's triangle around (x, y); the text position is left at (x+4, y+3).
    void Triangle(double x, double y, int colour);
    // Prints at the text position in the picture's fore colour. Where another label already
    // stands there (measured in the picture's font metrics), the text goes on the next free
    // line below it; the same text at the same point is not printed twice.
    void Label(std::string_view text);
    void Text_At(double x, double y);

private:
    bool Shows(double x1, double y1, double x2, double y2, double margin) const;
    // Moves `y` below the labels it would overlap; false when the point is labelled with
    // `text` already.
    bool Place_Label(std::string_view text, double tw, double th, double& y) const;

    ui::Canvas& c_;
    double w_, h_;
    double tx_ = 0, ty_ = 0;
};

} // namespace routebuilder
