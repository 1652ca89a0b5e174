// Captions and texts that a shown window does not show whole: wider than their control, lower
// than a line of the control's font, or under the tool bar. The screenshot mode reports them, so
// that a layout check needs no eyes.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace qtui {

// The property of a label's widget that holds its whole caption where the label shows only the
// words that fit.
inline constexpr const char* kFullTextProperty = "travenor_full_text";

struct HiddenCaption {
    QString control; // the control's name
    QString text;
    QString why; // "needs N px, has M", "needs N px high, has M" or "under the tool bar"
};

std::vector<HiddenCaption> hidden_captions(const QWidget& window);

} // namespace qtui
