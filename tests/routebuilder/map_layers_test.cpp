// The route map's layers: grid, cities (and the city file's reader), FIR and UIR boundaries,
// the great circle with its lattice, airports and navaids by area, and the NAT overlay's
// points read from NAT trunc files.
#include "route_map_fixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/ui/cities_file.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"

namespace routebuilder_test {
namespace {

using Layers = RouteMapTest;
using Route_Map_XY = routebuilder::Route_Map::XY;
namespace keys = routebuilder::map_keys;

std::vector<std::string> Labels(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& i : Of(items, 'T')) {
        // "T x y text colour"
        const auto a = i.find(' ', 2), b = i.find(' ', a + 1), e = i.rfind(' ');
        out.push_back(i.substr(b + 1, e - b - 1));
    }
    return out;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(Layers, GridStepsAndLabels) {
    Press(keys::Grid);
    struct Case {
        double lat, lon;
        int scale;
        std::vector<std::string> labels; // of the lines inside the picture, in drawing order
    };
    const std::vector<Case> cases = {
        // every degree
        {50.3, 10.3, 1, {"50 N", "10 E", "11 E"}},
        // step 1.5 walked in 2s from 44
        {50, 10, 6, {"48 N", "50 N", "52 N", "6 E", "8 E", "10 E", "12 E", "14 E"}},
        // step 6.25 walked in 6s from 25 and from -25
        {50, 10, 20, {"43 N", "49 N", "55 N", "1 W", "5 E", "11 E", "17 E", "23 E"}},
        // across the date line and the equator
        {0,
         180,
         8,
         {"4 S", "2 S", "0 N", "2 N", "4 N", "176 E", "178 E", "180 W", "178 W", "176 W"}},
        {0,
         -180,
         8,
         {"4 S", "2 S", "0 N", "2 N", "4 N", "176 E", "178 E", "180 E", "178 W", "176 W"}},
        {0, 189, 8, {"4 S", "2 S", "0 N", "2 N", "4 N", "174 W", "172 W", "170 W", "168 W"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lat) + " " + std::to_string(c.lon) + " @" +
                     std::to_string(c.scale));
        Centre(c.lat, c.lon, c.scale);
        map().Map_Redraw();
        const auto items = Drawn();
        EXPECT_EQ(Labels(items), c.labels);
        for (const std::string& l : Of(items, 'L'))
            EXPECT_NE(l.find(" 1 " + Colour(0) + " dot"), std::string::npos) << l;
    }
    // A latitude line runs from the right edge to the left one, its label at its left end.
    Centre(50, 10, 6);
    map().Map_Redraw();
    const auto items = Drawn();
    EXPECT_EQ(items[0], "L 480.00 400.00 0.00 400.00 1 " + Colour(0) + " dot");
    EXPECT_EQ(items[1].substr(0, 14), "T 0.00 400.00 ");
    EXPECT_EQ(w().picMAP.canvas().DrawStyle(), ui::vbSolid);
    // Up, the grid draws nothing.
    w().Toolbar1.ButtonValue(w().Toolbar1.position_of(keys::Grid), false);
    map().Map_Redraw();
    EXPECT_TRUE(Drawn().empty());
}

std::string City_Line(const std::string& name, const std::string& lat, const std::string& lon) {
    std::string n = name;
    n.resize(32, ' ');
    return n + " " + lat + " " + lon;
}

TEST(CitiesFile, ColumnsOfACityLine) {
    struct Case {
        std::string line, label;
        double lat, lon;
    };
    const std::vector<Case> cases = {
        {City_Line("PARIS, FR", "48.52N", "002.20E"), "PARIS", 48 + 0.52 / 0.6, 2 + 0.2 / 0.6},
        {City_Line("  NEW YORK  ", "40.43N", "074.00W"), "NEW YORK", 40 + 0.43 / 0.6, -74},
        {City_Line("SANTIAGO", "33.27S", "070.40W"), "SANTIAGO", -(33 + 0.27 / 0.6),
         -(70 + 0.4 / 0.6)},
        // minutes without their point are read as a whole number
        {City_Line("BROKEN", "4852 N", "002.00E"), "BROKEN", 48 + 52 / 0.6, 2},
        // short lines, no numbers, a comma beyond the name, bytes of 128 or more
        {"SHORT", "SHORT", 0, 0},
        {"", "", 0, 0},
        {City_Line("NONUM", "xx.yyN", "abc.deW"), "NONUM", 0, 0},
        {City_Line("LONG", "10.00N", "010.00E") + std::string(500, 'x') + ",", std::string(), 10,
         10},
        {City_Line("Z\xFC"
                   "RICH",
                   "47.22N", "008.33E"),
         "Z\xFC"
         "RICH",
         47 + 0.22 / 0.6, 8.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const routebuilder::City city = routebuilder::Parse_City(c.line);
        if (!c.label.empty() || c.line.find(',') == std::string::npos)
            EXPECT_EQ(city.label, c.label);
        else
            EXPECT_EQ(city.label, c.line.substr(0, c.line.find(',')));
        EXPECT_NEAR(city.lat, c.lat, 1e-9);
        EXPECT_NEAR(city.lon, c.lon, 1e-9);
    }
    EXPECT_NEAR(routebuilder::Parse_City(City_Line("P", "48.52N", "000.00E")).lat, 48.8667, 1e-4);
    EXPECT_TRUE(routebuilder::Read_Cities("").empty());
    EXPECT_EQ(routebuilder::Read_Cities("A\r\nB\nC").size(), 3u);
}

TEST_F(Layers, CitiesAreRedSquaresWithTheirNames) {
    Press(keys::Country);
    map().Map_Redraw(); // no file: nothing, no failure
    EXPECT_TRUE(Drawn().empty());
    Write(root_ / "CONFIG" / "Cities.cfg", City_Line("FRANKFURT, DE", "50.00N", "010.00E") +
                                               "\r\n" + City_Line("FAR AWAY", "10.00S", "120.00W") +
                                               "\r\n");
    map().Map_Redraw();
    const std::string brown = Colour(4);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"B 237.00 237.00 243.00 243.00 " + brown,
                                                 "T 243.00 243.00 FRANKFURT " + brown}));
    EXPECT_EQ(w().picMAP.canvas().ForeColor(), ui::QBColor(0));
    Write(root_ / "CONFIG" / "Cities.cfg", "");
    map().Map_Redraw();
    EXPECT_TRUE(Drawn().empty());
}

