/*
 * Shows labels, text boxes, buttons, frames and progress bars as Qt widgets. Each view holds its
 * model control: sync copies one changed property to the widget, sync_all copies the whole state,
 * and user input goes to the model's user_ methods through window_.user. Text that comes back from
 * the model is written only where it differs, so typing is not disturbed. Label and button
 * captions are fitted to the widget's measured size and font, so the fitting runs after the base
 * class has applied those, and the full caption is kept as a widget property.
 */
#include "platform/qt/caption_check.h"
#include "platform/qt/colors.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/form_window.h"
#include "platform/qt/views.h"
#include "platform/ui/buttons.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace qtui {
namespace {

// Gives the horizontal part only, callers add the vertical one; an unknown value counts as left.
Qt::Alignment alignment_of(int a) {
    switch (a) {
    case ui::vbRightJustify:
        return Qt::AlignRight;
    case ui::vbCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

class LabelView : public ControlView {
public:
    LabelView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), label_(static_cast<ui::Label&>(c)), q_(new QLabel(parent)) {
        set_widget(q_);
        q_->setWordWrap(true);
        // Markup in a caption is shown as typed instead of being read as rich text.
        q_->setTextFormat(Qt::PlainText);
        q_->setMargin(0);
        // QLabel has no click signal, so the mouse events are picked up by a filter.
        q_->installEventFilter(&clicks_);
        clicks_.on_click = [this] { window_.user(label_, [this] { label_.user_click(); }); };
        clicks_.on_double = [this] { window_.user(label_, [this] { label_.user_dbl_click(); }); };
    }
    void sync(ui::Property what, int index) override {
        if (what == ui::Property::Style)
            apply_style();
        else if (what != ui::Property::Caption)
            ControlView::sync(what, index);
        // Runs after every property, not just the caption: a new size or font changes both whether
        // the label wraps and how much text fits. The wrap is decided first because apply_text
        // shortens only a label that does not wrap.
        update_wrap();
        apply_text();
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_style();
        update_wrap();
        apply_text();
    }

private:
    // Calls back on mouse events and returns false, so the label still gets them. Qt sends press,
    // release, double click, release for a double click, which calls on_click, on_double and
    // on_click again.
    struct Clicks : QObject {
        std::function<void()> on_click, on_double;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonRelease && on_click) on_click();
            if (e->type() == QEvent::MouseButtonDblClick && on_double) on_double();
            return false;
        }
    };
    // A label one line tall shows its first line cut at its width, as a label of the original
    // platform does, instead of the top of a second wrapped line.
    void update_wrap() {
        // With a line spacing of 16, a label 32 high wraps and one 31 high stays on one line.
        const bool wrap = q_->height() >= 2 * q_->fontMetrics().lineSpacing();
        if (q_->wordWrap() != wrap) q_->setWordWrap(wrap);
    }
    // A one-line label too narrow for its caption ends at the last word that fits whole, so
    // no cut piece of a word is left standing; the whole caption stays with the widget for the
    // caption check.
    void apply_text() {
        const QString caption = from_cp1252(label_.Caption());
        const QString full = label_.UseMnemonic() ? strip_mnemonic(caption) : caption;
        // Set before any shortening, so it holds the full text even when the label shows less.
        q_->setProperty(kFullTextProperty, full);
        QString shown = full;
        const int room = q_->contentsRect().width();
        const QFontMetrics fm = q_->fontMetrics();
        if (!q_->wordWrap() && fm.horizontalAdvance(full) > room) {
            // Goes back from space to space: "Pen is down" is tried as "Pen is", then "Pen". If no
            // piece fits, or there is no space, the full caption stays and is cut at the edge. The
            // test end > 0 rules out an empty piece and keeps end - 1 from becoming -1, which Qt
            // takes as a search from the last character.
            for (qsizetype end = full.lastIndexOf(QLatin1Char(' ')); end > 0;
                 end = full.lastIndexOf(QLatin1Char(' '), end - 1)) {
                QString head = full.left(end);
                while (head.endsWith(QLatin1Char(' '))) head.chop(1);
                if (!head.isEmpty() && fm.horizontalAdvance(head) <= room) {
                    shown = head;
                    break;
                }
            }
        }
        if (q_->text() != shown) q_->setText(shown);
    }
    void apply_style() {
        q_->setAlignment(alignment_of(label_.Alignment()) | Qt::AlignTop);
        q_->setAutoFillBackground(label_.BackStyle() == 1);
        apply_palette(false);
    }
    ui::Label& label_;
    QLabel* q_;
    Clicks clicks_;
};

