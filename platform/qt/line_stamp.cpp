#include "platform/qt/line_stamp.h"

#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace qtui {
namespace {

// Qt's stroker places a thin line's ends in 1/64 pixels, cut towards zero from the device
// coordinate, and draws the same pixels for the same ends moved by whole pixels. A shape is
// learnt for each whole-pixel step across and down and for each end's coordinate being on its
// pixel or a step of 1/64 below it (where device arithmetic leaves a coordinate a hair under
// its pixel).
constexpr int kStampSpan = LineStamp::kSpan;
constexpr int kStampSides = LineStamp::kSides;
// Pixels kept clear of the clip's and the image's edges, where the stroker cuts lines.
constexpr int kStampMargin = 2;

// The most pixels a shape keeps (a line of kReach draws one or two more than kReach); one
// with more is left to drawLine. A shape fills one cache line.
constexpr int kStampPixels = StampMarks::kPixels;

struct StampShape {
    std::uint8_t count = 0;                               // kStampPixels + 1: too many to keep
    std::int8_t left = 0, top = 0, right = 0, bottom = 0; // its pixels' extent from the start
    std::int8_t xy[2 * kStampPixels + 1] = {};            // each pixel from the line's start
};
static_assert(sizeof(StampShape) == 64);

} // namespace

// Most lines' ends differ from their pixels in ways that leave the same pixels: each shape
// is kept once, so that the shapes in use stay in the cache.
struct StampBook {
    // 1 + where the shape of each step and sides is kept, 0 until it is learnt.
    std::vector<std::uint16_t> where =
        std::vector<std::uint16_t>(std::size_t{kStampSpan} * kStampSpan * kStampSides);
    std::vector<StampShape> shapes;
    std::unordered_map<std::string, std::uint16_t> known; // each shape's bytes: its place
    // Each shape as it is stamped on an image whose rows lie `stride` bytes apart (made again
    // when an image of another width is painted).
    qsizetype stride = 0;
    std::vector<StampMarks> marks;
};

namespace {

// Painting may go on in more than one thread (images are painted off the GUI thread too).
StampBook& stamp_book() {
    thread_local StampBook book;
    return book;
}

void place_shape(StampBook& book, std::size_t i) {
    const StampShape& shape = book.shapes[i];
    StampMarks& marks = book.marks[i];
    marks.left = shape.left;
    marks.top = shape.top;
    marks.right = shape.right;
    marks.bottom = shape.bottom;
    if (shape.count > kStampPixels) {
        marks.count = -1;
        return;
    }
    marks.count = (shape.count + 3) / 4 * 4;
    for (int k = 0; k < marks.count; ++k) {
        const int pixel = std::min<int>(k, shape.count - 1);
        marks.offset[k] = static_cast<std::int32_t>(shape.xy[2 * pixel + 1] * book.stride +
                                                    shape.xy[2 * pixel] * 4);
    }
}

void restride(StampBook& book, qsizetype stride) {
    book.stride = stride;
    for (std::size_t i = 0; i < book.shapes.size(); ++i) place_shape(book, i);
}

// Draws the shape with Qt into a clear image, its start at a whole pixel well inside, and
// keeps the pixels that changed.
// Out of line: rare, and kept out of the stamping's way.
[[gnu::noinline]] std::uint16_t learn_shape(StampBook& book, int dx, int dy, int sides,
                                            bool point) {
    StampShape shape;
    constexpr int centre = LineStamp::kReach + 4;
    QImage scratch(2 * centre + 1, 2 * centre + 1, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::FlatCap));
        const auto at = [](int pixel, int side, int bit) {
            return pixel - ((side >> bit) & 1) / 64.0;
        };
        const QPointF a(at(centre, sides, 3), at(centre, sides, 2));
        const QPointF b = point ? a : QPointF(at(centre + dx, sides, 1), at(centre + dy, sides, 0));
        p.drawLine(a, b);
    }
    int left = 0, top = 0, right = 0, bottom = 0, count = 0;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == 0) continue;
            const int ox = x - centre, oy = y - centre;
            if (count < kStampPixels) {
                shape.xy[2 * count] = static_cast<std::int8_t>(ox);
                shape.xy[2 * count + 1] = static_cast<std::int8_t>(oy);
            }
            left = count ? std::min(left, ox) : ox;
            right = count ? std::max(right, ox) : ox;
            top = count ? std::min(top, oy) : oy;
            bottom = count ? std::max(bottom, oy) : oy;
            ++count;
        }
    }
    shape.count = static_cast<std::uint8_t>(std::min(count, kStampPixels + 1));
    shape.left = static_cast<std::int8_t>(left);
    shape.top = static_cast<std::int8_t>(top);
    shape.right = static_cast<std::int8_t>(right);
    shape.bottom = static_cast<std::int8_t>(bottom);
    const std::string bytes(reinterpret_cast<const char*>(&shape), sizeof shape);
    const auto [at, added] =
        book.known.emplace(bytes, static_cast<std::uint16_t>(book.shapes.size()));
    if (added) {
        book.shapes.push_back(shape);
        book.marks.resize(book.shapes.size());
        place_shape(book, book.shapes.size() - 1);
    }
    return at->second;
}

} // namespace