// fir.dat from boundary points (ident, kind, lat, lon) and fir.ind at each ident's first record.
void Fir_Files(const fs::path& root,
               const std::vector<std::tuple<std::string, char, double, double>>& pts) {
    std::string data;
    fs::create_directories(root / "NAVDB");
    platform::fs::Installation inst(root);
    platform::request::IndexHandler h(inst);
    h.open(1, shared::navdb::files::FirInd);
    h.empty(1);
    std::string last;
    int n = 0;
    for (const auto& [ident, kind, lat, lon] : pts) {
        std::string r(160, ' ');
        r.replace(0, 4, ident);
        r[6] = kind;
        r.replace(49, 17, Block(lat, lon).substr(0, 17));
        data += r + "\r\n";
        ++n;
        if (ident != last) h.insert(1, shared::navdb::insert_form(ident), n);
        last = ident;
    }
    h.close(1);
    Write(root / "NAVDB" / "fir.dat", data);
}

TEST_F(Layers, FirAndUirBoundariesOfTheRoute) {
    Press(keys::Fir);
    for (int i = 0; i < 5; ++i)
        w().LstMAP.AddItem(Point("P" + std::to_string(i), 50, 10, 'W', "XAAA", "XUUU"));
    w().LstMAP.AddItem(Point("UPPER", 50, 10, 'W', "", "XUUU"));
    w().LstMAP.AddItem(Point("NOFIR", 50, 10, 'W', "XNON", ""));
    s().line_mode = 1;
    // Files missing: the list of idents alone.
    map().Map_Redraw();
    EXPECT_TRUE(Contains(Labels(Drawn()), "FIR/UIR-List :  XAAA-XUUU-XNON"));

    Fir_Files(root_, {{"XAAA", 'F', 49, 9},
                      {"XAAA", 'B', 51, 9},
                      {"XAAA", 'F', 51, 11},
                      {"XAAA", 'U', 49, 11}, // a UIR point ends the FIR's run
                      {"XUUU", 'U', 49.5, 9.5},
                      {"XUUU", 'U', 50.5, 10.5},
                      {"XUUU", 'B', 49.5, 10.5}}); // the last record of the file
    w().picMAP.canvas().Cls();
    map().Map_FIR();
    const auto blue = Colour(9);
    const auto p = [this](double lat, double lon) {
        const auto [x, y] = At(lat, lon);
        return Num(x) + " " + Num(y);
    };
    EXPECT_EQ(Drawn(), (std::vector<std::string>{
                           "L " + p(49, 9) + " " + p(51, 9) + " 1 " + blue,
                           "L " + p(51, 9) + " " + p(51, 11) + " 1 " + blue,
                           "L " + p(51, 11) + " " + p(49, 9) + " 1 " + blue,
                           "L " + p(49.5, 9.5) + " " + p(50.5, 10.5) + " 1 " + blue,
                           "L " + p(50.5, 10.5) + " " + p(49.5, 10.5) + " 1 " + blue,
                           "L " + p(49.5, 10.5) + " " + p(49.5, 9.5) + " 1 " + blue,
                           "T 15.00 20.00 FIR/UIR-List :  XAAA-XUUU-XNON " + Colour(0),
                       }));
    EXPECT_NE(s().line_mode, 0);
    // The pen is left at the last boundary point.
    EXPECT_FLOAT_EQ(s().pen_x, At(49.5, 10.5).first);
}

