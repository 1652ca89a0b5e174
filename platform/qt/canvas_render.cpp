#include "platform/qt/canvas_render.h"

#include "platform/qt/colors.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/fonts.h"
#include "platform/qt/line_stamp.h"
#include "platform/ui/segment_clip.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>

namespace qtui {
namespace {

// A surface being painted: its size in twips, its own pixel size, and where it lies on the
// device (which may stretch it differently across and down, as PaintPicture can).
struct Surface {
    double width_twips, height_twips;
    double twips_per_pixel;
    ui::Color back;
    double ox, oy; // device pixel of the top-left corner
    double kx, ky; // device pixels per twip
    QRectF area;   // what can show on the device: the surface within the clip, device pixels
};

// The visible area grown by a margin, for what is drawn with a pen of that width.
QRectF reach(const Surface& s, double margin) {
    return s.area.adjusted(-margin, -margin, margin, margin);
}

// Cuts the segment a-b to the box in double precision (Liang-Barsky), so that the painter only
// ever gets device coordinates near the surface, however far the display list's points lie.
// False when no part of the segment is in the box; `cut` gets the length removed before a.
bool clip_segment(const QRectF& box, QPointF& a, QPointF& b, double& cut) {
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    if (!ui::clip_fractions(a.x(), a.y(), dx, dy, box.left(), box.top(), box.right(), box.bottom(),
                            t0, t1))
        return false;
    const QPointF from = a;
    a = QPointF(from.x() + t0 * dx, from.y() + t0 * dy);
    b = QPointF(from.x() + t1 * dx, from.y() + t1 * dy);
    cut = t0 > 0 ? t0 * std::hypot(dx, dy) : 0;
    return true;
}

// Within the box or on its edge (never for a coordinate that is not a finite number).
bool inside(const QRectF& box, const QPointF& a) {
    return a.x() >= box.left() && a.x() <= box.right() && a.y() >= box.top() &&
           a.y() <= box.bottom();
}

double safe(double v) {
    return v == 0 ? 1 : v;
}

inline QPointF device(const Surface& s, const ui::ScaleRect& r, double x, double y) {
    const double tx = (x - r.left) / safe(r.width) * s.width_twips;
    const double ty = (y - r.top) / safe(r.height) * s.height_twips;
    return {s.ox + tx * s.kx, s.oy + ty * s.ky};
}

// A chain's point on the device, and where the stamp puts it.
struct Placed {
    QPointF at;
    int across, down;
};

Placed placed(const LineStamp& stamp, QPointF at) {
    return {at, stamp.across(at.x()), stamp.down(at.y())};
}

// device() of every whole user unit across and down near a scale's rectangle, and where the
// stamp puts it, worked out once for the items of that scale: a chain of pixel points reads its
// points here instead of dividing twice a point. Each is device()'s own value, bit for bit.
class PixelPlaces {
public:
    explicit PixelPlaces(const LineStamp& stamp) : stamp_(stamp) {}
    // Readies the table for points of this scale.
    void use(const Surface& s, const ui::ScaleRect& r) {
        s_ = &s;
        r_ = &r;
        if (made_ && r == scale_) return;
        made_ = true;
        scale_ = r;
        xs_.clear();
        ys_.clear();
        nx_ = ny_ = 0;
        if (!(std::abs(r.width) <= kMost && std::abs(r.height) <= kMost &&
              std::abs(r.left) <= 1e9 && std::abs(r.top) <= 1e9))
            return; // nothing kept: every point worked out
        x0_ = static_cast<std::int64_t>(std::floor(std::min(r.left, r.left + r.width))) - kPad;
        y0_ = static_cast<std::int64_t>(std::floor(std::min(r.top, r.top + r.height))) - kPad;
        const int nx = static_cast<int>(std::ceil(std::abs(r.width))) + 2 * kPad + 2;
        const int ny = static_cast<int>(std::ceil(std::abs(r.height))) + 2 * kPad + 2;
        for (int i = 0; i < nx; ++i) {
            const double x = device(s, r, static_cast<double>(x0_ + i), 0).x();
            xs_.push_back({x, stamp_.across(x)});
        }
        for (int j = 0; j < ny; ++j) {
            const double y = device(s, r, 0, static_cast<double>(y0_ + j)).y();
            ys_.push_back({y, stamp_.down(y)});
        }
        nx_ = xs_.size();
        ny_ = ys_.size();
    }
    Placed at(const ui::PolylinePixel& p) const {
        const auto i = static_cast<std::uint64_t>(std::int64_t{p.x} - x0_);
        const auto j = static_cast<std::uint64_t>(std::int64_t{p.y} - y0_);
        if (i < nx_ && j < ny_) {
            const Axis& x = xs_[i];
            const Axis& y = ys_[j];
            return {{x.at, y.at}, x.placed, y.placed};
        }
        return placed(stamp_, device(*s_, *r_, p.x, p.y));
    }

private:
    static constexpr double kMost = 8192; // units along an axis kept at most
    static constexpr int kPad = 64;       // units kept beyond the rectangle
    struct Axis {
        double at;
        int placed;
    };
    const LineStamp& stamp_;
    const Surface* s_ = nullptr;
    const ui::ScaleRect* r_ = nullptr;
    bool made_ = false;
    ui::ScaleRect scale_{};
    std::int64_t x0_ = 0, y0_ = 0;
    std::vector<Axis> xs_, ys_;
    std::uint64_t nx_ = 0, ny_ = 0; // their sizes, read at every point
};

// The pen made for the last chain and its stamp ink: chains mostly come in runs of one pen.
struct ChainPen {
    bool made = false;
    ui::Pen of;
    QPen pen;
    std::optional<std::uint32_t> ink;
};

// User units along x and y as twips.
double twips_x(const Surface& s, const ui::ScaleRect& r, double d) {
    return std::abs(d / safe(r.width) * s.width_twips);
}
double twips_y(const Surface& s, const ui::ScaleRect& r, double d) {
    return std::abs(d / safe(r.height) * s.height_twips);
}

QPen make_pen(const Surface& s, const ui::Pen& pen) {
    if (pen.style == ui::vbInvisible) return QPen(Qt::NoPen);
    QPen p(to_qcolor(pen.color));
    p.setWidthF(std::max(1.0, pen.width * s.twips_per_pixel * std::min(s.kx, s.ky)));
    p.setCapStyle(Qt::FlatCap);
    switch (pen.style) {
    case ui::vbDash:
        p.setStyle(Qt::DashLine);
        break;
    case ui::vbDot:
        p.setStyle(Qt::DotLine);
        break;
    case ui::vbDashDot:
        p.setStyle(Qt::DashDotLine);
        break;
    case ui::vbDashDotDot:
        p.setStyle(Qt::DashDotDotLine);
        break;
    default:
        p.setStyle(Qt::SolidLine);
        break;
    }
    return p;
}

QBrush make_fill(ui::Color color, int style) {
    if (style != ui::vbFSSolid) return Qt::NoBrush;
    return QBrush(to_qcolor(color));
}

// A font whose em is as many device pixels as the points ask on this surface.
QFont device_font(QPainter& painter, const Surface& s, const ui::Font& f) {
    QFont font = make_font({f.name, f.size, f.bold, f.italic, f.underline, false});
    const double px = f.size * 20.0 * s.ky;
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    font.setPointSizeF(std::max(0.5, px * 72.0 / std::max(1, dpi)));
    return font;
}

void render_items(QPainter& painter, const std::vector<ui::DisplayItem>& items, const Surface& s);

struct ItemPainter {
    QPainter& p;
    const Surface& s;
    const ui::ScaleRect& r;
    const LineStamp& stamp; // thin solid lines written without drawLine where that is exact
    PixelPlaces& places;
    ChainPen& chain_pen;

