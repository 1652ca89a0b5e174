// What a one-line edit box shows across: whether the start of its text is in view.
#pragma once

#include <QImage>
#include <QLineEdit>

namespace qtui_test {

// The box as it is drawn against the same box drawn afresh with its cursor at the start: equal
// when the start of the text is in view. The box loses the focus, so that neither draws a cursor.
inline bool shows_start(QLineEdit& line) {
    line.clearFocus();
    const QImage shown = line.grab().toImage();
    QLineEdit fresh(line.parentWidget());
    fresh.setAttribute(Qt::WA_DontShowOnScreen);
    fresh.setFont(line.font());
    fresh.setPalette(line.palette());
    fresh.setFrame(line.hasFrame());
    fresh.setAlignment(line.alignment());
    fresh.setTextMargins(line.textMargins());
    fresh.setReadOnly(line.isReadOnly());
    fresh.setEnabled(line.isEnabled());
    fresh.setEchoMode(line.echoMode());
    fresh.setGeometry(line.geometry());
    fresh.setText(line.text());
    fresh.setCursorPosition(0);
    fresh.show();
    return fresh.grab().toImage() == shown;
}

} // namespace qtui_test
