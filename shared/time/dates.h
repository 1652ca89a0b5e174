// Calendar dates and UTC seconds: date text "YYYY.MM.DD" / "YY.MM.DD".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// A date and time as whole seconds since 1970-01-01 00:00 UTC, 64-bit so it outlives 2038.
using UtcSeconds = std::int64_t;

inline constexpr UtcSeconds kSecondsPerDay = 86400;

struct CivilDate {
    std::int64_t year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31
};

// Days since 1970-01-01 of a proleptic Gregorian date given in range.
std::int64_t Days_From_Civil(std::int64_t year, int month, int day);
// The date of a day count since 1970-01-01.
CivilDate Civil_From_Days(std::int64_t days);
// The calendar date of a UTC time.
CivilDate Civil_Of(UtcSeconds t);

// A date made as a calendar date serial makes it: months beyond 12 carry into the following
// years, a month of 0 or a day of 0 steps back, days beyond the month's end carry into the next
// month; a year of 0 to 29 means 2000 to 2029, 30 to 99 means 1930 to 1999. Returns false, and
// leaves `days` alone, when the result would leave the years 100 to 9999.
bool Date_Serial(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t& days);

// Year with at least `digits` digits, ".", two-digit month, ".", two-digit day; with 2 digits the
// first two characters are dropped, so 2003 leaves "03".
std::string Date_Str(const CivilDate& date, int digits);
std::string Date_Str(UtcSeconds t, int digits);

// Normalises a date text of `digits` year digits: when the characters after the year and three
// further on are both ".", the year, month and day read there (rounded to whole numbers) make the
// date as Date_Serial does; otherwise, or when that date is out of range, the date of `flt_date`.
std::string Check_DATE(std::string_view text, int digits, UtcSeconds flt_date);

} // namespace shared
