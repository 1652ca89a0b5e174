#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/test_host.h"
#include "plotter/chart/dat_layers.h"
#include "plotter/ps1/label_layers.h"
#include "tests/plotter/chart_fixture.h"
#include "tests/plotter/ps1_files.h"
#include "tests/plotter/text_boxes.h"

namespace {

using ps1_test::Pos;

struct Ps1Labels : chart_test::ChartTest {
    ui::TestHost host;
    bool shown = false;
    void SetUp() override {
        ChartTest::SetUp();
        ctx.working = dir;
        store.values["PS12Dir"] = "PS1\\PS12\\";
        store.values["PS13Dir"] = "PS1\\PS13\\";
    }
};

TEST_F(Ps1Labels, StationIdentsLoseTheirPadding) {
    const std::string at = Pos(50, 0, -30, 0);
    ps1_test::WriteBytes(dir / "PS1/PS12/747EUR.STA", ps1_test::Sta("a__", at) +
                                                          ps1_test::Sta("ab_", at) +
                                                          ps1_test::Sta("a_b", at) + "xyz");
    plotter::DrawPs1Stations(ctx, dc, true);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"A", "AB", "A_B"}));
    EXPECT_EQ(Texts()[0].color, ui::vbRed);
}

TEST_F(Ps1Labels, WithinAChartStationsAreNamedFirstAndOnce) {
    // In a chart's drawing the waypoint layers come first: twelve waypoints at a station's
    // point (the data file's and the waypoint file's) would take every place round it. The
    // station file's name takes the point, the waypoints the places left, and the data file's
    // station of the same name at the same point is not named twice.
    const std::string at = Pos(50, 0, -30, 0);
    std::string waypoints;
    dat_test::DatFile f;
    for (char c : std::string("ABCDEF")) {
        waypoints += ps1_test::Wpt(at, std::string("wpta") + c);
        f.add(0, dat_test::Fix(std::string("WPTB") + c, 0, 5000, -3000));
    }
    f.add(0, dat_test::Fix("SHA", 2, 5000, -3000));
    WriteDat(f);
    ps1_test::WriteBytes(dir / "PS1/PS12/747WPT.DAT", waypoints);
    ps1_test::WriteBytes(dir / "PS1/PS12/747EUR.STA", ps1_test::Sta("sha", at));
    plotter::LabelBoxes labels;
    ctx.chart_labels = &labels;
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    plotter::DrawPs1Stations(ctx, dc, true);
    plotter::DatFixSwitches s{true, true, false, false, false, 8, ui::vbBlue};
    plotter::DrawDatFixes(ctx, dc, s, labels);
    labels.Write_Names(dc);
    ctx.chart_labels = nullptr;
    const auto texts = Texts();
    const auto sha = std::find_if(texts.begin(), texts.end(),
                                  [](const ui::TextItem& t) { return t.text == "SHA"; });
    ASSERT_NE(sha, texts.end());
    const auto [x, y] = Screen(5000, -3000);
    EXPECT_EQ(sha->x, x);
    EXPECT_EQ(sha->y, y);
    EXPECT_EQ(sha->color, ui::vbRed);
    const std::vector<std::string> names = TextStrings();
    EXPECT_EQ(std::count(names.begin(), names.end(), "SHA"), 1);
    EXPECT_TRUE(HasText("WPTAA"));
    EXPECT_EQ(text_boxes::Overlapping(canvas), std::vector<std::string>{});
}

