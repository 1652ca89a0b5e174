// The clock the chart's PRINTED line reads: UTC and local time of one moment.
#pragma once

#include <string>

#include "shared/time/local_clock.h"

namespace plotter {

struct PrintTimes {
    shared::LocalTime utc;
    shared::LocalTime local;
};

// The computer's clock.
PrintTimes SystemPrintTimes();

// The month's three letters ("JAN" for 1); "" for 13 and "???" for any other number.
const char* MonthAbbreviation(int month);

// "PRINTED 14/0930  14 DEC 2026/0830Z": local day/hour minute, then the UTC date and time.
std::string PrintedLine(const PrintTimes& times);

} // namespace plotter
