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

} // namespace shared