// Shows a text box as a QLineEdit or, when multi-line, a QPlainTextEdit. Exactly one of line_ and
// plain_ is set, and the apply methods choose their branch by that.
class TextView : public ControlView {
public:
    TextView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), box_(static_cast<ui::TextBox&>(c)), parent_(parent) {
        make_widget();
    }
    void sync(ui::Property what, int index) override {
        switch (what) {
        case ui::Property::Text:
            apply_text();
            break;
        case ui::Property::Locked:
            apply_locked();
            break;
        case ui::Property::Selection:
            apply_selection();
            break;
        case ui::Property::Style:
            // Qt has no widget that switches between one line and several, so a changed MultiLine
            // replaces the widget. The new one starts empty, hence the full sync; that calls
            // apply_style directly and does not come back here.
            if (box_.MultiLine() != (plain_ != nullptr)) {
                make_widget();
                sync_all();
            } else {
                apply_style();
            }
            break;
        case ui::Property::Colors:
            apply_palette(true);
            break;
        default:
            ControlView::sync(what, index);
            // The margin is worked out from the widget's height and font, so it follows a change
            // of either.
            if (what == ui::Property::Geometry || what == ui::Property::Font) fit_margin();
        }
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_palette(true);
        // The style comes before the text because it sets the length limit: a line edit cuts text
        // that is longer than its current limit.
        apply_style();
        apply_locked();
        apply_text();
        fit_margin();
    }

private:
    // A multi-line box one line tall (a status line) has no room for Qt's usual margin around
    // the text: the margin shrinks so that the line shows whole, as on the original platform.
    void fit_margin() {
        if (!plain_) return;
        static constexpr int kUsualMargin = 4;
        const int room = plain_->contentsRect().height() - plain_->fontMetrics().height();
        // Half the spare height goes above the line: 6 spare pixels give a margin of 3, 40 give
        // the usual 4, and none or a negative number gives 0.
        plain_->document()->setDocumentMargin(std::clamp(room / 2, 0, kUsualMargin));
    }
    void make_widget() {
        if (widget_) {
            // The old widget disappears at once but is deleted later, since the change may come
            // from a handler running inside that widget's own signal.
            widget_->hide();
            widget_->deleteLater();
        }
        line_ = nullptr;
        plain_ = nullptr;
        if (box_.MultiLine()) {
            plain_ = new QPlainTextEdit(parent_);
            plain_->setFrameShape(QFrame::Box);
            set_widget(plain_);
            // Fires for changes from code as well, so apply_text and the other writers block
            // signals around their work.
            QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] {
                const std::string text = lines_from_qt(plain_->toPlainText());
                window_.user(box_, [this, text] { box_.user_edit(text); });
            });
        } else {
            line_ = new QLineEdit(parent_);
            line_->setFrame(true);
            set_widget(line_);
            QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& t) {
                const std::string text = to_cp1252(t);
                // True only during this call, which lets apply_text, if the model calls for it
                // meanwhile, keep the cursor where the user is typing.
                typing_ = true;
                window_.user(box_, [this, text] { box_.user_edit(text); });
                typing_ = false;
            });
        }
    }
    void apply_text() {
        if (line_) {
            const QString t = from_cp1252(box_.Text());
            if (line_->text() != t) {
                QSignalBlocker block(line_);
                // A text the user's typing led to (a handler's change of it) keeps the cursor
                // where the user types; one set from code shows from its start.
                const int cursor = typing_ ? line_->cursorPosition() : 0;
                line_->setText(t);
                line_->setCursorPosition(std::min<int>(cursor, static_cast<int>(t.size())));
            }
        } else if (plain_) {
            const QString t = lines_to_qt(box_.Text());
            // setPlainText resets the cursor and the undo history, so an equal text is left alone.
            if (plain_->toPlainText() != t) {
                QSignalBlocker block(plain_);
                plain_->setPlainText(t);
            }
        }
    }
    void apply_locked() {
        // Read-only rather than disabled: the text can still be selected and copied.
        if (line_) line_->setReadOnly(box_.Locked());
        if (plain_) plain_->setReadOnly(box_.Locked());
    }
    void apply_selection() {
        if (line_) {
            QSignalBlocker block(line_);
            line_->setSelection(box_.SelStart(), box_.SelLength());
        } else if (plain_) {
            QSignalBlocker block(plain_);
            QTextCursor cur = plain_->textCursor();
            // The count includes the document's closing paragraph mark, so "abc" counts 4 and its
            // last position is 3. A selection from 2 with length 5 is then clamped to 2 through 3
            // and covers the "c".
            const int end = static_cast<int>(plain_->document()->characterCount()) - 1;
            cur.setPosition(std::clamp(box_.SelStart(), 0, end));
            // Moving with KeepAnchor leaves the first position as the anchor, so the range between
            // the two is selected.
            cur.setPosition(std::clamp(box_.SelStart() + box_.SelLength(), 0, end),
                            QTextCursor::KeepAnchor);
            plain_->setTextCursor(cur);
        }
    }
    void apply_style() {
        if (line_) {
            line_->setAlignment(alignment_of(box_.Alignment()) | Qt::AlignVCenter);
            const auto echo = box_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal;
            // Zero or less means no limit, for which QLineEdit's own default of 32767 is used.
            const int max_length = box_.MaxLength() > 0 ? box_.MaxLength() : 32767;
            if (line_->echoMode() == echo && line_->maxLength() == max_length) return;
            // Qt sets the text anew for these, which moves the cursor to its end: the cursor and
            // the selection stay where they were.
            QSignalBlocker block(line_);
            const int cursor = line_->cursorPosition();
            int anchor = cursor;
            if (line_->hasSelectedText()) {
                const int start = line_->selectionStart();
                // The anchor is the end of the selection away from the cursor. With 2 to 5
                // selected, a cursor at 5 gives anchor 2 and a cursor at 2 gives anchor 5.
                anchor = cursor == start ? start + line_->selectionLength() : start;
            }
            line_->setEchoMode(echo);
            line_->setMaxLength(max_length);
            const int size = static_cast<int>(line_->text().size());
            anchor = std::min(anchor, size);
            // The new limit may have cut the text, so both ends are clamped first. Anchor 2 and
            // cursor 5 in a text cut to 4 select 2 characters from 2. An anchor behind the
            // cursor's position gives a negative length, which keeps the cursor at the front end.
            if (anchor == std::min(cursor, size))
                line_->setCursorPosition(anchor);
            else
                line_->setSelection(anchor, std::min(cursor, size) - anchor);
        } else if (plain_) {
            // Bit 1 asks for the horizontal bar and bit 2 for the vertical one, so 3 means both.
            // Lines wrap only without the horizontal bar.
            const int bars = box_.ScrollBars();
            plain_->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap
                                               : QPlainTextEdit::WidgetWidth);
            plain_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOff);
            plain_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
        }
    }
    ui::TextBox& box_;
    QWidget* parent_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    bool typing_ = false; // the user's edit is going into the model
};

