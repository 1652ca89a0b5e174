// The report window drawn by the Qt backend under the offscreen platform, with a short plan
// composed into its text: the PNG is kept in the temporary folder for a look, and checked not
// blank and of the window's designed size.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "planner/data/program.h"
#include "planner/scenario/frm_report.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// The report window is built straight on a bare program with a list owned by the test, so no
// flight is planned: rows, route points and the remark, pilot and dispatcher boxes are filled by
// hand before OS_DO runs and the window is drawn.
TEST(ReportShot, TheShortPlanWithItsPanelAndToolBar) {
    qtui_test::app();
    const fs::path dir = fs::temp_directory_path() / ("shots_report_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.host = &host;
    auto prg = std::make_unique<planner::Program>(o);
    ui::ListBox route;
    auto rep = std::make_unique<planner::Frm_REPORT>(*prg, route);
    {
        // A failed ASSERT returns from the test at once; the destructor of this local closes the
        // windows on that way out too, while the form and the program still exist.
        struct Closed {
            qtui::QtHost& h;
            ~Closed() { h.close_windows(); }
        } closed{host};
        planner::Frm_REPORT& w = *rep;
        w.Load();
        for (const char* row : {"TVA0052 KBOSEIDW.001", "TRAVENOR AIRWAYS - SHORT FLIGHT PLAN", "",
                                "FLIGHT TVA0052  DATE 26.12.17    AIRCRAFT A320-DEM-TVA",
                                "DEST   EIDW     STD  22.30       STA      04.20"})
            w.Lst_OS.AddItem(row);
        route.AddItem("KBOS");
        route.AddItem("BOS");
        route.AddItem("EIDW");
        w.Txt_Rem1.Text("CHECK NAT TRACKS");
        w.Txt_Pilot.Text("J. HARTLEY");
        w.Txt_Disp.Text("M. OKAFOR");
        w.OS_DO();
        const QImage shot = qtui::form_image(host, w);
        ASSERT_FALSE(shot.isNull());
        const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
        fs::create_directories(shots);
        EXPECT_TRUE(shot.save(QString::fromStdString((shots / "Frm_REPORT.png").string())));
        // These are lower bounds, not exact sizes: a picture in a single colour has no pixel
        // unlike its corner and fails the first.
        EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 10000);
        EXPECT_GT(shot.width(), 700);
        EXPECT_GT(shot.height(), 500);
        // The demo's names show whole in the pilot's and the dispatcher's boxes.
        w.Txt_Pilot.Text("DEMO PILOT");
        w.Txt_Disp.Text("DEMO DISPATCHER");
        // The new names are set after the picture was saved, so the PNG keeps the earlier ones and
        // only the live widgets are measured here.
        const QWidget* window = host.find_window(w);
        ASSERT_NE(window, nullptr);
        for (const char* name : {"Txt_Pilot", "Txt_Disp"}) {
            const auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(edit, nullptr) << name;
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            // The text must fit between the two frame edges with 4 pixels to spare: a box 120 wide
            // with a frame of 2 leaves 120 - 4 - 4 = 112 pixels.
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()),
                      edit->width() - 2 * frame - 4)
                << name << ": " << edit->text().toStdString() << " in " << edit->width();
        }
    }
    // The form was built on the program, so it goes first.
    rep.reset();
    prg.reset();
    fs::remove_all(dir);
}

} // namespace