    void operator()(const ui::LineItem& it) const {
        QPen pen = make_pen(s, it.pen);
        QPointF a = device(s, r, it.x1, it.y1), b = device(s, r, it.x2, it.y2);
        double cut = 0;
        if (!clip_segment(reach(s, pen.widthF() + 2), a, b, cut)) return;
        // A dashed line cut at its start goes on with the pattern where it was (in pen widths).
        if (cut > 0 && pen.style() != Qt::SolidLine)
            pen.setDashOffset(pen.dashOffset() + cut / std::max(1.0, pen.widthF()));
        if (const std::optional<std::uint32_t> ink = stamp.ink(pen))
            if (stamp.draw(*ink, a, b)) return;
        p.setPen(pen);
        p.drawLine(a, b);
    }
    void operator()(const ui::PolylineItem& it) const {
        if (!chain_pen.made || !(chain_pen.of == it.pen)) {
            chain_pen = {true, it.pen, make_pen(s, it.pen), {}};
            chain_pen.ink = stamp.ink(chain_pen.pen);
        }
        const QPen& pen = chain_pen.pen;
        // A solid line is drawn as its LineItem draws it, with the pen made and set once for
        // the whole chain; a dash pattern goes on from where each line's cut left it.
        if (pen.style() != Qt::SolidLine) {
            for (std::size_t i = 0; i < it.lines(); ++i) (*this)(it.line(i));
            return;
        }
        const std::size_t n = it.points.size();
        if (n < 2) return;
        // Each form of the points read where it lies; any other through the generic reader.
        const auto place = [this](double x, double y) { return placed(stamp, device(s, r, x, y)); };
        if (const ui::PolylinePixel* pixels = it.points.pixels()) {
            places.use(s, r);
            solid_chain(pen, n, [&](std::size_t i) { return places.at(pixels[i]); });
        } else if (const ui::PolylineStep* steps = it.points.steps()) {
            places.use(s, r);
            solid_chain(pen, n, [&, steps, base = it.points.base()](std::size_t i) {
                return places.at(ui::PolylinePixel{base.x + steps[i].dx, base.y + steps[i].dy});
            });
        } else if (const ui::PolylinePoint* reals = it.points.reals()) {
            solid_chain(pen, n, [&](std::size_t i) { return place(reals[i].x, reals[i].y); });
        } else {
            solid_chain(pen, n, [&](std::size_t i) {
                const ui::PolylinePoint p = it.points[i];
                return place(p.x, p.y);
            });
        }
    }
    // `placed_at(i)` gives the chain's point i on the device (a Placed).
    template <class PlacedAt>
    void solid_chain(const QPen& pen, std::size_t n, const PlacedAt& placed_at) const {
        const QRectF box = reach(s, pen.widthF() + 2);
        const std::optional<std::uint32_t> ink = chain_pen.ink;
        // Ends the stamp places lie in the box: the box need not be asked of them again.
        const bool placed_inside = ink && stamp.places_within(box);
        bool pen_set = false;
        Placed from = placed_at(0);
        for (std::size_t i = 1; i < n; ++i) {
            const Placed start = from, to = placed_at(i);
            QPointF a = from.at, b = to.at;
            from = to;
            if ((placed_inside && (start.across | start.down | to.across | to.down) >= 0) ||
                (inside(box, a) && inside(box, b))) {
                // What the clipping makes of a line it does not cut.
                b = QPointF(a.x() + (b.x() - a.x()), a.y() + (b.y() - a.y()));
                if (ink) {
                    // Mostly the end as it was, and placed already.
                    const int bx = b.x() == to.at.x() ? to.across : stamp.across(b.x());
                    const int by = b.y() == to.at.y() ? to.down : stamp.down(b.y());
                    // A dot, to Qt, when its ends are as good as equal (then on one pixel).
                    const bool dot =
                        start.across >> 1 == bx >> 1 && start.down >> 1 == by >> 1 && a == b;
                    if (stamp.draw(*ink, start.across, start.down, bx, by, dot)) continue;
                }
            } else {
                double cut = 0;
                if (!clip_segment(box, a, b, cut)) continue;
            }
            if (!pen_set) p.setPen(pen);
            pen_set = true;
            p.drawLine(a, b);
        }
    }
    void operator()(const ui::BoxItem& it) const {
        QRectF rect = QRectF(device(s, r, it.x1, it.y1), device(s, r, it.x2, it.y2)).normalized();
        // Only the part near the surface is drawn: an edge moved out of reach cannot show.
        const QPen pen = make_pen(s, it.pen);
        const QRectF near = reach(s, pen.widthF() + 2);
        if (!std::isfinite(rect.left()) || !std::isfinite(rect.right()) ||
            !std::isfinite(rect.top()) || !std::isfinite(rect.bottom()) ||
            !rect.adjusted(-1, -1, 1, 1).intersects(near))
            return;
        rect = QRectF(
            QPointF(std::max(rect.left(), near.left()), std::max(rect.top(), near.top())),
            QPointF(std::min(rect.right(), near.right()), std::min(rect.bottom(), near.bottom())));
        if (it.filled_with_pen) {
            p.fillRect(rect, to_qcolor(it.pen.color));
            return;
        }
        p.setPen(pen);
        p.setBrush(make_fill(it.fill_color, it.fill_style));
        p.drawRect(rect);
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const ui::CircleItem& it) const {
        // The radius is measured across; the aspect shortens the other axis.
        double rx = twips_x(s, r, it.radius), ry = rx;
        if (it.aspect < 1)
            ry = rx * it.aspect;
        else if (it.aspect > 1)
            rx = ry / it.aspect;
        const QPointF c = device(s, r, it.x, it.y);
        const QRectF rect(c.x() - rx * s.kx, c.y() - ry * s.ky, 2 * rx * s.kx, 2 * ry * s.ky);
        if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) ||
            !rect.intersects(reach(s, 4)))
            return;
        p.setPen(make_pen(s, it.pen));
        p.setBrush(make_fill(it.fill_color, it.fill_style));
        if (!it.arc) {
            p.drawEllipse(rect);
        } else {
            const double a0 = std::abs(it.start), a1 = std::abs(it.end);
            double span = a1 - a0;
            if (span < 0) span += 2 * std::numbers::pi;
            const int start16 = static_cast<int>(std::lround(a0 * 180 / std::numbers::pi * 16));
            const int span16 = static_cast<int>(std::lround(span * 180 / std::numbers::pi * 16));
            const bool pie = it.start < 0 && it.end < 0;
            if (pie) {
                p.drawPie(rect, start16, span16);
            } else {
                p.setBrush(Qt::NoBrush);
                p.drawArc(rect, start16, span16);
                auto radius_to = [&](double a) {
                    p.drawLine(c, QPointF(c.x() + std::cos(a) * rx * s.kx,
                                          c.y() - std::sin(a) * ry * s.ky));
                };
                if (it.start < 0) radius_to(a0);
                if (it.end < 0) radius_to(a1);
            }
        }
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const ui::PointItem& it) const {
        const QPointF c = device(s, r, it.x, it.y);
        const double w = std::max(1.0, it.width * s.twips_per_pixel * std::min(s.kx, s.ky));
        if (!reach(s, w).contains(c)) return;
        p.fillRect(QRectF(c.x() - w / 2, c.y() - w / 2, w, w), to_qcolor(it.color));
    }
    void operator()(const ui::TextItem& it) const {
        const QFont font = device_font(p, s, it.font);
        const QFontMetricsF m(font, p.device());
        const QString text = from_cp1252(it.text);
        // Turned any way, the text stays within its advance and height of its corner.
        QPointF at = device(s, r, it.x, it.y);
        // A level text whose corner stands on the surface's left edge (a label printed at x 0)
        // starts a pixel in: its first letter would touch the frame and look cut.
        if (it.font.rotation == 0 && at.x() >= s.ox - 0.5 && at.x() < s.ox + 1) at.setX(s.ox + 1);
        if (!reach(s, m.horizontalAdvance(text) + m.height()).contains(at)) return;
        p.save();
        p.translate(at);
        if (it.font.rotation != 0) p.rotate(-it.font.rotation);
        if (!it.transparent) {
            p.fillRect(QRectF(0, 0, m.horizontalAdvance(text), m.height()), to_qcolor(s.back));
        }
        p.setFont(font);
        p.setPen(to_qcolor(it.color));
        p.drawText(QPointF(0, m.ascent()), text);
        p.restore();
    }
    void operator()(const ui::PictureItem& it) const {
        if (!it.items || it.source_width_twips <= 0 || it.source_height_twips <= 0) return;
        const QPointF at = device(s, r, it.x, it.y);
        const double w_twips = it.width > 0 ? twips_x(s, r, it.width) : it.source_width_twips;
        const double h_twips = it.height > 0 ? twips_y(s, r, it.height) : it.source_height_twips;
        Surface inner{static_cast<double>(it.source_width_twips),
                      static_cast<double>(it.source_height_twips),
                      static_cast<double>(ui::twips_per_pixel),
                      it.source_back_color,
                      at.x(),
                      at.y(),
                      s.kx * w_twips / it.source_width_twips,
                      s.ky * h_twips / it.source_height_twips,
                      {}};
        const QRectF area(at.x(), at.y(), inner.width_twips * inner.kx,
                          inner.height_twips * inner.ky);
        inner.area = area.intersected(s.area);
        if (inner.area.isEmpty()) return;
        p.save();
        p.setClipRect(area, Qt::IntersectClip);
        p.fillRect(area, to_qcolor(inner.back));
        render_items(p, *it.items, inner);
        p.restore();
    }
};

