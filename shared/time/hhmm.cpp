/*
 * Turns minutes into clock-style text and back, folding by at most one day on the way out and
 * taking a comma as separator on the way in.
 */
#include "shared/time/hhmm.h"

#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"

#include <cmath>

namespace shared {

std::string Min_HHMM(double& minutes) {
    double m = Round_Even(minutes);
    // A NaN or infinite input is shown as "00.00" and stored back as 0.
    if (!std::isfinite(m)) m = 0.0;
    // -30 becomes 1410 and so "23.30"; a modulo instead of this single step would turn 1440 into
    // 0.
    if (m > 1440.0)
        m -= 1440.0;
    else if (m < 0.0)
        m += 1440.0;
    if (m == 0.0) m = 0.0; // no negative zero
    minutes = m;
    const bool negative = m < 0.0;
    const double whole = std::fabs(m);
    const double hours = std::floor(whole / 60.0);
    const double mins = whole - 60.0 * hours;
    return (negative ? "-" : "") + Format(hours, "00") + "." + Format(mins, "00");
}

double HHMM_Min(std::string& text) {
    const auto comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    const auto dot = text.find('.');
    if (dot == std::string::npos) return Val(text) * 60.0;
    const std::string_view view(text);
    // "7,30" arrives here as "7.30" and gives 7 * 60 + 30 = 450.
    return Val(view.substr(0, dot)) * 60.0 + Val(view.substr(dot + 1));
}

double HHMM_Min(std::string_view text) {
    std::string copy(text);
    return HHMM_Min(copy);
}

} // namespace shared
