// Get_Dist: the route builder's one distance.
#include <gtest/gtest.h>

#include <string>

#include "routebuilder/core/distance.h"
#include "routebuilder/core/mdl_rout.h"

namespace {

std::string block(const std::string& lat, const std::string& lon, const std::string& var) {
    return lat + lon + var;
}

TEST(GetDist, DistancesOnTheSuitesSphere) {
    const std::string blank(22, ' ');
    struct Case {
        const char* name;
        std::string a, b;
        double nm;
        double within = 1e-6;
    };
    const Case cases[] = {
        {"identical", block("05000000", "010000000", "00020"),
         block("05000000", "010000000", "00020"), 0},
        {"variation only", block("05000000", "010000000", "00020"),
         block("05000000", "010000000", "-0100"), 0},
        {"minus zero", block("-0000000", "000000000", "00000"),
         block("00000000", "000000000", "00000"), 0},
        {"one degree on a meridian", block("05000000", "-00500000", "00000"),
         block("05100000", "-00500000", "00000"), 60.074},
        {"antipodal", block("00000000", "000000000", "00000"),
         block("00000000", "018000000", "00000"),
         // cos(3.14159) lies a hair above -1, so the arc comes out 0.01 NM short
         10813.32, 0.01},
        {"blank blocks", blank, blank, 0},
        {"blank against 50 N", blank, block("05000000", "000000000", "00000"), 50 * 60.074},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        routebuilder::MDL_ROUT s;
        s.dist_nm = -1;
        routebuilder::Get_Dist(s, c.a + c.b);
        EXPECT_NEAR(s.dist_nm, c.nm, c.within);
        if (c.nm == 0) {
            EXPECT_EQ(s.dist_nm, 0);
        }
    }
}

} // namespace