void render_items(QPainter& painter, const std::vector<ui::DisplayItem>& items, const Surface& s) {
    // The painter's device, transform and clip stay as they are for these items.
    const LineStamp stamp(painter);
    PixelPlaces places(stamp);
    ChainPen chain_pen;
    for (const ui::DisplayItem& item : items) {
        std::visit(ItemPainter{painter, s, item.scale, stamp, places, chain_pen}, item.shape);
    }
}

} // namespace

void render_canvas(QPainter& painter, const ui::Canvas& canvas, const Placement& where,
                   bool paint_background) {
    Surface s{static_cast<double>(canvas.width_twips()),
              static_cast<double>(canvas.height_twips()),
              canvas.twips_per_pixel(),
              canvas.BackColor(),
              where.origin_x,
              where.origin_y,
              where.px_per_twip,
              where.px_per_twip,
              {}};
    const QRectF area(s.ox, s.oy, s.width_twips * s.kx, s.height_twips * s.ky);
    s.area = area;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    if (paint_background) painter.fillRect(area, to_qcolor(canvas.BackColor()));
    render_items(painter, canvas.items(), s);
    painter.restore();
}

QImage canvas_image(const ui::Canvas& canvas) {
    const double tpp = canvas.twips_per_pixel() > 0 ? canvas.twips_per_pixel() : 15.0;
    const int w = std::max(1, static_cast<int>(std::lround(canvas.width_twips() / tpp)));
    const int h = std::max(1, static_cast<int>(std::lround(canvas.height_twips() / tpp)));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    render_canvas(painter, canvas, Placement{0, 0, 1.0 / tpp});
    painter.end();
    return image;
}

} // namespace qtui
