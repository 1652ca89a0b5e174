#include "aircraft_editor/item_values.h"

#include "platform/text/compare.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"

namespace aircraft_editor {

namespace {

std::string zeros(int n) {
    return std::string(static_cast<std::size_t>(std::max(0, n)), '0');
}

// A whole number: zero-padded to `length`, a negative one with its sign in front of
// length - 1 digits.
std::string whole(double value, int length) {
    const double r = shared::Round_Away(value, 0);
    if (r >= 0) return shared::Format(r, zeros(length));
    return "-" + shared::Format(-r, zeros(length - 1));
}

} // namespace

std::optional<std::string> Number_Value(std::string_view typed, char type, int length) {
    const double v = shared::Val(typed);
    std::string out;
    if (type == 'W' && typed.find('.') != std::string_view::npos) {
        // The last `length` characters of the zeros and ".00": 5 gives "00.00", 3 gives ".00",
        // 2 and 1 a whole number.
        const std::string all = zeros(length) + ".00";
        const std::string pattern =
            all.substr(all.size() - static_cast<std::size_t>(std::max(0, length)));
        out =
            pattern.find('.') == std::string::npos ? whole(v, length) : shared::Format(v, pattern);
    } else {
        out = whole(v, length);
    }
    if (out.size() > static_cast<std::size_t>(std::max(0, length))) return std::nullopt;
    return out;
}

std::string Text_Value(std::string_view typed, int length) {
    std::string t = platform::text::to_upper(typed);
    if (t.size() > static_cast<std::size_t>(std::max(0, length)))
        t.resize(static_cast<std::size_t>(std::max(0, length)));
    return t;
}

} // namespace aircraft_editor
