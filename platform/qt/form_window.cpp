/*
 * Shows one form as a main window and keeps the two in step. Model changes arrive through the
 * observer callbacks and go into the widgets, mostly while applying_ is above zero, which makes
 * user, user_form and widget_focused ignore the signals those updates send back. User actions run
 * through the host's guard, and user then syncs the control's view again. Until build has run,
 * changes to controls other than timers are dropped, since build reads the whole state. Handlers
 * may remove controls, so addresses kept across them are checked with alive.
 */
#include "platform/qt/form_window.h"

#include "platform/qt/colors.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/buttons.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

namespace qtui {
namespace {

// The fraction is cut off, so sums are made in twips before converting.
int px(int twips) {
    return static_cast<int>(twips / ui::twips_per_pixel);
}

// Raises a counter for the life of a scope, also on an early return or an exception. It is a count
// and not a flag because scopes nest: when apply_geometry ends inside build, the depth goes from 2
// to 1 and the window still counts as applying.
struct Applying {
    int& depth;
    explicit Applying(int& d) : depth(d) { ++depth; }
    ~Applying() { --depth; }
};

// The blanks a caption ends with: a menu bar's titles are spaced out with them.
int Trailing_Blanks(const std::string& caption) {
    // "File  " gives 6 - 3 - 1 = 2; a caption of blanks only counts in full.
    const std::size_t end = caption.find_last_not_of(' ');
    return static_cast<int>(end == std::string::npos ? caption.size() : caption.size() - end - 1);
}

// A menu's text; `blanks` (from 0) is the most trailing blanks a menu bar's title keeps.
QString menu_text(const ui::Menu& m, int blanks = -1) {
    std::string caption = m.Caption();
    if (blanks >= 0 && m.Parent() == nullptr) {
        // With three trailing blanks and `blanks` at 1, two are cut; a negative value keeps them
        // all.
        const int cut = Trailing_Blanks(caption) - blanks;
        if (cut > 0) caption.resize(caption.size() - static_cast<std::size_t>(cut));
    }
    QString text = from_cp1252(caption);
    const std::string keys = ui::shortcut_text(m.Shortcut());
    // Qt shows what follows the tab in the shortcut column. It binds no key; key_pressed matches
    // shortcuts itself.
    if (!keys.empty()) text += QLatin1Char('\t') + QString::fromStdString(keys);
    return text;
}

} // namespace

// Registers with the form, which must outlive the window because the destructor unregisters there.
// A form already loaded gets its timers at once, without waiting for the window to be built or
// shown.
FormWindow::FormWindow(ui::Form& form, QtHost& host)
    : QMainWindow(nullptr), form_(form), host_(host), client_(new QWidget(this)) {
    setCentralWidget(client_);
    client_->setAutoFillBackground(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QString::fromStdString(form.Name()));
    form_.add_observer(this);
    if (form_.Loaded()) sync_all_timers();
}

FormWindow::~FormWindow() {
    // Widgets going away move the focus; nothing may reach the model from here on.
    closing_ = true;
    form_.remove_observer(this);
    end_modal();
    // The map is emptied before the views die, so a call arriving during their destruction finds
    // no view instead of a half-destroyed one.
    auto views = std::move(views_);
    views_.clear();
    views.clear();
}

// Only compares addresses and reads nothing through the pointer, so it can be asked about a
// control that has been deleted.
bool FormWindow::alive(const ui::Control* control) const {
    const auto& all = form_.controls();
    return std::find(all.begin(), all.end(), control) != all.end();
}

ControlView* FormWindow::view_of(const ui::Control* control) const {
    auto it = views_.find(control);
    return it == views_.end() ? nullptr : it->second.get();
}

// Returns the control's view, making it when needed, or null for kinds without a widget.
// Containers come first by recursion, since a child's widget is created inside its container's
// widget.
ControlView* FormWindow::ensure_view(ui::Control& control) {
    if (ControlView* v = view_of(&control)) {
        // Views are keyed by address, and a different kind of control may now stand at this one;
        // its old view would not fit.
        if (v->kind() == control.kind()) return v;
        views_.erase(&control);
    }
    if (control.kind() == ui::ControlKind::Timer || control.kind() == ui::ControlKind::Menu ||
        control.kind() == ui::ControlKind::CommonDialog) {
        return nullptr;
    }
    QWidget* parent = client_;
    if (ui::Control* container = control.Container()) {
        // A container that is the control itself, is gone or has no view leaves the client area as
        // parent.
        if (container != &control && alive(container)) {
            if (ControlView* cv = ensure_view(*container)) {
                if (QWidget* w = cv->child_parent()) parent = w;
            }
        }
    }
    auto view = make_view(control, *this, parent);
    if (!view) return nullptr;
    ControlView* raw = view.get();
    // Stored before the first sync, so view_of already finds the view if the sync leads back here.
    views_[&control] = std::move(view);
    raw->sync_all();
    return raw;
}

void FormWindow::reconcile() {
    // Elements of control arrays come and go at run time; drop views of the ones gone without
    // touching them.
    const auto& all = form_.controls();
    for (auto it = views_.begin(); it != views_.end();) {
        if (std::find(all.begin(), all.end(), it->first) == all.end()) {
            // The widget may be in the middle of handling an event, so it is hidden now and
            // deleted from the event loop.
            if (QWidget* w = it->second->widget()) {
                w->hide();
                w->deleteLater();
            }
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    // property_changed compares this count with the form's to notice controls that were added or
    // removed.
    known_controls_ = all.size();
    if (!built_) return;
    for (ui::Control* c : all) ensure_view(*c);
}

// Can run again at any time: it runs for each show and again when a built form loads or unloads.
// The guard covers all of it, so filling the widgets does not pass for user input.
void FormWindow::build() {
    Applying guard(applying_);
    built_ = true;
    apply_flags();
    apply_geometry();
    reconcile();
    // reconcile leaves existing views as they are, so they are brought up to date here.
    for (auto& [c, v] : views_) v->sync_all();
    rebuild_menus();
    apply_flags();
    // Repeated because rebuild_menus may have shown or hidden the menu bar, whose height counts
    // for a form without a size.
    apply_geometry();
    setWindowTitle(from_cp1252(form_.Caption()));
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, to_qcolor(form_.BackColor()));
    client_->setPalette(pal);
    apply_z_order(client_);
    for (auto& [c, v] : views_) {
        // A container may keep its children in an inner widget; the stacking is then applied there
        // and not to the outer one.
        if (QWidget* w = v->child_parent(); w && w != v->widget())
            apply_z_order(w);
        else if (v->widget())
            apply_z_order(v->widget());
    }
    setEnabled(form_.Enabled());
    sync_all_timers();
}

// Raises the direct children from the lowest z_order to the highest, so the last one raised ends
// on top: 3, 1, 2 are raised as 1, 2, 3.
void FormWindow::apply_z_order(QWidget* parent) {
    std::vector<std::pair<int, QWidget*>> order;
    for (auto& [c, v] : views_) {
        QWidget* w = v->widget();
        if (w && w->parentWidget() == parent) order.emplace_back(c->z_order(), w);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [z, w] : order) w->raise();
}

void FormWindow::apply_flags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const int border = form_.BorderStyle();
    if (border == 0) flags = Qt::Window | Qt::FramelessWindowHint;
    if (form_.ControlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Both buttons depend on the control box as well; maximizing also needs border 2, the only
        // style apply_geometry lets the user resize.
        if (form_.MinButton() && border != 3) flags |= Qt::WindowMinimizeButtonHint;
        if (form_.MaxButton() && border == 2) flags |= Qt::WindowMaximizeButtonHint;
    }
    // setWindowFlags hides a visible window, so it is called only for a real change and the window
    // is shown again afterwards.
    if (windowFlags() != flags) {
        const bool was_visible = isVisible();
        setWindowFlags(flags);
        if (was_visible) show();
    }
}

// The form's size includes the frame while Qt's does not, so two borders come off the width, and
// two borders and the caption off the height. resizeEvent does the reverse, and the two must stay
// in step.
void FormWindow::apply_geometry() {
    Applying guard(applying_);
    int w = px(form_.Width()) - 2 * kBorderPx;
    int h = px(form_.Height()) - 2 * kBorderPx - kCaptionPx;
    // A form that was given no size yet is as large as its controls reach.
    if (form_.Width() <= 0 || form_.Height() <= 0) {
        int right = 0, bottom = 0;
        for (ui::Control* c : form_.controls()) {
            // Controls inside a container are placed relative to it, so only those directly on the
            // form count.
            if (c->Container() != nullptr || c->kind() == ui::ControlKind::Menu ||
                c->kind() == ui::ControlKind::Timer)
                continue;
            right = std::max(right, px(c->Left() + c->Width()));
            bottom = std::max(bottom, px(c->Top() + c->Height()));
        }
        // The 8 pixels are a margin: controls reaching to pixel 200 give a width of 208.
        if (form_.Width() <= 0) w = right + 8;
        if (form_.Height() <= 0)
            h = bottom + 8 + (menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0);
    }
    w = std::max(1, w);
    h = std::max(1, h);
    move(px(form_.Left()), px(form_.Top()));
    const int border = form_.BorderStyle();
    if (border == 2) {
        // Lifts the limits an earlier setFixedSize may have left, which would otherwise hold the
        // window at that size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(w, h);
    } else {
        setFixedSize(w, h);
    }
}

void FormWindow::show_window(bool modal) {
    build();
    // Qt applies a change of modality only when a window is next shown, so this comes before the
    // show calls. The function itself does not wait, even when modal; the loop given to
    // set_modal_loop is for that.
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    deactivated_ = false;
    if (form_.WindowState() == 1)
        showMinimized();
    else if (form_.WindowState() == 2)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
}

void FormWindow::hide_window() {
    hide();
    end_modal();
}

// Does nothing when no loop was set or the loop is already gone, since the QPointer is null by
// then.
void FormWindow::end_modal() {
    if (modal_loop_) modal_loop_->quit();
}

void FormWindow::user(ui::Control& control, const std::function<void()>& action) {
    if (closing_ || !alive(&control) || applying_) return;
    // The action may delete the control, so only its address is kept and alive is asked again
    // before the view is used.
    ui::Control* c = &control;
    host_.guard(action);
    if (alive(c)) {
        if (ControlView* v = view_of(c)) {
            Applying guard(applying_);
            // Puts the widget back in line when the handler refused or altered what the user
            // entered. The guard keeps this correction from being reported as another action.
            v->sync_all();
        }
    }
}

void FormWindow::user_form(const std::function<void()>& action) {
    if (closing_ || applying_) return;
    host_.guard(action);
}

// Runs the form's key handlers before the widget sees the key, then decides whether it may have
// it. user_key_down comes first; a printable character that key_down_types does not claim gets its
// key press next. False lets the event go on to the widget.
bool FormWindow::key_pressed(QKeyEvent* event, QWidget* target) {
    // retype sends its event through the same window; it must pass here untouched, or it would run
    // the handlers again.
    if (retyping_ || closing_ || !form_.Loaded()) return false;
    const int shift = vb_shift(event->modifiers());
    const int code = vb_key_code(event->key(), event->modifiers());
    // A menu shortcut is used up by the menu.
    bool shortcut = false;
    for (ui::Control* c : form_.controls()) {
        if (c->kind() == ui::ControlKind::Menu &&
            static_cast<ui::Menu*>(c)->Shortcut() == ui::Shortcut{code, shift}) {
            // A key without a code (0) does not count as a shortcut, even if a menu's entry
            // compares equal.
            shortcut = code != 0;
        }
    }
    // Focus, multi-line state and buttons are read before the handlers run, because these may move
    // the focus or remove controls. Afterwards `focus` is only compared, not followed.
    ui::Control* focus = form_.ActiveControl();
    const bool multi_line = focus && focus->kind() == ui::ControlKind::TextBox &&
                            static_cast<ui::TextBox*>(focus)->MultiLine();
    bool has_default = false, has_cancel = false;
    for (ui::Control* c : form_.controls()) {
        if (c->kind() != ui::ControlKind::CommandButton) continue;
        auto* b = static_cast<ui::CommandButton*>(c);
        has_default = has_default || b->Default();
        has_cancel = has_cancel || b->Cancel();
    }
    const bool on_button = focus && focus->kind() == ui::ControlKind::CommandButton;
    ui::KeyTyped typed;
    if (code != 0) host_.guard([&] { typed = form_.user_key_down(code, shift); });
    const QString text = event->text();
    if (!shortcut && !key_down_types(code, shift) && text.size() == 1 && text[0].unicode() >= 32 &&
        !(shift & (ui::vbCtrlMask | ui::vbAltMask))) {
        const std::string ch = to_cp1252(text);
        // The handler works with the code page's byte value, from 0 to 255: "é" goes in as 233.
        typed = {static_cast<unsigned char>(ch[0]), 0};
        host_.guard([&] { typed.out = form_.user_key_press(typed.in); });
    }
    // A handler that swallowed or changed the character decides what the widget receives: Enter
    // and Esc as much as a printable character, so that a swallowed Enter never breaks the line
    // of a multi-line box.
    if (!shortcut && typed.in != 0 && typed.out != typed.in) {
        // If the handler turns "a" (97) into "A" (65), the widget gets 65 and the original key is
        // used up. A result below 32 sends nothing.
        if (typed.out >= 32) retype(target, typed.out);
        return true;
    }
    // Tab stops here, so Qt's own tab order does not move the focus as well.
    if (shortcut || code == ui::vbKeyTab) return true;
    if (code == ui::vbKeyReturn && (on_button || has_default)) return true;
    // Enter reaches only a multi-line box that still has the focus: one whose handler moved the
    // focus on has handed the key on with it.
    if (code == ui::vbKeyReturn && (!multi_line || form_.ActiveControl() != focus)) return true;
    if (code == ui::vbKeyEscape && has_cancel) return true;
    return false;
}

void FormWindow::retype(QWidget* target, int ascii) {
    if (!target) return;
    Applying guard(retyping_);
    // The event carries text but no key code, so the widget can only insert the character.
    // sendEvent returns after delivery, so the local event and the guard last long enough.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier,
                  from_cp1252(std::string(1, static_cast<char>(ascii))));
    QApplication::sendEvent(target, &key);
}

