// Captions that a shown window does not show whole: wider than their control, or under the
// tool bar. The screenshot mode reports them, so that a layout check needs no eyes.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace qtui {

struct HiddenCaption {
    QString control; // the control's name
    QString text;
    QString why; // "needs N px, has M" or "under the tool bar"
};

std::vector<HiddenCaption> hidden_captions(const QWidget& window);

} // namespace qtui
