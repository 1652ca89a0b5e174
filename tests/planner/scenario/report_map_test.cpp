// The report window's route map, checked on its recorded display list: the projection and
// grid, the route layer, the zoom steps, the navigation-data and airport layers over a
// two-area navigation database indexed by the index builder's code, and the EROPS overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "planner/data/mdl_fman.h"
#include "planner/scenario/map/map_layers.h"
#include "planner/scenario/map/report_map.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "tests/planner/demo_install_test.h"
#include "tests/planner/scenario/map_listing.h"
#include "tests/planner/scenario/map_navdb.h"
#include "tests/plotter/text_boxes.h"

namespace map_test {
namespace {

namespace fs = std::filesystem;
using planner::map::Map_Controls;
using planner::map::Map_Layers;

class MapTest : public planner_test::DemoInstallTest {
protected:
    MapTest() : DemoInstallTest("travenor_map_") {}

    void SetUp() override {
        DemoInstallTest::SetUp();
        Size(400, 300);
        s().map_zoom = 8;
        layers_.grid = false;
    }
    void Size(int w, int h) {
        pic_.Width(w * 15);
        pic_.Height(h * 15);
    }
    Map_Controls Controls() {
        Map_Controls w;
        w.picMAP = &pic_;
        w.Lbl_Zoom = &zoom_;
        w.LstMAP = &route_;
        w.Lst_EROMAP = &eromap_;
        w.airports = &apts_;
        w.layers = layers_;
        w.map_view = true;
        return w;
    }
    void Centre(double lat, double lon, const char* region = "EUR") {
        s().report_map_centre = Block(lat, lon);
        s().report_map_region = region;
    }
    std::vector<std::string> Draw() {
        planner::map::OutMap_Draw(prg(), Controls());
        return Listing(pic_.canvas());
    }
    std::vector<std::string> Drawn_Texts() {
        planner::map::OutMap_Draw(prg(), Controls());
        return Texts(pic_.canvas());
    }

    // Each name with its point's symbol: "IDENT circle red", "IDENT triangle green". The names
    // are written after every symbol, in the order the symbols were drawn (an airport's two
    // circles are one symbol, a waypoint's triangle its three lines; the legs are none), each
    // without the blanks its field ends with, a blank one not at all.
    std::vector<std::string> Labelled() {
        planner::map::OutMap_Draw(prg(), Controls());
        std::vector<std::string> symbols, names;
        const ui::CircleItem* circle = nullptr;
        int lines = 0;
        for (const auto& item : pic_.canvas().items()) {
            if (const auto* c = std::get_if<ui::CircleItem>(&item.shape)) {
                if (!circle || circle->x != c->x || circle->y != c->y)
                    symbols.push_back("circle " + Colour(c->pen.color));
                circle = c;
                lines = 0;
            } else if (const auto* l = std::get_if<ui::LineItem>(&item.shape)) {
                circle = nullptr;
                if (l->pen.width != 1)
                    lines = 0;
                else if (lines++ % 3 == 0)
                    symbols.push_back("triangle " + Colour(l->pen.color));
            } else if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
                names.push_back(t->text);
            }
        }
        std::vector<std::string> out;
        for (std::size_t i = 0; i < names.size(); ++i)
            out.push_back(names[i] + " " + (i < symbols.size() ? symbols[i] : "none"));
        return out;
    }

    // nav.dat from the records, and map.ind built by the index builder's insert loop.
    void Nav_Data(const std::vector<std::string>& records) {
        ASSERT_TRUE(Write_Map_Navdb(prg().request().index(), root_, records));
    }
    // Two areas with an area before them, and the far points of the area "FAR".
    void Two_Areas() {
        Nav_Data({Waypoint("VORAA", 50.2, 8.2, 'V'), Waypoint("DMEBB", 50.4, 8.4, 'I'),
                  Waypoint("NDBCC", 50.6, 8.6, 'N'), Waypoint("WPTDD", 50.8, 8.8, 'W'),
                  Waypoint("XXXEE", 50.9, 8.9, 'G'), Waypoint("NEXTF", 50.1, 8.1, 'V', ' ', "EUS"),
                  Waypoint("PREVG", 50.3, 8.3, 'V', ' ', "EUQ"),
                  Waypoint("FARAA", 0, 40, 'W', ' ', "FAR"),
                  Waypoint("FARBB", 40, 0, 'W', ' ', "FAR"),
                  Waypoint("FARCC", 40, 40, 'W', ' ', "FAR")});
    }

