// The day of the year of a flight date.
#include <gtest/gtest.h>

#include "shared/time/day_of_year.h"

namespace {

// Builds a UTC time from whole days plus full hours; with the default hour it is midnight at the
// start of the date.
shared::UtcSeconds At(int y, int m, int d, int hour = 0) {
    return shared::Days_From_Civil(y, m, d) * shared::kSecondsPerDay + hour * 3600;
}

TEST(DayOfYear, FromNewYearToTheLastDayOfALeapYear) {
    const struct {
        int y, m, d;
        const char* want;
    } cases[] = {
        {2026, 1, 1, "001"},   {2026, 2, 3, "034"}, {2026, 12, 31, "365"},
        {2024, 12, 31, "366"}, {2024, 3, 1, "061"}, {2100, 3, 1, "060"}, // 2100 is no leap year
        {2000, 12, 31, "366"},
    };
    // Hour 23 shows that a late time still counts as the same day. For 2024-03-01 the sum is 31 +
    // 29 + 1 = 61.
    for (const auto& c : cases)
        EXPECT_EQ(shared::Day_Of_Year_Text(At(c.y, c.m, c.d, 23)), c.want) << c.y << "-" << c.m;
    EXPECT_EQ(shared::Day_Of_Year(At(2026, 2, 3)), 34);
}

} // namespace
