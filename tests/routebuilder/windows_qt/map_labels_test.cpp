// The labels of the route map at close zoom, measured in the Qt backend's font metrics: where a
// point carries several labels (an airport with its VOR and its city, a route point that is
// also a navaid), they stand apart and clear of the symbols, a point is never labelled twice
// with the same text, and an airport is labelled with its ICAO code.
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

class MapLabels : public RouteFilesTest {
protected:
    ui::Canvas& Demo_Map(const qtui::QtFontMetrics& metrics);
};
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

struct Box {
    double x1, y1, x2, y2;
};

bool Meet(const Box& a, const Box& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The map's symbols: circles (navaids, airports), the city squares, and the short lines of the
// triangles; with a circle its centre, where its own label is printed.
struct Symbol {
    Box box;
    double cx = -1e9, cy = -1e9;
};

std::vector<Symbol> Symbols(const ui::Canvas& c) {
    std::vector<Symbol> out;
    for (const ui::DisplayItem& it : c.items()) {
        if (const auto* e = std::get_if<ui::CircleItem>(&it.shape))
            out.push_back({{e->x - e->radius, e->y - e->radius, e->x + e->radius, e->y + e->radius},
                           e->x,
                           e->y});
        else if (const auto* b = std::get_if<ui::BoxItem>(&it.shape))
            out.push_back({{std::min(b->x1, b->x2), std::min(b->y1, b->y2), std::max(b->x1, b->x2),
                            std::max(b->y1, b->y2)}});
        else if (const auto* l = std::get_if<ui::LineItem>(&it.shape);
                 l && std::abs(l->x2 - l->x1) <= 8 && std::abs(l->y2 - l->y1) <= 8)
            out.push_back({{std::min(l->x1, l->x2), std::min(l->y1, l->y2), std::max(l->x1, l->x2),
                            std::max(l->y1, l->y2)}});
    }
    return out;
}

// No label covers another one, wherever they stand, nor a symbol other than the circle it is
// printed in the centre of.
void Expect_Clear(const std::vector<Placed>& labels, const std::vector<Symbol>& symbols) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Placed& a = labels[i];
        const Box ba{a.x, a.y, a.x + a.w, a.y + a.h};
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Placed& b = labels[j];
            if (a.text == b.text && a.x == b.x && a.y == b.y) continue;
            EXPECT_FALSE(Meet(ba, {b.x, b.y, b.x + b.w, b.y + b.h}))
                << "\"" << a.text << "\" at " << a.x << "," << a.y << " and \"" << b.text
                << "\" at " << b.x << "," << b.y;
        }
        for (const Symbol& s : symbols) {
            if (s.cx == a.x && s.cy == a.y) continue;
            EXPECT_FALSE(Meet(ba, s.box)) << "\"" << a.text << "\" at " << a.x << "," << a.y
                                          << " over a symbol at " << s.box.x1 << "," << s.box.y1;
        }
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

// The demo route EIDWKBOS.001 opened, its map measured in the Qt font metrics, the demo's
// cities, airports and navaids of all areas shown.
ui::Canvas& MapLabels::Demo_Map(const qtui::QtFontMetrics& metrics) {
    qtui_test::app();
    fs::create_directories(root_ / "CONFIG");
    fs::copy_file(Source("demo/install/CONFIG/Cities.cfg"), root_ / "CONFIG" / "Cities.cfg");
    Open("EIDWKBOS.001");
    ui::Canvas& c = w().picMAP.canvas();
    c.set_metrics(&metrics);
    c.ScaleHeight(c.ScaleWidth());
    if (w().Cbo_AREA.ListCount() == 0) w().Cbo_AREA.AddItem("ALL  AREAS");
    w().Cbo_AREA.ListIndex(0);
    if (prg().frm_rapt().cboAPT.ListCount() == 0) routebuilder::Get_APT(prg());
    for (const char* k : {keys::Apt, keys::Vor, keys::Ndb, keys::Wpt, keys::Country})
        w().Toolbar1.ButtonValue(w().Toolbar1.position_of(k), true);
    return c;
}

TEST_F(MapLabels, LabelsOfOnePointNeverOverlapAtCloseZoom) {
    const qtui::QtFontMetrics metrics;
    ui::Canvas& c = Demo_Map(metrics);
    struct Section {
        const char* name;
        void (routebuilder::Rout_Handlers::*choose)();
        std::vector<const char*> points; // labels the section's map shows once each
    };
    for (const Section& sec :
         {Section{"SID", &routebuilder::Rout_Handlers::Opt_SID_Click, {"BEL"}},
          Section{"STAR", &routebuilder::Rout_Handlers::Opt_ARD_Click, {"KBOS", "BOS", "BOSTON"}},
          Section{"ENROUTE", &routebuilder::Rout_Handlers::Opt_RTD_Click, {"ENE"}}}) {
        SCOPED_TRACE(sec.name);
        (h().*sec.choose)();
        const std::vector<Placed> labels = Labels(c);
        for (const char* p : sec.points) EXPECT_EQ(Count(labels, p), 1) << p;
        Expect_Apart(labels);
    }
    c.set_metrics(nullptr);
}

// The arrival section after the STAR's pick, at the scale the pick sets, and the enroute section
// around Bangor: an airport, its VOR and its city side by side.
TEST_F(MapLabels, LabelsStandClearOfLabelsAndSymbolsAtStarZoomAndBesideBangor) {
    const qtui::QtFontMetrics metrics;
    ui::Canvas& c = Demo_Map(metrics);
    struct Case {
        const char* name;
        void (*show)(routebuilder::Frm_ROUT&);
        int scale;                       // the scale the section's map is drawn at
        std::vector<const char*> points; // labels the map shows once each
    };
    const Case cases[] = {
        {"STAR pick",
         [](routebuilder::Frm_ROUT& f) {
             f.Opt_ARD.Value(true);
             for (int i = 0; i < f.cbo_DEF1.ListCount(); ++i)
                 if (f.cbo_DEF1.List(i).rfind("ENE2 ", 0) == 0) f.cbo_DEF1.ListIndex(i);
         },
         2,
         {"KBOS", "BOS", "BOSTON", "OS22A", "OS22F"}},
        {"ENROUTE",
         [](routebuilder::Frm_ROUT& f) { f.Opt_RTD.Value(true); },
         4,
         {"BGR", "KBGR", "BANGOR", "ENE"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.show(w());
        ASSERT_EQ(s().map_scale, k.scale);
        const std::vector<Placed> labels = Labels(c);
        for (const char* p : k.points) EXPECT_EQ(Count(labels, p), 1) << p;
        // The route's airport point is labelled with its ICAO code, not its route element.
        EXPECT_EQ(Count(labels, "APT"), 0);
        Expect_Clear(labels, Symbols(c));
    }
    c.set_metrics(nullptr);
}

} // namespace
} // namespace routebuilder_test
