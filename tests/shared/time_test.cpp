/*
 * Checks the conversions between minutes, "hh.mm" text, day counts, calendar dates and clock
 * readings. Days_From_Civil is the base of most date cases: multiplied by the seconds per day it
 * gives the UTC seconds that Date_Str prints and Check_DATE falls back on. Two functions, Min_HHMM
 * and the non-const form of HHMM_Min, also change their argument, so the tests pass a fresh copy
 * per case and check what is left in it.
 */
#include "shared/time/dates.h"
#include "shared/time/hhmm.h"
#include "shared/time/local_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(MinHHMM, RoundsWrapsOnceAndStoresBack) {
    struct Case {
        double minutes;
        const char* text;
        double stored;
    };
    // Halves round to the even minute: 90.5 gives 90 and 91.5 gives 92. Then one day at most is
    // added or taken off: -30 becomes 1410, and 3000 becomes 1560, printed "26.00". Exactly 1440
    // stays "24.00", and -1500 is still negative after its one day, at -60. Rounding comes first,
    // so -0.4 is 0 and not a day later.
    const Case cases[] = {
        {0, "00.00", 0},        {1440, "24.00", 1440},   {1441, "00.01", 1},
        {-30, "23.30", 1410},   {3000, "26.00", 1560},   {90.5, "01.30", 90},
        {91.5, "01.32", 92},    {75, "01.15", 75},       {425.4, "07.05", 425},
        {-0.4, "00.00", 0},     {1440.5, "24.00", 1440}, {1441.5, "00.02", 2},
        {-1500, "-01.00", -60}, {7440, "100.00", 6000},
    };
    for (const auto& c : cases) {
        double m = c.minutes;
        EXPECT_EQ(shared::Min_HHMM(m), c.text) << c.minutes;
        EXPECT_EQ(m, c.stored) << c.minutes;
    }
}

TEST(HHMMMin, ReadsHoursAndMinutes) {
    struct Case {
        const char* text;
        double minutes;
        const char* after;
    };
    // The part after the mark is a whole number of minutes, not a fraction: "7.5" is 7 * 60 + 5 =
    // 425. Only the first comma is turned into a point, and reading stops at the second mark, so
    // "1,2,3" gives 62 and is left as "1.2,3".
    const Case cases[] = {
        {"12,30", 750, "12.30"}, {"7.5", 425, "7.5"},      {"07.05", 425, "07.05"},
        {"12.30", 750, "12.30"}, {"24.00", 1440, "24.00"}, {"00.00", 0, "00.00"},
        {"3", 180, "3"},         {"1,2,3", 62, "1.2,3"},   {"", 0, ""}};
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(shared::HHMM_Min(t), c.minutes) << c.text;
        EXPECT_EQ(t, c.after);
    }
}

// Midnight UTC at the start of the given day.
shared::UtcSeconds at(std::int64_t y, int m, int d) {
    return shared::Days_From_Civil(y, m, d) * shared::kSecondsPerDay;
}

TEST(DateStr, FourAndTwoDigits) {
    EXPECT_EQ(shared::Date_Str(at(2003, 5, 1), 4), "2003.05.01");
    EXPECT_EQ(shared::Date_Str(at(2003, 5, 1), 2), "03.05.01");
    EXPECT_EQ(shared::Date_Str(at(1999, 12, 31) + 86399, 2), "99.12.31");
    EXPECT_EQ(shared::Date_Str(at(2040, 2, 29), 4), "2040.02.29"); // past the 32-bit end
}

TEST(CivilDays, RoundTripAcrossCenturies) {
    // Runs from before year 0 to past year 10000. Steps of 997 days land on changing months and
    // days, leap years included.
    for (std::int64_t days = -800000; days < 3000000; days += 997) {
        const shared::CivilDate d = shared::Civil_From_Days(days);
        EXPECT_EQ(shared::Days_From_Civil(d.year, d.month, d.day), days);
    }
    EXPECT_EQ(shared::Days_From_Civil(1970, 1, 1), 0);
    // Thirty years of 365 days, 7 leap days from 1972 to 1996, then 31 + 29 days of 2000 make
    // 11017.
    EXPECT_EQ(shared::Days_From_Civil(2000, 3, 1), 11017);
}

