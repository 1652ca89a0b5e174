/*
 * Reads whole numbers in one pass over blanks, sign, digits and blanks, refusing the text if
 * anything is left over.
 */
#include "shared/numbers/count.h"

namespace shared {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<std::int64_t> Val_Whole(std::string_view text, std::int64_t least,
                                      std::int64_t most) {
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits_at = i;
    // Kept as a negative magnitude, which holds the whole range down to the least int64.
    std::int64_t v = 0;
    bool overflow = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int d = text[i] - '0';
        // The division truncates toward zero, so the test is exact: at v = -922337203685477580 a
        // digit 8 still fits and gives INT64_MIN, a 9 overflows.
        if (v < (INT64_MIN + d) / 10) overflow = true;
        if (!overflow) v = v * 10 - d;
    }
    // No digits covers an empty text, a lone sign and a blank after the sign.
    if (i == digits_at || overflow) return std::nullopt;
    while (i < text.size() && Blank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    if (!negative) {
        // INT64_MIN has no positive counterpart, so negating it would overflow.
        if (v == INT64_MIN) return std::nullopt;
        v = -v;
    }
    if (v < least || v > most) return std::nullopt;
    return v;
}

std::optional<int> Val_Count(std::string_view text, int most) {
    const auto v = Val_Whole(text, 0, most);
    if (!v) return std::nullopt;
    // The range check keeps the value within 0 and an int, so the cast loses nothing.
    return static_cast<int>(*v);
}

} // namespace shared
