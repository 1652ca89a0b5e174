// The surface the chart draws on, in device pixels, over a ui::Canvas display list: pens,
// lines from a current position, arcs, filled rectangles, aligned text in turned fonts and the
// font's measures. A screen canvas has 96 pixels per inch; a printer page its own.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/canvas.h"

namespace plotter {

enum PenStyle : int {
    PenSolid = ui::vbSolid,
    PenDash = ui::vbDash,
    PenDot = ui::vbDot,
    PenDashDot = ui::vbDashDot,
    PenDashDotDot = ui::vbDashDotDot,
};

struct ChartPen {
    ui::Color color = ui::vbBlack;
    int width = 1;
    int style = PenSolid;
    bool operator==(const ChartPen&) const = default;
};

// A font as the chart makes it: the face and size, and the escapement, the angle of the text's
// base line in tenths of a degree counter-clockwise.
struct ChartFont {
    ui::Font face;
    int escapement = 0;
    bool operator==(const ChartFont&) const = default;
};

// Text alignment: one of the horizontal and one of the vertical flags, measured along the text.
enum TextAlignFlags : int {
    AlignLeft = 0,
    AlignCenter = 1,
    AlignRight = 2,
    AlignTop = 0,
    AlignBottom = 8,
};

// Measures of the current font, in pixels.
struct ChartTextMetrics {
    int height = 0;
    int external_leading = 0;
    int average_char_width = 0;
};

class DeviceContext {
public:
    // Draws onto the canvas, which is set to pixel units.
    explicit DeviceContext(ui::Canvas& canvas);

    ui::Canvas& canvas() { return canvas_; }
    int PixelsPerInchX() const;
    int Width() const;
    int Height() const;

    void SelectPen(const ChartPen& pen) { pen_ = pen; }
    const ChartPen& CurrentPen() const { return pen_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The lines from each point to the next in the pen; the current point moves to the last.
    void Polyline(ui::PolylinePoints points);
    int CurrentX() const { return x_; }
    int CurrentY() const { return y_; }
    // The arc of the circle round (x, y) from the start angle anticlockwise to the end angle
    // (radians from east).
    void Arc(int x, int y, int radius, double start, double end);
    void FillRect(int x1, int y1, int x2, int y2, ui::Color color);

    void SetTextColor(ui::Color color) { text_color_ = color; }
    ui::Color TextColor() const { return text_color_; }
    void SetBkTransparent(bool transparent) { transparent_ = transparent; }
    bool BkTransparent() const { return transparent_; }
    void SetTextAlign(int flags) { align_ = flags; }
    int TextAlign() const { return align_; }
    void SelectFont(const ChartFont& font) { font_ = font; }
    const ChartFont& CurrentFont() const { return font_; }
    // Writes one line at (x, y) as the alignment places it, turned by the escapement.
    void TextOut(int x, int y, std::string_view text);
    ChartTextMetrics GetTextMetrics() const;
    // Width of a text in the current font, pixels.
    int TextWidth(std::string_view text) const;

    // A surface of the same size and resolution that nobody sees: the pass that only measures
    // the drawn extent draws there.
    std::unique_ptr<ui::Canvas> MakeScratchCanvas() const;

private:
    ui::Canvas& canvas_;
    ChartPen pen_;
    int x_ = 0, y_ = 0;
    ui::Color text_color_ = ui::vbBlack;
    bool transparent_ = false;
    int align_ = AlignLeft | AlignTop;
    ChartFont font_;
};

} // namespace plotter