// One view for check boxes, option buttons and command buttons. The constructor picks the widget
// by the control's kind and apply_state casts it back by the same kind, so the two switches must
// agree.
class ButtonView : public ControlView {
public:
    ButtonView(ui::Control& c, FormWindow& w, QWidget* parent) : ControlView(c, w) {
        switch (c.kind()) {
        case ui::ControlKind::CheckBox:
            button_ = new QCheckBox(parent);
            break;
        case ui::ControlKind::OptionButton: {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false); // the model keeps a group exclusive
            // The press reaches the option as MouseDown before the release clicks it.
            QObject::connect(r, &QAbstractButton::pressed, r, [this] {
                window_.user(control_, [this] {
                    // The pressed signal carries no position, so the middle of the control is
                    // reported, with button 1 and no shift keys.
                    control_.user_mouse_down(1, 0, control_.Width() / 2.0, control_.Height() / 2.0);
                });
            });
            button_ = r;
            break;
        }
        default: {
            auto* p = new QPushButton(parent);
            // Otherwise Qt could make a focused button in a dialog the default one; here that
            // comes from the model's Default alone.
            p->setAutoDefault(false);
            button_ = p;
            break;
        }
        }
        set_widget(button_);
        if (c.kind() != ui::ControlKind::CommandButton) {
            // A caption too wide for one line wraps beside the box, as on the original platform;
            // clicks on it reach the box.
            wrap_ = new QLabel(button_);
            wrap_->setWordWrap(true);
            wrap_->setTextFormat(Qt::PlainText);
            wrap_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            wrap_->setAttribute(Qt::WA_TransparentForMouseEvents);
            wrap_->hide();
        }
        // clicked comes from the user's action and not from setChecked, so a value set by code
        // raises no click.
        QObject::connect(button_, &QAbstractButton::clicked, button_,
                         [this] { window_.user(control_, [this] { control_.user_click(); }); });
    }
    void sync(ui::Property what, int index) override {
        if (what == ui::Property::Caption || what == ui::Property::Value) {
            apply_state();
        } else {
            ControlView::sync(what, index);
            // Whether the caption wraps depends on width, height and font, so it is decided anew
            // after these change.
            if (what == ui::Property::Geometry || what == ui::Property::Font) fit_caption();
        }
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_state();
    }

