// The model's colours (0x00BBGGRR) as Qt colours.
#pragma once

#include <QColor>

#include "platform/ui/types.h"

namespace qtui {

inline QColor to_qcolor(ui::Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

inline ui::Color from_qcolor(const QColor& c) {
    return ui::RGB(c.red(), c.green(), c.blue());
}

// The model's default face colour of controls and forms, which stands for "the system's
// colour" where a control has one of its own (the white of text boxes and lists).
inline constexpr ui::Color kFaceColor = 0xC0C0C0;

} // namespace qtui
