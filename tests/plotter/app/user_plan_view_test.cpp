// The view fitted to a loaded flight plan: halfway along the great circle from the first to
// the last waypoint, the range half the distance, made longer for a mainly north-south flight
// and shorter otherwise.
#include <sstream>
#include <string>

#include "plotter/overlay/user_flight_plan.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

class UserPlanView : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    bool Load(const std::string& text) {
        std::istringstream in(text);
        w().Loaded.route_kind = 2;
        return plotter::ReadFlightPlanFile(in, w().Loaded.user_plan, &app().host());
    }
};

TEST_F(UserPlanView, FitsTheGreatCircleFromFirstToLast) {
    Start();
    struct Case {
        const char* last; // the last waypoint's latitude and longitude fields
        double range;     // 400 NM east: 0.8 x 200; 550 NM north: 1.1 x 275
        double centre_lat, centre_lon;
    };
    const Case cases[] = {
        {"N0* 0.00', E6* 39.27'", 160.0, 0, 319.635},
        {"N9* 8.99', E0* 0.00'", 302.5, 434.495, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(std::string("[flightplan]\r\n"
                                     "waypoint.0=A, A, N0* 0.00', E0* 0.00', +0,\r\n"
                                     "Color 1 2 3\r\n"
                                     "waypoint.1=B, I, ") +
                         c.last + ", +0,\r\nText  N0000.00/E00100.00  LAST\r\n"))
            << c.last;
        ASSERT_TRUE(w().FitViewToLoadedFile()) << c.last;
        EXPECT_NEAR(w().View.range, c.range, 0.1) << c.last;
        EXPECT_NEAR(w().View.centre_lat, c.centre_lat, 0.05) << c.last;
        EXPECT_NEAR(w().View.centre_lon, c.centre_lon, 0.05) << c.last;
        EXPECT_EQ(w().Flags.lambert, 1);
    }
}

TEST_F(UserPlanView, PlanOfTextEntriesOnlyCentresOnZero) {
    Start();
    const double range = w().View.range;
    ASSERT_TRUE(Load("[flightplan]\nColor 1 2 3\nText  N5000.00/W03000.00  X\n"));
    ASSERT_TRUE(w().FitViewToLoadedFile());
    EXPECT_DOUBLE_EQ(w().View.centre_lat, 0);
    EXPECT_DOUBLE_EQ(w().View.centre_lon, 0);
    EXPECT_DOUBLE_EQ(w().View.range, range); // a range of 0 is refused
}

TEST_F(UserPlanView, EmptyPlanDoesNotFit) {
    Start();
    ASSERT_TRUE(Load("[flightplan]\n# nothing\n"));
    EXPECT_FALSE(w().FitViewToLoadedFile());
}

} // namespace
} // namespace ortelia_test
