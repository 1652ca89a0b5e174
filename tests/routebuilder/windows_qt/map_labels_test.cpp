// The labels of the route map at close zoom, measured in the Qt backend's font metrics: where a
// point carries several labels (an airport with its VOR and its city, a route point that is
// also a navaid), they stand apart, and a point is never labelled twice with the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/qt/qt_font_metrics.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/ui/route_map.h"
#include "tests/platform/qt/test_app.h"
#include "tests/routebuilder/route_files_fixture.h"

namespace routebuilder_test {
namespace {

using MapLabels = RouteFilesTest;
namespace keys = routebuilder::map_keys;

struct Placed {
    std::string text;
    double x, y, w, h;
};

std::vector<Placed> Labels(const ui::Canvas& c) {
    std::vector<Placed> out;
    for (const ui::DisplayItem& it : c.items())
        if (const auto* t = std::get_if<ui::TextItem>(&it.shape))
            out.push_back({t->text, t->x, t->y, c.TextWidth(t->text), c.TextHeight(t->text)});
    return out;
}

// Labels printed within a symbol's reach across of one another belong to one point.
void Expect_Apart(const std::vector<Placed>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Placed& a = labels[i];
            const Placed& b = labels[j];
            if (a.text == b.text && a.x == b.x && a.y == b.y) continue;
            if (std::abs(a.x - b.x) > 8) continue;
            const bool meet =
                a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(meet) << "\"" << a.text << "\" at " << a.x << "," << a.y << " and \""
                               << b.text << "\" at " << b.x << "," << b.y;
        }
}

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The places a text is printed at (a layer drawn once more prints over itself).
int Count(const std::vector<Placed>& labels, const std::string& text) {
    std::vector<std::pair<double, double>> at;
    for (const Placed& l : labels)
        if (Trimmed(l.text) == text &&
            std::find(at.begin(), at.end(), std::pair{l.x, l.y}) == at.end())
            at.emplace_back(l.x, l.y);
    return static_cast<int>(at.size());
}

TEST_F(MapLabels, LabelsOfOnePointNeverOverlapAtCloseZoom) {
    qtui_test::app();
    fs::create_directories(root_ / "CONFIG");
    fs::copy_file(Source("demo/install/CONFIG/Cities.cfg"), root_ / "CONFIG" / "Cities.cfg");
    Open("EIDWKBOS.001");
    ui::Canvas& c = w().picMAP.canvas();
    const qtui::QtFontMetrics metrics;
    c.set_metrics(&metrics);
    c.ScaleHeight(c.ScaleWidth());
    if (w().Cbo_AREA.ListCount() == 0) w().Cbo_AREA.AddItem("ALL  AREAS");
    w().Cbo_AREA.ListIndex(0);
    if (prg().frm_rapt().cboAPT.ListCount() == 0) routebuilder::Get_APT(prg());
    for (const char* k : {keys::Apt, keys::Vor, keys::Ndb, keys::Wpt, keys::Country})
        w().Toolbar1.ButtonValue(w().Toolbar1.position_of(k), true);
    struct Section {
        const char* name;
        void (routebuilder::Rout_Handlers::*choose)();
        std::vector<const char*> points; // labels the section's map shows once each
    };
    for (const Section& sec :
         {Section{"SID", &routebuilder::Rout_Handlers::Opt_SID_Click, {"STU"}},
          Section{"STAR", &routebuilder::Rout_Handlers::Opt_ARD_Click, {"KBOS", "BOS", "BOSTON"}},
          Section{"ENROUTE", &routebuilder::Rout_Handlers::Opt_RTD_Click, {"ENE"}}}) {
        SCOPED_TRACE(sec.name);
        (h().*sec.choose)();
        if (getenv("DBG")) printf("scale %d\n", (int)s().map_scale);
        const std::vector<Placed> labels = Labels(c);
        if (getenv("DBG"))
            for (const Placed& l : labels) printf("[%s] %g %g\n", l.text.c_str(), l.x, l.y);
        for (const char* p : sec.points) EXPECT_EQ(Count(labels, p), 1) << p;
        Expect_Apart(labels);
    }
    c.set_metrics(nullptr);
}

} // namespace
} // namespace routebuilder_test
