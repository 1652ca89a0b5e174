// The items of a window's menu bar and tool bars that Qt put behind a bar's overflow button
// ("»") because the bar is too narrow for them: none should be, on any screen the window is
// laid out for.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

namespace qtui_test {

// "menu TITLE is not on its bar" or "tool bar button BUTTON is not on its bar" for each visible
// item that does not stand whole on its bar, and "the ... overflow button is shown" for a bar
// that shows its overflow button.
inline std::vector<std::string> Items_Behind_Overflow(const QWidget& window) {
    std::vector<std::string> out;
    auto name = [](const QAction* a) {
        const QString text = a->text().isEmpty() ? a->toolTip() : a->text();
        return text.trimmed().toStdString();
    };
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (!bar->isVisibleTo(&window)) continue;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible()) continue;
            const QRect r = bar->actionGeometry(a);
            if (r.isEmpty() || !bar->rect().contains(r))
                out.push_back("menu " + name(a) + " is not on its bar");
        }
        for (const QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->objectName() == QLatin1String("qt_menubar_ext_button") &&
                b->isVisibleTo(&window))
                out.push_back("the menu bar's overflow button is shown");
    }
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (!bar->isVisibleTo(&window)) continue;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QWidget* w = bar->widgetForAction(a);
            if (!w || !w->isVisibleTo(bar) || !bar->rect().contains(w->geometry()))
                out.push_back("tool bar button " + name(a) + " is not on its bar");
        }
        for (const QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->objectName() == QLatin1String("qt_toolbar_ext_button") &&
                b->isVisibleTo(&window))
                out.push_back("the tool bar's overflow button is shown");
    }
    return out;
}

} // namespace qtui_test
