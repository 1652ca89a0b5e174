// The organised-track window drawn by the Qt backend under the offscreen platform, after the
// demo message was imported and a track chosen: written as a PNG (kept in the temporary folder
// for a look), not blank, and every caption shown whole.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_ots.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

TEST(OtsWindowShot, TheImportedDemoMessageWithATrackShown) {
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("shots_ots_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Weather" / "OTS_IMP");
    fs::create_directories(dir / "Flplan" / "OTS");
    fs::copy_file(fs::path(TRAVENOR_SOURCE_DIR) / "demo/tracks/20261215NAT.html",
                  dir / "Weather/OTS_IMP/20261215NAT.html");
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.host = &host;
    auto prg = std::make_unique<routebuilder::Program>(o);
    prg->library().set_clock([] { return std::int64_t{1797422400}; }); // 2026-12-15 12:00
    auto ots = std::make_unique<routebuilder::Frm_OTS>(*prg);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        routebuilder::Frm_OTS& w = *ots;
        w.Load();
        w.File_OTS.ListIndex(0);
        w.Cmd_OTS_INP_Click();
        w.Lst_OTS_Type.ListIndex(0);
        w.Lst_OTS_T.ListIndex(1);
        const QImage shot = qtui::form_image(host, w);
        ASSERT_FALSE(shot.isNull());
        const fs::path out = qtui_test::out_dir("ots_window") / "Frm_OTS.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 10000);
        for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w)))
            ADD_FAILURE() << c.control.toStdString() << ": " << c.text.toStdString() << " ("
                          << c.why.toStdString() << ")";
    }
    ots.reset();
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
