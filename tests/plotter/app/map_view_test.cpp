// The map view: the chart table, the bands the centre picks, the range limits, the globe, the
// exclusive check marks and fitting the view to a box.
#include <string>

#include "plotter/app/chart_table.h"
#include "plotter/geo/angles.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

class MapViewTest : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    bool Checked(int command) { return frame().MenuItem(command)->Checked(); }
    // The commands of the chart and projection items that are checked.
    std::vector<int> CheckedViewItems() {
        std::vector<int> out;
        for (const plotter::ChartRow& r : plotter::ChartTable())
            if (Checked(r.command)) out.push_back(r.command);
        for (const plotter::LambertBand& b : plotter::LambertBands())
            if (Checked(b.command)) out.push_back(b.command);
        for (int c : {51724, 51711, 51692})
            if (Checked(c)) out.push_back(c);
        return out;
    }
};

TEST(ChartTable, BandsByCentreLatitude) {
    struct Case {
        double lat;
        int command;
    };
    const Case cases[] = {
        {9000, 51714},  {7001, 51714},  {7000, 51687},  {6001, 51687},  {6000, 51694},
        {4501, 51694},  {4500, 51693},  {3001, 51693},  {3000, 51695},  {0, 51695},
        {-1, 51702},    {-2999, 51702}, {-3000, 51703}, {-4499, 51703}, {-4500, 51704},
        {-5999, 51704}, {-6000, 51705}, {-6999, 51705}, {-7000, 51754}, {-9000, 51754},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotter::LambertBands()[static_cast<std::size_t>(plotter::BandForLatitude(c.lat))]
                      .command,
                  c.command)
            << c.lat;
    EXPECT_EQ(plotter::ChartTable().size(), 25u);
    EXPECT_EQ(plotter::ChartIndex("KZOA"), 24);
    EXPECT_EQ(plotter::ChartIndex("kzoa"), -1); // names match exactly
}

