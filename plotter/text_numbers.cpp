/*
 * Reads numbers by hand-scanned spelling, so that the accepted forms and the count in `used` do
 * not depend on the locale. Both readings skip blanks, take one sign, and treat a text without
 * digits as 0 with nothing used. The integer is gathered directly; the decimal is only measured
 * here, and the measured stretch is then converted by std::from_chars.
 */
#include "plotter/text_numbers.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace plotter {

namespace {

// The blanks the standard conversions skip, in the "C" locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

} // namespace

int TextToInteger(std::string_view text, std::size_t* used) {
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t first = i;
    // Gathered as a magnitude that stops growing past the range, so no text overflows.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t value = 0;
    // Digits past the limit are still stepped over, so `used` covers the whole number. The last
    // step allowed starts from at most 2147483648, and ten times that fits easily in 64 bits.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (value <= limit) value = value * 10 + (text[i] - '0');
    if (i == first) {
        if (used) *used = 0;
        return 0;
    }
    if (used) *used = i;
    // The limit is one above the largest int, so -2147483648 comes out exact while the same digits
    // without the sign give 2147483647.
    if (negative)
        return value >= limit ? std::numeric_limits<int>::min() : static_cast<int>(-value);
    return value >= limit ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

double TextToDouble(std::string_view text, std::size_t* used) {
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    // The decimal exponent of the leading significant digit, to tell an overflow from an
    // underflow when the conversion reports the value out of range.
    long long magnitude = 0;
    bool significant = false;
    // Only digits after the first nonzero one raise the magnitude: 250 gives 2, and 0.05 gives -2
    // by way of the loop behind the point.
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        if (significant)
            ++magnitude;
        else if (text[i] != '0')
            significant = true, magnitude = 0;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            if (!significant) {
                --magnitude;
                if (text[i] != '0') significant = true;
            }
        }
    }
    if (digits == 0) {
        if (used) *used = 0;
        return 0;
    }
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Scanned with its own index, so an "e" without digits is left unread: "5e+" gives 5 with
        // one character used.
        std::size_t j = i + 1;
        bool exp_negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp_negative = text[j++] == '-';
        long long exponent = 0;
        const std::size_t exp_first = j;
        // Growth stops at six digits, enough to settle the range without overflowing, while the
        // rest are still read.
        for (; j < text.size() && IsDigit(text[j]); ++j)
            if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        if (j > exp_first) {
            end = j;
            magnitude += exp_negative ? -exponent : exponent;
        }
    }
    if (used) *used = end;
    // Starts behind the sign, because from_chars does not accept a leading plus.
    const std::string_view number = text.substr(start, end - start);
    double value = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        value = significant && magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -value : value;
}

} // namespace plotter