void FormWindow::widget_focused(QWidget* widget) {
    if (closing_ || applying_ || !form_.Loaded()) return;
    // Climbs from the focused widget to the window, because the focus may sit on an inner part of
    // a view. The innermost control found decides.
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        for (auto& [c, v] : views_) {
            if (v->widget() != w) continue;
            ui::Control* control = const_cast<ui::Control*>(c);
            // A control that is already active is left alone, so focus the model itself has set is
            // not reported back to it.
            if (!alive(control) || form_.ActiveControl() == control || !control->can_focus())
                return;
            host_.guard([&] { form_.focus(control); });
            return;
        }
    }
}

QImage FormWindow::screenshot() {
    // A window not yet built can be captured too; grab renders the widgets without showing them.
    if (!built_) build();
    return grab().toImage();
}

void FormWindow::property_changed(ui::Control& control, ui::Property what, int index) {
    // Timers come before the built_ test because they also run on a form whose window has not been
    // built.
    if (control.kind() == ui::ControlKind::Timer) {
        sync_timer(static_cast<ui::Timer&>(control));
        return;
    }
    if (!built_) return;
    if (control.kind() == ui::ControlKind::Menu) {
        sync_menu(static_cast<ui::Menu&>(control));
        return;
    }
    // A changed count means controls came or went, so the views are matched up before this one is
    // looked up.
    if (form_.controls().size() != known_controls_) reconcile();
    Applying guard(applying_);
    ControlView* v = view_of(&control);
    // A view made here reads all its state at once, so the single property needs no sync of its
    // own.
    if (!v) {
        ensure_view(control);
        return;
    }
    v->sync(what, index);
    // The order only has meaning among siblings, so the whole parent is stacked again.
    if (what == ui::Property::ZOrder && v->widget()) apply_z_order(v->widget()->parentWidget());
}

