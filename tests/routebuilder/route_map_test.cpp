// The route map: Map_Point's symbols, labels and legs, the redraw's order by section, the
// date-line shift, zoom and overview, and drawing clipped to the picture.
#include "route_map_fixture.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace routebuilder_test {
namespace {

using Route = RouteMapTest;

TEST_F(Route, ThreePointsWithTheirSymbolsLabelsAndLegs) {
    // An airport, a VOR and a point of no known kind; the airport gets no leg into it, the
    // leg out of it starts at it.
    w().LstMAP.AddItem(Point("ALPHA", 50.5, 9.5, 'W'));
    w().LstMAP.AddItem(Airport("EDDF", 50, 10));
    w().LstMAP.AddItem(Point("AAA", 50.2, 10.4, 'V'));
    w().LstMAP.AddItem(Point("BETA", 49.6, 10.8, ' '));
    s().line_from = 1;
    map().Map_Redraw();
    const auto [ax, ay] = At(50.5, 9.5);
    const auto [fx, fy] = At(50, 10);
    const auto [vx, vy] = At(50.2, 10.4);
    const auto [bx, by] = At(49.6, 10.8);
    const std::string red = Colour(12), blue = Colour(9), green = Colour(2), black = Colour(0);
    // The labels follow the symbols of the redraw, each at its text position unless it would
    // cover another label: the VOR's would touch the airport's, and goes on the line below it.
    const double below_eddf = fy + canvas().TextHeight("EDDF");
    const std::vector<std::string> expected = {
        // index 0 is below line_from: no leg; the green triangle
        "L " + Num(ax - 4) + " " + Num(ay + 3) + " " + Num(ax) + " " + Num(ay - 5) + " 1 " + green,
        "L " + Num(ax) + " " + Num(ay - 5) + " " + Num(ax + 4) + " " + Num(ay + 3) + " 1 " + green,
        "L " + Num(ax - 4) + " " + Num(ay + 3) + " " + Num(ax + 4) + " " + Num(ay + 3) + " 1 " +
            green,
        // the airport: two circles
        "C " + Num(fx) + " " + Num(fy) + " 5.00 " + blue,
        "C " + Num(fx) + " " + Num(fy) + " 7.00 " + blue,
        // the VOR: a red leg of width 2 from the airport, a blue circle
        "L " + Num(fx) + " " + Num(fy) + " " + Num(vx) + " " + Num(vy) + " 2 " + red,
        "C " + Num(vx) + " " + Num(vy) + " 4.00 " + blue,
        "L " + Num(vx) + " " + Num(vy) + " " + Num(bx) + " " + Num(by) + " 2 " + red,
        "L " + Num(bx - 4) + " " + Num(by + 3) + " " + Num(bx) + " " + Num(by - 5) + " 1 " + black,
        "L " + Num(bx) + " " + Num(by - 5) + " " + Num(bx + 4) + " " + Num(by + 3) + " 1 " + black,
        "L " + Num(bx - 4) + " " + Num(by + 3) + " " + Num(bx + 4) + " " + Num(by + 3) + " 1 " +
            black,
        // the labels: the triangles' at (x+4, y+3), the airport's ICAO code at its centre
        "T " + Num(ax + 4) + " " + Num(ay + 3) + " ALPHA " + black,
        "T " + Num(fx) + " " + Num(fy) + " EDDF " + black,
        "T " + Num(vx) + " " + Num(below_eddf) + " AAA   " + black,
        "T " + Num(bx + 4) + " " + Num(by + 3) + " BETA  " + black,
    };
    EXPECT_EQ(Drawn(), expected);
    // The pen ends at the route's last point, the label drawn last is its ident.
    EXPECT_FLOAT_EQ(s().pen_x, bx);
    EXPECT_FLOAT_EQ(s().pen_y, by);
    EXPECT_EQ(s().map_label, "BETA ");
    EXPECT_FLOAT_EQ(s().map_prev_x, vx);
}

TEST_F(Route, KindLettersChooseTheSymbol) {
    struct Case {
        char kind;
        std::string first; // the first item's kind and colour
    };
    for (const Case& c : {Case{'V', "C 4.00 " + Colour(9)}, Case{'I', "C 4.00 " + Colour(12)},
                          Case{'N', "C 4.00 " + Colour(2)}, Case{'W', "L 1 " + Colour(2)},
                          Case{'G', "L 1 " + Colour(0)}, Case{' ', "L 1 " + Colour(0)}}) {
        SCOPED_TRACE(std::string(1, c.kind));
        w().picMAP.canvas().Cls();
        s().line_mode = 1;
        map().Map_Point(Point("X", 50, 10, c.kind), 0);
        const std::string item = Drawn().at(0);
        const auto last = item.rfind(' ');
        const auto before = item.rfind(' ', last - 1);
        // kind, then the radius (circles) or the width (lines), then the colour
        EXPECT_EQ(item.substr(0, 1) + item.substr(before, std::string::npos),
                  c.first.substr(0, 1) + " " + c.first.substr(2));
    }
}

TEST_F(Route, APointAcrossTheDateLineIsDrawnBesideTheCentre) {
    Centre(0, -175, 20);
    s().line_mode = 1;
    map().Map_Point(Point("EAST", 0, 179, 'V'), 0);
    const auto [x, y] = At(0, -181);
    EXPECT_LT(x, W / 2);
    EXPECT_EQ(Drawn().at(0), "C " + Num(x) + " " + Num(y) + " 4.00 " + Colour(9));
    EXPECT_DOUBLE_EQ(s().map_lon, -181);
    // A centre of exactly 90 W shifts nothing: the point is far off and not drawn.
    Centre(0, -90, 20);
    w().picMAP.canvas().Cls();
    map().Map_Point(Point("EAST", 0, 179, 'V'), 0);
    EXPECT_DOUBLE_EQ(s().map_lon, 179);
    EXPECT_TRUE(Drawn().empty());
}

bool Has_Label(const std::vector<std::string>& items, const std::string& text) {
    for (const std::string& i : items)
        if (i[0] == 'T' && i.find(" " + text + " ") != std::string::npos) return true;
    return false;
}

TEST_F(Route, TheSectionDecidesWhatIsDrawnBesideTheRoute) {
    w().Txt_APT1.Text(Airport("EDDF", 50, 10));
    w().Txt_APT2.Text(Airport("EDDM", 48.4, 11.8));
    t().LstRTD.AddItem(Point("FIRST", 50.5, 10.5, 'W'));
    t().LstRTD.AddItem(Point("LAST", 48.8, 11.2, 'W'));
    t().LstARD.AddItem(Point("ARRIV", 48.5, 11.5, 'W'));
    t().Lst_OTSW.AddItem(Point("ENTRY", 49, 9, 'W'));
    t().Lst_OTSW.AddItem(Point("EXITP", 49, 11, 'W'));
    s().line_from = 1;
    struct Case {
        int section;
        std::string def_end; // Txt_DefEnd afterwards
        std::vector<std::string> shown, hidden;
    };
    const std::vector<Case> cases = {
        {1, t().LstRTD.List(0), {"EDDF", "FIRST"}, {"EDDM", "LAST", "ARRIV", "ENTRY"}},
        {2, t().LstRTD.List(1), {"EDDM", "LAST"}, {"EDDF", "FIRST", "ARRIV", "ENTRY"}},
        {3, "kept", {"EDDF", "EDDM", "ARRIV", "ENTRY", "EXITP"}, {"FIRST", "LAST"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        s().route_section = static_cast<std::uint8_t>(c.section);
        w().Txt_DefEnd.Text("kept");
        map().Map_Redraw();
        EXPECT_EQ(w().Txt_DefEnd.Text(), c.def_end);
        const auto items = Drawn();
        for (const std::string& l : c.shown) EXPECT_TRUE(Has_Label(items, l)) << l;
        for (const std::string& l : c.hidden) EXPECT_FALSE(Has_Label(items, l)) << l;
    }
    // In the enroute section the overlay's points are joined in blue, the arrival in none.
    const auto [ex, ey] = At(49, 9);
    const auto [xx, xy] = At(49, 11);
    const auto legs = Of(Drawn(), 'L');
    EXPECT_NE(std::find(legs.begin(), legs.end(),
                        "L " + Num(ex) + " " + Num(ey) + " " + Num(xx) + " " + Num(xy) + " 2 " +
                            Colour(9)),
              legs.end());

    // Without a section to lead to, Txt_DefEnd is emptied: STAR without enroute points, the
    // enroute section without arrival points.
    t().LstRTD.Clear();
    s().route_section = 2;
    w().Txt_DefEnd.Text("kept");
    map().Map_Redraw();
    EXPECT_EQ(w().Txt_DefEnd.Text(), "");
    t().LstARD.Clear();
    s().route_section = 3;
    w().Txt_DefEnd.Text("kept");
    map().Map_Redraw();
    EXPECT_EQ(w().Txt_DefEnd.Text(), "");
}

TEST_F(Route, TheCandidatesAreABlackChainFromThePen) {
    t().LstNEW.AddItem(Point("ONE", 50.2, 10.2, 'W'));
    t().LstNEW.AddItem(std::string(160, ' ')); // no position: skipped
    t().LstNEW.AddItem(Point("TWO", 50.4, 10.4, 'W'));
    s().line_from = 0;
    s().pen_x = W / 2;
    s().pen_y = W / 2;
    map().Map_New();
    const auto [x1, y1] = At(50.2, 10.2);
    const auto [x2, y2] = At(50.4, 10.4);
    const auto legs = Of(Drawn(), 'L');
    ASSERT_EQ(legs.size(), 8u);
    EXPECT_EQ(legs[0], "L 240.00 240.00 " + Num(x1) + " " + Num(y1) + " 2 " + Colour(0));
    EXPECT_EQ(legs[4],
              "L " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " 2 " + Colour(0));
}

TEST_F(Route, ZoomSteps) {
    struct Case {
        bool out;
        int modifiers, from, to;
    };
    for (const Case& c :
         {Case{true, 1, 248, 250}, Case{true, 1, 250, 500}, Case{true, 1, 500, 500},
          Case{true, 0, 8, 16}, Case{true, 0, 254, 508}, Case{false, 0, 3, 2}, Case{false, 0, 2, 1},
          Case{false, 0, 1, 1}, Case{false, 0, 5, 2}, Case{false, 0, 7, 4}, Case{false, 1, 3, 1},
          Case{false, 2, 2, 1}, Case{false, 4, 10, 8}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.out ? " out " : " in ") +
                     std::to_string(c.modifiers));
        s().map_scale = c.from;
        if (c.out)
            map().Map_ZoomOut(c.modifiers);
        else
            map().Map_ZoomIn(c.modifiers);
        EXPECT_EQ(s().map_scale, c.to);
    }
}

TEST_F(Route, ZoomRedrawsAroundTheSameCentre) {
    w().LstMAP.AddItem(Point("ONE", 50, 10, 'V'));
    w().LstMAP.AddItem(Point("TWO", 51, 10, 'V'));
    const std::string centre = s().map_centre;
    s().line_from = 0;
    map().Map_ZoomIn(0); // 8 -> 4
    EXPECT_EQ(s().line_from, 1);
    const auto legs = Of(Drawn(), 'L');
    ASSERT_EQ(legs.size(), 1u); // the first point has no leg into it now
    EXPECT_EQ(legs[0], "L 240.00 240.00 240.00 120.00 2 " + Colour(12));
    map().Map_ZoomOut(0); // 4 -> 8: the leg is half as long
    EXPECT_EQ(Of(Drawn(), 'L').at(0), "L 240.00 240.00 240.00 180.00 2 " + Colour(12));
    EXPECT_EQ(s().map_centre, centre);
}

TEST_F(Route, OverviewOfTheWholeRoute) {
    t().LstSID.AddItem(Point("SID", 50, 10, 'W'));
    t().LstRTD.AddItem(Point("RTD", 52, 12, 'W'));
    t().LstARD.AddItem(Point("ARD", 54, 14, 'W'));
    s().map_scale = 2;
    s().overview_mode = 1;
    map().Map_Over();
    ASSERT_EQ(Rows(w().LstMAP), (std::vector<std::string>{t().LstSID.List(0), t().LstRTD.List(0),
                                                          t().LstARD.List(0)}));
    EXPECT_EQ(w().LstMAP.ListIndex(), 2);
    EXPECT_TRUE(w().LstMAP.Selected(2));
    EXPECT_EQ(s().map_scale, 8);
    // The route list's click ends the overview around the chosen point.
    EXPECT_EQ(s().overview_mode, 0);
    EXPECT_EQ(s().map_centre, t().LstARD.List(0).substr(49, 22));

    // With the airports: destination first, then departure, then the sections.
    w().Txt_APT1.Text(Airport("EDDF", 50, 10));
    w().Txt_APT2.Text(Airport("EDDM", 48, 11));
    map().Map_Over();
    EXPECT_EQ(w().LstMAP.List(0), w().Txt_APT2.Text());
    EXPECT_EQ(w().LstMAP.List(1), w().Txt_APT1.Text());
    EXPECT_EQ(w().LstMAP.ListCount(), 5);
    EXPECT_EQ(w().LstMAP.ListIndex(), 2);
}

TEST_F(Route, OverviewWithNothingToShowKeepsThePicture) {
    map().Map_Point(Point("KEEP", 50, 10, 'V'), 0);
    const auto before = Drawn();
    s().overview_mode = 1;
    s().map_scale = 4;
    map().Map_ZoomOut(0);
    EXPECT_EQ(s().map_scale, 8);
    EXPECT_EQ(Drawn(), before);
    EXPECT_EQ(w().LstMAP.ListCount(), 0);
}

TEST_F(Route, LegsAreClippedAtThePictureAndUnplaceablePointsLeftOut) {
    // A leg to a point thousands of pictures away ends just beyond the edge.
    w().LstMAP.AddItem(Point("HOME", 50, 10, 'V'));
    w().LstMAP.AddItem(Point("FAR", 50, 170, 'V'));
    s().line_from = 1;
    map().Map_Redraw();
    const auto items = Drawn();
    const auto legs = Of(items, 'L');
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(legs[0], "L 240.00 240.00 " + Num(W + 3) + " 240.00 2 " + Colour(12));
    EXPECT_FALSE(Has_Label(items, "FAR  "));
    EXPECT_EQ(Of(items, 'C').size(), 1u);

    // A damaged centre latitude near 90 degrees: the longitudes collapse onto the centre
    // line; only what lies inside the picture is drawn, every coordinate finite and near it.
    w().LstMAP.Clear();
    s().map_centre = Block(89.99999, 10);
    w().LstMAP.AddItem(Point("NEAR", 89.995, 120, 'V'));
    w().LstMAP.AddItem(Point("SOUTH", 40, -60, 'V'));
    w().LstMAP.AddItem(Point("BACK", 89.99, 10, 'V'));
    Press(routebuilder::map_keys::Grid);
    map().Map_Redraw();
    for (const ui::DisplayItem& it : canvas().items()) {
        std::visit(
            [&](const auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<T, ui::LineItem>) {
                    for (double v : {shape.x1, shape.y1, shape.x2, shape.y2}) {
                        EXPECT_TRUE(std::isfinite(v));
                        EXPECT_LE(std::fabs(v - W / 2), W / 2 + 3);
                    }
                } else if constexpr (std::is_same_v<T, ui::CircleItem> ||
                                     std::is_same_v<T, ui::TextItem>) {
                    EXPECT_TRUE(std::isfinite(shape.x) && std::isfinite(shape.y));
                    EXPECT_LE(std::fabs(shape.x - W / 2), W);
                    EXPECT_LE(std::fabs(shape.y - W / 2), W);
                }
            },
            it.shape);
    }
    const auto near = Drawn();
    EXPECT_TRUE(Has_Label(near, "NEAR "));
    EXPECT_TRUE(Has_Label(near, "BACK "));
    EXPECT_FALSE(Has_Label(near, "SOUTH"));
}

} // namespace
} // namespace routebuilder_test