private:
    // Works from caption_, which apply_state has stored, so a resize needs no fresh read of the
    // model.
    void fit_caption() {
        button_->setProperty(kFullTextProperty, caption_);
        if (!wrap_) {
            button_->setText(caption_);
            return;
        }
        const bool check = control_.kind() == ui::ControlKind::CheckBox;
        QStyle* style = button_->style();
        // Where the caption starts: the indicator's width plus the style's gap. With 13 and 6 that
        // is 19, which leaves 81 pixels on a button 100 wide.
        const int left = style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                  : QStyle::PM_ExclusiveIndicatorWidth,
                                            nullptr, button_) +
                         style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                  : QStyle::PM_RadioButtonLabelSpacing,
                                            nullptr, button_);
        const QFontMetrics fm = button_->fontMetrics();
        const QString text = strip_mnemonic(caption_);
        const int room = button_->width() - left;
        // Wraps only if the text is too wide and there is height for a second line down to its
        // baseline: line spacing 16 and ascent 12 need 28 pixels.
        const bool wrap = fm.horizontalAdvance(text) > room &&
                          button_->height() >= fm.lineSpacing() + fm.ascent();
        if (wrap) {
            // Emptied so that the button does not draw its own caption beneath the label.
            button_->setText(QString());
            wrap_->setText(text);
            wrap_->setGeometry(left, 0, room, button_->height());
            wrap_->show();
        } else {
            wrap_->hide();
            button_->setText(caption_);
        }
    }
    void apply_state() {
        // Setting the check state would emit change signals, though the state comes from the
        // model.
        QSignalBlocker block(button_);
        switch (control_.kind()) {
        case ui::ControlKind::CheckBox: {
            auto& b = static_cast<ui::CheckBox&>(control_);
            auto* q = static_cast<QCheckBox*>(button_);
            caption_ = from_cp1252(b.Caption());
            // The third state is on only while the model is grayed, so a checked or unchecked box
            // alternates between two states when clicked.
            q->setTristate(b.Value() == ui::vbGrayed);
            q->setCheckState(b.Value() == ui::vbChecked  ? Qt::Checked
                             : b.Value() == ui::vbGrayed ? Qt::PartiallyChecked
                                                         : Qt::Unchecked);
            break;
        }
        case ui::ControlKind::OptionButton: {
            auto& b = static_cast<ui::OptionButton&>(control_);
            caption_ = from_cp1252(b.Caption());
            button_->setChecked(b.Value());
            break;
        }
        default: {
            auto& b = static_cast<ui::CommandButton&>(control_);
            caption_ = from_cp1252(b.Caption());
            static_cast<QPushButton*>(button_)->setDefault(b.Default());
            break;
        }
        }
        // Last, because it needs the caption_ that each case above has just stored.
        fit_caption();
    }
    QAbstractButton* button_;
    QLabel* wrap_ = nullptr;
    QString caption_;
};

class FrameView : public ControlView {
public:
    FrameView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), frame_(static_cast<ui::Frame&>(c)), q_(new QGroupBox(parent)) {
        set_widget(q_);
        q_->setFlat(false);
    }
    void sync(ui::Property what, int index) override {
        if (what == ui::Property::Caption)
            q_->setTitle(from_cp1252(frame_.Caption()));
        else
            ControlView::sync(what, index);
    }
    void sync_all() override {
        ControlView::sync_all();
        q_->setTitle(from_cp1252(frame_.Caption()));
        // The frame paints its own background instead of letting its parent's show through.
        q_->setAutoFillBackground(true);
    }

private:
    ui::Frame& frame_;
    QGroupBox* q_;
};

// Maps the model's range to a fixed scale of 0 to 1000 steps, since QProgressBar takes whole
// numbers only and the model's values need not be whole.
class ProgressView : public ControlView {
public:
    ProgressView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), bar_(static_cast<ui::ProgressBar&>(c)), q_(new QProgressBar(parent)) {
        set_widget(q_);
        q_->setRange(0, kSteps);
        q_->setTextVisible(false);
    }
    void sync(ui::Property what, int index) override {
        if (what == ui::Property::Value || what == ui::Property::Range)
            apply_value();
        else
            ControlView::sync(what, index);
    }
    void sync_all() override {
        ControlView::sync_all();
        apply_value();
    }

private:
    static constexpr int kSteps = 1000;
    void apply_value() {
        const double span = bar_.Max() - bar_.Min();
        // With Min 0, Max 200 and Value 50 the fraction is 0.25, which is step 250. An empty or
        // reversed range shows an empty bar and avoids a division by zero.
        const double f = span > 0 ? (bar_.Value() - bar_.Min()) / span : 0;
        q_->setValue(static_cast<int>(std::lround(f * kSteps)));
    }
    ui::ProgressBar& bar_;
    QProgressBar* q_;
};

} // namespace

std::unique_ptr<ControlView> make_label_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<LabelView>(c, w, parent);
}
std::unique_ptr<ControlView> make_text_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<TextView>(c, w, parent);
}
// A control that is neither a check box nor an option button is handled as a command button.
std::unique_ptr<ControlView> make_button_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<ButtonView>(c, w, parent);
}
std::unique_ptr<ControlView> make_frame_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<FrameView>(c, w, parent);
}
std::unique_ptr<ControlView> make_progress_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<ProgressView>(c, w, parent);
}

} // namespace qtui
