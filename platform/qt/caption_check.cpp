#include "platform/qt/caption_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <utility>

namespace qtui {
namespace {

// Room a push button's frame and a group box's title need beside the text itself.
constexpr int kButtonPadding = 6;
constexpr int kTitlePadding = 12;

QString why_narrow(int needed, int has) {
    return QStringLiteral("needs %1 px, has %2").arg(needed).arg(has);
}

bool on_tool_bar(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QToolBar*>(p)) return true;
    return false;
}

// Whether `bar` is drawn over `w`: the bar is stacked above the ancestor of `w` that shares
// its parent (a clock label raised over the bar stays readable).
bool covered_by(const QWidget* w, const QToolBar* bar) {
    const QWidget* parent = bar->parentWidget();
    const QWidget* a = w;
    while (a && a->parentWidget() != parent) a = a->parentWidget();
    if (!a || !parent) return true;
    const QObjectList& order = parent->children();
    return order.indexOf(const_cast<QToolBar*>(bar)) > order.indexOf(const_cast<QWidget*>(a));
}

QRect in_window(const QWidget& window, const QWidget& w, QRect r) {
    return QRect(w.mapTo(&window, r.topLeft()), r.size());
}

} // namespace

std::vector<HiddenCaption> hidden_captions(const QWidget& window) {
    std::vector<HiddenCaption> out;
    std::vector<std::pair<const QToolBar*, QRect>> bars;
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        if (bar->isVisibleTo(&window)) bars.emplace_back(bar, in_window(window, *bar, bar->rect()));

    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || on_tool_bar(w) || w->objectName().isEmpty()) continue;
        const QFontMetrics fm(w->font());
        QString text;
        QString narrow;
        QRect caption_area = w->rect();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            const QRect room = label->contentsRect();
            const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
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
            text = static_cast<QAbstractButton*>(w)->text();
            const int needed = w->sizeHint().width();
            if (needed > w->width()) narrow = why_narrow(needed, w->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            const int needed = fm.size(Qt::TextShowMnemonic, text).width() + kButtonPadding;
            if (needed > button->width()) narrow = why_narrow(needed, button->width());
        } else {
            continue;
        }
        if (text.trimmed().isEmpty()) continue;
        if (!narrow.isEmpty()) out.push_back({w->objectName(), text, narrow});
        const QRect area = in_window(window, *w, caption_area);
        for (const auto& [bar, rect] : bars) {
            if (area.intersects(rect) && covered_by(w, bar)) {
                out.push_back({w->objectName(), text, QStringLiteral("under the tool bar")});
                break;
            }
        }
    }
    return out;
}

} // namespace qtui
