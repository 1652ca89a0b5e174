/*
 * Checks the conversions between the model's conventions for dialogs and keys and those of Qt:
 * filter strings, message box styles and key codes. The tests walk tables of cases and call the
 * functions directly, without a window. A failing row names itself by its filter, style or key.
 */
#include "platform/qt/dialog_requests.h"
#include "platform/qt/keys.h"
#include "platform/ui/types.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogRequests, FiltersBecomeQtNameFilters) {
    struct Case {
        std::string filter;
        QStringList expected;
    };
    // Labels and patterns alternate between the bars. A pattern already in its label shows once,
    // semicolons become spaces, and a whole "*.*" becomes "*" while "*.*U" stays. An entry with no
    // label, or with nothing but a label, uses the one text for both. An empty filter gives an
    // empty list.
    const Case cases[] = {
        {"Route Files (*.rte)|*.rte|All Files|*.*",
         {QStringLiteral("Route Files (*.rte)"), QStringLiteral("All Files (*)")}},
        {"Segments|*.SEQ;*.RLS", {QStringLiteral("Segments (*.SEQ *.RLS)")}},
        {"|*.txt", {QStringLiteral("*.txt (*.txt)")}},
        {"*.PLN", {QStringLiteral("*.PLN (*.PLN)")}},
        {"", {}},
        {"Weather \xC4nderung|*.*U", {QString::fromUtf8("Weather \u00C4nderung (*.*U)")}},
    };
    for (const Case& c : cases) EXPECT_EQ(qtui::name_filters(c.filter), c.expected) << c.filter;
}

TEST(DialogRequests, BoxButtonsAndAnswersFollowTheStyle) {
    using B = QMessageBox::StandardButton;
    struct Case {
        int style;
        std::vector<int> answers;
        QMessageBox::Icon icon;
        int closed; // the answer when the box is closed without a button
    };
    const Case cases[] = {
        {ui::vbOKOnly, {ui::vbOK}, QMessageBox::NoIcon, ui::vbOK},
        {ui::vbOKCancel | ui::vbCritical,
         {ui::vbOK, ui::vbCancel},
         QMessageBox::Critical,
         ui::vbCancel},
        {ui::vbYesNo | ui::vbQuestion, {ui::vbYes, ui::vbNo}, QMessageBox::Question, ui::vbNo},
        {ui::vbYesNoCancel | ui::vbExclamation,
         {ui::vbYes, ui::vbNo, ui::vbCancel},
         QMessageBox::Warning,
         ui::vbCancel},
        {ui::vbAbortRetryIgnore | ui::vbInformation,
         {ui::vbAbort, ui::vbRetry, ui::vbIgnore},
         QMessageBox::Information,
         ui::vbAbort},
        {ui::vbRetryCancel, {ui::vbRetry, ui::vbCancel}, QMessageBox::NoIcon, ui::vbCancel},
    };
    for (const Case& c : cases) {
        std::vector<int> answers;
        for (const qtui::BoxButton& b : qtui::box_buttons(c.style)) {
            answers.push_back(b.answer);
            EXPECT_EQ(qtui::box_answer(c.style, b.button), b.answer) << c.style;
        }
        // Comparing the whole vectors checks the order of the buttons as well as their number.
        EXPECT_EQ(answers, c.answers) << c.style;
        EXPECT_EQ(qtui::box_icon(c.style), c.icon) << c.style;
        // NoButton stands for closing the box: Cancel where it is offered, else No, Abort or the
        // lone OK.
        EXPECT_EQ(qtui::box_answer(c.style, B::NoButton), c.closed) << c.style;
    }
}

TEST(Keys, QtKeysBecomeTheModelsCodes) {
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers mods;
        int code;
        int shift;
    };
    // Keypad keys have codes of their own: keypad 3 gives 99, not '3', and the keypad flag adds
    // nothing to the shift mask. Qt reports Shift+Tab as Key_Backtab, which must come back as Tab
    // with the Shift mask. A key the model has no code for gives 0.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A', 0},
        {Qt::Key_E, Qt::ControlModifier, 'E', ui::vbCtrlMask},
        {Qt::Key_7, Qt::ShiftModifier, '7', ui::vbShiftMask},
        {Qt::Key_F12, Qt::NoModifier, ui::vbKeyF12, 0},
        {Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
        {Qt::Key_Minus, Qt::KeypadModifier, 109, 0},
        {Qt::Key_3, Qt::KeypadModifier, 99, 0},
        {Qt::Key_Return, Qt::NoModifier, ui::vbKeyReturn, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, ui::vbKeyReturn, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, ui::vbKeyTab, ui::vbShiftMask},
        {Qt::Key_Escape, Qt::AltModifier, ui::vbKeyEscape, ui::vbAltMask},
        {Qt::Key_Down, Qt::NoModifier, ui::vbKeyDown, 0},
        {Qt::Key_Eacute, Qt::NoModifier, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qtui::vb_key_code(c.qt_key, c.mods), c.code) << c.qt_key;
        EXPECT_EQ(qtui::vb_shift(c.mods), c.shift) << c.qt_key;
    }
    // Keys whose character the model types itself, and those the window must send on.
    EXPECT_TRUE(qtui::key_down_types('Q', 0));
    EXPECT_TRUE(qtui::key_down_types('5', 0));
    // What Shift and a digit type depends on the keyboard layout, so the code alone does not
    // settle it.
    EXPECT_FALSE(qtui::key_down_types('5', ui::vbShiftMask));
    EXPECT_FALSE(qtui::key_down_types(107, 0));
    EXPECT_FALSE(qtui::key_down_types(ui::vbKeySpace, ui::vbCtrlMask));
}

} // namespace
