/*
 * Rounds to whole numbers in binary arithmetic, and to decimal places by way of digit text read
 * back into a double.
 */
#include "shared/numbers/rounding.h"

#include "shared/numbers/decimal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace shared {

double Round_Even(double x) {
    if (!std::isfinite(x)) return x;
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    // fmod keeps the sign of `lower`: -2.5 has lower -3, the remainder is -1, and the result is
    // -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double Round_Away(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const FixedDigits d = To_Fixed(x, decimals);
    const std::string text = d.int_part + "." + d.frac_part;
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d.negative ? -value : value;
}

} // namespace shared
