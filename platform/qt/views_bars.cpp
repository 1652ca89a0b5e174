/*
 * Shows the model's tool bar and tab strip as Qt widgets. A change in the model arrives through
 * sync with the property it concerns, or through sync_all, and is copied to the widget. What the
 * user does goes the other way: a Qt signal calls window_.user, which is given the matching user_
 * method of the model. Signals are blocked around writes that would otherwise come back as user
 * input. The model counts buttons and tabs from 1, Qt and the vector here from 0.
 */
#include "platform/qt/cp1252.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tool_icons.h"
#include "platform/qt/views.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/tool_bar.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

namespace qtui {
namespace {

// Keeps one action per model button, separators and placeholders included, so the button at pos is
// actions_[pos - 1]. While the counts agree, buttons are updated in place; otherwise the whole bar
// is rebuilt.
class ToolBarView : public ControlView {
public:
    ToolBarView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), bar_(static_cast<ui::ToolBar&>(c)), q_(new QToolBar(parent)) {
        set_widget(q_);
        q_->setMovable(false);
        q_->setFloatable(false);
        q_->setIconSize(QSize(24, 24));
        q_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    void sync(ui::Property what, int index) override {
        if (what == ui::Property::Button) {
            // With five actions and five buttons, index 3 touches only the third action. Index 0,
            // or a sixth button just added, fails the test and rebuilds the bar.
            if (index >= 1 && index <= static_cast<int>(actions_.size()) &&
                static_cast<int>(actions_.size()) == bar_.ButtonCount())
                apply_button(index);
            else
                rebuild();
            // Showing or hiding a button in place changes the width the bar needs, so the icon
            // size is chosen again.
            fit_buttons();
        } else if (what == ui::Property::Geometry) {
            apply_geometry();
        } else {
            ControlView::sync(what, index);
        }
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_geometry();
        // Buttons stay as they are while their number does: a click is still being delivered.
        if (static_cast<int>(actions_.size()) != bar_.ButtonCount()) {
            rebuild();
        } else {
            for (int pos = 1; pos <= bar_.ButtonCount(); ++pos) apply_button(pos);
        }
    }

private:
    // A bar without a width of its own spans the form, as an aligned bar does.
    void apply_geometry() {
        // The model measures in twips and Qt in pixels: at 15 twips per pixel, a Width of 3000 is
        // 200 pixels.
        const int tpp = ui::twips_per_pixel;
        // The window's own width: its client area is laid out only later.
        const int w = bar_.Width() > 0 ? bar_.Width() / tpp : window_.width();
        const int h = bar_.Height() > 0 ? bar_.Height() / tpp : 32;
        q_->setGeometry(bar_.Left() / tpp, bar_.Top() / tpp, w, h);
        // Must follow setGeometry, because the fit is measured against the bar's new width.
        fit_buttons();
    }
    // Every button stays on the bar, none in the overflow menu: where they do not all fit its
    // width (a long bar on an 800 x 600 screen), the icons are drawn smaller until they do.
    void fit_buttons() {
        constexpr int kIconPx = 24, kSmallestIconPx = 16;
        // Tries 24, 22, 20, 18 and 16 in turn. Starting from the largest lets icons grow back on a
        // wider bar, and 16 is kept whether it fits or not, which ends the loop. The size hint
        // depends on the icon size, so it is read after that is set.
        for (int size = kIconPx;; size -= 2) {
            q_->setIconSize(QSize(size, size));
            if (size <= kSmallestIconPx || q_->sizeHint().width() <= q_->width()) break;
        }
    }
    void rebuild() {
        for (QAction* a : actions_) {
            q_->removeAction(a);
            // A click handler may change the buttons while its own action is still emitting, so
            // the action is deleted only once control is back in the event loop.
            a->deleteLater();
        }
        actions_.clear();
        // Only the pointers are dropped: an edit box belongs to the action that addWidget made for
        // it and goes with that.
        edits_.clear();
        for (int pos = 1; pos <= bar_.ButtonCount(); ++pos) {
            const ui::ToolButton& b = bar_.Button(pos);
            QAction* a = nullptr;
            if (b.style == ui::tbrSeparator) {
                a = q_->addSeparator();
            } else if (b.style == ui::tbrPlaceholder) {
                auto* gap = new QWidget(q_);
                gap->setFixedWidth(24);
                a = q_->addWidget(gap);
            } else if (b.style == ui::tbrEditBox) {
                a = q_->addWidget(make_edit(pos, b));
            } else {
                a = q_->addAction(QString());
                // Captures the position, not the ToolButton reference, which need not outlive a
                // change of the button list. The position stays right because a changed count
                // makes new actions.
                QObject::connect(a, &QAction::triggered, q_, [this, pos] {
                    window_.user(bar_, [this, pos] { bar_.user_button_click(pos); });
                });
            }
            // The action has to be in the list before apply_button, which looks it up by position.
            // For the same reason make_edit has already entered its box in edits_.
            actions_.push_back(a);
            apply_button(pos);
        }
        fit_buttons();
    }
    void apply_button(int pos) {
        const ui::ToolButton& b = bar_.Button(pos);
        QAction* a = actions_[static_cast<std::size_t>(pos - 1)];
        QSignalBlocker block(a);
        a->setVisible(b.visible);
        // Separators and placeholders take nothing but their visibility from the model.
        if (b.style == ui::tbrSeparator || b.style == ui::tbrPlaceholder) return;
        if (b.style == ui::tbrEditBox) {
            apply_edit(pos, b);
            return;
        }
        a->setEnabled(b.enabled);
        const QString tip = from_cp1252(b.tooltip);
        a->setToolTip(tip);
        a->setText(b.caption.empty() ? tip : from_cp1252(b.caption));
        a->setIcon(tool_icon(from_cp1252(bar_.ImageList()), b.image,
                             icon_text(from_cp1252(b.key), tip, b.image)));
        const bool checkable = b.style == ui::tbrCheck || b.style == ui::tbrButtonGroup;
        // Qt shows a pressed state only on a checkable action, so a plain button counts as
        // checkable for as long as the model has it pressed.
        a->setCheckable(checkable || b.pressed);
        a->setChecked(b.pressed);
    }
    // An edit gadget: one line, or several without scroll bars, in the bar's font.
    QWidget* make_edit(int pos, const ui::ToolButton& b) {
        const ui::Font& f = bar_.Font();
        const QFont font = make_font({f.name, f.size, f.bold, f.italic, f.underline, false});
        QWidget* w = nullptr;
        if (b.multi_line) {
            auto* e = new QPlainTextEdit(q_);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setLineWrapMode(QPlainTextEdit::NoWrap);
            e->document()->setDocumentMargin(1);
            // textChanged fires for changes from code too, unlike textEdited below, so apply_edit
            // must block signals when it writes here.
            QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, pos, e] {
                // Qt separates lines with \n, the model with \r\n; apply_edit turns them back.
                const std::string text = to_cp1252(e->toPlainText().replace('\n', "\r\n"));
                window_.user(bar_, [this, pos, text] { bar_.user_edit_text(pos, text); });
            });
            w = e;
        } else {
            auto* e = new QLineEdit(q_);
            QObject::connect(e, &QLineEdit::textEdited, e, [this, pos](const QString& t) {
                const std::string text = to_cp1252(t);
                // Set only around this call, so that an apply_edit running inside it can tell
                // typing from a text set by code.
                typing_ = true;
                window_.user(bar_, [this, pos, text] { bar_.user_edit_text(pos, text); });
                typing_ = false;
            });
            w = e;
        }
        w->setFont(font);
        w->setFixedSize(b.width_px, 20);
        edits_[pos] = w;
        return w;
    }
    void apply_edit(int pos, const ui::ToolButton& b) {
        auto it = edits_.find(pos);
        if (it == edits_.end()) return;
        it->second->setEnabled(b.enabled);
        if (auto* e = qobject_cast<QLineEdit*>(it->second)) {
            const QString text = from_cp1252(b.text);
            // Typed text that comes back unchanged from the model is not written again, as that
            // would disturb the cursor.
            if (e->text() != text) {
                QSignalBlocker block(e);
                // As in a text box: typing goes on where it was, a text from code shows its start.
                const int cursor = typing_ ? e->cursorPosition() : 0;
                e->setText(text);
                // If a handler cuts the text to 4 characters while the cursor is at 7, the cursor
                // ends at 4.
                e->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
            }
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(it->second)) {
            const QString text = from_cp1252(b.text).replace(QStringLiteral("\r\n"), "\n");
            if (m->toPlainText() != text) {
                QSignalBlocker block(m);
                m->setPlainText(text);
            }
        }
    }
    ui::ToolBar& bar_;
    QToolBar* q_;
    std::vector<QAction*> actions_;
    std::map<int, QWidget*> edits_;
    bool typing_ = false; // the user's edit of a box is going into the model
};

