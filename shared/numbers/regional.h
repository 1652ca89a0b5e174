// Numbers of the report texts: written with the decimal separator of the user's regional
// settings, unlike the suite's files, which always carry ".".
#pragma once

#include <string>
#include <string_view>

namespace shared {

// The decimal separator of the user's numeric locale (LC_ALL, else LC_NUMERIC, else LANG, as
// the C library takes them); "." when none is set or the locale is unknown here.
char User_Decimal_Separator();

// Format() with the pattern's decimal point written as `separator`.
std::string Format_Regional(double value, std::string_view pattern, char separator);

} // namespace shared