    ui::PictureBox pic_;
    ui::Label zoom_;
    ui::ListBox route_, eromap_, apts_;
    Map_Layers layers_;
};

std::vector<std::string> Range(int from, int to, int step, const char* suffix) {
    std::vector<std::string> r;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step)
        r.push_back(std::to_string(v) + suffix);
    return r;
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(MapTest, GridAtFiftyNorthEightEast) {
    layers_.grid = true;
    Centre(50.5, 8.7);
    const auto items = Draw();
    // Step 2: parallels 42 to 58, meridians -2 to 18, the first labelled "2 W".
    EXPECT_EQ(Texts(pic_.canvas()),
              Join(Join(Range(42, 58, 2, " N"), {"2 W"}), Range(0, 18, 2, " E")));
    ASSERT_EQ(items.size(), 40u);
    // The parallel of 42 N, 8.5 degrees of 8 below the centre, drawn right to left and dotted,
    // its label at the left edge; the meridian of 2 W 10.7 degrees west, at 31.8 pixels a degree
    // of longitude (8 / cos 50.5 degrees across 400 pixels), drawn bottom to top.
    EXPECT_EQ(items[0], "LINE 400 468.8 0 468.8 black 1 dot");
    EXPECT_EQ(items[1], "TEXT 0 468.8 \"42 N\"");
    EXPECT_EQ(items[18], "LINE -140.3 300 -140.3 0 black 1 dot");
    EXPECT_EQ(items[19], "TEXT -140.3 0 \"2 W\"");
    EXPECT_EQ(zoom_.Caption(), "< 480 NM >");
    EXPECT_EQ(pic_.canvas().DrawStyle(), ui::vbSolid);
    EXPECT_EQ(pic_.canvas().DrawWidth(), 1);
}

TEST_F(MapTest, GridStepsClampAndTheDateLine) {
    layers_.grid = true;
    s().map_zoom = 3;
    Centre(50, 8.7);
    EXPECT_EQ(Drawn_Texts(), Join(Range(46, 54, 1, " N"), Range(3, 13, 1, " E")));
    EXPECT_EQ(zoom_.Caption(), "< 180 NM >");

    // Step 8 from the base -64: the parallels start at the pole.
    s().map_zoom = 32;
    Centre(-60.3, 8.7);
    const auto t = Drawn_Texts();
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 8), Range(90, 34, -8, " S"));

    // Across the date line: 180 and on are labelled west, counting down.
    s().map_zoom = 8;
    Centre(50, 178);
    const auto d = Drawn_Texts();
    EXPECT_EQ(std::vector<std::string>(d.end() - 11, d.end()),
              Join(Range(168, 178, 2, " E"), {"180 W", "178 W", "176 W", "174 W", "172 W"}));
}

