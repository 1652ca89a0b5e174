// The export utility's windows drawn by the Qt backend under the offscreen platform: the main
// window with each of its three panels in front, on an installation whose stand-in folders
// enable them all, the adventure panel again with a plan's airports, FrmATC and the folder
// picker; written as PNG files (kept in the temporary folder
// for a look), not blank, every caption whole.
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
#include "simexport/app/frm_atc.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/settings/frm_user_path.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// Draws the form as it stands at the call, so the test must bring the wanted panel to the front
// first. A null image ends this helper but not the test; a failed save, a nearly flat picture or a
// hidden caption is recorded and the remaining checks still run.
void Shoot_Panel(qtui::QtHost& host, ui::Form& w, const std::string& name) {
    static const fs::path dir = qtui_test::out_dir("xvk_fs");
    const QImage shot = qtui::form_image(host, w);
    ASSERT_FALSE(shot.isNull());
    const fs::path out = dir / (name + ".png");
    EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
    EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000);
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w)))
        ADD_FAILURE() << name << " " << c.control.toStdString() << ": " << c.text.toStdString()
                      << " (" << c.why.toStdString() << ")";
}

// Makes the whole chain of folders and accepts one that already exists, so a folder can be given
// several files by repeated calls, as FS98 is below. The content is a mere placeholder; what
// counts is that a file of that name is there.
void Stand_In(const fs::path& folder, const std::string& file) {
    fs::create_directories(folder);
    std::ofstream(folder / file) << "stand-in\n";
}

TEST(FsShot, EachPanelAndThePicker) {
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("shots_xvk_fs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path sims = dir / "Simulators";
    Stand_In(sims / "FS98", "FLTSIM98.exe");
    Stand_In(sims / "FS98", "ACSGPSda.exe");
    Stand_In(sims / "FS2004", "FS9.exe");
    Stand_In(sims / "FS2002", "FS2002.exe");
    Stand_In(sims / "APLC32", "APLC32.exe");
    Stand_In(sims / "EFIS98", "EFIS98.exe");
    Stand_In(sims / "PS13", "PS.exe");
    Stand_In(sims / "DriveC", "APLC.exe");
    fs::create_directories(sims / "Documents" / "Flight Simulator Files");
    fs::create_directories(sims / "Documents" / "Flight Simulator X Files");
    std::ofstream(dir / "registry.ini")
        << "[Simulators]\nFS98=" << (sims / "FS98").string()
        << "\nFS2002=" << (sims / "FS2002").string() << "\nFS2004=" << (sims / "FS2004").string()
        << "\n[Folders]\nDocuments=" << (sims / "Documents").string()
        << "\nDriveC=" << (sims / "DriveC").string() << "\n";
    std::ofstream(dir / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
    // Opened as binary because the text carries its own \r\n, which a text stream could change on
    // some platforms. The simulator and user paths are left blank, and just the three tool folders
    // are filled in.
    std::ofstream(dir / "XVK_FS.ini")
        << "[USER]\r\nFS98_PATH=\r\nFS2000_PATH=\r\nFS2002_PATH=\r\nFS2004_PATH=\r\nFSX_PATH=\r\n"
        << "APLC32_PATH=" << (sims / "APLC32").string()
        << "\r\nEFIS_PATH=" << (sims / "EFIS98").string()
        << "\r\nPS_PATH=" << (sims / "PS13").string()
        << "\r\nUSER_PATH=\r\nUSER_PATH_X=\r\nUSER_PATH_9=\r\n";
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.host = &host;
    auto prg = simexport::make_program(o);
    auto& p = static_cast<simexport::Program&>(*prg);
    {
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        simexport::frm_XVK_FS& w = p.main();
        prg->start();
        // Checked before any picture, since a disabled panel would still draw and could pass as a
        // good shot.
        ASSERT_TRUE(w.Picture1.Enabled());
        ASSERT_TRUE(w.Picture3.Enabled());
        Shoot_Panel(host, w, "frm_XVK_FS_fs200x");
        // Tabs count from 1: the window opens with the first in front, 2 brings up the general
        // panel and 3 the adventure panel.
        w.TabStrip1.user_choose(2);
        Shoot_Panel(host, w, "frm_XVK_FS_general");
        w.TabStrip1.user_choose(3);
        Shoot_Panel(host, w, "frm_XVK_FS_adventure");
        // A plan with an alternate, as the loader leaves it, and a few boxes typed.
        w.Lbl_DEPAPT.Caption("KBOS");
        w.Lbl_DESAPT.Caption("EIDW");
        w.Lbl_ALTAPT.Caption("EINN");
        w.Lbl_DEP.Caption("KBOS:");
        w.Lbl_DES.Caption("EIDW:");
        w.Lbl_ALT.Caption("EINN:");
        p.fs.Alt_Choice = 1;
        // Each record is 64 characters wide: the airport code padded to 8, then seven frequencies
        // of 6 characters with two blanks after each, 8 + 7 * 8. Keep the padding when changing a
        // value.
        p.fs.Freq_DEP = "KBOS    135.00  121.65  121.90  121.90  128.80  133.00  118.25  ";
        p.fs.Freq_DES = "EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  ";
        p.fs.Freq_ALT = "EINN    130.95  121.70  121.80  121.80  118.70  124.70  120.20  ";
        // Runs after the labels, the alternate choice and the frequency records are in place, and
        // before the boxes are typed in, so the typed texts come last.
        w.Custom_Init();
        w.Txt_SRWY.user_edit("4r");
        w.Txt_SCross.user_edit("33l");
        w.Txt_Svia.user_edit("c / gate b12");
        w.Txt_DRWY.user_edit("28l");
        w.Txt_Dvia.user_edit("e1/ stand 305");
        w.Txt_ARWY.user_edit("24");
        w.Chk_DGate.Value(1);
        // Leaves the focus on a button, so no text box holds it in the picture.
        w.Cmd_Default.SetFocus();
        Shoot_Panel(host, w, "frm_XVK_FS_adventure_plan");
        // The runway was typed as "4r"; by now it has gained its leading zero and its capital
        // letter.
        ASSERT_EQ(w.Txt_SRWY.Text(), "04R");
        simexport::FrmATC& atc = p.atc();
        atc.Caption("Set ATC-Frequency of FIR : EGTT");
        atc.Txt_ATC.Text("");
        atc.Show();
        // Typed once the window is showing, as a user would, into the box emptied just before.
        atc.Txt_ATC.user_edit("127.9");
        Shoot_Panel(host, atc, "FrmATC");
        atc.Hide();
        simexport::Frm_USER_PATH& picker = p.user_path();
        // Loaded before its caption is set, so that nothing done while loading can replace the
        // caption.
        picker.Load();
        picker.Caption("Select User Path for FS 2004 Flights and Plans..");
        picker.Show();
        Shoot_Panel(host, picker, "Frm_USER_PATH");
        picker.Unload();
    }
    // The program goes before its folder is removed and while the host it was given still exists.
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
