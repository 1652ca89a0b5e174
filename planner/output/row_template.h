// A row template of the flight plan's tables ("!AWY..." and "!ICAO..." lines): the column of
// each token's first occurrence, the column header and the dash line made from the template.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace planner {

// The template's text from column 2 to `last` (a column of the template) with every "*" as a
// blank: each field's name then stands from the field's first column.
std::string Template_Header(std::string_view tmpl, int last);

// The 1-based column of the token's first occurrence in the template, 0 when it holds none.
int Token_Column(std::string_view tmpl, std::string_view token);

// Where each of a table's tokens stands in a template (0: not in it), found once for all its
// rows. `tokens` holds records with a `token` member.
template <class Token, std::size_t N>
std::array<int, N> Token_Columns(std::string_view tmpl, const std::array<Token, N>& tokens) {
    std::array<int, N> cols{};
    for (std::size_t k = 0; k < N; ++k) cols[k] = Token_Column(tmpl, tokens[k].token);
    return cols;
}

// Writes `value` over `width` columns from `col` of `row` (blanked first, cut at the row's end).
void Put_Value(std::string& row, int col, int width, std::string_view value);

} // namespace planner
