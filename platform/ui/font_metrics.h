// Text extents for canvases. The Qt backend measures with real fonts; tests and the headless
// driver use FixedFontMetrics, which gives the same figures on every machine.
#pragma once

#include <string_view>

#include "platform/ui/types.h"

namespace ui {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width of one line of text, in twips.
    virtual double text_width(const Font& font, std::string_view text) const = 0;
    // Height of one line (ascent + descent + leading), in twips.
    virtual double text_height(const Font& font) const = 0;
    // The space the font asks for between lines, beyond its height, in twips.
    virtual double external_leading(const Font& font) const = 0;
    // The width of an average character of the font, in twips.
    virtual double average_char_width(const Font& font) const = 0;
};

// Every character is half an em wide (bold ones a tenth wider) and a line is 1.2 em high:
// at 10 points a character is 100 twips wide and a line 240 twips high. The external leading
// is a tenth of an em (20 twips at 10 points); the average character is as wide as any.
class FixedFontMetrics : public FontMetrics {
public:
    double text_width(const Font& font, std::string_view text) const override;
    double text_height(const Font& font) const override;
    double external_leading(const Font& font) const override;
    double average_char_width(const Font& font) const override;
};

// The metrics used where no host supplies any.
const FontMetrics& fixed_font_metrics();

} // namespace ui
