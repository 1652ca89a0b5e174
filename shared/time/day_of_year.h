// The day of the year of a date, as segment and output file names and mail subjects carry it.
#pragma once

#include <optional>
#include <string>

#include "shared/time/dates.h"

namespace shared {

// 1 for 1 January, 366 for 31 December of a leap year.
int Day_Of_Year(UtcSeconds t);

// The same as three digits ("034").
std::string Day_Of_Year_Text(UtcSeconds t);

// Midnight (UTC) of the date that has the given day of the year and lies nearest to `now`, of
// the years around it (the earlier one of two as near): what a day of the year without its
// year means when read at `now`. Nothing for a day outside 1 to 366.
std::optional<UtcSeconds> Day_Nearest(int day_of_year, UtcSeconds now);

} // namespace shared
