// The Qt widget that shows a control of a form's window, for tests that send real Qt events to
// it: the key tests of every program.
#pragma once

#include <QWidget>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/ui/control.h"

namespace qtui_test {

// The control's widget, or nullptr when its view has none.
inline QWidget* widget_of(qtui::FormWindow& window, ui::Control& control) {
    qtui::ControlView* v = window.view_of(&control);
    return v ? v->widget() : nullptr;
}

// The control's widget, given the focus in the model and on the screen.
inline QWidget* focused(qtui::FormWindow& window, ui::Control& control) {
    control.SetFocus();
    QWidget* w = widget_of(window, control);
    if (w) w->setFocus();
    return w;
}

// Where the window sends the keys typed now: its focus widget, else the window itself.
inline QWidget* key_target(qtui::FormWindow& window) {
    return window.focusWidget() ? window.focusWidget() : &window;
}

} // namespace qtui_test
