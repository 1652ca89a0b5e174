/*
 * Writes sequence and release numbers as three digits into rows already built, finding comparison
 * rows by a key and plan rows by a mark, with every write going through Put_Cols.
 */
#include "shared/segment/stamps.h"

#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace shared {

namespace {

void After(std::string& row, std::string_view mark, int number) {
    const auto at = row.find(mark);
    if (at == std::string::npos) return;
    // With the mark "SEQ" at index 10, at + size is 13, so the number goes over columns 14-16.
    const int col = static_cast<int>(at + mark.size()) + 1;
    Put_Cols(row, col, col + 2, Format(number, "000"));
}

} // namespace

void Stamp_Comparison_Rows(std::vector<std::string>& rows, int sequence, int release) {
    if (rows.empty()) return;
    // A copy, not a view, because the loops below write into the rows, the first included.
    const std::string key = rows.front().substr(0, 7);
    for (std::string& r : rows)
        if (r.find(key) != std::string::npos) Put_Cols(r, 64, 66, Format(sequence, "000"));
    for (std::string& r : rows)
        if (r.find(key) != std::string::npos) Put_Cols(r, 72, 74, Format(release, "000"));
}

void Stamp_Output_Row(std::string& row, int sequence, int release) {
    After(row, "SEQ", sequence);
    After(row, "RLS", release);
}

} // namespace shared
