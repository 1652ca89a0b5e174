/*
 * Gives a date's place in its year and, the other way round, finds the date that a bare day number
 * means close to a given time.
 */
#include "shared/time/day_of_year.h"

#include "shared/numbers/format.h"

namespace shared {

int Day_Of_Year(UtcSeconds t) {
    const CivilDate d = Civil_Of(t);
    return static_cast<int>(Days_From_Civil(d.year, d.month, d.day) -
                            Days_From_Civil(d.year, 1, 1)) +
           1;
}

std::string Day_Of_Year_Text(UtcSeconds t) {
    return Format(Day_Of_Year(t), "000");
}

std::optional<UtcSeconds> Day_Nearest(int day_of_year, UtcSeconds now) {
    if (day_of_year < 1 || day_of_year > 366) return std::nullopt;
    const std::int64_t year = Civil_Of(now).year;
    std::optional<UtcSeconds> best;
    // Day 366 stands only in leap years: four years either way hold one.
    for (std::int64_t y = year - 4; y <= year + 4; ++y) {
        const std::int64_t first = Days_From_Civil(y, 1, 1);
        // Skips years too short for the day, since 366 in a common year would land on 1 January of
        // the next.
        if (day_of_year > Days_From_Civil(y + 1, 1, 1) - first) continue;
        const UtcSeconds t = (first + day_of_year - 1) * kSecondsPerDay;
        const auto far = [now](UtcSeconds x) { return x > now ? x - now : now - x; };
        // Years run upwards and only a strictly nearer date replaces best, so a tie keeps the
        // earlier one.
        if (!best || far(t) < far(*best)) best = t;
    }
    return best;
}

} // namespace shared
