// A file holding every byte value, with a bare LF, a bare CR, CR LF, 0x1A and NUL, and what a
// container makes of it: every byte as it stands, but the bare CR, which ends a line (CR LF).
#pragma once

#include <string>

namespace test_support {

inline std::string every_byte_file() {
    std::string s = "a\nb\r\n";
    for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c)); // ... 0A 0B 0C 0D 0E ...
    s += std::string("\x1a\0\n\r\n", 5);
    return s;
}

inline std::string every_byte_carried() {
    std::string s = "a\nb\r\n";
    for (int c = 0; c < 256; ++c) {
        s.push_back(static_cast<char>(c));
        if (c == '\r') s.push_back('\n'); // the bare CR before 0E
    }
    s += std::string("\x1a\0\n\r\n", 5);
    return s;
}

} // namespace test_support
