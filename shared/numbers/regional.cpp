#include "shared/numbers/regional.h"

#include <cstdlib>
#include <locale>
#include <stdexcept>

#include "shared/numbers/format.h"

namespace shared {

namespace {

// The locale name the C library would take for LC_NUMERIC from the environment.
std::string Numeric_Locale_Name() {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') return v;
    }
    return "C";
}

} // namespace

char User_Decimal_Separator() {
    try {
        const std::locale loc(Numeric_Locale_Name());
        const char c = std::use_facet<std::numpunct<char>>(loc).decimal_point();
        return c == '\0' ? '.' : c;
    } catch (const std::runtime_error&) {
        return '.'; // a locale this system does not have
    }
}

std::string Format_Regional(double value, std::string_view pattern, char separator) {
    std::string text = Format(value, pattern);
    if (separator != '.' && pattern.find('.') != std::string_view::npos) {
        const auto dot = text.find('.');
        if (dot != std::string::npos) text[dot] = separator;
    }
    return text;
}

} // namespace shared
