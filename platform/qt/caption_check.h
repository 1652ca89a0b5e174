// Captions and texts that a shown window does not show whole: wider than their control, lower
// than a line of the control's font, under the tool bar, or (menu titles, tool-bar buttons)
// behind their bar's overflow button. The screenshot mode reports them, so that a layout check
// needs no eyes.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace qtui {

// The property of a label's widget that holds its whole caption where the label shows only the
// words that fit.
inline constexpr const char* kFullTextProperty = "travenor_full_text";

struct HiddenCaption {
    QString control; // the control's name ("menu bar" for a menu title)
    QString text;
    // "needs N px, has M", "needs N px high, has M", "under the tool bar" or "behind the bar's
    // overflow button"
    QString why;
};

std::vector<HiddenCaption> hidden_captions(const QWidget& window);

} // namespace qtui