TEST_F(MapTest, RouteLayerAirportsLegsAndSymbols) {
    Centre(50, 8);
    route_.AddItem(Airport("EDDF", 50, 8));
    route_.AddItem(Waypoint("AAA", 51, 9, 'V'));
    route_.AddItem(Waypoint("BBB", 52, 10, 'W'));
    route_.AddItem(Airport("EDDH", 53.5, 10));
    // 37.5 pixels a degree of latitude, 32.1 a degree of longitude at 50 N. The names come
    // after the symbols, each right of its symbol's nearest pixel (a quarter of the symbol's
    // half size beyond it, half of it below its level), without the blanks of their field.
    EXPECT_EQ(Draw(), (std::vector<std::string>{
                          "CIRCLE 200 150 3 blue",
                          "CIRCLE 200 150 5 blue",
                          "LINE 200 150 232.1 112.5 red 2 solid",
                          "CIRCLE 232.1 112.5 4 blue",
                          "LINE 232.1 112.5 264.3 75 red 2 solid",
                          "LINE 260.3 78 264.3 70 green 1 solid",
                          "LINE 264.3 70 268.3 78 green 1 solid",
                          "LINE 260.3 78 268.3 78 green 1 solid",
                          "CIRCLE 264.3 18.8 3 blue",
                          "CIRCLE 264.3 18.8 5 blue",
                          "TEXT 206 152 \"EDDF\"",
                          "TEXT 237 115 \"AAA\"",
                          "TEXT 269 77 \"BBB\"",
                          "TEXT 270 21 \"EDDH\"",
                      }));
    // Kind letters: "I" red and "N" green circles, any other a black triangle; a first point
    // that is no airport draws no leg.
    route_.Clear();
    route_.AddItem(Waypoint("III", 50, 8, 'I'));
    route_.AddItem(Waypoint("NNN", 50, 8, 'N'));
    route_.AddItem(Waypoint("GGG", 50, 8, 'G'));
    route_.AddItem(Waypoint("", 50, 8, ' ').substr(0, 90));
    EXPECT_EQ(Labelled(), (std::vector<std::string>{"III circle red", "NNN circle green",
                                                    "GGG triangle black"}));
    EXPECT_EQ(pic_.canvas().DrawWidth(), 1);
}

