/*
 * Takes one reading of the system clock, splits it into local and UTC calendar fields, and formats
 * such a pair as the chart's PRINTED line. Both halves come from the same second, so they cannot
 * disagree across a minute change.
 */
#include "plotter/chart/print_clock.h"

#include <cstdio>
#include <ctime>

namespace plotter {

PrintTimes SystemPrintTimes() {
    const shared::UtcSeconds now = static_cast<shared::UtcSeconds>(std::time(nullptr));
    PrintTimes t;
    t.local = shared::Local_Of(now);
    // Division truncates toward zero, so times before 1970 need the shift to round down: -1 gives
    // day -1 and leaves 86399 seconds, 23:59:59, rather than a negative time of day.
    const std::int64_t days = now >= 0 ? now / 86400 : (now - 86399) / 86400;
    const std::int64_t secs = now - days * 86400;
    t.utc.date = shared::Civil_From_Days(days);
    t.utc.hour = static_cast<int>(secs / 3600);
    t.utc.minute = static_cast<int>(secs / 60 % 60);
    t.utc.second = static_cast<int>(secs % 60);
    return t;
}

const char* MonthAbbreviation(int month) {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (month >= 1 && month <= 12) return kMonths[month - 1];
    return month == 13 ? "" : "???";
}

std::string PrintedLine(const PrintTimes& t) {
    char text[96];
    std::snprintf(text, sizeof text, "PRINTED %02d/%02d%02d  %02d %s %04d/%02d%02dZ",
                  t.local.date.day, t.local.hour, t.local.minute, t.utc.date.day,
                  MonthAbbreviation(t.utc.date.month), static_cast<int>(t.utc.date.year),
                  t.utc.hour, t.utc.minute);
    return text;
}

} // namespace plotter
