/*
 * Folds and compares single bytes of Windows-1252 text through fixed rules, so results do not
 * depend on the process locale. fold_upper is the base: to_upper and compare_nocase apply it byte
 * by byte, and equal_nocase builds on compare_nocase.
 */
#include "platform/text/compare.h"

namespace platform::text {

unsigned char fold_upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Maps 0xE9 to 0xC9, for instance. 0xF7 is the division sign; subtracting 32 would make it the
    // multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

std::string to_upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(fold_upper(static_cast<unsigned char>(c)));
    return out;
}

int compare_bytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Where char is signed, 0xE9 would otherwise sort before "A".
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compare_nocase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Folding to capitals also decides the order against other signs: "a" counts as 0x41 and
        // sorts before "_" (0x5F), while compare_bytes puts it after.
        const auto x = fold_upper(static_cast<unsigned char>(a[i]));
        const auto y = fold_upper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

} // namespace platform::text
