/*
 * Records drawing calls as display items and converts between user units and twips. A drawing
 * method copies the pen, fill or font it needs into an item, stamps it with the current scale and
 * passes it to add, which appends it and calls on_changed. Changing the scale, size or pen
 * therefore leaves recorded items as they are. The text methods share split_lines, and Print
 * advances by what TextWidth and TextHeight return, so all three agree on where lines break.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace ui {

namespace {
// Splits text at CR LF, LF or CR.
std::vector<std::string_view> split_lines(std::string_view text) {
    // The views point into text, so they are valid only as long as its characters are.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair so that it counts as one break: "a\r\nb" gives "a" and
        // "b" with no empty line between.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The remainder is kept even when empty, so there is at least one line: "" gives one, "a\n"
    // gives two.
    lines.push_back(text.substr(start));
    return lines;
}
} // namespace

Canvas::Canvas() : Canvas(0, 0) {}

Canvas::Canvas(int width_twips, int height_twips, double twips_per_pixel)
    : width_twips_(std::max(width_twips, 0)), height_twips_(std::max(height_twips, 0)),
      twips_per_pixel_(twips_per_pixel > 0 ? twips_per_pixel : ui::twips_per_pixel) {
    reset_scale_for_mode();
}

void Canvas::set_size(int width_twips, int height_twips) {
    width_twips_ = std::max(width_twips, 0);
    height_twips_ = std::max(height_twips, 0);
    reset_scale_for_mode();
}

void Canvas::reset_scale_for_mode() {
    const double w = width_twips_, h = height_twips_;
    switch (scale_mode_) {
    case vbTwips:
        scale_ = {0, 0, w, h};
        break;
    case vbPoints:
        scale_ = {0, 0, w / 20.0, h / 20.0};
        break;
    case vbPixels:
        scale_ = {0, 0, w / twips_per_pixel_, h / twips_per_pixel_};
        break;
    // vbUser and unlisted modes keep the present rectangle, which is how a custom scale survives
    // set_size.
    default:
        break;
    }
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    scale_mode_ = vbUser;
    // Scale(0, 100, 200, 0) stores top 100 and height -100, so y = 100 lies on the top edge and y
    // = 0 on the bottom one.
    scale_ = {x1, y1, x2 - x1, y2 - y1};
}

void Canvas::Scale() {
    scale_mode_ = vbTwips;
    reset_scale_for_mode();
}

void Canvas::ScaleMode(int mode) {
    // Stored first, because the reset picks the rectangle from the mode.
    scale_mode_ = mode;
    reset_scale_for_mode();
}

void Canvas::ScaleLeft(double v) {
    // Switching to vbUser keeps a later set_size from overwriting the value; the other three scale
    // setters do the same.
    scale_mode_ = vbUser;
    scale_.left = v;
}
void Canvas::ScaleTop(double v) {
    scale_mode_ = vbUser;
    scale_.top = v;
}
void Canvas::ScaleWidth(double v) {
    scale_mode_ = vbUser;
    scale_.width = v;
}
void Canvas::ScaleHeight(double v) {
    scale_mode_ = vbUser;
    scale_.height = v;
}

double Canvas::to_twips_x(double x) const {
    // Takes the fraction of the way across the user rectangle and applies it to the surface: with
    // left 100, width 200 and 4000 twips, x = 150 is 0.25 of the way, or 1000 twips. A zero scale
    // width gives 0 instead of a division by zero.
    return scale_.width == 0 ? 0 : (x - scale_.left) / scale_.width * width_twips_;
}
double Canvas::to_twips_y(double y) const {
    return scale_.height == 0 ? 0 : (y - scale_.top) / scale_.height * height_twips_;
}
double Canvas::from_twips_x(double twips) const {
    // Inverse of to_twips_x. A surface without width has no ratio to apply, so one twip counts as
    // one user unit.
    return width_twips_ == 0 ? scale_.left + twips
                             : scale_.left + twips / width_twips_ * scale_.width;
}
double Canvas::from_twips_y(double twips) const {
    return height_twips_ == 0 ? scale_.top + twips
                              : scale_.top + twips / height_twips_ * scale_.height;
}

void Canvas::BackColor(Color c) {
    back_color_ = c;
    // Runs even when the colour is unchanged, so setting BackColor discards the drawing and resets
    // the current position.
    Cls();
}

void Canvas::add(DisplayItem item) {
    items_.push_back(std::move(item));
    if (on_changed) on_changed();
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    // A copy, so that a colour given for this call does not alter ForeColor.
    Pen pen = pen_;
    if (color) pen.color = *color;
    add({scale_, LineItem{x1, y1, x2, y2, pen}});
    x_ = x2;
    y_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<Color> color) {
    Line(x_, y_, x2, y2, color);
}

void Canvas::Polyline(PolylinePoints points, std::optional<Color> color) {
    // Too few points record nothing and leave the current position where it was.
    if (!points || points.size() < 2) return;
    Pen pen = pen_;
    if (color) pen.color = *color;
    // Read before points is moved into the item below.
    x_ = points.back().x;
    y_ = points.back().y;
    add({scale_, PolylineItem{std::move(points), pen}});
}

std::vector<LineItem> lines_of(const std::vector<DisplayItem>& items) {
    std::vector<LineItem> out;
    for_each_line(items, [&out](const LineItem& l) { out.push_back(l); });
    return out;
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<Color> color,
                 bool filled) {
    Pen pen = pen_;
    if (color) pen.color = *color;
    BoxItem box{x1, y1, x2, y2, pen, filled, fill_color_, fill_style_};
    // The filled form ignores FillColor and FillStyle and uses the outline's colour, including one
    // passed for this call.
    if (filled) {
        box.fill_color = pen.color;
        box.fill_style = vbFSSolid;
    }
    add({scale_, box});
    x_ = x2;
    y_ = y2;
}

void Canvas::Circle(double x, double y, double radius, std::optional<Color> color, double aspect) {
    Pen pen = pen_;
    if (color) pen.color = *color;
    add({scale_, CircleItem{x, y, radius, pen, aspect, false, 0, 0, fill_color_, fill_style_}});
    x_ = x;
    y_ = y;
}

void Canvas::Arc(double x, double y, double radius, double start, double end,
                 std::optional<Color> color, double aspect) {
    Pen pen = pen_;
    if (color) pen.color = *color;
    add({scale_,
         CircleItem{x, y, radius, pen, aspect, true, start, end, fill_color_, fill_style_}});
    x_ = x;
    y_ = y;
}

void Canvas::PSet(double x, double y, std::optional<Color> color) {
    add({scale_, PointItem{x, y, color ? *color : pen_.color, pen_.width}});
    x_ = x;
    y_ = y;
}

double Canvas::TextWidth(std::string_view text) const {
    double widest = 0;
    for (std::string_view line : split_lines(text))
        widest = std::max(widest, metrics().text_width(font_, line));
    // The metrics' width is taken as twips and scaled to user units: 600 twips on a 6000 twip
    // surface with ScaleWidth 100 gives 10. A negative ScaleWidth gives a negative result.
    return width_twips_ == 0 ? widest : widest / width_twips_ * scale_.width;
}

double Canvas::TextHeight(std::string_view text) const {
    const double twips =
        metrics().text_height(font_) * static_cast<double>(split_lines(text).size());
    return height_twips_ == 0 ? twips : twips / height_twips_ * scale_.height;
}

void Canvas::Print(std::string_view text, bool new_line) {
    const std::vector<std::string_view> lines = split_lines(text);
    // An empty string counts as one line, so this is the height of a single line. It is negative
    // when ScaleHeight is, so adding it to y_ still moves down the surface.
    const double line_height = TextHeight("");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line adds no item but still advances the position below.
        if (!lines[i].empty())
            add({scale_,
                 TextItem{x_, y_, std::string(lines[i]), font_, pen_.color, font_transparent_}});
        if (i + 1 < lines.size() || new_line) {
            x_ = scale_.left;
            y_ += line_height;
        } else {
            x_ += TextWidth(lines[i]);
        }
    }
}

void Canvas::PaintPicture(const Canvas& source, double x, double y, double width, double height) {
    // Expresses the source's own width in this canvas's units: a 2000 twip source on an 8000 twip
    // surface with ScaleWidth 400 becomes 100 wide.
    if (width == 0)
        width = width_twips_ == 0 ? source.width_twips_
                                  : source.width_twips_ * scale_.width / width_twips_;
    if (height == 0)
        height = height_twips_ == 0 ? source.height_twips_
                                    : source.height_twips_ * scale_.height / height_twips_;
    // The source's items are copied now, so later drawing on the source does not show here. The
    // current position stays put.
    add({scale_, PictureItem{x, y, width, height,
                             std::make_shared<const std::vector<DisplayItem>>(source.items_),
                             source.width_twips_, source.height_twips_, source.back_color_}});
}

void Canvas::Cls() {
    items_.clear();
    x_ = 0;
    y_ = 0;
    if (on_changed) on_changed();
}

} // namespace ui
