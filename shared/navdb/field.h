// Fixed-column fields of navigation records: 1-based first column and width.
#pragma once

#include <string>
#include <string_view>

namespace shared::navdb {

struct Field {
    int first; // 1-based column
    int width;
    constexpr int last() const { return first + width - 1; }
};

// The field's characters, blank-padded to its width where the record is shorter.
std::string get(std::string_view rec, Field f);

// Writes v from the field's first column: a longer text is cut to the width, a shorter one
// leaves the rest of the field as it was. The record never grows.
void put(std::string& rec, Field f, std::string_view v);

// The character at a 1-based column, blank beyond the record.
char at(std::string_view rec, int column);

// True when the field holds only blanks (or lies beyond the record).
bool blank(std::string_view rec, Field f);

} // namespace shared::navdb
