// A drawing surface (picture boxes, printer pages) that records what is drawn on it as a display
// list in the user coordinates of the moment; backends render the list to a screen, an image,
// a PDF or a printer. Each item carries the scale it was drawn under, so a later Scale call
// changes only what is drawn after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ui/font_metrics.h"
#include "platform/ui/types.h"

namespace ui {

enum DrawStyle : int {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6,
};
enum FillStyle : int { vbFSSolid = 0, vbFSTransparent = 1 };
enum ScaleMode : int { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3 };

// The mapping of user coordinates onto the surface: the user rectangle (left, top, width,
// height) covers the whole surface. Width or height may be negative (a y axis pointing up).
struct ScaleRect {
    double left = 0, top = 0, width = 1, height = 1;
    bool operator==(const ScaleRect&) const = default;
};

struct Pen {
    Color color = vbBlack;
    int width = 1; // pixels
    int style = vbSolid;
    bool operator==(const Pen&) const = default;
};

struct DisplayItem;

struct LineItem {
    double x1, y1, x2, y2;
    Pen pen;
};
// Lines joined end to end: one line from each point to the next, each drawn as a LineItem of
// the pen would be. A long chain costs a point, not a display item, per line; the points may
// be shared with other items (a drawing that repeats its geometry from one repaint to the next).
struct PolylinePoint {
    double x, y;
    bool operator==(const PolylinePoint&) const = default;
};
// A point on whole pixels, in half the room: a drawing of millions of points on the pixel grid
// keeps them so. It reads back as the PolylinePoint of the same values.
struct PolylinePixel {
    std::int32_t x, y;
    bool operator==(const PolylinePixel&) const = default;
};
// A whole pixel as its step from the first point of its run, in half the room again: for the
// runs of a drawing of millions of short runs that stay within 32767 pixels of where they start.
struct PolylineStep {
    std::int16_t dx, dy;
    bool operator==(const PolylineStep&) const = default;
};
// Points of a polyline: a run of a block they share with other runs (a drawing of many short
// runs keeps them in a few large blocks, not one allocation each), or a whole vector; the
// points are PolylinePoints, PolylinePixels or PolylineSteps from a base pixel. Equal when they
// are the very same points of the same block.
class PolylinePoints {
public:
    PolylinePoints() = default;
    // The whole vector.
    PolylinePoints(std::shared_ptr<const std::vector<PolylinePoint>> all)
        : first_(all ? all->data() : nullptr), size_(all ? all->size() : 0),
          owner_(std::move(all)) {}
    // `size` points from `first`, which `owner` keeps in place while it lives.
    PolylinePoints(std::shared_ptr<const void> owner, const PolylinePoint* first, std::size_t size)
        : first_(first), size_(size), owner_(std::move(owner)) {}
    PolylinePoints(std::shared_ptr<const void> owner, const PolylinePixel* first, std::size_t size)
        : first_(first), size_(size), form_(Form::Pixels), owner_(std::move(owner)) {}
    PolylinePoints(std::shared_ptr<const void> owner, PolylinePixel base, const PolylineStep* first,
                   std::size_t size)
        : first_(first), size_(size), form_(Form::Steps), base_(base), owner_(std::move(owner)) {}