void FormWindow::items_changed(ui::Control& control, ui::ItemsChange how, int index) {
    if (!built_) return;
    if (ControlView* v = view_of(&control)) {
        Applying guard(applying_);
        v->items(how, index);
    }
}

void FormWindow::canvas_changed(ui::Control& picture_box) {
    if (!built_) return;
    if (ControlView* v = view_of(&picture_box)) v->canvas_changed();
}

void FormWindow::form_changed(ui::Form&, ui::FormChange what) {
    switch (what) {
    case ui::FormChange::Loaded:
        sync_all_timers();
        if (built_) build();
        break;
    case ui::FormChange::Unloaded:
        // The form no longer counts as loaded, so this stops its timers. The host is told before
        // the window hides and any modal loop is ended; the rebuild then matches the views to what
        // is left of the form.
        sync_all_timers();
        host_.window_hiding(form_, *this);
        hide_window();
        if (built_) build();
        break;
    case ui::FormChange::Hidden:
        host_.window_hiding(form_, *this);
        hide_window();
        break;
    case ui::FormChange::Caption:
        setWindowTitle(from_cp1252(form_.Caption()));
        break;
    case ui::FormChange::Geometry:
        if (built_) apply_geometry();
        break;
    case ui::FormChange::Enabled:
        setEnabled(form_.Enabled());
        break;
    case ui::FormChange::Other:
        if (built_) {
            for (auto& [c, v] : views_) {
                if (v->widget()) v->widget()->update();
            }
            repaint();
        }
        break;
    case ui::FormChange::Shown:
        // The window is shown by a call to show_window, not by this notice.
        break;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: QueryUnload and Unload may refuse, and the window goes when the form
    // hides.
    event->ignore();
    if (form_.Loaded())
        user_form([this] { form_.user_close(); });
    else
        hide();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (built_) {
        // Tool bars without a width of their own span the window; the menu bar's titles fit it.
        Applying guard(applying_);
        for (auto& [c, v] : views_) {
            if (v->kind() == ui::ControlKind::ToolBar) v->sync(ui::Property::Geometry, -1);
        }
        fit_menu_titles();
    }
    // The guard above has ended, so applying_ is set here only when the resize came from the
    // program itself, such as from apply_geometry. Only a resize by the user goes on to the model.
    if (applying_ || !built_ || !form_.Loaded() || form_.BorderStyle() != 2) return;
    const int w = (width() + 2 * kBorderPx) * ui::twips_per_pixel;
    const int h = (height() + 2 * kBorderPx + kCaptionPx) * ui::twips_per_pixel;
    // Move may lead back to apply_geometry; an unchanged size ends the exchange here.
    if (w == form_.Width() && h == form_.Height()) return;
    user_form([&] { form_.Move(form_.Left(), form_.Top(), w, h); });
    for (auto& [c, v] : views_) v->exposed();
}

void FormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    for (auto& [c, v] : views_) v->exposed();
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Only a return counts: losing the activation sets the flag, and coming back clears it and
    // reports once. show_window clears it as well.
    if (!isActiveWindow()) {
        deactivated_ = true;
    } else if (deactivated_ && form_.Loaded() && form_.Visible()) {
        // Show raised Activate already; the window manager's first activation is that one.
        deactivated_ = false;
        user_form([this] { form_.user_activate(); });
    }
}

