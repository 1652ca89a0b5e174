/*
 * Checks the arithmetic that links positions, grid points and record numbers, without any file.
 * Row 0 is latitude 90 and column 0 is longitude -180; records count from 1, with the column
 * running fastest, then the row, then the level. A position is first rounded to its nearest grid
 * point and then numbered, and the way back from a number must lead to the same point.
 */
#include <gtest/gtest.h>

#include "shared/uwx/uwx_grid.h"

using namespace shared::uwx;

namespace {

// Expected sizes for one step: 180 / step + 1 rows, 360 / step + 1 columns, their product for a
// level, 9 levels, 8 bytes a record. Step 2 gives 91 * 181 = 16471, then 148239 records and
// 1185912 bytes.
struct SizeCase {
    int step, rows, columns, per_level, records;
    long long bytes;
};

TEST(UwxGrid, SizesOfTheThreeGridSteps) {
    const SizeCase cases[] = {
        {1, 181, 361, 65341, 588069, 4704552},
        {2, 91, 181, 16471, 148239, 1185912},
        {5, 37, 73, 2701, 24309, 194472},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const auto g = UwxGrid::make(c.step);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->rows(), c.rows);
        EXPECT_EQ(g->columns(), c.columns);
        EXPECT_EQ(g->records_per_level(), c.per_level);
        EXPECT_EQ(g->record_count(), c.records);
        EXPECT_EQ(g->byte_size(), c.bytes);
    }
}

TEST(UwxGrid, StepsWithoutWholeRowsAreRefused) {
    // Step 4 divides 180 but not 90: 90 / 4 is 22.5, so no row would fall on the equator. The
    // accepted steps below all divide 90.
    for (int step : {0, -1, -5, 4, 7, 180, 360}) {
        EXPECT_FALSE(UwxGrid::make(step)) << step;
    }
    for (int step : {1, 2, 3, 5, 10, 90}) EXPECT_TRUE(UwxGrid::make(step)) << step;
}

struct PositionCase {
    int step;
    double lat, lon, level;
    int row, column, level_index;
    std::int32_t record;
};

TEST(UwxGrid, RecordNumberOfAPosition) {
    const PositionCase cases[] = {
        {5, 50, -10, 300, 8, 34, 4, 11423},   // the editor's example point
        {5, -90, 180, 630, 36, 72, 8, 24309}, // last record
        {5, 90, -180, 50, 0, 0, 0, 1},        // record 1 holds the grid step too
        {5, 52.5, 0, 50, 8, 36, 0, 1 + 8 * 73 + 36},
        {5, 57.5, 0, 50, 6, 36, 0, 1 + 6 * 73 + 36},
        {1, 89, -180, 100, 1, 0, 1, 65703}, // needs more than 16 bits
        {1, -90, 180, 700, 180, 360, 8, 588069},
        {2, 50, -10, 300, 20, 85, 4, 1 + 4 * 16471 + 20 * 181 + 85},
        {2, 0, 0, 240, 45, 90, 3, 1 + 3 * 16471 + 45 * 181 + 90},
        {2, 1, 3, 240, 45, 92, 3, 1 + 3 * 16471 + 45 * 181 + 92}, // 0.5 and 1.5 to even
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.lat << " " << c.lon);
        const auto g = UwxGrid::make(c.step);
        ASSERT_TRUE(g);
        const auto p = g->point_at(c.lat, c.lon, c.level);
        ASSERT_TRUE(p);
        // GridPoint takes the level first, while the table lists it after row and column.
        EXPECT_EQ(*p, (GridPoint{c.level_index, c.row, c.column}));
        EXPECT_EQ(g->record_at(c.lat, c.lon, c.level), c.record);
        EXPECT_EQ(g->point_of_record(c.record), *p);
    }
}

TEST(UwxGrid, BothEndsOfThe180MeridianAreSeparateColumns) {
    const auto g = UwxGrid::make(5);
    EXPECT_EQ(g->column_of_longitude(-180), 0);
    EXPECT_EQ(g->column_of_longitude(180), 72);
    EXPECT_EQ(g->longitude_of_column(0), -180);
    EXPECT_EQ(g->longitude_of_column(72), 180);
    EXPECT_EQ(g->latitude_of_row(0), 90);
    EXPECT_EQ(g->latitude_of_row(36), -90);
}

TEST(UwxGrid, PointsOutsideTheGridHaveNoRecord) {
    const auto g = UwxGrid::make(5);
    // At step 5 both 90.5 and -180.1 would round onto an edge point, so the degrees themselves
    // must be checked before rounding.
    EXPECT_FALSE(g->point_at(90.5, 0, 300));
    EXPECT_FALSE(g->point_at(0, -180.1, 300));
    EXPECT_FALSE(g->record_number({9, 0, 0}));
    EXPECT_FALSE(g->record_number({0, 37, 0}));
    EXPECT_FALSE(g->record_number({0, 0, -1}));
    EXPECT_FALSE(g->point_of_record(0));
    EXPECT_FALSE(g->point_of_record(24310));
}

TEST(UwxGrid, EveryRecordNumberMapsBackToItsPoint) {
    // Step 10 gives 19 * 37 * 9 = 6327 records, few enough to try them all. The nesting of the
    // loops is the storage order itself, so a gap, a repeat or another order would break the
    // running number.
    const auto g = UwxGrid::make(10);
    std::int32_t expected = 1;
    for (int level = 0; level < kLevelCount; ++level)
        for (int row = 0; row < g->rows(); ++row)
            for (int column = 0; column < g->columns(); ++column) {
                const GridPoint p{level, row, column};
                ASSERT_EQ(g->record_number(p), expected);
                ASSERT_EQ(g->point_of_record(expected), p);
                ++expected;
            }
    EXPECT_EQ(expected - 1, g->record_count());
}

TEST(UwxGrid, NearestLevel) {
    // At a switch point the higher level wins: 74 gives index 0 and 75 gives 1, 539 gives 7 and
    // 540 gives 8. Values beyond the outer levels take the nearest end.
    const std::pair<double, int> cases[] = {
        {0, 0},   {50, 0},  {74, 0},  {75, 1},  {100, 1}, {139, 1}, {140, 2}, {180, 2},
        {210, 3}, {320, 5}, {340, 5}, {365, 6}, {540, 8}, {539, 7}, {630, 8}, {700, 8},
    };
    for (const auto& [level, index] : cases) EXPECT_EQ(level_index(level), index) << level;
}

TEST(UwxGrid, LevelTexts) {
    EXPECT_EQ(level_text(0), "050");
    EXPECT_EQ(level_text(5), "340");
    EXPECT_EQ(level_text(8), "630");
    // Index 9 is one past the last level and gives an empty text, not an error.
    EXPECT_EQ(level_text(9), "");
}

} // namespace
