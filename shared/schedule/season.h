// The flight-schedule seasons: summer from the last Sunday of March to the day before the last
// Sunday of October, winter from there to the day before the last Sunday of March. Pure
// functions of the day they are asked on.
#pragma once

#include <cstdint>

#include "shared/time/dates.h"

namespace shared::schedule {

// The last Sunday of a month of 31 days (March, October).
CivilDate Last_Sun(std::int64_t year, int month);

// A season: its first day and the first day of the season after it.
struct Season {
    CivilDate from;
    CivilDate next;
    // The last day of the season: the day before the next one begins.
    CivilDate to() const;
};

// The season `today` lies in, the next summer and the next winter season.
Season current_season(const CivilDate& today);
Season next_summer(const CivilDate& today);
Season next_winter(const CivilDate& today);

} // namespace shared::schedule