// Menus ---------------------------------------------------------------------------------------

void FormWindow::rebuild_menus() {
    // While this is set, sync_menu does not refit the titles for each one added; they are fitted
    // once at the end.
    Applying rebuilding(rebuilding_menus_);
    menuBar()->clear();
    menu_actions_.clear();
    menu_popups_.clear();
    std::vector<ui::Menu*> menus;
    for (ui::Control* c : form_.controls()) {
        if (c->kind() == ui::ControlKind::Menu) menus.push_back(static_cast<ui::Menu*>(c));
    }
    if (menus.empty()) {
        menuBar()->hide();
        return;
    }
    menuBar()->show();
    auto has_children = [&](const ui::Menu* m) {
        return std::any_of(menus.begin(), menus.end(),
                           [&](const ui::Menu* x) { return x->Parent() == m; });
    };
    // Parents come before their items in the order added; make the pop-ups first anyway.
    for (ui::Menu* m : menus) {
        // A top-level menu gets a pop-up even without items. Making all pop-ups first lets the
        // second pass find an item's parent whatever the order.
        if (m->Parent() == nullptr || has_children(m)) {
            auto* popup = new QMenu(menu_text(*m, menu_title_blanks_), this);
            menu_popups_[m] = popup;
            menu_actions_[m] = popup->menuAction();
            // Opening a pop-up counts as a click on its menu, so the handler can still adjust the
            // items before they appear.
            QObject::connect(popup, &QMenu::aboutToShow, this,
                             [this, m] { user(*m, [m] { m->user_click(); }); });
        }
    }
    for (ui::Menu* m : menus) {
        QWidget* into = menuBar();
        if (m->Parent()) {
            auto it = menu_popups_.find(m->Parent());
            // An item whose parent has no pop-up here is left out.
            if (it == menu_popups_.end()) continue;
            into = it->second;
        }
        QAction* action = nullptr;
        if (auto it = menu_popups_.find(m); it != menu_popups_.end()) {
            action = it->second->menuAction();
        } else {
            action = new QAction(menu_text(*m, menu_title_blanks_), into);
            menu_actions_[m] = action;
            QObject::connect(action, &QAction::triggered, this,
                             [this, m] { user(*m, [m] { m->user_click(); }); });
        }
        into->addAction(action);
        sync_menu(*m);
    }
    fit_menu_titles();
}

