// Rows of small performance tables for tests and benchmarks: value lines of six-character
// fields eight columns apart, and a head with the table's name and engine-count factor.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/list_control.h"
#include "shared/text/columns.h"

namespace table_rows {

inline std::string Line(std::initializer_list<long> fields) {
    std::string s;
    for (long v : fields) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%06ld  ", v);
        s += buf;
    }
    return s;
}

// The engine-count factor stands at column 32.
inline std::string Header(const char* name = "", int factor = 1) {
    std::string h(60, ' ');
    const std::string n(name);
    if (!n.empty()) shared::Put_Cols(h, 1, static_cast<int>(n.size()), n);
    h[31] = static_cast<char>('0' + factor);
    return h;
}

inline void Fill(ui::ListBox& t, const std::vector<std::string>& rows) {
    t.Clear();
    for (const auto& r : rows) t.AddItem(r);
}

} // namespace table_rows
