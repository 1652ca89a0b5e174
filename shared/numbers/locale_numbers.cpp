#include "shared/numbers/locale_numbers.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

#include <cmath>
#include <limits>

namespace shared {

std::string Fmt_Dot(double value, std::string_view pattern) {
    std::string text = Format(value, pattern);
    const auto comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    return text;
}

float Val_Loc(std::string& text) {
    const auto comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    const double v = Val(text);
    // Beyond single precision the value is out of range: read as 0, like any unreadable number.
    if (std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(v);
}

float Val_Loc(std::string_view text) {
    std::string copy(text);
    return Val_Loc(copy);
}

} // namespace shared