TEST_F(Layers, GreatCircleAndTheLatticeItsPathNeeds) {
    Press(keys::Gc);
    for (double lon : {9.0, 10.0, 11.0}) t().Lst_GC.AddItem(Block(50, lon));
    t().Lst_GCSel.AddItem(Block(50, 9) + " path");
    t().Lst_GCSel.AddItem(Block(50, 11) + " goal");
    map().Map_Redraw();
    const auto olive = Colour(6);
    const auto [x9, y9] = At(50, 9);
    const auto [x10, y10] = At(50, 10);
    const auto [x11, y11] = At(50, 11);
    EXPECT_EQ(
        Drawn(),
        (std::vector<std::string>{
            "L " + Num(x9) + " " + Num(y9) + " " + Num(x10) + " " + Num(y10) + " 2 " + olive,
            "C " + Num(x10) + " " + Num(y10) + " 3.00 " + olive,
            "L " + Num(x10) + " " + Num(y10) + " " + Num(x11) + " " + Num(y11) + " 2 " + olive,
            "C " + Num(x11) + " " + Num(y11) + " 3.00 " + olive,
        }));
    // With a lattice: its crosses, then circles on the path but its last point.
    t().Lst_GCX.AddItem(Block(50.5, 10));
    map().Map_Redraw();
    const auto items = Drawn();
    ASSERT_EQ(items.size(), 7u);
    const auto [cx, cy] = At(50.5, 10);
    EXPECT_EQ(items[4], "L " + Num(cx - 5) + " " + Num(cy - 5) + " " + Num(cx + 5) + " " +
                            Num(cy + 5) + " 1 " + olive);
    EXPECT_EQ(items[5], "L " + Num(cx - 5) + " " + Num(cy + 5) + " " + Num(cx + 5) + " " +
                            Num(cy - 5) + " 1 " + olive);
    EXPECT_EQ(items[6], "C " + Num(x9) + " " + Num(y9) + " 6.00 " + olive);
    // Called alone, as the autorouter's scan calls it, it draws the same over the picture.
    w().picMAP.canvas().Cls();
    prg().Map_GC();
    EXPECT_EQ(Drawn().size(), 7u);
}

// A nav record: ident 8-12 and 77-81, region 72-73, position, flag 85, kind 94, area 112-114.
std::string Nav(const std::string& ident, const std::string& area, double lat, double lon,
                char kind, char flag = ' ') {
    std::string r = Point(ident, lat, lon, kind);
    r.replace(71, 2, "XA");
    r[84] = flag;
    r.replace(111, 3, area);
    return r;
}