// Every title of the menu bar stays on the bar, none behind its overflow button: where they do
// not all fit the window's width (an 800 x 600 screen), the blanks the titles are spaced out
// with give way, as few as need to.
void FormWindow::fit_menu_titles() {
    // With titles ending in 3 and 1 blanks, the first round keeps all, the next ones at most 2,
    // then 1, then 0, stopping at the first that fits. Starting from the full captions each time
    // gives the blanks back when the window widens.
    int most = 0;
    for (const auto& [m, a] : menu_actions_)
        if (m->Parent() == nullptr) most = std::max(most, Trailing_Blanks(m->Caption()));
    for (int blanks = most;; --blanks) {
        menu_title_blanks_ = blanks == most ? -1 : blanks;
        for (const auto& [m, a] : menu_actions_)
            if (m->Parent() == nullptr && !m->is_separator())
                a->setText(menu_text(*m, menu_title_blanks_));
        // At zero blanks there is nothing left to give, so the loop ends even if the titles still
        // do not fit.
        if (blanks <= 0 || menu_titles_fit()) break;
    }
}

bool FormWindow::menu_titles_fit() {
    QMenuBar* bar = menuBar();
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        // Qt gives a title it could not place an empty rectangle, or one reaching outside the bar.
        const QRect r = bar->actionGeometry(a);
        if (r.isEmpty() || !bar->rect().contains(r)) return false;
    }
    return true;
}

