/*
 * Measures text for ui::Font by building the matching Qt font and asking its metrics. Each method
 * goes through metrics_of, which ties the font to a fixed 96 dpi image, then multiplies pixels by
 * 15, since 1440 twips / 96 pixels = 15. A width of 10 pixels comes back as 150.
 */
#include "platform/qt/qt_font_metrics.h"

#include "platform/qt/cp1252.h"
#include "platform/qt/fonts.h"

#include <QFontMetricsF>
#include <QImage>

namespace qtui {
namespace {

// A device of 96 dots per inch, whatever the screen says.
const QImage& reference_device() {
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(3780); // 96 dpi
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return image;
}

QFontMetricsF metrics_of(const ui::Font& f) {
    QFont font = make_font({f.name, f.size, f.bold, f.italic, f.underline, false});
    return QFontMetricsF(font, &reference_device());
}

} // namespace

double QtFontMetrics::text_width(const ui::Font& font, std::string_view text) const {
    return metrics_of(font).horizontalAdvance(from_cp1252(text)) * 15.0;
}

double QtFontMetrics::text_height(const ui::Font& font) const {
    const QFontMetricsF m = metrics_of(font);
    // QFontMetricsF::height() is ascent plus descent only, so the leading is added to give full
    // line spacing.
    return (m.height() + m.leading()) * 15.0;
}

double QtFontMetrics::external_leading(const ui::Font& font) const {
    return metrics_of(font).leading() * 15.0;
}

double QtFontMetrics::average_char_width(const ui::Font& font) const {
    return metrics_of(font).averageCharWidth() * 15.0;
}

} // namespace qtui
