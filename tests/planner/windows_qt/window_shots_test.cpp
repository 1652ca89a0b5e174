// The main program's side windows drawn by the Qt backend under the offscreen platform: each
// layout written as a PNG (kept in the temporary folder for a look) and checked not blank.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "planner/data/program.h"
#include "planner/windows/frm_wind.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

fs::path Shots() {
    const fs::path p = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(p);
    return p;
}

struct Install {
    fs::path dir;
    explicit Install(const std::string& name) {
        dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Weather" / "UWX");
    }
    ~Install() { fs::remove_all(dir); }
};

TEST(WindowShots, UpperWindEditorInBothLayouts) {
    qtui_test::app();
    Install inst("shots_wind");
    shared::uwx::write_grid(inst.dir / "Weather" / "UWX" / "MANUAL.UWB", 5,
                            shared::uwx::realistic_field(12));
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = inst.dir.string();
    o.host = &host;
    auto prg = std::make_unique<planner::Program>(o);
    auto wind = std::make_unique<planner::frm_Wind>(*prg);
    {
        struct Closed {
            qtui::QtHost& h;
            ~Closed() { h.close_windows(); }
        } closed{host};
        planner::frm_Wind& w = *wind;
        w.Load();
        w.Database_Layout();
        w.Lst_ALVL.ListIndex(5);
        w.Lst_LAT.ListIndex(8);
        w.Lst_LON.ListIndex(38);
        const QImage grid = qtui::form_image(host, w);
        ASSERT_FALSE(grid.isNull());
        EXPECT_TRUE(grid.save(QString::fromStdString((Shots() / "frm_Wind_grid.png").string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(grid), 10000);

        w.Waypoint_Layout();
        w.Lst_WPT.AddItem("NAT    DOGAL          340 270 0120  55N 015W 340  --2651200-052");
        w.Lst_WPT.AddItem("NAT    55N20W         340 268 0180  55N 020W 340  --2701350-053");
        const QImage wpt = qtui::form_image(host, w);
        ASSERT_FALSE(wpt.isNull());
        EXPECT_TRUE(
            wpt.save(QString::fromStdString((Shots() / "frm_Wind_waypoints.png").string())));
        EXPECT_LT(wpt.height(), grid.height());
    }
}

} // namespace
