/*
 * Cuts fixed columns out of leg lines and airport rows; an index outside the plan gives empty
 * text.
 */
#include "simexport/adventure/arrival/arrival_airport.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace simexport {

std::string_view Arrival_Calls::Leg(int n) const {
    // Also catches the unset index -1. The returned view points into `legs` and ends with any
    // change to it.
    if (n < 0 || static_cast<std::size_t>(n) >= legs.size()) return {};
    return legs[static_cast<std::size_t>(n)];
}

std::string_view Arrival_Calls::Rec(int n, int first, int last) const {
    // With rte_ofs 50, record column 100 is column 150 of the leg line.
    return shared::Cols(Leg(n), first + rte_ofs, last + rte_ofs);
}

std::string Position_Text(std::string_view leg, int rte_ofs) {
    const auto rec = [&](int first, int last) {
        return std::string(shared::Cols(leg, first + rte_ofs, last + rte_ofs));
    };
    if (shared::Trim(rec(50, 71)).empty()) return {};
    // The record holds no separators, so they are put in here: pieces of 3, 5, 4 and 5 characters
    // become aaa.bbbbb,cccc.ddddd. Columns 67-71 count only for the blank test.
    return rec(50, 52) + "." + rec(53, 57) + "," + rec(58, 61) + "." + rec(62, 66);
}

std::string Alternate_Row_Name(std::string_view row) {
    constexpr std::size_t width = 29;
    // The name is taken from the end only when the row has at least 79 characters, 50 + 29.
    if (row.empty() || row.back() == '<' || row.size() < 50 + width) return Record_Name(row);
    return std::string(shared::RTrim(row.substr(row.size() - width)));
}

int Approach_Kind_Of(std::string_view leg) {
    constexpr std::string_view kinds = "NQFDESVBKJIL";
    if (leg.empty()) return 0;
    // The match is case-sensitive: 'N' gives 1, 'I' 11 and 'L' 12.
    const std::size_t at = kinds.find(leg.front());
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

} // namespace simexport
