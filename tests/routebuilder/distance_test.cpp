// Get_Dist: the route builder's one distance.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "routebuilder/core/distance.h"
#include "routebuilder/core/mdl_rout.h"
#include "routebuilder/tracks/mtt_items.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace {

// Checks the distance in nautical miles between two positions written as text. A position is a
// block of 22 characters: 8 for latitude, 9 for longitude and 5 for variation, with 05000000
// standing for 50 degrees. Get_Dist takes two blocks joined together and leaves its result in
// dist_nm; the first test compares it with known distances. The second uses it as the yardstick
// for leg_distance, which works on ends already read by leg_end and must give the very same bits.
std::string block(const std::string& lat, const std::string& lon, const std::string& var) {
    return lat + lon + var;
}

TEST(GetDist, DistancesOnTheSuitesSphere) {
    const std::string blank(22, ' ');
    struct Case {
        const char* name;
        std::string a, b;
        double nm;
        // The tolerance applies unless a case gives its own, as the antipodal one does: 180 times
        // 60.074 is 10813.32, met only to 0.01.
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
        // A value no distance can have, so a call that leaves the field unset fails, even where 0
        // is expected.
        s.dist_nm = -1;
        routebuilder::Get_Dist(s, c.a + c.b);
        EXPECT_NEAR(s.dist_nm, c.nm, c.within);
        // A zero distance has to be exactly zero, not just within the tolerance.
        if (c.nm == 0) {
            EXPECT_EQ(s.dist_nm, 0);
        }
    }
}

// The autorouter reads each block once and measures its legs from the values: every figure Get_Dist
// leaves comes out the same to the last bit, over blocks of every quarter of the globe, equal
// blocks, a block against itself with another variation, blank and short ones.
TEST(GetDist, LegsBetweenEndsReadOnceGiveGetDistsFiguresExactly) {
    std::vector<std::string> blocks = {std::string(22, ' '),
                                       "",
                                       "0500000",
                                       block("05000000", "010000000", "00020"),
                                       block("05000000", "010000000", "-0100"),
                                       block("-0000000", "000000000", "00000"),
                                       block("00000000", "018000000", "00000")};
    // The fixed seed gives the same 200 blocks in each run, so a failing pair can be found again.
    // The unsigned arithmetic wraps round by definition.
    std::uint32_t r = 12345;
    const auto next = [&r](int range) {
        r = r * 1103515245u + 12345u;
        return static_cast<int>((r >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 200; ++i) {
        // next(18000001) gives 0 to 18000000, so the latitude runs from -90 to 90 degrees; the
        // longitude runs from -180 to 180 in the same way.
        const int lat = next(18000001) - 9000000, lon = next(36000001) - 18000000;
        // The sign takes the first place and the digits are padded: -4512345 becomes -4512345, and
        // longitude 1234567 becomes 001234567.
        blocks.push_back((lat < 0 ? "-" : "0") + shared::Format(std::abs(lat), "0000000") +
                         (lon < 0 ? "-" : "0") + shared::Format(std::abs(lon), "00000000") +
                         "00000");
    }
    // The 7 fixed and 200 random blocks make 207 x 207 = 42849 pairs, so each pair is measured
    // both ways and each block against itself.
    for (const std::string& a : blocks)
        for (const std::string& b : blocks) {
            routebuilder::MDL_ROUT got, want;
            // Both start from the same odd value, so gc_work also has to agree where a calculation
            // leaves it alone.
            got.gc_work = want.gc_work = -1;
            // Get_Dist finds the second block by its column, so short blocks are padded to 22
            // here; leg_end gets them as they are.
            routebuilder::Get_Dist(want, shared::Fit(a, 22) + shared::Fit(b, 22));
            const double nm = routebuilder::tracks::leg_distance(
                got, routebuilder::tracks::leg_end(a, 1), routebuilder::tracks::leg_end(b, 1));
            ASSERT_EQ(nm, want.dist_nm) << a << " " << b;
            ASSERT_EQ(got.dist_nm, want.dist_nm) << a << " " << b;
            ASSERT_EQ(got.gc_work, want.gc_work) << a << " " << b;
        }
}

} // namespace
