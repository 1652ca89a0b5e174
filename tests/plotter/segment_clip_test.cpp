// The one clipping every layer draws its straight pieces through: on both projections, at the
// smallest range and at ordinary ones, the part of a segment near the window lies on the line
// the reference projection gives for its ends, runs the same way, and keeps the exact pixel of
// an end that lies within.
#include "plotter/chart/chart_numbers.h"
#include "plotter/geo/projection.h"
#include "tests/plotter/reference_projection.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using plotter::Projection;

constexpr int Near = 100;

TEST(SegmentNearScreen, KeepsTheLineOfTheEndsOnBothProjections) {
    struct Case {
        bool lambert;
        double range;
        double lat1, lon1, lat2, lon2;
        bool drawn;
    };
    const Case cases[] = {
        // Through the centre: a meridian, a parallel, two diagonals.
        {true, 0.1, 4950, 0, 5010, 0, true},
        {true, 0.1, 5000, -200, 5000, 300, true},
        {true, 0.1, 4930, -100, 5030, 100, true},
        {true, 0.2, 5100, -300, 4900, 200, true},
        {true, 1.0, 4930, -100, 5030, 100, true},
        {true, 50, 4930, -100, 5030, 100, true},
        // One end within, one far beyond the clamp.
        {true, 0.1, 5000, 0, 5200, 300, true},
        {true, 50, 5000, 0, 6000, 3000, true},
        // Far off the window on one side.
        {true, 0.1, 5200, 1000, 5300, 1100, false},
        {false, 0.1, 4950, 0, 5010, 0, true},
        {false, 0.1, 4930, -100, 5030, 100, true},
        {false, 0.2, 5100, -300, 4900, 200, true},
        {false, 1.0, 5000, 0, 5200, 300, true},
        {false, 50, 4930, -100, 5030, 100, true},
        {false, 0.1, 5200, 1000, 5300, 1100, false},
        // An end on the far side of the globe does not project.
        {false, 50, 5000, 0, -4000, 18000, false},
    };
    for (const Case& c : cases) {
        const auto k = static_cast<std::uint32_t>(plotter::ComputeMapScale(c.range, 800, 600));
        const reference::View view{5000, 0, 4500, 6000, 800, 600, k, c.lambert};
        Projection p;
        p.SetProjection(5000, 0, 1, 4500, 6000, 0, 0, 800, 600, k,
                        c.lambert ? plotter::Lambert : plotter::Orthographic);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const bool drawn =
            p.SegmentNearScreen(c.lat1, c.lon1, c.lat2, c.lon2, Near, x1, y1, x2, y2);
        SCOPED_TRACE(::testing::Message()
                     << (c.lambert ? "Lambert " : "orthographic ") << c.range << " " << c.lat1
                     << "/" << c.lon1 << " " << c.lat2 << "/" << c.lon2);
        ASSERT_EQ(drawn, c.drawn);
        if (!drawn) continue;
        const reference::Device a = view.At(c.lat1, c.lon1), b = view.At(c.lat2, c.lon2);
        // On the line of the two ends, within the widened window, the same way round.
        // Whole pixels: up to one pixel off in each direction.
        EXPECT_LE(reference::OffLine(a, b, x1, y1), 1.42);
        EXPECT_LE(reference::OffLine(a, b, x2, y2), 1.42);
        for (const int x : {x1, x2}) EXPECT_LE(std::abs(x - 400), 800 * Near + 401);
        for (const int y : {y1, y2}) EXPECT_LE(std::abs(y - 300), 600 * Near + 301);
        EXPECT_GT((x2 - x1) * (b.x - a.x) + (y2 - y1) * (b.y - a.y), 0);
        // An end within keeps its own pixel.
        int ex = 0, ey = 0;
        if (std::fabs(a.x) < 30000 && std::fabs(a.y) < 30000) {
            ASSERT_TRUE(p.LatLongToScreen(c.lat1, c.lon1, ex, ey));
            EXPECT_EQ(x1, ex);
            EXPECT_EQ(y1, ey);
        }
        if (std::fabs(b.x) < 30000 && std::fabs(b.y) < 30000) {
            ASSERT_TRUE(p.LatLongToScreen(c.lat2, c.lon2, ex, ey));
            EXPECT_EQ(x2, ex);
            EXPECT_EQ(y2, ey);
        }
        // The centre's meridian stays the window's middle column.
        if (c.lon1 == 0 && c.lon2 == 0) {
            EXPECT_EQ(x1, 400);
            EXPECT_EQ(x2, 400);
        }
    }
}

// Ends already projected clip the same as positions.
TEST(SegmentNearScreen, ProjectedEndsClipAsPositions) {
    for (const int type : {plotter::Lambert, plotter::Orthographic}) {
        Projection p;
        p.SetProjection(5000, 0, 1, 4500, 6000, 0, 0, 800, 600,
                        static_cast<std::uint32_t>(plotter::ComputeMapScale(0.1, 800, 600)), type);
        Projection::DevicePoint a, b;
        ASSERT_TRUE(p.Project(4930, -100, a));
        ASSERT_TRUE(p.Project(5030, 100, b));
        EXPECT_TRUE(a.clamped || type != plotter::Lambert);
        int x[4] = {}, y[4] = {};
        ASSERT_TRUE(p.ClipNearScreen(a, b, Near, x[0], y[0], x[1], y[1]));
        ASSERT_TRUE(p.SegmentNearScreen(4930, -100, 5030, 100, Near, x[2], y[2], x[3], y[3]));
        EXPECT_EQ(x[0], x[2]);
        EXPECT_EQ(y[0], y[2]);
        EXPECT_EQ(x[1], x[3]);
        EXPECT_EQ(y[1], y[3]);
    }
}

} // namespace
