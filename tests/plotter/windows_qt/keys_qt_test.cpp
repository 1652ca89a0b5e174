// The plotter's accelerators driven through real Qt key events on its frame window, from the
// position box of the tool bar where the user types the fixes: each runs its command, and the
// key types nothing into the box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

TEST(PlotterKeysQt, TheAcceleratorsRunTheirCommandsFromThePositionBox) {
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("keys_ortelia_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, dir));
    qtui::QtHost host;
    // Nothing waits for a user: a box is answered with its default.
    host.set_screenshot_mode(60000);
    ui::ProgramOptions o;
    o.install_dir = (dir / "ORTELIA").string();
    o.host = &host;
    auto prg = plotter::make_program(o);
    host.adopt(*prg);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        prg->start();
        auto& app = static_cast<plotter::OrteliaApp&>(*prg);
        plotter::FrameWin& frame = *app.frame();
        plotter::MainWin& win = frame.Client;
        ASSERT_TRUE(frame.Visible());
        // The tool bar's two boxes, told apart by what the model puts into them.
        app.SetPositionText("P");
        app.SetResultText("R");
        qtui::ControlView* bar = host.window(frame).view_of(&frame.ControlBar);
        ASSERT_NE(bar, nullptr);
        QLineEdit* position = nullptr;
        for (QLineEdit* e : bar->widget()->findChildren<QLineEdit*>())
            if (e->text() == QStringLiteral("P")) position = e;
        QPlainTextEdit* result = nullptr;
        for (QPlainTextEdit* e : bar->widget()->findChildren<QPlainTextEdit*>())
            if (e->toPlainText() == QStringLiteral("R")) result = e;
        ASSERT_NE(position, nullptr);
        ASSERT_NE(result, nullptr);
        position->setFocus();
        position->clear();
        const std::string fixes = "4038.40/-7346.70 5128.60/-27.70";
        QTest::keyClicks(position, QString::fromStdString(fixes));
        ASSERT_EQ(app.GetPositionText(), fixes);

        // F8 measures the distance between the two fixes.
        app.SetResultText("");
        QTest::keyClick(position, Qt::Key_F8);
        EXPECT_EQ(win.ToolMode, 2);
        const std::string distance = frame.ControlBar.ButtonText(plotter::FrameWin::kResultBox);
        EXPECT_FALSE(distance.empty());
        // The degree signs as the model's code page has them.
        EXPECT_EQ(result->toPlainText(), QString::fromLatin1(distance));
        // F4 and F3 widen and narrow the map's range.
        const double range = win.GetMapRange();
        QTest::keyClick(position, Qt::Key_F4);
        EXPECT_DOUBLE_EQ(win.GetMapRange(), range * 1.25);
        QTest::keyClick(position, Qt::Key_F3);
        EXPECT_LT(win.GetMapRange(), range * 1.25);
        // Ctrl+R asks for the range; the letter goes nowhere else.
        const std::size_t boxes = host.dialog_pictures().size();
        QTest::keyClick(position, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(host.dialog_pictures().size(), boxes + 1);
        // None of these typed into the box.
        EXPECT_EQ(app.GetPositionText(), fixes);
        EXPECT_EQ(position->text().toStdString(), fixes);
        // F6 clears both boxes, on the screen too.
        QTest::keyClick(position, Qt::Key_F6);
        EXPECT_EQ(win.ToolMode, 0);
        EXPECT_EQ(app.GetPositionText(), "");
        EXPECT_TRUE(position->text().isEmpty());
        EXPECT_TRUE(result->toPlainText().isEmpty());
    }
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
