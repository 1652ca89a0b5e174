/*
 * Translates message-box styles and file filter strings into Qt's terms, and a pressed button back
 * into an answer. box_buttons serves both directions: box_answer looks the button up in the list
 * for the same style, so the box must have been filled from that style. The filter part cuts the
 * string at "|" into pairs of description and patterns and builds one Qt filter from each.
 */
#include "platform/qt/dialog_requests.h"

#include "platform/qt/cp1252.h"
#include "platform/ui/host.h"

#include <QRegularExpression>

namespace qtui {

std::vector<BoxButton> box_buttons(int style) {
    using B = QMessageBox::StandardButton;
    switch (ui::message_buttons(style)) {
    case ui::vbOKCancel:
        return {{B::Ok, ui::vbOK}, {B::Cancel, ui::vbCancel}};
    case ui::vbAbortRetryIgnore:
        return {{B::Abort, ui::vbAbort}, {B::Retry, ui::vbRetry}, {B::Ignore, ui::vbIgnore}};
    case ui::vbYesNoCancel:
        return {{B::Yes, ui::vbYes}, {B::No, ui::vbNo}, {B::Cancel, ui::vbCancel}};
    case ui::vbYesNo:
        return {{B::Yes, ui::vbYes}, {B::No, ui::vbNo}};
    case ui::vbRetryCancel:
        return {{B::Retry, ui::vbRetry}, {B::Cancel, ui::vbCancel}};
    default:
        return {{B::Ok, ui::vbOK}};
    }
}

QMessageBox::Icon box_icon(int style) {
    switch (ui::message_icon(style)) {
    case ui::vbCritical:
        return QMessageBox::Critical;
    case ui::vbQuestion:
        return QMessageBox::Question;
    case ui::vbExclamation:
        return QMessageBox::Warning;
    case ui::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int box_answer(int style, QMessageBox::StandardButton pressed) {
    const auto buttons = box_buttons(style);
    for (const BoxButton& b : buttons) {
        if (b.button == pressed) return b.answer;
    }
    // Closing the box counts as its escape button, as Qt picks it: Cancel, else No, else Abort.
    for (int escape : {ui::vbCancel, ui::vbNo, ui::vbAbort}) {
        // The preference is the outer loop, so Yes/No/Cancel closes as Cancel although No stands
        // earlier in its list.
        for (const BoxButton& b : buttons) {
            if (b.answer == escape) return b.answer;
        }
    }
    return buttons.size() == 1 ? buttons.front().answer : ui::message_default_answer(style);
}

// "*.*" matches every name, with or without a dot, as it does on the suite's home system.
namespace {
QString dos_patterns(const QString& patterns) {
    QStringList out;
    for (const QString& p : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
    return out.isEmpty() ? QStringLiteral("*") : out.join(QLatin1Char(' '));
}

} // namespace

QStringList name_filters(const std::string& filter) {
    QStringList parts = from_cp1252(filter).split(QLatin1Char('|'));
    QStringList out;
    const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    // A last field without a partner is ignored once there is a pair: "a|b|c" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        // Without this, "Text (*.txt)" would show its patterns twice.
        desc.remove(trailing);
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "All|*.*" therefore comes out as "All (*)".
        patterns = dos_patterns(patterns);
        if (desc.isEmpty()) desc = patterns;
        out << QStringLiteral("%1 (%2)").arg(desc, patterns);
    }
    // A string without "|" is taken as bare patterns: "*.txt;*.csv" gives "*.txt *.csv (*.txt
    // *.csv)". An empty string gives an empty list.
    if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty() && out.isEmpty()) {
        QString patterns = parts.back().trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(patterns, dos_patterns(patterns));
    }
    return out;
}

} // namespace qtui
