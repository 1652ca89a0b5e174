/*
 * Converts between single code-page bytes and UTF-8 by way of Unicode code points. One direction
 * looks each byte up and encodes it; the other decodes a sequence and searches the same table
 * backwards. decode_utf8 is the only judge of well-formed input, so is_valid_utf8 and
 * utf8_to_cp1252 agree on what is malformed.
 */
#include "platform/text/cp1252.h"

#include <array>
#include <cstdint>

namespace platform::text {
namespace {

// Code points of 0x80-0x9F; unassigned bytes keep their own value (C1 controls).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t to_code_point(unsigned char b) {
    // Outside 0x80-0x9F a byte's value is its code point; 0x80 itself becomes kHigh[0], U+20AC.
    if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80];
    return b;
}

// The lead byte carries the length mark and top bits, each following byte six more: U+20AC becomes
// E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns false on a malformed one (pos then moves by one).
bool decode_utf8(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    // Smallest code point that needs this sequence length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte with no lead, or a lead of 0xF8 and above.
        ++pos;
        return false;
    }
    // The last byte needed sits at pos + extra: E2 82 at the end of the text needs index 2 of a
    // size of 2 and fails.
    if (pos + extra >= s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so good characters after it survive: E2 41 42 yields one
            // failure, then "A" and "B".
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past U+10FFFF and the surrogates, which UTF-8 does not allow.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += extra + 1;
    return true;
}

} // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) append_utf8(out, to_code_point(static_cast<unsigned char>(c)));
    return out;
}

// Each step consumes at least one byte and adds exactly one, so the reserved size suffices.
// Malformed bytes are replaced singly: a cut-off E2 82 gives two replacements.
std::string utf8_to_cp1252(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!decode_utf8(utf8, pos, cp)) {
            out.push_back(replacement);
            continue;
        }
        // U+0080 to U+009F must go through the table: U+0081 is listed and returns to byte 0x81,
        // but U+0080 is not and becomes the replacement.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char mapped = replacement;
        for (std::size_t i = 0; i < kHigh.size(); ++i) {
            if (kHigh[i] == cp) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(mapped);
    }
    return out;
}

// Stops at the first malformed sequence; an empty text is valid.
bool is_valid_utf8(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!decode_utf8(utf8, pos, cp)) return false;
    }
    return true;
}

} // namespace platform::text
