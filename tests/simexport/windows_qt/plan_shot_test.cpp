// The main window with a loaded plan, drawn by the Qt backend: the leg list in Courier New, the
// plan's labels, the title and description boxes of the FS200X panel and the runway boxes of
// the adventure panel, the general panel with "&PROCEED", and the FS200X panel after the GPS
// plan was written, with the FS X box ticked beside FS2004 and "&CUSTOM FLIGHTS" usable, and the
// copier it opens on the FS2004 plan; PNG files kept in the temporary folder for a look, every
// caption whole.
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
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/copier/frm_fsgps_pref.h"
#include "tests/platform/qt/test_app.h"
#include "tests/simexport/hand_flight.h"

namespace {

namespace fs = std::filesystem;

void Shoot_Plan(qtui::QtHost& host, ui::Form& w, const std::string& name) {
    static const fs::path dir = qtui_test::out_dir("xvk_fs_plan");
    const QImage shot = qtui::form_image(host, w);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
    EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000);
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(host.window(w))) {
        // The plan's labels hold the whole flight header and airport records and show their
        // start, as designed.
        const std::string control = c.control.toStdString();
        if (control == "Lbl_FLIGHT" || control == "Lbl_DEPAPT" || control == "Lbl_DESAPT" ||
            control == "Lbl_ALTAPT")
            continue;
        ADD_FAILURE() << name << " " << c.control.toStdString() << ": " << c.text.toStdString()
                      << " (" << c.why.toStdString() << ")";
    }
}

TEST(PlanShot, LoadedPlanOnBothPanels) {
    qtui_test::app();
    const fs::path dir =
        fs::temp_directory_path() / ("shots_xvk_fs_plan_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Sims" / "FS2004");
    std::ofstream(dir / "Sims" / "FS2004" / "FS9.exe") << "stand-in\n";
    // The documents folder with the FS2004 and FS X plan folders.
    const fs::path docs = dir / "Sims" / "Documents";
    fs::create_directories(docs / "Flight Simulator Files");
    fs::create_directories(docs / "Flight Simulator X Files");
    std::ofstream(dir / "registry.ini")
        << "[Simulators]\nFS2004=" << (dir / "Sims" / "FS2004").string()
        << "\n[Folders]\nDocuments=" << docs.string() << "\n";
    fs::create_directories(dir / "Flplan" / "Segment");
    std::ofstream(dir / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
    std::ofstream(dir / "Flplan" / "Segment" / "HAND.RLS", std::ios::binary) << fs_test::File_Text(
        fs_test::Release(fs_test::Main_Rows(), fs_test::Alt_Rows(), {}, {"TVA 0052"}));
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
        std::string path = p.installation().suite_path("Flplan\\Segment\\HAND.RLS");
        w.Load_FLP(path);
        ASSERT_EQ(w.LstFPL.ListCount(), 17);
        Shoot_Plan(host, w, "frm_XVK_FS_plan_fs200x");
        // "PROCEED GPS  &PLAN" at a gate: the plan's name beside its options, the status.
        w.Txt_Pos.Text("A 12");
        w.Cbo_Pos.ListIndex(2);
        w.Cmd_FS2K_Pref_Click();
        ASSERT_EQ(w.Txt_Sel_Flightplan.Text(), "TVA52 - KBOS to EIDW.PLN");
        Shoot_Plan(host, w, "frm_XVK_FS_plan_gps_written");
        ASSERT_TRUE(w.Cmd_FS_FLT.Enabled());
        w.Cmd_FS_FLT.user_click();
        simexport::Frm_FSGPS_PREF& c = p.fsgps_pref();
        ASSERT_TRUE(c.Visible());
        EXPECT_TRUE(p.installation().file_exists(c.Txt_Sel_Flightplan.Text()))
            << c.Txt_Sel_Flightplan.Text();
        Shoot_Plan(host, c, "Frm_FSGPS_PREF_fs2004");
        c.Unload();
        w.TabStrip1.user_choose(3);
        Shoot_Plan(host, w, "frm_XVK_FS_plan_adventure");
        w.TabStrip1.user_choose(2);
        Shoot_Plan(host, w, "frm_XVK_FS_plan_general");
    }
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
