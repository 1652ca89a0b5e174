// The autorouter's dialog drawn by the Qt backend under the offscreen platform, in options mode
// with the demo presets and wind files: written as a PNG (kept in the temporary folder for a
// look), not blank, and every caption shown whole.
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
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "shared/uwx/uwx_create.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

TEST(MttDialogShot, TheOptionsWithTheDemoPresets) {
    qtui_test::app();
    // The process number keeps test runs at the same time apart; the folder is cleared first in
    // case an earlier process had the same number.
    const fs::path dir = fs::temp_directory_path() / ("shots_mtt_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "CONFIG");
    fs::create_directories(dir / "Weather" / "UWX");
    fs::copy_file(fs::path(TRAVENOR_SOURCE_DIR) / "demo/install/CONFIG/MTT.CFG",
                  dir / "CONFIG/MTT.CFG");
    for (const char* name : {"20261215.00U", "20261215.06U", "20261215.12U", "20261215.18U"})
        ASSERT_EQ(shared::uwx::create_db(
                      platform::fs::Place::in_own_folder(dir / "Weather" / "UWX" / name), 30),
                  shared::uwx::UwxStatus::ok);
    // The order of creation matters: the options hold a plain pointer to the host and the dialog a
    // reference to the program, so each must outlive the one made after it.
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.host = &host;
    auto prg = std::make_unique<routebuilder::Program>(o);
    prg->rout.gc_ref_dist = 2712;
    auto mtt = std::make_unique<routebuilder::Frm_MTT>(*prg);
    {
        // The inner block ends this guard while the dialog, the program and the host still exist.
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        routebuilder::Frm_MTT& w = *mtt;
        w.Load();
        // Captions that a routing run would fill are set by hand, with the same distance as
        // gc_ref_dist, so that their fit is checked with real text.
        w.Lbl_GCD.Caption("2712");
        w.Lbl_STATUS.Caption("Select MTT - Options .. ");
        w.Chk_MTT.Enabled(true);
        w.Chk_MTT.Value(ui::vbChecked);
        w.Lbl_UWXUsed.Caption("Used UWX Files: 20261215.12U / ");
        w.Show();
        const QImage shot = qtui::form_image(host, w);
        ASSERT_FALSE(shot.isNull());
        const fs::path out = qtui_test::out_dir("mtt_dialog") / "Frm_MTT.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
        // A blank picture has no pixel unlike its corner; the limit asks for clearly more than a
        // stray line.
        EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 5000);
        for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w)))
            ADD_FAILURE() << c.control.toStdString() << ": " << c.text.toStdString() << " ("
                          << c.why.toStdString() << ")";
    }
    // The dialog goes before the program it refers to, and the folder last, when neither can use
    // it any more.
    mtt.reset();
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
