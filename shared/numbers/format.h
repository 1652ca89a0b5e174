// Number patterns: the one formatter of the suite.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// Formats a number by a pattern such as "000", "0000.0", "0.00", "00.0" or "#####0".
// "0" is a digit that always shows (leading and trailing zeros), "#" a digit that shows only when
// significant, the first "." the decimal point (always "."), any other character stands as it is.
// The value is rounded to the pattern's decimals on its decimal form, halves away from zero
// (2.675 with "0.00" gives "2.68"); the integer part is never cut; "-" stands in front of a
// negative value that does not round to zero. An empty pattern gives the plain decimal form.
std::string Format(double value, std::string_view pattern);

// The same formatter without the quick path that Format takes for patterns of zeros around at
// most one point ("000", "000.0").
std::string Format_General(double value, std::string_view pattern);

} // namespace shared
