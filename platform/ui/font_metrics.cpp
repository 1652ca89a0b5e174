/*
 * Computes text extents from the font size alone, with bold and the byte count added for widths,
 * so no real font is consulted.
 */
#include "platform/ui/font_metrics.h"

namespace ui {

double FixedFontMetrics::text_width(const Font& font, std::string_view text) const {
    // At 10 points three plain characters take 300 twips, three bold ones 330.
    const double per_char = font.size * 10.0 * (font.bold ? 1.1 : 1.0);
    return per_char * static_cast<double>(text.size());
}

double FixedFontMetrics::text_height(const Font& font) const {
    return font.size * 24.0;
}

double FixedFontMetrics::external_leading(const Font& font) const {
    return font.size * 2.0;
}

double FixedFontMetrics::average_char_width(const Font& font) const {
    return text_width(font, "x");
}

const FontMetrics& fixed_font_metrics() {
    static const FixedFontMetrics metrics;
    return metrics;
}

} // namespace ui
