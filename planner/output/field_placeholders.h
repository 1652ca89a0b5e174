// The placeholder pass of a field line: every token of the fixed token table found in the line
// is overwritten in place by its value at its field width; the line never grows.
#pragma once

#include <string>
#include <string_view>

namespace planner {

struct Report_Context;

// How a token writes its value from its first column.
enum class Fill {
    Blanked,     // `width` blanks first, then at most `width` characters of the value
    NoBlank,     // at most `width` characters of the value, without blanking
    ValueLength, // the whole value, without blanking
};

struct Field_Token {
    std::string_view token;
    Fill fill;
    int width;
    std::string (*value)(Report_Context&);
    // Run after the field is written, with the line and the token's column: the time sums and
    // the block time read the written field back, the RR20 rule and "*VA1" change the line
    // further. False when the line fails.
    bool (*after)(Report_Context&, std::string& line, int col);
};

// Tokens must begin within the first 255 columns of a line.
inline constexpr int kLastTokenColumn = 255;

// Runs the pass over the line in the token order. False when a token begins beyond the last
// token column: the line must then reach no list (what was written and summed so far stays).
bool Fill_Fields(Report_Context& cx, std::string& line);

// Writes `value` into the line at `col` as `fill` and `width` say; nothing beyond the line's end.
void Put_Field(std::string& line, int col, Fill fill, int width, std::string_view value);

// A written five-column time field counts for the block time: its hours (columns 1-2 of the
// field) go to time_sum_hh, its minutes (columns 4-5) to time_sum_mm.
void Count_Time(Report_Context& cx, std::string_view line, int col);

} // namespace planner
