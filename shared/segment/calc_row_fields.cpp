/*
 * Reads and writes calculation-row fields by handing their 1-based first and last columns to the
 * shared column functions, so callers need only name a Field.
 */
#include "shared/segment/calc_row_fields.h"

#include "shared/text/columns.h"

namespace shared::calc {

std::string_view get(std::string_view row, Field f) {
    return shared::Cols(row, f.first, f.last);
}

double get_val(std::string_view row, Field f) {
    return shared::Cols_Val(row, f.first, f.last);
}

double get_plain_val(std::string_view row, Field f) {
    return shared::Cols_Plain_Val(row, f.first, f.last);
}

void put(std::string& row, Field f, std::string_view text) {
    shared::Put_Cols(row, f.first, f.last, text);
}

bool blank(std::string_view row, Field f) {
    // An empty field also finds no non-blank character and counts as blank.
    return get(row, f).find_first_not_of(' ') == std::string_view::npos;
}

} // namespace shared::calc