// Names crowded round an airport (the route's points, the airport list's and the navigation
// data's within a few pixels of each other, a point on the grid's left labels) stand apart:
// no text covers another, each of the route's points is named, and a name two layers give at
// one point is written once. A background name with no free place is left out.
TEST_F(MapTest, CrowdedNamesStandApartTheRoutesFirst) {
    Two_Areas();
    layers_ = {true, true, true, true, true};
    Centre(50.5, 8.5);
    // 37.5 pixels a degree of latitude: the points of the navigation data lie 7 pixels apart.
    route_.AddItem(Airport("EDDF", 50.3, 8.3));
    route_.AddItem(Waypoint("AAAAA", 50.32, 8.32, 'V'));
    route_.AddItem(Waypoint("BBBBB", 50.34, 8.28, 'W'));
    route_.AddItem(Waypoint("CCCCC", 50.0, 2.3, 'W')); // beside "50 N" at the left edge
    route_.AddItem(Airport("EDDH", 50.36, 8.34));
    for (const auto& [icao, lat, lon] :
         {std::tuple{"EDDF", 50.3, 8.3}, std::tuple{"EDFE", 50.31, 8.29},
          std::tuple{"EDFZ", 50.29, 8.31}, std::tuple{"ETOU", 50.3, 8.33},
          std::tuple{"EDFM", 50.33, 8.3}, std::tuple{"EDFH", 50.28, 8.28}})
        apts_.AddItem(Airport(icao, lat, lon));
    planner::map::OutMap_Draw(prg(), Controls());
    const ui::Canvas& c = pic_.canvas();
    EXPECT_EQ(text_boxes::Overlapping(c), std::vector<std::string>{});
    std::vector<std::string> texts;
    for (const text_boxes::TextBox& b : text_boxes::TextBoxes(c)) texts.push_back(b.text);
    for (const char* name : {"EDDF", "AAAAA", "BBBBB", "CCCCC", "EDDH", "50 N"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1) << name;
    EXPECT_GT(texts.size(), 20u) << "the background's names are written where they fit";
}

TEST_F(MapTest, PointAcrossTheDateLineIsDrawnEast) {
    Centre(50, 178);
    route_.AddItem(Waypoint("EAST", 50, -179, 'W'));
    apts_.AddItem(Airport("PAXX", 50, -179));
    layers_.apt = true;
    const auto items = Draw();
    // 3 degrees east at 32.1 pixels a degree: x 296.4, not 357 degrees west.
    EXPECT_EQ(items[0], "CIRCLE 296.4 150 2 blue");
    EXPECT_EQ(items[2], "LINE 292.4 153 296.4 145 green 1 solid");
}

TEST_F(MapTest, ZoomSteps) {
    const struct {
        int from, shift;
        bool in;
        std::vector<int> steps;
    } cases[] = {
        {8, 0, true, {4, 2, 1, 1}},
        {8, 2, true, {6, 4, 2, 1}},
        {5, 0, true, {2}},
        {7, 0, true, {4}},
        {9, 0, true, {4}},
        {11, 0, true, {6}},
        {8, 0, false, {16, 32, 64, 128, 128}},
        {127, 0, false, {254}},
        {127, 2, false, {129, 129}},
        {2, 2, true, {1}},
    };
    for (const auto& c : cases) {
        s().map_zoom = c.from;
        for (int want : c.steps) {
            pic_.canvas().Cls();
            if (c.in)
                planner::map::OutMap_ZoomIn(prg(), Controls(), c.shift);
            else
                planner::map::OutMap_ZoomOut(prg(), Controls(), c.shift);
            EXPECT_EQ(s().map_zoom, want) << c.from << (c.in ? " in" : " out");
            EXPECT_EQ(zoom_.Caption(), planner::map::Scale_Label(want)); // redrawn every time
        }
    }
    // In the text view nothing changes and nothing is drawn.
    s().map_zoom = 8;
    zoom_.Caption("< 0000 NM >");
    layers_.grid = true;
    Map_Controls text_view = Controls();
    text_view.map_view = false;
    planner::map::OutMap_ZoomIn(prg(), text_view, 0);
    planner::map::OutMap_ZoomOut(prg(), text_view, 2);
    EXPECT_EQ(s().map_zoom, 8);
    EXPECT_EQ(zoom_.Caption(), "< 0000 NM >");
    EXPECT_TRUE(pic_.canvas().items().empty());
}

TEST_F(MapTest, NavigationLayersByTheLayerKeys) {
    Two_Areas();
    Centre(50.5, 8.5);
    const struct {
        bool vor, ndb, wpt;
        std::vector<std::string> drawn;
    } cases[] = {
        {true, false, false, {"DMEBB circle red", "VORAA circle blue"}},
        {false,
         false,
         true,
         {"DMEBB triangle green", "NDBCC triangle green", "VORAA triangle green",
          "WPTDD triangle green", "XXXEE triangle green"}},
        {true,
         false,
         true,
         {"DMEBB circle red", "NDBCC triangle green", "VORAA circle blue", "WPTDD triangle green",
          "XXXEE triangle green"}},
        {false, true, false, {"NDBCC triangle green"}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        layers_.vor = c.vor;
        layers_.ndb = c.ndb;
        layers_.wpt = c.wpt;
        // The scan starts at the area's first key and stops at the next area's first key.
        EXPECT_EQ(Labelled(), c.drawn) << c.vor << c.ndb << c.wpt;
        EXPECT_FALSE(prg().request().index().is_open(0)); // closed after every scan
    }
    EXPECT_EQ(s().enc_flag, 0);
    EXPECT_EQ(host().mouse_pointer(), ui::vbDefault);
}

TEST_F(MapTest, NothingBeforeAPointIsChosen) {
    Two_Areas();
    apts_.AddItem(Airport("EDDF", 50.03, 8.57));
    layers_ = {true, true, true, true, false};
    s().report_map_centre.clear();
    s().report_map_region.clear();
    EXPECT_TRUE(Draw().empty());
    // A centre without an area: no airports either.
    s().report_map_centre = Block(50, 8);
    EXPECT_TRUE(Draw().empty());
    s().report_map_region = "EUR";
    EXPECT_EQ(Labelled().front(), "EDDF circle blue"); // airports first, then the navaids
}

TEST_F(MapTest, FarPointsOnOneAxisAreDrawnOnBothSkipped) {
    // 1000 pixels a degree each way: 40 degrees is 40000 pixels.
    Two_Areas();
    Size(1000, 1000);
    s().map_zoom = 1;
    Centre(0, 0, "FAR");
    layers_.wpt = true;
    layers_.apt = true;
    apts_.AddItem(Airport("AAAA", 0, 40));
    apts_.AddItem(Airport("BBBB", 40, 0));
    apts_.AddItem(Airport("CCCC", 40, 40));
    EXPECT_EQ(Labelled(),
              (std::vector<std::string>{"AAAA circle blue", "BBBB circle blue",
                                        "FARAA triangle green", "FARBB triangle green"}));
    // The far point keeps its position in the display list.
    EXPECT_EQ(Listing(pic_.canvas())[0], "CIRCLE 40500 500 2 blue");
}

TEST_F(MapTest, DamagedNavigationFilesDrawWhatIsThere) {
    Centre(50.5, 8.5);
    layers_ = {true, true, false, true, false};
    apts_.AddItem(Airport("EDDF", 50.03, 8.57));
    // An index pointing at record 0 ends the scan there, as one beyond the file does.
    for (std::int32_t bad : {0, -3, 99}) {
        Nav_Data({Waypoint("AAAAA", 50.2, 8.2, 'W'), Waypoint("CCCCC", 50.4, 8.4, 'W')});
        auto& h = prg().request().index();
        h.open(0, shared::navdb::files::MapInd);
        h.empty(0);
        h.insert(0, shared::navdb::insert_form("EURED E AAAAA"), 1);
        h.insert(0, shared::navdb::insert_form("EURED E BBBBB"), bad);
        h.insert(0, shared::navdb::insert_form("EURED E CCCCC"), 2);
        ASSERT_GE(h.close(0), 0);
        EXPECT_EQ(Labelled(),
                  (std::vector<std::string>{"EDDF circle blue", "AAAAA triangle green"}))
            << bad;
    }
    // A nav.dat with a cut last record, letters in its positions and garbage bytes.
    std::string bad_pos = Waypoint("LETTR", 0, 0, 'W');
    shared::navdb::put(bad_pos, shared::navdb::NavRecord::Position, "0AB.CDEF-XYZ..Q00-0000");
    Nav_Data({Waypoint("GOODA", 50.2, 8.2, 'W'), bad_pos});
    {
        std::ofstream(root_ / "NAVDB" / "nav.dat", std::ios::app | std::ios::binary)
            << std::string(70, '\x9D');
    }
    const auto drawn = Labelled();
    EXPECT_EQ(drawn, (std::vector<std::string>{"EDDF circle blue", "GOODA triangle green",
                                               "LETTR triangle green"}));
    // Encoded with garbage: the records read transformed, whatever they become.
    {
        std::ofstream out(root_ / "NAVDB" / "nav.dat", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 3; ++i) out << std::string(160, static_cast<char>(0xC3 + i)) << "\r\n";
    }
    Labelled();
    EXPECT_EQ(s().enc_flag, -1);
    // A missing or empty nav.dat draws no navigation points; the airports stay.
    for (bool empty : {false, true}) {
        fs::remove(root_ / "NAVDB" / "nav.dat");
        if (empty) std::ofstream(root_ / "NAVDB" / "nav.dat");
        EXPECT_EQ(Labelled(), std::vector<std::string>{"EDDF circle blue"});
    }
}

TEST_F(MapTest, OverlayMarksAndLineStyles) {
    Centre(50, 8);
    eromap_.AddItem(Overlay("AAAA", 50, 8, "ETP:", 51, 9, "BBBB", 52, 10));
    const auto etp = Draw();
    EXPECT_EQ(etp, (std::vector<std::string>{
                       "CIRCLE 200 150 3 blue",
                       "CIRCLE 200 150 5 blue",
                       "LINE 228.1 115.5 232.1 107.5 black 1 solid",
                       "LINE 232.1 107.5 236.1 115.5 black 1 solid",
                       "LINE 228.1 115.5 236.1 115.5 black 1 solid",
                       "LINE 200 150 232.1 112.5 black 1 dash",
                       "CIRCLE 264.3 75 3 blue",
                       "CIRCLE 264.3 75 5 blue",
                       "LINE 264.3 75 232.1 112.5 black 1 dash",
                       "TEXT 206 152 \"AAAA\"",
                       "TEXT 237 115 \"ETP\"",
                       "TEXT 270 77 \"BBBB\"",
                   }));
    // The point's label covers what lies under it (the route line); the alternates' do not.
    std::vector<std::string> opaque;
    for (const auto& item : pic_.canvas().items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape); t && !t->transparent)
            opaque.push_back(t->text);
    EXPECT_EQ(opaque, std::vector<std::string>{"ETP"});
    EXPECT_TRUE(pic_.canvas().FontTransparent());
    // EEP: a dotted line from the first alternate only; EEX: from the second only.
    for (const char* kind : {"EEP:", "EEX:"}) {
        eromap_.Clear();
        eromap_.AddItem(Overlay("AAAA", 50, 8, kind, 51, 9, "BBBB", 52, 10));
        const auto items = Draw();
        std::vector<std::string> joins;
        for (const auto& i : items)
            if (i.find("black 1 dot") != std::string::npos ||
                i.find("black 1 dash") != std::string::npos)
                joins.push_back(i);
        EXPECT_EQ(joins, std::vector<std::string>{std::string(kind) == "EEP:"
                                                      ? "LINE 200 150 232.1 112.5 black 1 dot"
                                                      : "LINE 264.3 75 232.1 112.5 black 1 dot"});
        EXPECT_EQ(Texts(pic_.canvas()),
                  (std::vector<std::string>{"AAAA", std::string(kind, 3), "BBBB"}));
    }
    EXPECT_EQ(pic_.canvas().DrawStyle(), ui::vbSolid);

    // Alternates across the date line are shifted like the route.
    Centre(50, 178);
    eromap_.Clear();
    eromap_.AddItem(Overlay("PAAA", 50, -179, "ETP:", 50, 179, "PBBB", 50, -177));
    EXPECT_EQ(Draw()[0], "CIRCLE 296.4 150 3 blue");

    // An empty list draws nothing and leaves the pen as it was.
    eromap_.Clear();
    ui::Canvas c;
    c.DrawStyle(ui::vbDash);
    c.DrawWidth(3);
    planner::map::Map_Names names;
    planner::map::OutMap_EROPS(c, planner::map::Map_Projection("", 8, 400, 300), eromap_, names);
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.DrawStyle(), ui::vbDash);
    EXPECT_EQ(c.DrawWidth(), 3);
}

TEST_F(MapTest, ShortLinesAndAnEmptyCentreReadZeroNorthZeroEast) {
    layers_.grid = true;
    s().report_map_centre.clear();
    route_.AddItem("");
    route_.AddItem("SHORT");
    eromap_.AddItem("AB");
    const auto items = Draw();
    // Around 0N 0E: the route points and the overlay's marks at the picture's centre.
    EXPECT_NE(std::find(items.begin(), items.end(), "LINE 196 153 200 145 black 1 solid"),
              items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "LINE 200 150 200 150 red 2 solid"),
              items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "LINE 200 150 200 150 black 1 dash"),
              items.end());
    // Choosing a line too short for its fields leaves the centre and area empty.
    planner::map::Choose_Point(prg(), Controls(), "SHORT");
    EXPECT_EQ(s().report_map_centre, "");
    EXPECT_EQ(s().report_map_region, "");
    planner::map::Choose_Point(prg(), Controls(), Waypoint("X", 51, 9, 'W', ' ', "EUS"));
    EXPECT_EQ(s().report_map_centre, Block(51, 9));
    EXPECT_EQ(s().report_map_region, "EUS");
}

} // namespace
} // namespace map_test