TEST(CheckDATE, CarriesPivotsAndFallsBack) {
    // Noon, to show that the fallback drops the time of day. No valid case gives 15 July 2004, so
    // that date in a result means the text was rejected.
    const shared::UtcSeconds flt = at(2004, 7, 15) + 12 * 3600;
    struct Case {
        const char* text;
        int digits;
        const char* want;
    };
    const Case cases[] = {
        {"2003.13.01", 4, "2004.01.01"}, // month beyond 12 carries into the next year
        {"03.02.30", 2, "03.03.02"},     // day beyond the month's end
        {"31.01.01", 2, "31.01.01"},     // 1931
        {"29.12.31", 2, "29.12.31"},     // 2029
        {"2003.02.30", 4, "2003.03.02"},
        {"03.00.10", 2, "02.12.10"}, // month 0 steps back a year
        {"03.03.00", 2, "03.02.28"}, // day 0 steps back a month
        {"04.03.00", 2, "04.02.29"}, // leap year
        {"03.0512", 2, "04.07.15"},  // sixth character is a digit: the flight's date
        {"0305.12", 2, "04.07.15"},
        {"", 2, "04.07.15"},
        {"03.5x.1y", 2, "03.05.01"}, // non-digits end the numbers being read
        {"2003.05.01", 2, "04.07.15"},
        {"9999.12.32", 4, "2004.07.15"}, // beyond the calendar: the flight's date
        {"-003.01.01", 4, "2004.07.15"},
        {"99999.01.01", 5, "02004.07.15"}, // five-digit years are out of range,
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::Check_DATE(c.text, c.digits, flt), c.want) << c.text;
}

TEST(CheckDATE, FourDigitYearOfNinetyFiveTakesTheCenturyWindow) {
    // The year is read as 95 and, being below 100, gets its century even with four digits asked
    // for. A fallback would show as 1970.01.01, the date of second 0.
    EXPECT_EQ(shared::Check_DATE("0095.06.01", 4, 0), "1995.06.01");
}

} // namespace

namespace {

TEST(HHMMMin, ConstTextIsReadFromACopy) {
    const std::string field = "12,30";
    EXPECT_EQ(shared::HHMM_Min(std::string_view(field)), 750);
    EXPECT_EQ(shared::HHMM_Min(field), 750); // a const text binds to the copying form
    EXPECT_EQ(field, "12,30");
    EXPECT_EQ(shared::HHMM_Min("07.05"), 425);
}

} // namespace

namespace {

// The given seconds are split into date and time with no time zone applied, so the result is the
// same on every machine. Second -1 belongs to day -1 at 23:59:59, which needs division that rounds
// down, not toward zero.
TEST(LocalClock, FixedCalendarSecondsReadAsTheirDateAndTime) {
    struct Case {
        std::int64_t seconds;
        shared::CivilDate date;
        int hour, minute, second;
    };
    const Case cases[] = {
        {0, {1970, 1, 1}, 0, 0, 0},
        {shared::Days_From_Civil(2026, 12, 15) * shared::kSecondsPerDay + 12 * 3600,
         {2026, 12, 15},
         12,
         0,
         0},
        {shared::Days_From_Civil(2004, 2, 29) * shared::kSecondsPerDay + 86399,
         {2004, 2, 29},
         23,
         59,
         59},
        {-1, {1969, 12, 31}, 23, 59, 59}, // before 1970 the day still starts at midnight
    };
    for (const Case& c : cases) {
        const shared::LocalClock clock = shared::LocalClock::Fixed_Or_System(c.seconds);
        const shared::LocalTime t = clock.now();
        EXPECT_EQ(t.date.year, c.date.year) << c.seconds;
        EXPECT_EQ(t.date.month, c.date.month) << c.seconds;
        EXPECT_EQ(t.date.day, c.date.day) << c.seconds;
        EXPECT_EQ(t.hour * 3600 + t.minute * 60 + t.second,
                  c.hour * 3600 + c.minute * 60 + c.second)
            << c.seconds;
    }
}

} // namespace
