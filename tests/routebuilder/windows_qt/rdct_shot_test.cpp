// The user navigation data window (Create NAVDATA) of the route builder, shown as its menu shows
// it, on the demo navigation data with a user waypoint typed in, drawn by the Qt backend offscreen
// on the 800 x 600 and on the 1024 x 768 screen (the route builder's two layouts): the PNGs are
// kept in the temporary folder for a look, and every caption and text line shows whole.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "routebuilder/tracks/frm_rdct.h"
#include "tests/platform/qt/test_app.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

using RdctShot = RouteFilesTest;

TEST_F(RdctShot, TheWaypointEntryOnBothScreens) {
    qtui_test::app();
    for (const auto& [name, width, height] :
         {std::tuple{"Frm_RDCT_L", 800, 600}, std::tuple{"Frm_RDCT", 1024, 768}}) {
        SCOPED_TRACE(name);
        Make();
        host().set_screen(width * 15, height * 15);
        prg().start();
        // Shown as the menu shows it, without the modal run the test host would end at once.
        routebuilder::Frm_RDCT* f = &prg().frm_rdct();
        f->Show();
        ASSERT_TRUE(f->Visible());
        f->Txt_ID.user_edit("DUBX1");
        f->txt_APTName.user_edit("Dublin user point");
        f->Txt_LatDeg.user_edit("53");
        f->Txt_Latmin.user_edit("30");
        f->Txt_LonDeg.user_edit("6");
        f->Txt_LonMin.user_edit("15");
        qtui::QtHost qt;
        const QImage shot = qtui::form_image(qt, *f);
        ASSERT_FALSE(shot.isNull());
        const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
        fs::create_directories(shots);
        EXPECT_TRUE(
            shot.save(QString::fromStdString((shots / (std::string(name) + ".png")).string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000);
        for (const qtui::HiddenCaption& c : qtui::hidden_captions(qt.window(*f)))
            ADD_FAILURE() << c.control.toStdString() << " \"" << c.text.toStdString()
                          << "\" is not whole: " << c.why.toStdString();
        qt.close_windows();
    }
}

} // namespace
} // namespace routebuilder_test