void FormWindow::sync_menu(ui::Menu& menu) {
    auto it = menu_actions_.find(&menu);
    if (it == menu_actions_.end()) {
        // A menu without an action was added after the last rebuild. The bar is made anew, which
        // syncs it as well.
        if (built_) rebuild_menus();
        return;
    }
    QAction* a = it->second;
    a->setSeparator(menu.is_separator());
    if (!menu.is_separator()) a->setText(menu_text(menu, menu_title_blanks_));
    a->setEnabled(menu.Enabled());
    const bool shown_before = a->isVisible();
    a->setVisible(menu.Visible());
    // A title shown or hidden changes what the bar must hold.
    if (menu.Parent() == nullptr && shown_before != a->isVisible() && !rebuilding_menus_)
        fit_menu_titles();
    const bool popup = menu_popups_.count(&menu) != 0;
    // Qt ticks a checkable action by itself when clicked. An item is therefore checkable only
    // while the model has it checked, so a click on an unchecked one leaves the tick to the model.
    a->setCheckable(!popup && menu.Checked());
    if (!popup) a->setChecked(menu.Checked());
}

// Timers --------------------------------------------------------------------------------------

void FormWindow::sync_timer(ui::Timer& timer) {
    // A new entry starts as null, and its QTimer is made on first use with the window as owner.
    QTimer*& q = timers_[&timer];
    if (!q) {
        q = new QTimer(this);
        QObject::connect(q, &QTimer::timeout, this, [this, t = &timer] {
            // The timer control may have been removed since the last sync, so its address is
            // checked before it is used.
            if (!alive(t) || host_.ended()) return;
            host_.guard([t] { t->tick(); });
        });
    }
    // The interval must be above zero, since a QTimer at 0 would fire on each pass of the event
    // loop.
    const bool run = form_.Loaded() && timer.Enabled() && timer.Interval() > 0 && !host_.ended();
    if (!run) {
        q->stop();
    } else if (!q->isActive() || q->interval() != timer.Interval()) {
        q->start(timer.Interval());
    }
}

void FormWindow::sync_all_timers() {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (!alive(it->first)) {
            // The removal may happen during this timer's own tick, so the QTimer is deleted later,
            // from the event loop.
            it->second->deleteLater();
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (ui::Control* c : form_.controls()) {
        if (c->kind() == ui::ControlKind::Timer) sync_timer(static_cast<ui::Timer&>(*c));
    }
}

} // namespace qtui