LineStamp::LineStamp(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return;
    // The device Qt paints: for a widget, the window's backing store it is redirected to.
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return;
    // Shared, bits() would copy the image away from under the painter.
    if (!image->isDetached()) return;
    if (painter.renderHints() & QPainter::Antialiasing) return;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return;
    if (painter.opacity() != 1.0) return;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()) || std::abs(t.dx()) > 1e6 || std::abs(t.dy()) > 1e6)
        return;
    QRect open = image->rect();
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() != 1) return;
        open &= t.mapRect(clip.boundingRect());
    }
    // What the window system asked to be painted (a widget's exposed part), in device pixels.
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1) return;
        open &= system.boundingRect();
    }
    open.adjust(kStampMargin, kStampMargin, -kStampMargin, -kStampMargin);
    // Rows far apart would take offsets beyond 32 bits.
    if (open.isEmpty() || image->bytesPerLine() > (qsizetype{1} << 24)) return;
    book_ = &stamp_book();
    where_ = book_->where.data();
    marks_ = &book_->marks;
    book_stride_ = &book_->stride;
    bits_ = image->bits();
    stride_ = image->bytesPerLine();
    dx_ = t.dx();
    dy_ = t.dy();
    left_ = open.left();
    top_ = open.top();
    right_ = open.right();
    bottom_ = open.bottom();
    open_ = open;
}

std::optional<std::uint32_t> LineStamp::ink(const QPen& pen) const {
    if (!bits_ || pen.style() != Qt::SolidLine || pen.widthF() != 1.0 || pen.isCosmetic() ||
        pen.capStyle() != Qt::FlatCap || pen.brush().style() != Qt::SolidPattern)
        return std::nullopt;
    const QColor c = pen.color();
    if (c.spec() != QColor::Rgb || c.alpha() != 255) return std::nullopt;
    // Opaque, the colour is stored alike in all three formats.
    return qRgb(c.red(), c.green(), c.blue());
}

int LineStamp::place(double v, double low, double high) {
    // In 1/64 pixels, the way Qt's stroker takes a line's end (never for a coordinate that is
    // not a finite number, nor one outside the pixels that may be written).
    if (!(v >= low && v <= high)) return kOff;
    const int f = static_cast<int>(v * 64.);
    const int pixel = (f + 32) >> 6;
    const int below = pixel * 64 - f;
    return below & ~1 ? kOff : pixel * 2 + below;
}

const StampMarks& LineStamp::learn(std::size_t key, int dx, int dy, bool dot) const {
    if (book_->stride != stride_) restride(*book_, stride_);
    std::uint16_t& where = book_->where[key];
    if (where == 0) where = 1 + learn_shape(*book_, dx, dy, static_cast<int>(key % kSides), dot);
    return book_->marks[where - 1u];
}

} // namespace qtui
