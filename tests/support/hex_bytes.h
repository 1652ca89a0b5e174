// Bytes written as hex digits in a test ("DF 00 1A"): blanks between them are skipped.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

inline std::string hex(std::string_view text) {
    std::string out;
    int high = -1;
    for (char c : text) {
        if (c == ' ') continue;
        const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

} // namespace test_support
