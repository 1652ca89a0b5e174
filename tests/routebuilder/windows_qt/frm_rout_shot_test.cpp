// The route builder window with the demo route EIDWKBOS.001 open, with each of its selector
// panels in front (airway and direct-to selectors in the enroute section, the procedure
// selector in the arrival section, the trunc selector), drawn by the Qt backend offscreen on
// the 800 x 600 and on the 1024 x 768 screen: the PNGs are kept in the temporary folder for a
// look, every caption shows whole and the panels' labels stand inside their panel's border.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "tests/platform/qt/test_app.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

using RoutShot = RouteFilesTest;

// The labels of a panel leave its border to it: each lies wholly inside the panel's inner
// rectangle, a pixel in from every side, where the border line is drawn.
void Expect_Inside_Border(const QWidget& window, const char* panel_name,
                          const std::vector<const char*>& labels) {
    const auto* panel = window.findChild<QWidget*>(QString::fromLatin1(panel_name));
    ASSERT_NE(panel, nullptr) << panel_name;
    const QRect inner = panel->rect().adjusted(1, 1, -1, -1);
    for (const char* name : labels) {
        const auto* label = panel->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        const QRect g = label->geometry();
        EXPECT_TRUE(inner.contains(g))
            << name << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height()
            << " in " << panel_name << " " << panel->width() << "x" << panel->height();
    }
}

struct Shot {
    const char* suffix;
    void (*show)(routebuilder::Frm_ROUT&);
    std::vector<std::pair<const char*, std::vector<const char*>>> panels;
};

TEST_F(RoutShot, TheDemoRouteOnBothScreens) {
    qtui_test::app();
    const fs::path shots = qtui_test::out_dir("route_window");
    // The options chosen as the user chooses them; the trunc selector brought to the front as
    // its button does when trunc routes are found.
    const Shot all[] = {
        {"_ENROUTE",
         [](routebuilder::Frm_ROUT& f) { f.Opt_RTD.Value(true); },
         {{"Pic_RTG", {"Lbl_AWY", "Lbl_TO", "Lbl_EndAt"}},
          {"Pic_DIR", {"Lbl_Found", "Lbl_Search"}}}},
        {"_STAR",
         [](routebuilder::Frm_ROUT& f) { f.Opt_ARD.Value(true); },
         {{"Pic_DEF", {"Lbl_DEF1", "Lbl_DEF2", "Lbl_DefEnd"}}}},
        {"_TRUNC",
         [](routebuilder::Frm_ROUT& f) { f.Pic_TRUNK.ZOrder(0); },
         {{"Pic_TRUNK", {"Lbl_Truncs", "Lbl_Files", "Lbl_TrcTo"}}}},
    };
    for (const auto& [name, width, height] :
         {std::tuple{"Frm_ROUT_L", 800, 600}, std::tuple{"Frm_ROUT", 1024, 768}}) {
        SCOPED_TRACE(name);
        Make();
        host().set_screen(width * 15, height * 15);
        prg().start();
        s().owner_text = "TRAVENOR DEMO";
        Open("EIDWKBOS.001");
        ASSERT_GT(t().LstRTD.ListCount(), 5);
        qtui::QtHost qt;
        const qtui_test::WindowsClosed closed{qt};
        for (const Shot& shot_of : all) {
            SCOPED_TRACE(shot_of.suffix);
            shot_of.show(w());
            const QImage shot = qtui::form_image(qt, w());
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(QString::fromStdString(
                (shots / (std::string(name) + shot_of.suffix + ".png")).string())));
            EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 3000);
            for (const auto& [panel, labels] : shot_of.panels)
                Expect_Inside_Border(qt.window(w()), panel, labels);
            for (const qtui::HiddenCaption& c : qtui::hidden_captions(qt.window(w())))
                ADD_FAILURE() << c.control.toStdString() << " \"" << c.text.toStdString()
                              << "\" is not whole: " << c.why.toStdString();
        }
    }
}

} // namespace
} // namespace routebuilder_test