    explicit operator bool() const { return owner_ != nullptr; }
    std::size_t size() const { return size_; }
    PolylinePoint operator[](std::size_t i) const {
        switch (form_) {
        case Form::Pixels: {
            const PolylinePixel& p = static_cast<const PolylinePixel*>(first_)[i];
            return {static_cast<double>(p.x), static_cast<double>(p.y)};
        }
        case Form::Steps: {
            const PolylineStep& p = static_cast<const PolylineStep*>(first_)[i];
            return {static_cast<double>(base_.x + p.dx), static_cast<double>(base_.y + p.dy)};
        }
        case Form::Reals:
            break;
        }
        return static_cast<const PolylinePoint*>(first_)[i];
    }
    PolylinePoint back() const { return (*this)[size_ - 1]; }
    // The points in their own form: the other forms' are null (all are without points).
    const PolylinePoint* reals() const {
        return form_ == Form::Reals ? static_cast<const PolylinePoint*>(first_) : nullptr;
    }
    const PolylinePixel* pixels() const {
        return form_ == Form::Pixels ? static_cast<const PolylinePixel*>(first_) : nullptr;
    }
    const PolylineStep* steps() const {
        return form_ == Form::Steps ? static_cast<const PolylineStep*>(first_) : nullptr;
    }
    // The pixel the steps are taken from.
    PolylinePixel base() const { return base_; }
    friend bool operator==(const PolylinePoints& a, const PolylinePoints& b) {
        return a.owner_ == b.owner_ && a.first_ == b.first_ && a.size_ == b.size_ &&
               a.form_ == b.form_ && a.base_ == b.base_;
    }

private:
    enum class Form : std::uint8_t { Reals, Pixels, Steps };
    const void* first_ = nullptr;
    std::size_t size_ = 0;
    Form form_ = Form::Reals;
    PolylinePixel base_{0, 0};
    std::shared_ptr<const void> owner_;
};
struct PolylineItem {
    PolylinePoints points;
    Pen pen;
    std::size_t lines() const { return points.size() > 1 ? points.size() - 1 : 0; }
    LineItem line(std::size_t i) const {
        const PolylinePoint a = points[i];
        const PolylinePoint b = points[i + 1];
        return {a.x, a.y, b.x, b.y, pen};
    }
};
struct BoxItem {
    double x1, y1, x2, y2;
    Pen pen;
    bool filled_with_pen = false; // the BF form: filled with the pen colour
    Color fill_color = vbBlack;
    int fill_style = vbFSTransparent;
};
// A circle, ellipse (aspect = height / width) or arc. Angles in radians counter-clockwise from
// east; an arc runs from start to end; a negative angle also draws the radius to that end.
struct CircleItem {
    double x, y, radius;
    Pen pen;
    double aspect = 1;
    bool arc = false;
    double start = 0, end = 0;
    Color fill_color = vbBlack;
    int fill_style = vbFSTransparent;
};
struct PointItem {
    double x, y;
    Color color;
    int width = 1;
};
// One line of text whose top-left corner is at x, y.
struct TextItem {
    double x, y;
    std::string text;
    Font font;
    Color color;
    bool transparent = true;
};
// A copy of another canvas's drawing placed with its top-left corner at x, y; width and height
// in this canvas's user units (0: the source's own size).
struct PictureItem {
    double x, y, width, height;
    std::shared_ptr<const std::vector<DisplayItem>> items;
    int source_width_twips, source_height_twips;
    Color source_back_color;
};

struct DisplayItem {
    ScaleRect scale;
    std::variant<LineItem, BoxItem, CircleItem, PointItem, TextItem, PictureItem, PolylineItem>
        shape;
};

// Every line of a display list, the lines of polylines one by one, in drawing order.
template <class F> void for_each_line(const std::vector<DisplayItem>& items, F f) {
    for (const DisplayItem& item : items) {
        if (const auto* l = std::get_if<LineItem>(&item.shape))
            f(*l);
        else if (const auto* p = std::get_if<PolylineItem>(&item.shape))
            for (std::size_t i = 0; i < p->lines(); ++i) f(p->line(i));
    }
}
std::vector<LineItem> lines_of(const std::vector<DisplayItem>& items);

class Canvas {
public:
    Canvas();
    Canvas(int width_twips, int height_twips, double twips_per_pixel = ui::twips_per_pixel);

    // Size of the surface; the scale keeps its user rectangle.
    void set_size(int width_twips, int height_twips);
    int width_twips() const { return width_twips_; }
    int height_twips() const { return height_twips_; }
    double twips_per_pixel() const { return twips_per_pixel_; }
    void set_metrics(const FontMetrics* metrics) { metrics_ = metrics; }
    const FontMetrics& metrics() const { return metrics_ ? *metrics_ : fixed_font_metrics(); }

