// The route map of the demo transatlantic flight (TVA 0052, Boston to Dublin, with its
// STOPS/EROPS scenario) with every layer on, planned on the demo installation by the same user
// actions as the end-to-end script and drawn by the Qt backend offscreen: the PNG is kept in the
// temporary folder for a look, and checked to hold the red legs, the blue airports and VORs and
// the green waypoints.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "planner/mainwin/main_program.h"
#include "planner/scenario/frm_report.h"
#include "platform/qt/canvas_render.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

int Pixels(const QImage& image, QColor want) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == want;
    return n;
}

TEST(ReportMapShot, TheDemoTransatlanticFlightWithEveryLayer) {
    qtui_test::app();
    const fs::path work = fs::temp_directory_path() / ("shots_map_" + std::to_string(::getpid()));
    fs::remove_all(work);
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, work))
        << "no demo installation";
    ui::TestHost host;
    ui::ProgramOptions o;
    o.install_dir = work.string();
    o.host = &host;
    auto prg = planner::make_main_program(o);
    std::istringstream script("choose frm_MANAGER.Lst_Flight 11\n"
                              "set frm_MANAGER.Txt_DATE 27.03.20\n"
                              "click frm_MANAGER.Opt_WC\n"
                              "set frm_MANAGER.Txt_WC -25\n"
                              "click frm_MANAGER.Cmd_EROPS\n"
                              "file Flplan\\EROPS\\KBOSEIDW.000\n"
                              "click Frm_STOPS.Cmd_OPEN\n"
                              "click Frm_STOPS.Cmd_STOPOK\n"
                              "click frm_MANAGER.Cmd_Calc\n"
                              "toolbar Frm_REPORT.Toolbar1 APT\n"
                              "toolbar Frm_REPORT.Toolbar1 VOR\n"
                              "toolbar Frm_REPORT.Toolbar1 NDB\n"
                              "toolbar Frm_REPORT.Toolbar1 WPT\n"
                              "choose Frm_REPORT.LstMAP 12\n"
                              "key Frm_REPORT 109\n"
                              "key Frm_REPORT 109\n");
    std::ostringstream out, err;
    ASSERT_EQ(ui::ScriptDriver(*prg, host, out, err).run(script), 0) << err.str() << out.str();
    auto* rep = dynamic_cast<planner::Frm_REPORT*>(prg->form("Frm_REPORT"));
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->Lbl_Zoom.Caption(), "< 1920 NM >");
    const QImage map = qtui::canvas_image(rep->picMAP.canvas());
    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    EXPECT_TRUE(map.save(QString::fromStdString((shots / "Frm_REPORT_map.png").string())));
    EXPECT_GT(map.width(), 500);
    EXPECT_GT(map.height(), 400);
    EXPECT_GT(Pixels(map, QColor(255, 0, 0)), 500); // the legs, two pixels wide
    EXPECT_GT(Pixels(map, QColor(0, 0, 255)), 300); // airports and VORs
    EXPECT_GT(Pixels(map, QColor(0, 128, 0)), 100); // waypoints
    EXPECT_GT(qtui_test::pixels_unlike_corner(map), 5000);
    prg.reset();
    fs::remove_all(work);
}

} // namespace
