// The day of the year of a date, as segment and output file names and mail subjects carry it.
#pragma once

#include <string>

#include "shared/time/dates.h"

namespace shared {

// 1 for 1 January, 366 for 31 December of a leap year.
int Day_Of_Year(UtcSeconds t);

// The same as three digits ("034").
std::string Day_Of_Year_Text(UtcSeconds t);

} // namespace shared
