// The widget that shows one control of the model, kept in step with it: the model tells what
// changed and the view reads the new state; the user's actions go back through the control's
// user_* members (by way of FormWindow::user, which guards them).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/observer.h"

namespace qtui {

class FormWindow;

class ControlView {
public:
    ControlView(ui::Control& control, FormWindow& window);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& control() const { return control_; }
    ui::ControlKind kind() const { return kind_; }
    // Null for controls without a widget (timers, common dialogs, menus).
    QWidget* widget() const { return widget_; }
    // Where controls that name this one as their container are placed.
    virtual QWidget* child_parent() const { return widget_; }

    virtual void sync(ui::Property what, int index);
    virtual void sync_all();
    virtual void items(ui::ItemsChange /*how*/, int /*index*/) {}
    virtual void canvas_changed() {}
    // The form was shown or resized: picture boxes without AutoRedraw get their Paint.
    virtual void exposed() {}

protected:
    void set_widget(QWidget* widget);
    // Geometry, enabled, visible, tool tip, font and colours.
    void sync_common(ui::Property what);
    virtual void apply_colors();
    // The label colours of this kind's text (most use the window text colour).
    void apply_palette(bool input_control);

    FormWindow& window_;
    ui::Control& control_;
    ui::ControlKind kind_;
    QPointer<QWidget> widget_;
};

std::unique_ptr<ControlView> make_view(ui::Control& control, FormWindow& window, QWidget* parent);

// A caption's access-key marks: "&O K" -> "O K", "&&" -> "&".
QString strip_mnemonic(const QString& caption);
// Text with CR LF, CR or LF line ends as Qt's "\n", and back as CR LF.
QString lines_to_qt(const std::string& text);
std::string lines_from_qt(const QString& text);

} // namespace qtui
