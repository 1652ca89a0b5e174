// Screenshot mode of the desktop host: nothing may wait for a user who is not there.
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/ui.h"

#include "test_app.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The label gives the window something to draw: the tests count pixels that differ from the
// corner, and an empty window could pass for a blank picture.
class PlainForm : public ui::Form {
public:
    ui::Label Lbl_Text;
    explicit PlainForm(ui::Host& host) : Form(host, "frmPlain") {
        add(Lbl_Text, "Lbl_Text");
        Caption("PLAIN WINDOW");
        Move(0, 0, 4800, 3000);
        Lbl_Text.Move(240, 240, 4000, 400);
        Lbl_Text.Caption("Indexing ...");
    }
};

class PlainProgram : public ui::Program {
public:
    explicit PlainProgram(ui::Host& host)
        : Program(ui::ProgramOptions{"", false, &host, {}}), form(host) {
        // The member form is fully built before this body runs, so the program registers a
        // finished form.
        register_form(form);
    }
    std::string name() const override { return "PLAIN"; }
    void start() override { form.Show(); }
    PlainForm form;
};

class ScreenshotModeTest : public ::testing::Test {
protected:
    void SetUp() override { qtui_test::app(); }
};

TEST_F(ScreenshotModeTest, BoxesAndDialogsArePicturedAndAnsweredWithTheirDefaults) {
    qtui::QtHost host;
    host.set_screenshot_mode(5000);
    // Were a box to wait for its answer, this closes it and says so.
    bool waited = false;
    // The timer can fire only while an event loop runs, as it would inside a box that waits. It
    // fires after 2 seconds, sooner than the 5 given to the mode, so a waiting box is caught here
    // first.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            waited = true;
            w->close();
        }
    });
    guard.start(2000);

    // Without a default flag the first button answers, so Yes/No gives vbYes. vbDefaultButton2
    // takes the second, vbNo, and vbDefaultButton3 the third of Abort, Retry and Ignore.
    const struct {
        int style;
        int answer;
    } boxes[] = {
        {ui::vbOKOnly | ui::vbCritical, ui::vbOK},
        {ui::vbYesNo | ui::vbQuestion, ui::vbYes},
        {ui::vbYesNo | ui::vbDefaultButton2, ui::vbNo},
        {ui::vbAbortRetryIgnore | ui::vbDefaultButton3, ui::vbIgnore},
    };
    for (const auto& b : boxes) {
        ui::MessageRequest r;
        r.text = "File AIRLN.dat is missing ! ";
        r.title = "FILE OPEN ERROR ...";
        r.style = b.style;
        EXPECT_EQ(host.message_box(r), b.answer) << b.style;
    }
    EXPECT_EQ(host.input_box("Pilot name :", "PILOT", "J. Doe"),
              std::optional<std::string>("J. Doe"));
    // A masked box is pictured too (its text as dots) and answered with its default.
    EXPECT_EQ(host.masked_input_box("Password :", "AIRCRAFT PASSWORD", "abc"),
              std::optional<std::string>("abc"));
    ui::FileDialogRequest open;
    open.kind = ui::DialogKind::Open;
    open.title = "Open Segment File ..";
    // No file is proposed that could serve as a default, so the answer is the same as for a
    // cancelled dialog.
    EXPECT_EQ(host.file_dialog(open), std::nullopt);
    EXPECT_FALSE(waited);

    const auto& pictures = host.dialog_pictures();
    // Four message boxes, the input box, the masked box and the file dialog make seven, named Box1
    // to Box7 in the order they were asked for.
    ASSERT_EQ(pictures.size(), 7u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].name, "Box" + std::to_string(i + 1));
        EXPECT_GT(pictures[i].image.width(), 100);
        EXPECT_GT(qtui_test::pixels_unlike_corner(pictures[i].image), 200) << i;
    }
}

TEST_F(ScreenshotModeTest, AWindowThatHidesLeavesItsLastLook) {
    qtui::QtHost host;
    PlainProgram program(host);
    // Declared after the program so that it is destroyed before it: the windows close while the
    // form they watch still exists.
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    host.set_screenshot_mode(5000);
    program.start();
    EXPECT_TRUE(host.hidden_pictures().empty());
    program.form.Lbl_Text.Caption("Done");
    // Unloading is the first hiding. start() then shows the form again, and Hide() below is the
    // second, whose picture replaces the first.
    program.form.Unload();
    program.start();
    program.form.Hide();
    // One picture per window: the look of its last hiding.
    ASSERT_EQ(host.hidden_pictures().size(), 1u);
    const QImage& shot = host.hidden_pictures().front().image;
    EXPECT_EQ(host.hidden_pictures().front().name, "frmPlain");
    EXPECT_EQ(shot.size(), host.window(program.form).size());
    EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 100);
}

TEST_F(ScreenshotModeTest, NothingIsPicturedOutsideTheMode) {
    qtui::QtHost host;
    PlainProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    // The same showing and hiding as in the test above, but with the mode never switched on.
    program.start();
    program.form.Hide();
    EXPECT_FALSE(host.screenshot_mode());
    EXPECT_TRUE(host.hidden_pictures().empty());
}

TEST_F(ScreenshotModeTest, AModalWindowEndsTheProgramAfterItsWhile) {
    qtui::QtHost host;
    PlainProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    host.set_screenshot_mode(50);
    // Nobody closes this window, so the call returns only because the mode ends the program after
    // 50 ms. The quit request this leaves behind is taken by app() in the next test's SetUp.
    program.form.ShowModal();
    EXPECT_TRUE(host.ended());
}

} // namespace