// Tabs above a panel; controls placed on the strip sit in the panel's widget.
class TabStripView : public ControlView {
public:
    // The tab bar and the panel are children of q_, so they move, hide and are deleted with it.
    TabStripView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), strip_(static_cast<ui::TabStrip&>(c)), q_(new QWidget(parent)),
          tabs_(new QTabBar(q_)), panel_(new QFrame(q_)) {
        set_widget(q_);
        panel_->setFrameShape(QFrame::StyledPanel);
        panel_->lower();
        tabs_->setDrawBase(false);
        // Each tab as wide as its caption, as on the original platform's one-row strip: tabs
        // stretched over the whole strip put the last one's right border at the strip's edge,
        // which a window just narrower than the strip cuts.
        tabs_->setExpanding(false);
        // currentChanged also fires when code selects, adds or removes tabs; rebuild and
        // apply_current block it so that only the user's choice reaches the model.
        QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int i) {
            window_.user(strip_, [this, i] { strip_.user_choose(i + 1); });
        });
    }
    // Children are placed from the top left corner of the whole strip, tab row included, not from
    // the panel's.
    QWidget* child_parent() const override { return q_; }
    void sync(ui::Property what, int index) override {
        switch (what) {
        case ui::Property::Tabs:
        case ui::Property::Caption:
            rebuild();
            break;
        case ui::Property::ListIndex:
            apply_current();
            break;
        case ui::Property::Geometry:
            // The base goes first, since layout_parts reads the size q_ has by then.
            ControlView::sync(what, index);
            layout_parts();
            break;
        default:
            ControlView::sync(what, index);
        }
    }
    void sync_all() override {
        ControlView::sync_all();
        if (same_tabs())
            apply_current();
        else
            rebuild();
        layout_parts();
    }