TEST_F(MapViewTest, RangeLimits) {
    Start();
    struct Case {
        double from;
        int command;
        double expected;
    };
    const Case cases[] = {
        {10000, 11845, 10000},                      // 12500 is refused
        {8000, 11845, 10000},  {0.12, 11844, 0.12}, // 0.096 is refused
        {0.125, 11844, 0.1},   {1000, 11844, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        w().View.range = c.from;
        w().Command(c.command);
        EXPECT_NEAR(w().View.range, c.expected, 1e-12);
        EXPECT_TRUE(w().invalidated());
    }
    // Range Up and Down keep the chart's check though the view no longer equals it.
    EXPECT_TRUE(Checked(51683));
    w().SetMapRange(0.0999);
    w().SetMapRange(11000.5);
    EXPECT_NEAR(w().View.range, 800, 1e-12);
    w().SetMapRange(11000);
    EXPECT_EQ(w().View.range, 11000);
}

TEST_F(MapViewTest, TheCentrePicksTheBand) {
    Start();
    struct Case {
        const char* text;
        double p1, p2;
        int command;
    };
    const Case cases[] = {
        {"N7000/W03000", 6000, 7500, 51687},
        {"N7001/W03000", 7000, 8500, 51714},
        {"S2000/W03000", -1500, -3000, 51702},
        {"s7000/w03000", -7000, -8500, 51754},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.queue_input(c.text);
        w().Command(51715);
        EXPECT_EQ(w().View.parallel1, c.p1);
        EXPECT_EQ(w().View.parallel2, c.p2);
        EXPECT_EQ(w().View.range, 1000); // the range stays
        // The band item alone is checked: the centre command clears the chart's check.
        EXPECT_EQ(CheckedViewItems(), std::vector<int>{c.command});
    }
    EXPECT_TRUE(host.boxes().empty());
}

TEST_F(MapViewTest, CentreAndRangeInputBoxes) {
    Start();
    host.queue_input(std::string("xyzzy") + std::string(40, 'q'));
    w().Command(51715);
    ASSERT_EQ(host.boxes().size(), 1u);
    // At most 29 characters are kept; the text in upper case.
    EXPECT_EQ(host.boxes()[0].text, "XYZZY" + std::string(24, 'Q'));
    EXPECT_EQ(host.boxes()[0].title, "FIX NOT FOUND: ");
    EXPECT_EQ(w().View.centre_lat, 5000);
    EXPECT_TRUE(Checked(51683)); // a failed centre leaves the checks
    host.queue_input(std::nullopt);
    w().Command(51716);
    EXPECT_EQ(w().View.range, 1000);
    EXPECT_TRUE(Checked(51683));
    host.queue_input("ABC");
    w().Command(51716);
    EXPECT_EQ(w().View.range, 1000); // no number: the range stays
    EXPECT_FALSE(Checked(51683));    // and the chart checks are cleared
    host.queue_input("250.5");
    w().Command(51716);
    EXPECT_EQ(w().View.range, 250.5);
    w().Command(51733); // Kilometer Distances
    host.clear_events();
    host.queue_input("1852");
    w().Command(51716);
    EXPECT_NEAR(w().View.range, 1000, 1e-9);
    ASSERT_FALSE(host.events().empty());
    EXPECT_EQ(host.events()[0], "INPUT SET MAP RANGE|Range (KM): -> 1852");
}

TEST_F(MapViewTest, GlobeAndCharts) {
    Start();
    host.queue_input("N6000/E01000");
    w().Command(51715);
    w().Command(51732); // Globe: orthographic, range 3200, the centre stays
    EXPECT_TRUE(w().Flags.orthographic);
    EXPECT_FALSE(w().Flags.lambert);
    EXPECT_EQ(w().View.range, 3200);
    EXPECT_EQ(w().View.centre_lat, 6000);
    EXPECT_EQ(w().View.centre_lon, 1000);
    EXPECT_EQ(w().View.name, "GLOBE");
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51732, 51724}));
    w().Command(51753); // Shanwick: back to Lambert
    EXPECT_TRUE(w().Flags.lambert);
    EXPECT_FALSE(w().Flags.orthographic);
    EXPECT_EQ(w().View.range, 500);
    EXPECT_EQ(w().View.centre_lat, 5300);
    EXPECT_EQ(w().View.centre_lon, -2000);
    EXPECT_EQ(w().View.label_meridian, -400);
    EXPECT_EQ(w().View.label_parallel, 5700);
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51753, 51694}));
    w().Command(51692); // Test Pattern
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51694, 51692}));
    w().Command(51756); // Oakland: the test pattern's check goes
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51756, 51693}));
    w().Command(51703); // a band clears the chart checks
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51703}));
    EXPECT_EQ(w().View.parallel1, -3000);
    EXPECT_EQ(w().View.centre_lat, 3500); // the centre stays
    w().Command(51724);
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51724}));
    EXPECT_EQ(w().View.parallel1, -3000); // the parallels stay
}

TEST_F(MapViewTest, FitViewToBox) {
    Start();
    w().FitViewToBox(5000, 5000, -3000, -3000);
    EXPECT_EQ(w().View.range, 2); // 2 NM halved, divided by 0.9, rounded up
    // ddmm.mm: 30W may come back as 29 degrees and 59.9999 minutes.
    EXPECT_NEAR(plotter::DdmmToDegrees(w().View.centre_lat), 50, 1e-6);
    EXPECT_NEAR(plotter::DdmmToDegrees(w().View.centre_lon), -30, 1e-6);
    // 10 degrees of latitude: about 601 NM, half of it divided by 0.95.
    w().FitViewToBox(3800, 4800, -3000, -3000);
    EXPECT_EQ(w().View.range, 317);
    EXPECT_NEAR(plotter::DdmmToDegrees(w().View.centre_lat), 43, 1e-6);
    EXPECT_EQ(w().View.parallel1, 3000); // the band of the middle latitude
    // 60 NM: h = 30 is divided by 0.9.
    w().FitViewToBox(0, 0, 0, 100);
    EXPECT_EQ(w().View.range, 34);
}

TEST_F(MapViewTest, SidStarAppRouteWithNothingLoaded) {
    Start();
    const plotter::MapView before = w().View;
    w().Command(51711);
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51694, 51711}));
    EXPECT_TRUE(w().Loaded.procedure_view);
    EXPECT_EQ(w().View.range, before.range);
    EXPECT_EQ(w().View.centre_lat, before.centre_lat);
    EXPECT_TRUE(host.boxes().empty());
    w().Command(51683); // a chart clears the procedure view
    EXPECT_FALSE(w().Loaded.procedure_view);
    EXPECT_EQ(CheckedViewItems(), (std::vector<int>{51683, 51694}));
}

} // namespace
} // namespace ortelia_test
