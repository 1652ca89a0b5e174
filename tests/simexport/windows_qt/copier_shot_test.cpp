// The custom-flight copier drawn by the Qt backend under the offscreen platform, as it opens
// and with a destination, plan, flight and output text chosen; written as PNG files (kept in
// the temporary folder for a look), not blank, every caption whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/copier/frm_fsgps_pref.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// Takes one picture of a form and checks it. An ASSERT here returns from this helper only, so
// after a null image the test that called it still goes on to its next step. The pixel count
// guards against a form drawn as one flat colour, and each hidden caption is added as its own
// failure, so one run names them all.
void Shoot(qtui::QtHost& host, ui::Form& w, const std::string& name) {
    static const fs::path dir = qtui_test::out_dir("xvk_fs_copier");
    const QImage shot = qtui::form_image(host, w);
    ASSERT_FALSE(shot.isNull());
    const fs::path out = dir / (name + ".png");
    EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
    EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000);
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w)))
        ADD_FAILURE() << name << " " << c.control.toStdString() << ": " << c.text.toStdString()
                      << " (" << c.why.toStdString() << ")";
}

TEST(CopierShot, OpenedAndWithChoices) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("shots_xvk_fs_copier_" + std::to_string(::getpid()));
    // A run whose ASSERT fails returns before the removal at the end, so a folder left under the
    // same process number is cleared here.
    fs::remove_all(dir);
    const fs::path fs2002 = dir / "Simulators" / "FS2002";
    fs::create_directories(fs2002 / "flights" / "myflts");
    fs::create_directories(fs2002 / "flights" / "Tours");
    std::ofstream(fs2002 / "FS2002.exe") << "stand-in\n";
    std::ofstream(dir / "registry.ini") << "[Simulators]\nFS2002=" << fs2002.string() << "\n";
    std::ofstream(dir / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
    // Declared before the program, which gets its address through the options, so that on an early
    // return the host is destroyed last.
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.host = &host;
    auto prg = simexport::make_program(o);
    auto& p = static_cast<simexport::Program&>(*prg);
    {
        // Lives in an inner block so that it is destroyed before the program on both ways out, the
        // normal end and a failed ASSERT.
        qtui_test::WindowsClosed<qtui::QtHost> closed{host};
        prg->start();
        p.main().Txt_Sel_Flightplan.Text("TVA52 - EIDW to KBOS.PLN");
        p.main().Cmd_FS_FLT.user_click();
        simexport::Frm_FSGPS_PREF& c = p.fsgps_pref();
        ASSERT_TRUE(c.Visible());
        Shoot(host, c, "Frm_FSGPS_PREF");
        // The plan box holds the whole path but shows its end: the plan's name.
        auto* plan = host.window(c).findChild<QLineEdit*>("Txt_Sel_Flightplan");
        ASSERT_NE(plan, nullptr);
        // The name typed on the main window has 24 characters, so more than 40 shows that the box
        // holds more than the bare name. The cursor at the end is what makes a line edit scroll to
        // its last characters.
        ASSERT_GT(plan->text().size(), 40);
        EXPECT_EQ(plan->cursorPosition(), plan->text().size());
        c.Dir1.Path(fs2002.string() + "\\flights\\Tours");
        c.Txt_Sel_FSFLT.Text("tva52dub.flt");
        c.Txt_Sel_FSPath.Text((fs2002 / "flights" / "myflts").string());
        c.Txt_Sel_BRF.Text("TVA0052_351OS.TXT");
        // Called directly once all the choices are set; the copy button must be enabled before the
        // second picture is taken.
        c.Check_CopyDest();
        ASSERT_TRUE(c.Cmd_PROC_COPY.Enabled());
        Shoot(host, c, "Frm_FSGPS_PREF_chosen");
        c.Unload();
    }
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
