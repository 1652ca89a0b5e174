// The plotter's finishing windows drawn by the Qt backend under the offscreen platform on the
// demo installation: the property sheet's pages, the map with a Distance line, and the test
// page, written as PNG files (kept in the temporary folder for a look), not blank, every
// caption whole.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/property_sheet.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

void Shoot(qtui::QtHost& host, ui::Form& w, const std::string& name) {
    static const fs::path dir = qtui_test::out_dir("plotter_finishing");
    const QImage shot = qtui::form_image(host, w);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
    EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000) << name;
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w)))
        ADD_FAILURE() << name << " " << c.control.toStdString() << ": " << c.text.toStdString()
                      << " (" << c.why.toStdString() << ")";
}

TEST(PlotterFinishingShot, ThePropertyPagesTheToolLineAndTheTestPage) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("shots_ortelia_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, dir));
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = (dir / "ORTELIA").string();
    o.host = &host;
    auto prg = plotter::make_program(o);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        prg->start();
        auto& app = static_cast<plotter::OrteliaApp&>(*prg);
        plotter::FrameWin& frame = *app.frame();
        plotter::MainWin& win = frame.Client;
        app.SetPositionText("4038.40/-7346.70 5128.60/-27.70");
        win.Command(11848);
        ui::paint_invalidated(frame);
        Shoot(host, frame, "map_distance");
        {
            win.FillPropertyBuffers();
            plotter::PropertySheet sheet(host, win, win.Buffers);
            sheet.Load();
            for (int page : {1, 2, 3, 4, 5, 6}) {
                sheet.ShowPage(page);
                Shoot(host, sheet, "properties_page" + std::to_string(page));
            }
            sheet.Unload();
            // As the Properties command's dialog goes: its window with it.
            host.form_going(sheet);
        }
        win.Command(51692);
        ui::paint_invalidated(frame);
        Shoot(host, frame, "test_page");
    }
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
