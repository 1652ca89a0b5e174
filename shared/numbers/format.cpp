#include "shared/numbers/format.h"

#include "shared/numbers/decimal.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace shared {

namespace {

bool is_placeholder(char c) {
    return c == '0' || c == '#';
}

// The plain decimal form: 15 significant digits, no trailing fraction zeros.
std::string plain(double value) {
    FixedDigits d = To_Fixed(value, 15);
    while (!d.frac_part.empty() && d.frac_part.back() == '0') d.frac_part.pop_back();
    std::string out = d.negative ? "-" : "";
    out += d.int_part;
    if (!d.frac_part.empty()) out += "." + d.frac_part;
    return out;
}

// Fills the integer placeholders from the right; digits left over stand before the first one.
std::string fill_integer(std::string_view pat, std::string_view digits) {
    const auto first_ph = std::find_if(pat.begin(), pat.end(), is_placeholder);
    if (first_ph == pat.end()) return std::string(pat) + std::string(digits);
    const std::size_t first = static_cast<std::size_t>(first_ph - pat.begin());
    std::string rev; // built backwards
    std::size_t left = digits.size();
    for (std::size_t i = pat.size(); i-- > 0;) {
        const char c = pat[i];
        if (!is_placeholder(c)) {
            rev.push_back(c);
            continue;
        }
        if (left > 0) {
            rev.push_back(digits[--left]);
        } else if (c == '0') {
            rev.push_back('0');
        }
        if (i == first)
            while (left > 0) rev.push_back(digits[--left]);
    }
    return std::string(rev.rbegin(), rev.rend());
}

// Fills the fraction placeholders from the left; trailing "#" places that hold 0 are dropped.
std::string fill_fraction(std::string_view pat, std::string digits) {
    std::size_t shown = digits.size();
    std::size_t ph = digits.size();
    for (std::size_t i = pat.size(); i-- > 0;) {
        if (!is_placeholder(pat[i])) continue;
        --ph;
        if (pat[i] == '#' && digits[ph] == '0' && shown == ph + 1)
            shown = ph;
        else
            break;
    }
    std::string out;
    std::size_t k = 0;
    for (char c : pat) {
        if (!is_placeholder(c)) {
            out.push_back(c);
        } else {
            if (k < shown) out.push_back(digits[k]);
            ++k;
        }
    }
    return out;
}

// Writes `n` in decimal before `end`, padded with zeros in front to `width` digits (0 with width
// 0 is written as nothing); returns where the digits start.
char* put_padded(char* end, std::uint64_t n, std::size_t width) {
    char* p = end;
    for (; n != 0; n /= 10) *--p = static_cast<char>('0' + n % 10);
    while (static_cast<std::size_t>(end - p) < width) *--p = '0';
    return p;
}

// The common patterns "000", "000.0": zeros only, around at most one point. Their text is the
// integer digits padded with zeros to the pattern's width, then the fraction digits.
std::string format_zeros(double value, std::string_view pattern, std::size_t dot) {
    const std::size_t int_width = dot == std::string_view::npos ? pattern.size() : dot;
    const int decimals =
        dot == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
    // Most values take the quick rounding: their digits go straight into the text.
    constexpr std::size_t kQuickWidth = 24; // the pattern and up to 20 integer digits fit in buf
    if (const std::optional<std::uint64_t> units = Quick_Fixed_Units(value, decimals);
        units && pattern.size() <= kQuickWidth) {
        std::uint64_t unit = 1;
        for (int i = 0; i < decimals; ++i) unit *= 10;
        char buf[2 * kQuickWidth];
        char* const end = buf + sizeof buf;
        char* p = end;
        if (dot != std::string_view::npos) {
            if (decimals > 0) p = put_padded(p, *units % unit, static_cast<std::size_t>(decimals));
            *--p = '.';
        }
        p = put_padded(p, *units / unit, int_width);
        if (value < 0 && *units != 0) *--p = '-';
        return std::string(p, end);
    }
    const FixedDigits d = To_Fixed(value, decimals);
    const std::string_view int_digits = d.int_part == "0" ? std::string_view() : d.int_part;
    std::string out;
    out.reserve(pattern.size() + int_digits.size() + 1);
    if (d.negative) out.push_back('-');
    if (int_digits.size() < int_width) out.append(int_width - int_digits.size(), '0');
    out += int_digits;
    if (dot != std::string_view::npos) {
        out.push_back('.');
        out += d.frac_part;
    }
    return out;
}

} // namespace

std::string Format(double value, std::string_view pattern) {
    if (pattern.empty()) return plain(value);
    // One look at the pattern: zeros only, around at most one point.
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '.' && dot == std::string_view::npos)
            dot = i;
        else if (pattern[i] != '0')
            return Format_General(value, pattern);
    }
    return format_zeros(value, pattern, dot);
}

std::string Format_General(double value, std::string_view pattern) {
    if (pattern.empty()) return plain(value);
    const auto dot = pattern.find('.');
    const std::string_view int_pat = pattern.substr(0, dot);
    const std::string_view frac_pat =
        dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    const int decimals =
        static_cast<int>(std::count_if(frac_pat.begin(), frac_pat.end(), is_placeholder));
    const FixedDigits d = To_Fixed(value, decimals);
    // A zero integer part is left to the "0" placeholders, so "#.00" of 0.5 gives ".50".
    const std::string_view int_digits = d.int_part == "0" ? std::string_view() : d.int_part;
    std::string out = d.negative ? "-" : "";
    out += fill_integer(int_pat, int_digits);
    if (dot != std::string_view::npos) {
        out.push_back('.');
        out += fill_fraction(frac_pat, d.frac_part);
    }
    return out;
}

} // namespace shared