TEST_F(Layers, NavaidsOfTheChosenArea) {
    Nav_File({Nav("AFRPT", "AFR", 50.1, 10.1, 'W'), Nav("EVOR", "EUR", 50.2, 10.2, 'V'),
              Nav("EILS", "EUR", 50.3, 10.3, 'I'), Nav("ENDB", "EUR", 50.4, 10.4, 'N'),
              Nav("EWPT", "EUR", 50.5, 10.5, 'W', 'W'), Nav("EOTH", "EUR", 50.6, 10.6, ' '),
              Nav("CFIRS", "CAN", 49.9, 9.9, 'W'), Nav("CLAST", "CAN", 49.8, 9.8, 'W')});
    struct Case {
        std::vector<const char*> down;
        int area;                         // Cbo_AREA line
        std::vector<std::string> symbols; // ident and what it is drawn as
    };
    const std::string red = Colour(12), blue = Colour(9), green = Colour(2), black = Colour(0);
    const std::vector<Case> cases = {
        // an area runs to the first record of the next one
        {{keys::Wpt}, 2, {"CFIRS:" + black, "CLAST:" + black, "EILS:" + black}},
        {{keys::Wpt},
         1,
         {"EILS:" + black, "ENDB:" + black, "EOTH:" + black, "EVOR:" + black, "EWPT:" + green}},
        {{keys::Vor}, 1, {"EILS:C" + red, "EVOR:C" + blue}},
        {{keys::Ndb}, 1, {"ENDB:C" + green}},
        {{keys::Vor, keys::Ndb, keys::Wpt},
         1,
         {"EILS:C" + red, "ENDB:C" + green, "EOTH:" + black, "EVOR:C" + blue, "EWPT:" + green}},
        // every area, also one whose code sorts before "ALL"
        {{keys::Ndb}, 0, {"ENDB:C" + green}},
        {{keys::Wpt},
         0,
         {"AFRPT:" + black, "CFIRS:" + black, "CLAST:" + black, "EILS:" + black, "ENDB:" + black,
          "EOTH:" + black, "EVOR:" + black, "EWPT:" + green}},
        {{}, 1, {}},
    };
    s().map_scale = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        for (int pos = 1; pos <= w().Toolbar1.ButtonCount(); ++pos)
            w().Toolbar1.ButtonValue(pos, false);
        for (const char* k : c.down) Press(k);
        w().Cbo_AREA.ListIndex(c.area);
        w().picMAP.canvas().Cls();
        map().Map_Navaids();
        // The symbols in drawing order (a circle, "C" and its colour, or a triangle of three
        // lines, its colour) and the labels in the same order after them: the n-th label is the
        // n-th symbol's.
        std::vector<std::string> symbols, idents;
        int lines = 0;
        for (const std::string& item : Drawn()) {
            const std::string colour = item.substr(item.rfind(' ') + 1);
            if (item[0] == 'C') symbols.push_back("C" + colour);
            if (item[0] == 'L' && ++lines % 3 == 0) symbols.push_back(colour);
            if (item[0] == 'T') {
                const auto label = Labels({item}).at(0);
                idents.push_back(label.substr(0, label.find_last_not_of(' ') + 1));
            }
        }
        ASSERT_EQ(symbols.size(), idents.size());
        std::vector<std::string> got;
        for (std::size_t i = 0; i < idents.size(); ++i) got.push_back(idents[i] + ":" + symbols[i]);
        EXPECT_EQ(got, c.symbols);
    }
    EXPECT_EQ(host().mouse_pointer(), ui::vbDefault);
}

TEST_F(Layers, AZoomDrawsTheNavaidsAgainWhileAPickedDirectPointWaits) {
    Nav_File({Nav("EVOR", "EUR", 50.2, 10.2, 'V')});
    Press(keys::Vor);
    const auto vor_labels = [this] {
        const auto l = Labels(Drawn());
        return std::count_if(l.begin(), l.end(),
                             [](const std::string& t) { return t.rfind("EVOR", 0) == 0; });
    };
    map().Map_ZoomIn(0);
    const auto plain = vor_labels();
    // The direct-point search's pick asks for them once more.
    w().Lst_Nav.AddItem(Nav("EVOR", "EUR", 50.2, 10.2, 'V'));
    w().Lst_Nav.user_choose(0);
    EXPECT_EQ(s().map_direct_pick, 1);
    map().Map_ZoomIn(0);
    EXPECT_EQ(vor_labels(), plain + 2); // the candidate, and the navaid over it
    // An airway pick clears it, with the candidate.
    w().cboAWY.Enabled(true);
    w().cboAWY.AddItem("UN546/EUR   : STU  -MAC  ");
    w().cboAWY.user_choose(0);
    EXPECT_EQ(s().map_direct_pick, 0);
    map().Map_ZoomOut(0);
    EXPECT_EQ(vor_labels(), plain);
    // The direct flag alone, as the airport point of A&PT leaves it, asks for nothing more.
    s().nav_pick = 1;
    map().Map_ZoomIn(0);
    EXPECT_EQ(vor_labels(), plain);
}

