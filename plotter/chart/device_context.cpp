/*
 * Carries the chart's pen, font, text colour, alignment and current point, and turns each drawing
 * call into canvas operations in pixels. The selecting calls only store values; they reach the
 * canvas when something is drawn, so changes in between cost nothing. The canvas is held by
 * reference and must outlive this object.
 */
#include "plotter/chart/device_context.h"

#include <cmath>

namespace plotter {

DeviceContext::DeviceContext(ui::Canvas& canvas) : canvas_(canvas) {
    canvas_.ScaleMode(ui::vbPixels);
}

int DeviceContext::PixelsPerInchX() const {
    // An inch has 1440 twips, so 15 twips per pixel gives 96.
    return static_cast<int>(std::lround(1440.0 / canvas_.twips_per_pixel()));
}

int DeviceContext::Width() const {
    return static_cast<int>(canvas_.width_twips() / canvas_.twips_per_pixel());
}

int DeviceContext::Height() const {
    return static_cast<int>(canvas_.height_twips() / canvas_.twips_per_pixel());
}

void DeviceContext::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void DeviceContext::LineTo(int x, int y) {
    // The pen is set again for every line because FillRect leaves the canvas with width 1 and a
    // solid style.
    canvas_.DrawWidth(pen_.width);
    canvas_.DrawStyle(pen_.style);
    canvas_.Line(x_, y_, x, y, pen_.color);
    x_ = x;
    y_ = y;
}

void DeviceContext::Polyline(ui::PolylinePoints points) {
    if (!points || points.size() < 2) return;
    canvas_.DrawWidth(pen_.width);
    canvas_.DrawStyle(pen_.style);
    // The end point must be read before the points are moved into the canvas.
    x_ = static_cast<int>(points.back().x);
    y_ = static_cast<int>(points.back().y);
    canvas_.Polyline(std::move(points), pen_.color);
}

void DeviceContext::Arc(int x, int y, int radius, double start, double end) {
    canvas_.DrawWidth(pen_.width);
    canvas_.DrawStyle(pen_.style);
    canvas_.Arc(x, y, radius, start, end, pen_.color);
}

void DeviceContext::FillRect(int x1, int y1, int x2, int y2, ui::Color color) {
    canvas_.DrawWidth(1);
    canvas_.DrawStyle(ui::vbSolid);
    canvas_.Box(x1, y1, x2, y2, color, true);
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
    // The rotation goes into a copy, so the stored face stays unturned for the measuring methods.
    ui::Font face = font_.face;
    face.rotation = font_.escapement / 10.0;
    canvas_.Font(face);
    canvas_.FontTransparent(transparent_);
    canvas_.ForeColor(text_color_);
    // The offset of the top-left corner in the text's own frame, then turned with it.
    // Left-top text needs no measures (most of the chart's names).
    const bool centred = (align_ & (AlignRight | AlignCenter)) != 0;
    const double w = centred ? canvas_.TextWidth(text) : 0;
    const double h = (align_ & AlignBottom) ? canvas_.TextHeight("X") : 0;
    const double lx = (align_ & AlignRight) ? -w : (align_ & AlignCenter) ? -w / 2 : 0;
    const double ly = -h;
    const double a = font_.escapement / 10.0 * 3.141592653589793 / 180;
    const double c = std::cos(a), s = std::sin(a);
    // Screen y grows downward, hence the minus sign below. For bottom-aligned text 10 pixels high
    // at escapement 900, ly is -10 and the corner moves to x - 10 with y unchanged, so the text
    // runs upward with its foot at x.
    canvas_.CurrentX(x + lx * c + ly * s);
    canvas_.CurrentY(y - lx * s + ly * c);
    canvas_.Print(text, false);
}

ChartTextMetrics DeviceContext::GetTextMetrics() const {
    const ui::FontMetrics& m = canvas_.metrics();
    const double tpp = canvas_.twips_per_pixel();
    ChartTextMetrics t;
    t.height = static_cast<int>(std::lround(m.text_height(font_.face) / tpp));
    t.external_leading = static_cast<int>(std::lround(m.external_leading(font_.face) / tpp));
    t.average_char_width = static_cast<int>(std::lround(m.average_char_width(font_.face) / tpp));
    return t;
}

int DeviceContext::TextWidth(std::string_view text) const {
    // The width is measured along the text, so the escapement plays no part in it.
    return static_cast<int>(
        std::lround(canvas_.metrics().text_width(font_.face, text) / canvas_.twips_per_pixel()));
}

std::unique_ptr<ui::Canvas> DeviceContext::MakeScratchCanvas() const {
    auto scratch = std::make_unique<ui::Canvas>(canvas_.width_twips(), canvas_.height_twips(),
                                                canvas_.twips_per_pixel());
    // Sharing the metrics makes texts measure the same on the scratch canvas as on this one.
    scratch->set_metrics(&canvas_.metrics());
    return scratch;
}

} // namespace plotter
