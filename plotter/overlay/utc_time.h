// The instants the terminator draws: whole UTC seconds from 1 January 1970 in 64 bits (negative
// before it, so that 1901 to 2036 and beyond fit), and their calendar fields.
#pragma once

#include <cstdint>

namespace plotter {

struct UtcFields {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The proleptic Gregorian calendar's day count from 1 January 1970.
std::int64_t DaysFromCivil(int year, int month, int day);
std::int64_t UtcSeconds(int year, int month, int day, std::int64_t hour);
UtcFields UtcFieldsOf(std::int64_t seconds);
// Whether the calendar holds the date (31/02 it does not).
bool IsCalendarDate(int year, int month, int day);

} // namespace plotter
