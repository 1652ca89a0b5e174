// A one-line text box narrower than its text: a text set from code shows from its start, when the
// window is built after the text was set as much as when it is set in a shown window, and keeps
// doing so through later style changes; the user's typing goes on where the cursor is.
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/ui.h"

#include "line_view.h"
#include "test_app.h"

#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

// Wide enough for a few letters only.
class NameForm : public ui::Form {
public:
    ui::TextBox Txt_Disp;

    explicit NameForm(ui::Host& host) : Form(host, "frmName") {
        add(Txt_Disp, "Txt_Disp");
        Caption("NAMES");
        Move(0, 0, 4800, 2400);
        Txt_Disp.Move(120, 120, 900, 285);
    }
};

QLineEdit* Line(qtui::QtHost& host, NameForm& form) {
    return host.window(form).findChild<QLineEdit*>(QStringLiteral("Txt_Disp"));
}

class TextBoxViewTest : public ::testing::Test {
protected:
    void SetUp() override { qtui_test::app(); }
    const std::string long_name_ = "DEMO DISPATCHER OF THE NIGHT SHIFT";
};

TEST_F(TextBoxViewTest, TextSetFromCodeShowsItsStart) {
    // Set before the window is built, set in the shown window, set after the user typed.
    enum class When { BeforeShow, WhileShown, AfterTyping };
    for (When when : {When::BeforeShow, When::WhileShown, When::AfterTyping}) {
        SCOPED_TRACE(static_cast<int>(when));
        qtui::QtHost host;
        NameForm form(host);
        qtui_test::WindowsClosed closed{host};
        if (when == When::BeforeShow) form.Txt_Disp.Text(long_name_);
        form.Show();
        QLineEdit* line = Line(host, form);
        ASSERT_NE(line, nullptr);
        if (when == When::AfterTyping) {
            line->setFocus();
            QTest::keyClicks(line, "SOMEONE ELSE ON DUTY");
            ASSERT_EQ(form.Txt_Disp.Text(), "SOMEONE ELSE ON DUTY");
        }
        if (when != When::BeforeShow) form.Txt_Disp.Text(long_name_);
        // A later change of the box's style keeps the view where it is.
        form.Txt_Disp.MaxLength(40);
        form.Txt_Disp.Alignment(2);
        form.Txt_Disp.Alignment(0);
        qtui::form_image(host, form);
        EXPECT_EQ(line->text().toStdString(), long_name_);
        EXPECT_EQ(line->cursorPosition(), 0);
        EXPECT_TRUE(qtui_test::shows_start(*line));
    }
}

TEST_F(TextBoxViewTest, TypingGoesOnWhereTheCursorStands) {
    qtui::QtHost host;
    NameForm form(host);
    qtui_test::WindowsClosed closed{host};
    form.Txt_Disp.Text("DEMO DISPATCHER");
    form.Show();
    QLineEdit* line = Line(host, form);
    ASSERT_NE(line, nullptr);
    line->setFocus();
    form.Txt_Disp.SetFocus();
    // Into the middle: each letter after the one before it.
    line->setCursorPosition(5);
    QTest::keyClicks(line, "NIGHT ");
    EXPECT_EQ(form.Txt_Disp.Text(), "DEMO NIGHT DISPATCHER");
    EXPECT_EQ(line->cursorPosition(), 11);
    // At the end, the end stays in view.
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, " TWO");
    EXPECT_EQ(form.Txt_Disp.Text(), "DEMO NIGHT DISPATCHER TWO");
    EXPECT_EQ(line->cursorPosition(), 25);
    // A selection made with the keys stays through a change of the box's style.
    for (int i = 0; i < 3; ++i) QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
    form.Txt_Disp.MaxLength(30);
    form.Txt_Disp.Alignment(2);
    EXPECT_EQ(line->selectedText().toStdString(), "TWO");
    EXPECT_EQ(line->cursorPosition(), 22);
    form.Txt_Disp.Alignment(0);
    EXPECT_FALSE(qtui_test::shows_start(*line));
}

} // namespace
