// The model's dialog requests in Qt's terms: message-box buttons and icons, file filters.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace qtui {

struct BoxButton {
    QMessageBox::StandardButton button;
    int answer; // ui::Answer
};

// The buttons of a style's button set in their order, with the answer each gives.
std::vector<BoxButton> box_buttons(int style);
QMessageBox::Icon box_icon(int style);
// The answer of a Qt button, or of closing the box (Cancel, else No, else Abort, else the only
// button).
int box_answer(int style, QMessageBox::StandardButton pressed);

// "Text (*.txt)|*.txt|All|*.*" as Qt name filters: "Text (*.txt)", "All (*.*)". Patterns
// joined by ";" become one filter of several patterns.
QStringList name_filters(const std::string& filter);

} // namespace qtui