// The navaids' positions are kept between redraws while nav.dat stands as it was: an edit of
// the same size moves the navaid at the next redraw.
TEST_F(Layers, NavaidsMoveWithAnEditOfTheirFile) {
    Press(keys::Vor);
    const auto circles = [this] {
        w().picMAP.canvas().Cls();
        map().Map_Navaids();
        return Of(Drawn(), 'C');
    };
    // Aged so that the record cache keeps the file, each edit to a time stamp of its own.
    const auto settle = [this](int seconds) {
        const auto file = root_ / "NAVDB" / "nav.dat";
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) -
                                                   std::chrono::seconds(seconds));
    };
    Nav_File({Nav("EVOR", "EUR", 50.2, 10.2, 'V')});
    settle(10);
    const auto before = circles();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(circles(), before);
    Nav_File({Nav("EVOR", "EUR", 50.3, 10.2, 'V')});
    settle(5);
    const auto after = circles();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after, before);
    const Route_Map_XY moved = map().Project(50.3, 10.2, true);
    EXPECT_EQ(after[0].substr(0, after[0].find(' ', after[0].find(' ', 2) + 1)),
              "C " + Num(moved.x) + " " + Num(moved.y));
}

// The navaids of the area are kept between redraws while both nav.dat and map.ind stand: a
// change of either one alone shows at the next redraw.
TEST_F(Layers, NavaidsFollowAChangeOfNavDatOrOfTheAreaIndexAlone) {
    Press(keys::Vor);
    const auto circles = [this] {
        w().picMAP.canvas().Cls();
        map().Map_Navaids();
        return Of(Drawn(), 'C');
    };
    const auto nav_dat = root_ / "NAVDB" / "nav.dat";
    // Aged so that the record cache keeps the file, each edit to a time stamp of its own.
    const auto settle = [&](int seconds) {
        std::filesystem::last_write_time(nav_dat, std::filesystem::last_write_time(nav_dat) -
                                                      std::chrono::seconds(seconds));
    };
    const std::string a = Nav("EVOA", "EUR", 50.2, 10.2, 'V'),
                      b = Nav("EVOB", "EUR", 50.3, 10.3, 'V');
    Nav_File({a, b});
    Map_Index({a});
    settle(10);
    ASSERT_EQ(circles().size(), 1u);
    ASSERT_EQ(circles().size(), 1u);
    // The index alone: now it lists both.
    Map_Index({a, b});
    EXPECT_EQ(circles().size(), 2u);
    // nav.dat alone, its size unchanged: the first navaid moves.
    const std::string moved = Nav("EVOA", "EUR", 50.1, 10.2, 'V');
    ASSERT_EQ(moved.size(), a.size());
    Write(nav_dat, moved + "\r\n" + b + "\r\n");
    settle(5);
    const auto after = circles();
    ASSERT_EQ(after.size(), 2u);
    const Route_Map_XY at = map().Project(50.1, 10.2, true);
    EXPECT_EQ(after[0].substr(0, after[0].find(' ', after[0].find(' ', 2) + 1)),
              "C " + Num(at.x) + " " + Num(at.y));
}

TEST_F(Layers, AirportsDrawnFromThePickersList) {
    Press(keys::Apt);
    prg().frm_rapt().cboAPT.Clear();
    prg().frm_rapt().cboAPT.AddItem(Airport("EDDF", 50, 10));
    prg().frm_rapt().cboAPT.AddItem(Airport("FAR1", -40, 170));
    map().Map_Navaids();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"C 240.00 240.00 5.00 " + Colour(9),
                                                 "C 240.00 240.00 7.00 " + Colour(9),
                                                 "T 240.00 240.00 EDDF " + Colour(0)}));
    // Without a centre, nothing.
    w().picMAP.canvas().Cls();
    s().map_centre.clear();
    map().Map_Navaids();
    EXPECT_TRUE(Drawn().empty());
}

