// Drawing on the route map's picture with everything clipped to the picture in double
// precision: a leg is cut at the picture's edge, a symbol or label that cannot show is left
// out, and nothing without a finite position reaches the canvas. What lies inside the picture
// is drawn exactly as asked. The text position follows the drawing: a line leaves it at its
// end, a circle and a box at their centre and second corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace routebuilder {

// The map's palette index as a colour (the sixteen basic colours).
ui::Color Map_Colour(int index);

// The labels of the points drawn in one pass (a redraw with its layers, the candidates, a
// layer on its own), kept until the pass ends and then printed after all of its symbols, so
// that each can be placed clear of every symbol and label on the picture, also of those drawn
// after it. Passes nest; the outermost one prints.
class Map_Labels {
public:
    bool open() const { return depth_ > 0; }
    void Keep(double x, double y, std::string_view text, ui::Color colour);
    // What is kept was drawn on a picture that has since been cleared.
    void Drop() { kept_.clear(); }

    // A pass over `canvas` for as long as the object lives.
    class Pass {
    public:
        Pass(Map_Labels& labels, ui::Canvas& canvas);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        Map_Labels& l_;
        ui::Canvas& c_;
    };

private:
    struct Kept {
        double x, y;
        std::string text;
        ui::Color colour;
    };
    std::vector<Kept> kept_;
    int depth_ = 0;
};

// Prints `text` for the text position (x, y) in the picture's fore colour: there when the place
// is free, else on the first free one of a few places near it (to the right of the symbols of
// its point, the circle it is printed in the centre of aside, on its own line or on the line
// below a label near it), in a crowd on the one where it covers least. The same text already
// printed about the point is printed over itself, never a second time beside it.
void Print_Map_Label(ui::Canvas& canvas, double x, double y, std::string_view text);

class Map_Draw {
public:
    // Labels go to `labels` while a pass of it is open, else straight onto the picture.
    explicit Map_Draw(ui::Canvas& canvas, Map_Labels* labels = nullptr);

    double width() const { return w_; }
    double height() const { return h_; }

    // Lines in the given width and the current style; circles and boxes in width 1.
    void Line(double x1, double y1, double x2, double y2, int colour, int width);
    void Circle(double x, double y, double radius, int colour);
    void Box(double x1, double y1, double x2, double y2, int colour);
    void Style(int draw_style) { c_.DrawStyle(draw_style); }
    // The route map's triangle around (x, y); the text position is left at (x+4, y+3).
    void Triangle(double x, double y, int colour);
    // The label of the text position (Print_Map_Label).
    void Label(std::string_view text);
    void Text_At(double x, double y);
    // False only when nothing can show of a point's symbol, drawn within `reach` of (x, y),
    // nor of the label `text` printed for the text position (tx, ty): a layer of many points
    // leaves those out and draws the others as ever.
    bool May_Show(double x, double y, double reach, double tx, double ty,
                  std::string_view text) const;

private:
    bool Shows(double x1, double y1, double x2, double y2, double margin) const;

    ui::Canvas& c_;
    Map_Labels* labels_;
    double w_, h_;
    double tx_ = 0, ty_ = 0;
    // The height of a one-line text, measured at the first need.
    mutable double line_height_ = -1;
};

} // namespace routebuilder
