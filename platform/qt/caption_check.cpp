/*
 * Compares the room that a window's named, visible controls have with the room their text needs in
 * their own font, and collects a record for each shortfall. hidden_captions gathers the visible
 * tool bars' rectangles in window coordinates, then walks the widgets once and picks the
 * measurement by widget class. One control can yield several records, since size, frame title and
 * tool bar are tested independently. Captions on menu bars and tool bars are judged by their
 * actions in behind_overflow, whose records come last. The window is only read, and the answers
 * rest on its present geometry, so the layout must be settled before the call.
 */
#include "platform/qt/caption_check.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolBar>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace qtui {
namespace {

// Room a push button's frame and a group box's title need beside the text itself.
constexpr int kButtonPadding = 6;
constexpr int kTitlePadding = 12;

QString why_narrow(int needed, int has) {
    return QStringLiteral("needs %1 px, has %2").arg(needed).arg(has);
}

QString why_low(int needed, int has) {
    return QStringLiteral("needs %1 px high, has %2").arg(needed).arg(has);
}

// The height a text box gives its first line: its frame and the text's margins taken off.
int line_room(const QLineEdit& edit) {
    // QLineEdit's own initStyleOption is protected, so the fields that the style reads for the
    // contents rectangle are filled in by hand.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    // A frameless box must pass 0 here, or the style would take off a border that is not drawn.
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins m = edit.textMargins();
    return r.height() - m.top() - m.bottom();
}

int line_room(const QPlainTextEdit& edit) {
    // The document keeps its margin both above and below the text, so it counts twice: a viewport
    // 24 px high with a margin of 4 leaves 16 for the line.
    const auto margin = static_cast<int>(edit.document()->documentMargin());
    return edit.viewport()->height() - 2 * margin;
}

bool on_tool_bar(const QWidget* w) {
    // The walk starts at the widget itself, so a tool bar counts as being on a tool bar, and so
    // does anything nested in it at any depth.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QToolBar*>(p)) return true;
    return false;
}

// Whether `bar` is drawn over `w`: the bar is stacked above the ancestor of `w` that shares
// its parent (a clock label raised over the bar stays readable).
bool covered_by(const QWidget* w, const QToolBar* bar) {
    const QWidget* parent = bar->parentWidget();
    // Climbs from the widget until it reaches a sibling of the bar, because stacking order is only
    // defined among children of one parent.
    const QWidget* a = w;
    while (a && a->parentWidget() != parent) a = a->parentWidget();
    // With no common parent the order can't be compared, so the answer is yes and the caller's
    // overlap test alone decides.
    if (!a || !parent) return true;
    // Qt keeps child widgets in stacking order and raising one moves it to the end of the list, so
    // a higher index is drawn later. With the bar at 2 and a label at 5, the label stays readable.
    // The casts serve only indexOf's parameter type.
    const QObjectList& order = parent->children();
    return order.indexOf(const_cast<QToolBar*>(bar)) > order.indexOf(const_cast<QWidget*>(a));
}

// Where a frame's title line ends: the frame's line runs through the middle of the title, so a
// control above this crosses it.
int title_bottom(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The result is in the frame's own coordinates, the same ones that y() of a direct child uses.
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // bottom() is the last row inside the rectangle. A title on rows 0 to 12 gives 13, so a
    // control at y 13 is clear and one at y 12 crosses the title.
    return label.bottom() + 1;
}

QRect in_window(const QWidget& window, const QWidget& w, QRect r) {
    // mapTo needs the window to be an ancestor of the widget, or the widget itself.
    return QRect(w.mapTo(&window, r.topLeft()), r.size());
}

QString action_text(const QAction* a) {
    // An action shown by its icon alone has no text, so its tool tip names it in the report.
    return (a->text().isEmpty() ? a->toolTip() : a->text()).trimmed();
}

// The menu titles and tool-bar buttons that Qt put behind their bar's overflow button ("»"),
// the bar being too narrow for them: shown to nobody until the button is pressed.
void behind_overflow(const QWidget& window, std::vector<HiddenCaption>& out) {
    const QString why = QStringLiteral("behind the bar's overflow button");
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (!bar->isVisibleTo(&window)) continue;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QRect r = bar->actionGeometry(a);
            // An action without a place on the bar has an empty rectangle; the second test also
            // catches a title that is only partly inside.
            if (r.isEmpty() || !bar->rect().contains(r))
                out.push_back({QStringLiteral("menu bar"), action_text(a), why});
        }
    }
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (!bar->isVisibleTo(&window)) continue;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            // The widget is a child of the bar, so its geometry can be compared with the bar's
            // rect without mapping. A missing, hidden or partly outside widget counts as
            // overflowed.
            const QWidget* w = bar->widgetForAction(a);
            if (!w || !w->isVisibleTo(bar) || !bar->rect().contains(w->geometry()))
                out.push_back({bar->objectName(), action_text(a), why});
        }
    }
}

} // namespace