// The airports' positions are kept between redraws while the picker's list stands: a row
// replaced in place, added or removed shows at the next redraw.
TEST_F(Layers, AirportsFollowAChangeOfThePickersList) {
    Press(keys::Apt);
    ui::ComboBox& airports = prg().frm_rapt().cboAPT;
    airports.Clear();
    airports.AddItem(Airport("EDDF", 50, 10));
    const auto drawn = [this] {
        w().picMAP.canvas().Cls();
        map().Map_Navaids();
        return Drawn();
    };
    const auto at = [this](double lat, double lon) {
        const Route_Map_XY p = map().Project(lat, lon, false);
        return Num(p.x) + " " + Num(p.y);
    };
    const auto one = drawn(); // the frame taken from the map's centre first
    EXPECT_EQ(one.at(0), "C " + at(50, 10) + " 5.00 " + Colour(9));
    EXPECT_EQ(drawn(), one);
    airports.List(0, Airport("EDDF", 50.5, 10.5));
    EXPECT_EQ(drawn().at(0), "C " + at(50.5, 10.5) + " 5.00 " + Colour(9));
    airports.AddItem(Airport("EDDM", 49.5, 9.5));
    const auto two = drawn();
    ASSERT_EQ(two.size(), 6u);
    EXPECT_EQ(two.at(2), "C " + at(49.5, 9.5) + " 5.00 " + Colour(9));
    airports.RemoveItem(0);
    EXPECT_EQ(drawn().size(), 3u);
}

// A NAT trunc file: header, level section, point section; encoded when asked.
std::string Nat_Trunc(const std::vector<std::string>& points, bool encoded,
                      const std::string& points_count = "") {
    std::vector<std::string> lines = {"!C2603!A owner", "2", "level one", "level two",
                                      points_count.empty() ? std::to_string(points.size())
                                                           : points_count};
    lines.insert(lines.end(), points.begin(), points.end());
    std::string out;
    for (const std::string& l : lines)
        out += (encoded ? shared::ENCOUT(l, 0, shared::kEncoded) : l) + "\r\n";
    return out;
}

TEST_F(Layers, NatOverlayTakesEntryAndExitPoints) {
    const fs::path trunc = root_ / "Flplan" / "Trunc";
    // Nothing to read: the overlay lists stay.
    t().Lst_OTSW.AddItem("kept");
    map().Map_NAT('W');
    EXPECT_EQ(Rows(t().Lst_OTSW), std::vector<std::string>{"kept"});

    Write(trunc / "N!A.W01", Nat_Trunc({"A1 entry", "A2", "A3 exit"}, false));
    Write(trunc / "N!B.W02", Nat_Trunc({"B1 entry", "B2 exit"}, true));
    Write(trunc / "N!C.E01", Nat_Trunc({"C1 entry", "C2 exit"}, false));
    // Counts that are no numbers, negative, or larger than the file.
    Write(trunc / "N!D.W03", Nat_Trunc({"D1 entry", "D2 exit"}, false, "9999"));
    Write(trunc / "N!E.W04", Nat_Trunc({"E1 entry"}, false, "-3"));
    Write(trunc / "N!F.W05", Nat_Trunc({"F1 entry"}, false, "xx"));
    Write(trunc / "N!G.W06", "!C2603\r\n7\r\nlevel\r\n");
    Write(trunc / "N!H.W07", "");
    Press(keys::NatW);
    map().Map_NAT('W');
    EXPECT_EQ(Rows(t().Lst_OTSW), (std::vector<std::string>{"A1 entry", "B1 entry", "D1 entry"}));
    EXPECT_EQ(Rows(t().Lst_OTSE), (std::vector<std::string>{"A3 exit", "B2 exit", "D2 exit"}));
    // Lst_WPT keeps the points of the last file read.
    EXPECT_EQ(prg().frm_ots().Lst_WPT.ListCount(), 0);
    map().Map_NAT('E');
    EXPECT_EQ(Rows(t().Lst_OTSW), std::vector<std::string>{"C1 entry"});
    // Both buttons released: the overlay empties.
    w().Toolbar1.ButtonValue(w().Toolbar1.position_of(keys::NatW), false);
    map().Map_NAT('W');
    EXPECT_EQ(t().Lst_OTSW.ListCount(), 0);
    EXPECT_EQ(t().Lst_OTSE.ListCount(), 0);
}

} // namespace
} // namespace routebuilder_test
