// A form of the model as a top-level window: its controls as widgets at their twip geometry,
// its menus in the menu bar, its timers on the Qt event loop. The window follows the model
// through the observer hook; the user's actions reach the model through FormWindow::user.
#pragma once

#include <QEventLoop>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/control_view.h"
#include "platform/ui/form.h"
#include "platform/ui/observer.h"

class QKeyEvent;
class QMenu;
class QAction;
class QTimer;

namespace ui {
class Menu;
class Timer;
} // namespace ui

namespace qtui {

class QtHost;

// Window decoration the form sizes include: the borders and the caption.
inline constexpr int kBorderPx = ui::frame_border_twips / ui::twips_per_pixel;
inline constexpr int kCaptionPx = ui::frame_caption_twips / ui::twips_per_pixel;

class FormWindow : public QMainWindow, public ui::Observer {
public:
    FormWindow(ui::Form& form, QtHost& host);
    ~FormWindow() override;

    ui::Form& form() const { return form_; }
    QtHost& host() const { return host_; }
    QWidget* client() const { return client_; }

    // Creates the views of controls that have none and brings everything in line with the model.
    void build();
    void show_window(bool modal);
    void hide_window();
    // Ends a modal run of this window (it was hidden, unloaded or the program ended).
    void end_modal();
    void set_modal_loop(QEventLoop* loop) { modal_loop_ = loop; }

    // Runs a user action on a control that still exists, catches any error, and brings the
    // control's view in line afterwards.
    void user(ui::Control& control, const std::function<void()>& action);
    void user_form(const std::function<void()>& action);
    bool alive(const ui::Control* control) const;
    ControlView* view_of(const ui::Control* control) const;

    // A key pressed anywhere in the window; true when it is used up here.
    // A key for `target`, a widget of this window: true when the key is used up here.
    bool key_pressed(QKeyEvent* event, QWidget* target);
    // Qt moved the focus to this widget (or into it).
    void widget_focused(QWidget* widget);

    // The window as it looks now, menus included.
    QImage screenshot();

    // Observer.
    void property_changed(ui::Control& control, ui::Property what, int index) override;
    void items_changed(ui::Control& control, ui::ItemsChange how, int index) override;
    void canvas_changed(ui::Control& picture_box) override;
    void form_changed(ui::Form& form, ui::FormChange what) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ControlView* ensure_view(ui::Control& control);
    void reconcile();
    void retype(QWidget* target, int ascii);
    void apply_geometry();
    void apply_flags();
    void apply_z_order(QWidget* parent);
    // Menus.
    void rebuild_menus();
    void sync_menu(ui::Menu& menu);
    void fit_menu_titles();
    bool menu_titles_fit();
    // Timers.
    void sync_timer(ui::Timer& timer);
    void sync_all_timers();

    ui::Form& form_;
    QtHost& host_;
    QWidget* client_;
    std::map<const ui::Control*, std::unique_ptr<ControlView>> views_;
    std::map<const ui::Menu*, QAction*> menu_actions_;
    std::map<const ui::Menu*, QMenu*> menu_popups_;
    std::map<const ui::Timer*, QTimer*> timers_;
    std::size_t known_controls_ = 0;
    bool built_ = false;
    int menu_title_blanks_ = -1; // the trailing blanks the bar's titles keep; -1: all
    int rebuilding_menus_ = 0;
    int applying_ = 0;
    bool deactivated_ = false;
    bool closing_ = false;
    int retyping_ = 0; // a changed character is being handed to the widget
    QPointer<QEventLoop> modal_loop_;
};

} // namespace qtui
