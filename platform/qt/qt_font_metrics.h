// Text extents measured with the fonts the Qt backend draws with, at 96 dots per inch so that
// they agree with what a picture box shows.
#pragma once

#include "platform/ui/font_metrics.h"

namespace qtui {

class QtFontMetrics : public ui::FontMetrics {
public:
    double text_width(const ui::Font& font, std::string_view text) const override;
    double text_height(const ui::Font& font) const override;
    double external_leading(const ui::Font& font) const override;
    double average_char_width(const ui::Font& font) const override;
};

} // namespace qtui