private:
    void layout_parts() {
        const int h = tabs_->sizeHint().height();
        tabs_->setGeometry(0, 0, q_->width(), h);
        // The panel starts one pixel up, under the tabs' lower edge. With tabs 24 high on a strip
        // of 200 it lies at 23 and is 177 high; a strip lower than its tabs gives height 0.
        panel_->setGeometry(0, h - 1, q_->width(), std::max(0, q_->height() - h + 1));
    }
    bool same_tabs() const {
        if (tabs_->count() != strip_.TabCount()) return false;
        for (int pos = 1; pos <= strip_.TabCount(); ++pos) {
            if (tabs_->tabText(pos - 1) != from_cp1252(strip_.tab(pos).caption)) return false;
        }
        return true;
    }
    void rebuild() {
        QSignalBlocker block(tabs_);
        while (tabs_->count() > 0) tabs_->removeTab(0);
        for (int pos = 1; pos <= strip_.TabCount(); ++pos) {
            const ui::Tab& t = strip_.tab(pos);
            const int i = tabs_->addTab(from_cp1252(t.caption));
            tabs_->setTabToolTip(i, from_cp1252(t.tooltip));
        }
        // While tabs come and go Qt picks a current one by itself, so the model's choice is set
        // last. The inner blocker restores the blocked state it found, so signals stay off until
        // rebuild ends.
        apply_current();
        layout_parts();
    }
    void apply_current() {
        QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(strip_.SelectedItem() - 1);
    }
    ui::TabStrip& strip_;
    QWidget* q_;
    QTabBar* tabs_;
    QFrame* panel_;
};

} // namespace

std::unique_ptr<ControlView> make_tool_bar_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<ToolBarView>(c, w, parent);
}
std::unique_ptr<ControlView> make_tab_strip_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<TabStripView>(c, w, parent);
}

} // namespace qtui