TEST_F(Ps1Labels, SouthernWaypointAndImpossiblePositions) {
    ctx.projection.SetProjection(-3330, 1500, 1, -2000, -4000, 0, 0, 800, 600, 1000,
                                 plotter::Lambert);
    ps1_test::WriteBytes(dir / "PS1/PS12/747WPT.DAT",
                         ps1_test::Wpt(Pos(-33, -300, 15, 0), "south") +
                             ps1_test::Wpt(Pos(-33, -300, 400, 0), "bad"));
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    ASSERT_EQ(TextStrings(), (std::vector<std::string>{"SOUTH"}));
    const auto [x, y] = Screen(-3330, 1500);
    EXPECT_EQ(Texts()[0].x, x);
    EXPECT_EQ(Texts()[0].y, y);
    EXPECT_TRUE(host.boxes().empty());
    // In the Lambert view every position projects: an impossible longitude would land
    // somewhere on a chart of the far side of the date line.
    canvas.Cls();
    ctx.projection.SetProjection(5000, -16000, 1, 4500, 6000, 0, 0, 800, 600, 1000,
                                 plotter::Lambert);
    ps1_test::WriteBytes(dir / "PS1/PS12/747WPT.DAT", ps1_test::Wpt(Pos(50, 0, 400, 0), "bad"));
    ps1_test::WriteBytes(dir / "PS1/PS12/747NPO.STA", ps1_test::Sta("bad", Pos(50, 0, 400, 0)));
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    plotter::DrawPs1Stations(ctx, dc, true);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Ps1Labels, AirportFurtherRunwaysCountTowardTheLimit) {
    std::string bytes;
    ps1_test::Apt further;
    further.ident = "_";
    further.pos = Pos(50, 0, -30, 0);
    for (int i = 0; i < plotter::Ps1MaxRecords - 1; ++i) bytes += further.bytes();
    ps1_test::Apt last;
    last.pos = further.pos;
    bytes += last.bytes(); // record 64001: drawn
    ps1_test::Apt beyond = last;
    beyond.ident = "EGKK";
    bytes += beyond.bytes(); // record 64002: never read
    ps1_test::WriteBytes(dir / "PS1/PS13/747EUR.APT", bytes);
    EXPECT_TRUE(plotter::DrawPs1AirportFile(ctx, dc, true, dir / "PS1/PS13/747EUR.APT"));
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"EGLL"}));
    EXPECT_EQ(Texts()[0].color, ui::RGB(165, 42, 42));
    EXPECT_FALSE(plotter::DrawPs1AirportFile(ctx, dc, true, dir / "PS1/PS13/747NAM.APT"));
}

TEST_F(Ps1Labels, MissingWaypointFileReportedOnceAndFolderWithoutBackslash) {
    ps1_test::WriteBytes(dir / "PS1/PS12/747WPT.DAT", ps1_test::Wpt(Pos(50, 0, -30, 0), "abc"));
    store.values["PS12Dir"] = "PS1\\PS12";
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "PS1\\PS12747WPT.DAT");
    EXPECT_EQ(host.boxes()[0].title, "CAN'T FIND 747WPT.DAT FILE");
    EXPECT_TRUE(Texts().empty());
    store.values["PS12Dir"] = "PS1\\PS12\\";
    plotter::DrawPs1Waypoints(ctx, dc, host, shown);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"ABC"}));
}

// Records far from the chart are passed over before they are projected: exactly those that
// would not have shown. A world of waypoints every 2 degrees of latitude and 3 of longitude,
// against the projection of each one, on charts of both projections, across the date line and
// over a pole.
TEST_F(Ps1Labels, PassingOverFarRecordsDrawsTheSameLabels) {
    std::string wpt;
    std::vector<plotter::Position> all;
    for (int lat = -80; lat <= 80; lat += 2)
        for (int lon = -180; lon < 180; lon += 3) {
            wpt += ps1_test::Wpt(Pos(lat, 0, lon, 0), "w");
            all.push_back({lat * 100.0, lon * 100.0});
        }
    ps1_test::WriteBytes(dir / "PS1/PS12/747WPT.DAT", wpt);
    struct View {
        double lat, lon;
        std::uint32_t scale;
        int type;
    };
    const View views[] = {
        {5000, -3500, 1638, plotter::Lambert}, {4000, 17500, 800, plotter::Lambert},
        {-3330, 1500, 5000, plotter::Lambert}, {5000, -3000, 300, plotter::Orthographic},
        {8500, 0, 400, plotter::Orthographic}, {8000, 0, 700, plotter::Lambert}};
    for (const View& v : views) {
        canvas.Cls();
        ctx.projection.SetProjection(v.lat, v.lon, 1, 4500, 6000, 0, 0, 800, 600, v.scale, v.type);
        std::size_t shown = 0;
        for (const plotter::Position& p : all) {
            int x = 0, y = 0;
            shown += ctx.projection.LatLongToScreen(p.lat, p.lon, x, y) &&
                     ctx.projection.IsOnScreen(x, y);
        }
        plotter::DrawPs1Waypoints(ctx, dc, host, this->shown);
        EXPECT_EQ(Texts().size(), shown) << v.lat << " " << v.lon << " " << v.type;
        EXPECT_GT(shown, 0u);
    }
}

} // namespace