    // Coordinates.
    void Scale(double x1, double y1, double x2, double y2);
    void Scale(); // back to twips with the origin at the top-left corner
    int ScaleMode() const { return scale_mode_; }
    void ScaleMode(int mode);
    double ScaleLeft() const { return scale_.left; }
    double ScaleTop() const { return scale_.top; }
    double ScaleWidth() const { return scale_.width; }
    double ScaleHeight() const { return scale_.height; }
    void ScaleLeft(double v);
    void ScaleTop(double v);
    void ScaleWidth(double v);
    void ScaleHeight(double v);
    const ScaleRect& scale() const { return scale_; }
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void CurrentX(double x) { x_ = x; }
    void CurrentY(double y) { y_ = y; }
    // A user position in twips from the surface's top-left corner, and back.
    double to_twips_x(double x) const;
    double to_twips_y(double y) const;
    double from_twips_x(double twips) const;
    double from_twips_y(double twips) const;

    // Pen, fill, colours and font.
    int DrawWidth() const { return pen_.width; }
    void DrawWidth(int pixels) { pen_.width = pixels < 1 ? 1 : pixels; }
    int DrawStyle() const { return pen_.style; }
    void DrawStyle(int style) { pen_.style = style; }
    Color ForeColor() const { return pen_.color; }
    void ForeColor(Color c) { pen_.color = c; }
    Color BackColor() const { return back_color_; }
    void BackColor(Color c); // clears the surface as a change of background does
    Color FillColor() const { return fill_color_; }
    void FillColor(Color c) { fill_color_ = c; }
    int FillStyle() const { return fill_style_; }
    void FillStyle(int style) { fill_style_ = style; }
    bool FontTransparent() const { return font_transparent_; }
    void FontTransparent(bool on) { font_transparent_ = on; }
    const ui::Font& Font() const { return font_; }
    void Font(const ui::Font& font) { font_ = font; }
    void FontName(const std::string& name) { font_.name = name; }
    void FontSize(double points) { font_.size = points; }
    void FontBold(bool on) { font_.bold = on; }
    void FontItalic(bool on) { font_.italic = on; }
    void FontUnderline(bool on) { font_.underline = on; }
    void FontRotation(double degrees) { font_.rotation = degrees; }

    // Drawing. Without a colour the pen colour (ForeColor) is used. The current position moves
    // to the line's second end, the box's second corner, the circle's centre, the point.
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void LineTo(double x2, double y2, std::optional<Color> color = {});
    // The lines from each point to the next (at least two points); the current position moves
    // to the last.
    void Polyline(PolylinePoints points, std::optional<Color> color = {});
    void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
             bool filled = false);
    void Circle(double x, double y, double radius, std::optional<Color> color = {},
                double aspect = 1);
    void Arc(double x, double y, double radius, double start, double end,
             std::optional<Color> color = {}, double aspect = 1);
    void PSet(double x, double y, std::optional<Color> color = {});
    // Prints text at the current position. With new_line the position goes to the left edge
    // (ScaleLeft) of the next line, else it moves right by the text's width. Line breaks in
    // the text (CR LF, LF or CR) start new lines.
    void Print(std::string_view text, bool new_line = true);
    double TextWidth(std::string_view text) const;  // widest line, user units
    double TextHeight(std::string_view text) const; // all lines, user units
    // Copies the other canvas's drawing onto this one.
    void PaintPicture(const Canvas& source, double x, double y, double width = 0,
                      double height = 0);
    // Clears the drawing; CurrentX and CurrentY become 0.
    void Cls();

    const std::vector<DisplayItem>& items() const { return items_; }
    // Called after every change of the display list (set by the owner: picture box, printer).
    std::function<void()> on_changed;

private:
    void add(DisplayItem item);
    void reset_scale_for_mode();

    int width_twips_, height_twips_;
    double twips_per_pixel_;
    const FontMetrics* metrics_ = nullptr;
    int scale_mode_ = vbTwips;
    ScaleRect scale_;
    double x_ = 0, y_ = 0;
    Pen pen_;
    Color back_color_ = vbWhite, fill_color_ = vbBlack;
    int fill_style_ = vbFSTransparent;
    bool font_transparent_ = true;
    ui::Font font_;
    std::vector<DisplayItem> items_;
};

} // namespace ui
