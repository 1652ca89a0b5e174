/*
 * Reads, writes and tests 1-based column fields, treating columns past the record's end as blanks.
 */
#include "shared/navdb/field.h"

#include "shared/text/columns.h"

#include <algorithm>

namespace shared::navdb {

std::string get(std::string_view rec, Field f) {
    std::string out(static_cast<std::size_t>(f.width), ' ');
    const auto start = static_cast<std::size_t>(f.first - 1);
    // Guards the subtraction below from wrapping. For a five-character record and a field at
    // column 4, width 4, two characters are copied and two blanks remain.
    if (start < rec.size()) {
        const auto n = std::min(out.size(), rec.size() - start);
        out.replace(0, n, rec.substr(start, n));
    }
    return out;
}

void put(std::string& rec, Field f, std::string_view v) {
    Put_Cols(rec, f.first, f.last(), v);
}

char at(std::string_view rec, int column) {
    const auto i = static_cast<std::size_t>(column - 1);
    return i < rec.size() ? rec[i] : ' ';
}

bool blank(std::string_view rec, Field f) {
    for (int c = f.first; c <= f.last(); ++c)
        if (at(rec, c) != ' ') return false;
    return true;
}

} // namespace shared::navdb
