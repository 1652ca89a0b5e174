// The demo route EIDWKBOS.001 opened through the core and drawn by the route map in each
// section with every layer on (the organised tracks aside), rendered by the Qt backend to PNGs
// kept in the temporary folder for a look: each shows the route, the grid, the FIR
// boundaries, the cities, the great circle with its lattice, airports and navaids. Zoom and
// overview change what is drawn as the editor's map does; last the destination section with
// its STAR picked.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "platform/qt/canvas_render.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/ui/route_map.h"
#include "tests/platform/qt/test_app.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

using MapShots = RouteFilesTest;
namespace keys = routebuilder::map_keys;

int Count(const ui::Canvas& c, const std::string& text) {
    int n = 0;
    for (const ui::DisplayItem& it : c.items())
        if (const auto* t = std::get_if<ui::TextItem>(&it.shape))
            n += t->text.find(text) != std::string::npos;
    return n;
}

TEST_F(MapShots, TheDemoRouteInEachSectionWithEveryLayer) {
    qtui_test::app();
    fs::create_directories(root_ / "CONFIG");
    fs::copy_file(Source("demo/install/CONFIG/Cities.cfg"), root_ / "CONFIG" / "Cities.cfg");
    Open("EIDWKBOS.001");
    ASSERT_GT(t().LstRTD.ListCount(), 5);
    ui::Canvas& c = w().picMAP.canvas();
    c.ScaleHeight(c.ScaleWidth());
    if (w().Cbo_AREA.ListCount() == 0) {
        w().Cbo_AREA.AddItem("ALL  AREAS");
        w().Cbo_AREA.AddItem("EUR");
    }
    w().Cbo_AREA.ListIndex(0);
    if (prg().frm_rapt().cboAPT.ListCount() == 0) routebuilder::Get_APT(prg());
    for (const char* k : {keys::Apt, keys::Vor, keys::Ndb, keys::Wpt, keys::Grid, keys::Gc,
                          keys::Fir, keys::Country})
        w().Toolbar1.ButtonValue(w().Toolbar1.position_of(k), true);

    const fs::path out = qtui_test::out_dir("route_map");
    struct Section {
        const char* name;
        void (routebuilder::Rout_Handlers::*choose)();
        const char* point; // a label the section's map shows
    };
    for (const Section& sec :
         {Section{"SID", &routebuilder::Rout_Handlers::Opt_SID_Click, "BEL"},
          Section{"STAR", &routebuilder::Rout_Handlers::Opt_ARD_Click, "KBOS"},
          Section{"ENROUTE", &routebuilder::Rout_Handlers::Opt_RTD_Click, "ENE"}}) {
        SCOPED_TRACE(sec.name);
        (h().*sec.choose)();
        EXPECT_GT(Count(c, sec.point), 0);
        EXPECT_GT(Count(c, " N"), 0); // the grid's latitudes
        const QImage shot = qtui::canvas_image(c);
        EXPECT_TRUE(shot.save(QString::fromStdString(
            (out / (std::string("EIDWKBOS_") + sec.name + ".png")).string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 2000);
    }
    // The enroute section at the overview's scale around the whole route, then zoomed out.
    EXPECT_GT(t().Lst_GC.ListCount(), 2);
    EXPECT_GT(t().Lst_GCX.ListCount(), 2);
    EXPECT_EQ(Count(c, "FIR/UIR-List :  "), 1);
    s().overview_mode = 1;
    prg().route_map().Map_Over();
    EXPECT_EQ(s().map_scale, 8);
    EXPECT_EQ(s().overview_mode, 0);
    const int k = w().LstMAP.ListIndex();
    EXPECT_EQ(k, static_cast<int>(std::nearbyint(w().LstMAP.ListCount() / 2.0))); // halves to even
    prg().route_map().Map_ZoomOut(0);
    prg().route_map().Map_ZoomOut(0);
    EXPECT_EQ(s().map_scale, 32);
    // The whole route around its middle: the oceanic points, the cities and FIRs around them.
    EXPECT_GT(Count(c, "5530N"), 0);
    EXPECT_GT(Count(c, "TORSHAVN"), 0);
    EXPECT_TRUE(qtui::canvas_image(c).save(
        QString::fromStdString((out / "EIDWKBOS_ENROUTE_32.png").string())));
    // The destination section again with its STAR picked, at the scale the pick sets.
    w().Opt_ARD.Value(true);
    for (int i = 0; i < w().cbo_DEF1.ListCount(); ++i)
        if (w().cbo_DEF1.List(i).rfind("ENE2 ", 0) == 0) w().cbo_DEF1.ListIndex(i);
    EXPECT_EQ(s().map_scale, 2);
    EXPECT_GT(Count(c, "OS22F"), 0);
    EXPECT_TRUE(qtui::canvas_image(c).save(
        QString::fromStdString((out / "EIDWKBOS_STAR_PICK.png").string())));
}

} // namespace
} // namespace routebuilder_test
