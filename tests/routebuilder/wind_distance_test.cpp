// Get_ESAD: the level, the walk along the leg and its weights, the wind file of a leg, still
// air, unflyable legs and wind files that cannot be read.
#include "mtt_fixture.h"

#include "routebuilder/core/distance.h"
#include "shared/uwx/uwx_grid.h"

#include <cmath>

namespace routebuilder_test {
namespace {

using shared::uwx::GridPoint;
using shared::uwx::UwxRecord;

// A westerly (from 270) of `speed` at the grid points of the longitudes given, calm elsewhere.
shared::uwx::WindField Westerly_At(std::vector<std::pair<int, int>> lon_speed) {
    return [lon_speed](const GridPoint&, int, int lon) {
        UwxRecord r;
        r.direction = 270;
        for (const auto& [at, speed] : lon_speed)
            if (lon == at) r.speed = static_cast<std::int16_t>(speed);
        return r;
    };
}

using WindDistance = MttTest;

TEST_F(WindDistance, TheLevelNearestTheFlightLevelMidwayTakingTheUpper) {
    // A westerly of 10 kt x (level index + 1) everywhere: an eastbound leg tells the level.
    Grid("LEVELS.UWB", 5, [](const GridPoint& p, int, int) {
        UwxRecord r;
        r.direction = 270;
        r.speed = static_cast<std::int16_t>(10 * (p.level + 1));
        return r;
    });
    struct Case {
        int fl, index;
    };
    for (const Case c : {Case{390, 6}, Case{345, 5}, Case{365, 6}, Case{30, 0}, Case{50, 0},
                         Case{630, 8}, Case{700, 8}, Case{75, 1}, Case{74, 0}}) {
        SCOPED_TRACE(c.fl);
        EXPECT_EQ(shared::uwx::level_index(c.fl), c.index);
        Fly("LEVELS.UWB", c.fl, 400);
        const double wc = 10.0 * (c.index + 1);
        EXPECT_NEAR(Esad(Mtt_Block(0, 0), Mtt_Block(0, 5)), 5 * kNmPerDegree * 400 / (400 + wc),
                    0.01);
    }
}

TEST_F(WindDistance, AWestboundLegIsSteppedAndEachStepWeightedByItsLength) {
    // 600 NM due west on the equator, 5-degree grid (steps of 500 NM): the samples 500 NM
    // (8.3 W, grid point 10 W) and 1000 NM (16.6 W, grid point 15 W) west, weighted 500 and 100.
    Grid("STEPS.UWB", 5, Westerly_At({{-10, 60}, {-15, 120}, {0, 500}, {-5, 500}}));
    Fly("STEPS.UWB", 340, 400);
    const double wc = -(500.0 * 60 + 100.0 * 120) / 600;
    EXPECT_NEAR(Esad(Mtt_Block(0, 0), Mtt_Block(0, -600 / kNmPerDegree)), 600 * 400 / (400 + wc),
                0.05);
    EXPECT_NEAR(s().dist_nm, 600, 0.01);
}

TEST_F(WindDistance, AnEastboundLegReadsOneRecordOneStepAheadForTheWholeLeg) {
    // 300 NM east: the one sample lies 500 NM (8.3 E, grid point 10 E) on, beyond the end.
    Grid("AHEAD.UWB", 5, Westerly_At({{10, 100}, {0, 300}, {5, 300}}));
    Fly("AHEAD.UWB", 340, 400);
    EXPECT_NEAR(Esad(Mtt_Block(0, 0), Mtt_Block(0, 300 / kNmPerDegree)), 300 * 400 / 500.0, 0.05);
}

TEST_F(WindDistance, AUniformFieldGivesTheClosedForm) {
    struct Case {
        const char* what;
        int step, direction, speed;
        double lat1, lon1, lat2, lon2;
        double wc; // the component along the leg
    };
    const double d3000 = 3000 / kNmPerDegree;
    for (const Case& c : {
             Case{"tailwind east", 5, 270, 50, 0, 0, 0, 10, 50},
             Case{"headwind west, 2-degree grid", 2, 270, 80, 0, 20, 0, 20 - d3000, -80},
             Case{"tailwind west", 2, 90, 40, 0, 20, 0, 20 - d3000, 40},
             Case{"crosswind east", 5, 180, 90, 0, 0, 0, 10, 0},
             Case{"headwind north", 5, 360, 60, 10, 30, 40, 30, -60},
         }) {
        SCOPED_TRACE(c.what);
        Uniform("UNIFORM.UWB", c.step, c.direction, c.speed);
        Fly("UNIFORM.UWB", 340, 450);
        const double e = Esad(Mtt_Block(c.lat1, c.lon1), Mtt_Block(c.lat2, c.lon2));
        const double d = s().dist_nm;
        EXPECT_NEAR(e, d * 450 / (450 + c.wc), 0.002 * d);
    }
}

// The closed form worked on the sphere itself: the leg cut into many short pieces along its
// great circle (intermediate points by the spherical formula), the component of a wind from
// `direction` taken along each piece's own course.
struct ClosedForm {
    double nm, wc;
};
ClosedForm Closed_Form(double lat1, double lon1, double lat2, double lon2, int direction,
                       int speed) {
    const double r = std::acos(-1.0) / 180;
    const double p1 = lat1 * r, l1 = lon1 * r, p2 = lat2 * r, l2 = lon2 * r;
    const double angle =
        2 *
        std::asin(std::sqrt(std::pow(std::sin((p2 - p1) / 2), 2) +
                            std::cos(p1) * std::cos(p2) * std::pow(std::sin((l2 - l1) / 2), 2)));
    const auto at = [&](double f, double& lat, double& lon) {
        const double a = std::sin((1 - f) * angle) / std::sin(angle),
                     b = std::sin(f * angle) / std::sin(angle);
        const double x = a * std::cos(p1) * std::cos(l1) + b * std::cos(p2) * std::cos(l2);
        const double y = a * std::cos(p1) * std::sin(l1) + b * std::cos(p2) * std::sin(l2);
        const double z = a * std::sin(p1) + b * std::sin(p2);
        lat = std::atan2(z, std::hypot(x, y));
        lon = std::atan2(y, x);
    };
    const int pieces = 4000;
    double sum = 0;
    for (int i = 0; i < pieces; ++i) {
        double la = 0, lo = 0, lb = 0, lob = 0;
        at(static_cast<double>(i) / pieces, la, lo);
        at(static_cast<double>(i + 1) / pieces, lb, lob);
        const double course = std::atan2(std::sin(lob - lo) * std::cos(lb),
                                         std::cos(la) * std::sin(lb) -
                                             std::sin(la) * std::cos(lb) * std::cos(lob - lo));
        sum -= speed * std::cos(course - direction * r);
    }
    return {angle / r * kNmPerDegree, sum / pieces};
}

TEST_F(WindDistance, AUniformFieldGivesTheClosedFormAtEveryLatitude) {
    // A westerly of 50 kt on a 1-degree grid (steps of 100 NM), as the demo's uniform winds.
    Uniform("UNIFORM.UWB", 1, 270, 50);
    Fly("UNIFORM.UWB", 340, 450);
    struct Case {
        const char* what;
        double lat1, lon1, lat2, lon2;
    };
    for (const Case& c : {
             Case{"30N west", 30, -10, 30, -30},
             Case{"30N east", 30, -30, 30, -10},
             Case{"30N slanting south-west", 35, 0, 25, -15},
             Case{"30N slanting north-east", 25, -15, 35, 0},
             Case{"55N west", 55, -10, 55, -40},
             Case{"55N east", 55, -40, 55, -25},
             Case{"55N slanting south-west", 58, -10, 52, -30},
             Case{"55N slanting north-east", 52, -30, 58, -20},
             Case{"70N west", 70, 20, 70, -20},
             Case{"70N east", 70, -20, 70, 0},
             Case{"70N slanting south-west", 73, 10, 67, -20},
             Case{"70N slanting north-east", 67, -20, 72, -5},
             Case{"EIDW-KBOS leg 1", 53.42, -6.27, 55, -30},
         }) {
        SCOPED_TRACE(c.what);
        const ClosedForm f = Closed_Form(c.lat1, c.lon1, c.lat2, c.lon2, 270, 50);
        const double e = Esad(Mtt_Block(c.lat1, c.lon1), Mtt_Block(c.lat2, c.lon2));
        EXPECT_NEAR(s().dist_nm, f.nm, 0.001 * f.nm);
        const double closed = f.nm * 450 / (450 + f.wc);
        EXPECT_NEAR(e, closed, 0.005 * closed) << "component " << f.wc;
    }
}

TEST_F(WindDistance, TheWindFileOfALeg) {
    Uniform("CHOSEN.12U", 5, 270, 100);  // picked in the dialog: tailwind 100
    Uniform("20261215.06U", 5, 270, 50); // the dated file of 15 Dec 2026, slot 06
    Uniform("MANUAL.UWB", 5, 90, 50);    // the default: headwind 50
    m().Load();
    s().mtt_uwx = "MANUAL.UWB";
    s().mtt_fl = 340;
    s().mtt_tas = 400;
    s().mtt_time_over = shared::Days_From_Civil(2026, 12, 15) * 86400 + 7 * 3600;
    const std::string a = Mtt_Block(0, 0), b = Mtt_Block(0, 400 / kNmPerDegree);
    const double tail100 = 400 * 400 / 500.0, tail50 = 400 * 400 / 450.0,
                 head50 = 400 * 400 / 350.0;

    // Actual data asked for: the dated file of the slot, else the default.
    m().Chk_UWX.Value(ui::vbChecked);
    EXPECT_NEAR(Esad(a, b, 6), tail50, 0.05);
    EXPECT_NEAR(Esad(a, b, 6), tail50, 0.05);
    EXPECT_NEAR(Esad(a, b, 12), head50, 0.05);
    EXPECT_EQ(s().uwx_used, "20261215.06U / MANUAL.UWB / ");

    // A file chosen in the dialog (which clears "Use actual UWX Data").
    s().uwx_used.clear();
    const int chosen = [&] {
        for (int i = 0; i < m().File1.ListCount(); ++i)
            if (m().File1.List(i) == "CHOSEN.12U") return i;
        return -1;
    }();
    ASSERT_GE(chosen, 0);
    m().File1.ListIndex(chosen);
    EXPECT_EQ(m().Chk_UWX.Value(), ui::vbUnchecked);
    EXPECT_NEAR(Esad(a, b, 6), tail100, 0.05);
    EXPECT_NEAR(Esad(a, b, 12), tail100, 0.05);
    EXPECT_EQ(s().uwx_used, "CHOSEN.12U / ");
}

TEST_F(WindDistance, ZeroWindAndZeroLengthLegsReadNoFile) {
    Uniform("MANUAL.UWB", 5, 90, 50);
    Fly("MANUAL.UWB", 340, 400);
    const std::string a = Mtt_Block(0, 0), b = Mtt_Block(0, 400 / kNmPerDegree);
    EXPECT_EQ(Esad(a, a), 0);
    EXPECT_EQ(s().uwx_used, "");
    m().Chk_Zero.Value(ui::vbChecked);
    EXPECT_NEAR(Esad(a, b), 400, 0.01);
    EXPECT_EQ(s().uwx_used, "");
    EXPECT_EQ(m().winds.cache().open_count(), 0u);
}

TEST_F(WindDistance, AHeadwindAsStrongAsTheAirSpeedMakesTheLegUnflyable) {
    const std::string a = Mtt_Block(0, 0), b = Mtt_Block(0, 400 / kNmPerDegree);
    struct Case {
        int headwind, tas;
        double esad;
    };
    for (const Case c : {Case{399, 400, 400.0 * 400}, Case{400, 400, 99999}, Case{450, 400, 99999},
                         Case{0, 0, 99999}}) {
        SCOPED_TRACE(std::to_string(c.headwind) + " against " + std::to_string(c.tas));
        Uniform("MANUAL.UWB", 5, 90, c.headwind);
        Fly("MANUAL.UWB", 340, c.tas);
        EXPECT_NEAR(Esad(a, b), c.esad, 0.5);
    }
}

TEST_F(WindDistance, SamplesBeyondTheDateLineReadTheGridPointWhereTheyLie) {
    // 600 NM west from 178 W: the samples lie at 173.7 E and 165.4 E (grid points 175 E and
    // 165 E), weighted 500 and 100; the columns of 180 W and 175 W hold a decoy.
    Grid("WRAP.UWB", 5, Westerly_At({{175, 60}, {165, 120}, {-180, 300}, {-175, 300}}));
    Fly("WRAP.UWB", 340, 400);
    const double wc = -(500.0 * 60 + 100.0 * 120) / 600;
    EXPECT_NEAR(Esad(Mtt_Block(0, -178), Mtt_Block(0, 182 - 600 / kNmPerDegree)),
                600 * 400 / (400 + wc), 0.05);
}

TEST_F(WindDistance, AWindFileThatCannotBeReadLeavesStillAirAndIsToldOnceARun) {
    const std::string a = Mtt_Block(0, 0), b = Mtt_Block(0, 400 / kNmPerDegree);
    UwxRecord step0;
    auto bytes = [](const UwxRecord& r) {
        const auto b = shared::uwx::to_bytes(r);
        return std::string(b.begin(), b.end());
    };
    UwxRecord step7 = step0;
    step7.grid_step = 7;
    UwxRecord step5 = step0;
    step5.grid_step = 5;
    struct Case {
        const char* what;
        const char* data; // null: no file
        std::string bytes;
    };
    for (const Case& c : {
             Case{"missing", nullptr, ""},
             Case{"empty", "", ""},
             Case{"grid step 0", "x", bytes(step0) + bytes(step0)},
             Case{"grid step 7", "x", bytes(step7) + bytes(step7)},
             Case{"too short for its grid", "x", bytes(step5) + bytes(step5)},
         }) {
        SCOPED_TRACE(c.what);
        fs::remove(Uwx("BROKEN.UWB"));
        if (c.data) Write(Uwx("BROKEN.UWB"), c.bytes);
        Fly("BROKEN.UWB", 340, 400);
        m().winds.new_run();
        host().clear_boxes();
        EXPECT_NEAR(Esad(a, b), 400, 0.01);
        EXPECT_NEAR(Esad(b, a), 400, 0.01);
        ASSERT_EQ(host().boxes().size(), 1u);
        EXPECT_NE(host().boxes()[0].text.find("BROKEN.UWB"), std::string::npos);
        EXPECT_EQ(host().boxes()[0].title, "UWX FILE..");
    }
}

} // namespace
} // namespace routebuilder_test
