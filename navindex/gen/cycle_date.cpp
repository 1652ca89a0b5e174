/*
 * Converts a cycle id to a decimal year by counting days: it finds the first day of the year that
 * lies a multiple of 28 days from the reference cycle, then steps on to the requested one.
 */
#include "navindex/gen/cycle_date.h"

#include <string>

namespace navindex::gen {
namespace {

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
long days_from_civil(long y, long m, long d) {
    // Years are counted from March here, which puts the leap day at the end.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool is_leap(long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

} // namespace

bool cycle_decimal_year(std::string_view cycle, double& year) {
    if (cycle.size() != 6) return false;
    for (char c : cycle)
        if (c < '0' || c > '9') return false;
    const long y = std::stol(std::string(cycle.substr(0, 4)));
    const long n = std::stol(std::string(cycle.substr(4, 2)));
    // The cycles run every 28 days from one that took effect on 23 January 2003.
    const long reference = days_from_civil(2003, 1, 23);
    const long jan1 = days_from_civil(y, 1, 1);
    const long next_jan1 = days_from_civil(y + 1, 1, 1);
    // For 2003 the difference is -22, raised to 6, so the first cycle starts 22 days after 1
    // January, on the 23rd.
    long offset = (jan1 - reference) % 28;
    if (offset < 0) offset += 28;
    const long first = offset == 0 ? jan1 : jan1 + 28 - offset;
    const long effective = first + (n - 1) * 28;
    // The output is left untouched on failure.
    if (n < 1 || effective >= next_jan1) return false;
    year = static_cast<double>(y) +
           static_cast<double>(effective - jan1) / (is_leap(y) ? 366.0 : 365.0);
    return true;
}

} // namespace navindex::gen