std::vector<HiddenCaption> hidden_captions(const QWidget& window) {
    std::vector<HiddenCaption> out;
    std::vector<std::pair<const QToolBar*, QRect>> bars;
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        if (bar->isVisibleTo(&window)) bars.emplace_back(bar, in_window(window, *bar, bar->rect()));

    for (QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so the window itself
        // need not be on the screen. Widgets without a name could not be identified in a record.
        if (!w->isVisibleTo(&window) || on_tool_bar(w) || w->objectName().isEmpty()) continue;
        const QFontMetrics fm(w->font());
        QString text;
        QString narrow;
        // The part tested against the tool bars; a group box reduces it to its title line, since
        // the rest of the box holds no caption.
        QRect caption_area = w->rect();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Where the label holds only the words that fit, measuring its own text would find
            // nothing missing, so the whole caption is taken from the property.
            const QVariant full = label->property(kFullTextProperty);
            text = full.isValid() ? full.toString() : label->text();
            // Blanks at the end show nothing.
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            const QRect room = label->contentsRect();
            const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
            // The text is laid out at the label's width with practically unlimited height. In a
            // label of 60 by 16 px, a caption wrapping to two 16 px lines needs a height of 32 and
            // is reported; a single word wider than 60 shows up as excess width.
            const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
            if (needed.width() > room.width() || needed.height() > room.height())
                narrow =
                    why_narrow(needed.width(), room.width()) +
                    QStringLiteral(" (height %1 of %2)").arg(needed.height()).arg(room.height());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            text = box->title();
            const int needed = fm.size(Qt::TextShowMnemonic, text).width() + kTitlePadding;
            if (needed > box->width()) narrow = why_narrow(needed, box->width());
            caption_area.setHeight(fm.height());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const QVariant full = w->property(kFullTextProperty);
            text = full.isValid() ? full.toString() : static_cast<QAbstractButton*>(w)->text();
            // The empty name matches a label of any name; only a direct child counts as the
            // wrapped caption.
            const auto* wrapped = w->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            if (wrapped && wrapped->isVisibleTo(w)) {
                // A caption wrapped beside the box: each word fits across, and the lines down
                // to the last one's base line fit in the height.
                const QRect needed = fm.boundingRect(QRect(0, 0, wrapped->width(), 100000),
                                                     Qt::TextWordWrap, wrapped->text());
                // The added pixel makes up for a last line without its leading: with a line
                // spacing of 16, a height of 31 gives 32 / 16 = 2 lines, where 31 / 16 would give
                // 1.
                const int lines = std::max(1, (needed.height() + 1) / fm.lineSpacing());
                // Two lines with a spacing of 16 and an ascent of 12 need 16 + 12 = 28 px; the
                // last line's descent is not demanded.
                const int high = (lines - 1) * fm.lineSpacing() + fm.ascent();
                if (needed.width() > wrapped->width())
                    narrow = why_narrow(needed.width(), wrapped->width());
                else if (high > w->height())
                    narrow = why_low(high, w->height());
            } else {
                // The size hint covers the indicator and its gap as well as the text, so no
                // padding is added.
                const int needed = w->sizeHint().width();
                if (needed > w->width())
                    narrow = why_narrow(needed, w->width());
                else if (fm.height() > w->height())
                    narrow = why_low(fm.height(), w->height());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            const int needed = fm.size(Qt::TextShowMnemonic, text).width() + kButtonPadding;
            if (needed > button->width())
                narrow = why_narrow(needed, button->width());
            else if (fm.height() > button->height())
                narrow = why_low(fm.height(), button->height());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A text box shows its text as far as it fits across, but a line must fit upright.
            text = edit->text();
            // The text goes into the record, so the star keeps hidden input out of it. Not being
            // blank, it also lets an empty box of this sort pass the blank test below.
            if (edit->echoMode() != QLineEdit::Normal) text = QStringLiteral("*");
            if (fm.height() > line_room(*edit)) narrow = why_low(fm.height(), line_room(*edit));
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            text = plain->toPlainText();
            if (fm.height() > line_room(*plain)) narrow = why_low(fm.height(), line_room(*plain));
        } else {
            continue;
        }
        // A blank caption loses nothing by being cut or covered, so any shortfall measured above
        // is dropped too.
        if (text.trimmed().isEmpty()) continue;
        if (!narrow.isEmpty()) out.push_back({w->objectName(), text, narrow});
        if (const auto* frame = qobject_cast<const QGroupBox*>(w->parentWidget());
            frame && !frame->title().isEmpty() && w->y() < title_bottom(*frame))
            out.push_back({w->objectName(), text, QStringLiteral("under the frame's title line")});
        const QRect area = in_window(window, *w, caption_area);
        for (const auto& [bar, rect] : bars) {
            if (area.intersects(rect) && covered_by(w, bar)) {
                out.push_back({w->objectName(), text, QStringLiteral("under the tool bar")});
                // One record is enough, however many bars cover the control.
                break;
            }
        }
    }
    behind_overflow(window, out);
    return out;
}

} // namespace qtui
