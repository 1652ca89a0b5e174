// The line interpreter of the report templates: a line is copied, filled or expanded into rows
// of the report window's short-plan list (flag -1) or flight-plan list (any other flag).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace planner {

struct Report_Context;

// Interprets one template line (which it changes) and appends its rows. False when the line
// failed: a field line then added no row; a section keeps the rows it wrote before.
bool FLP_Line(Report_Context& cx, std::string& line, std::int16_t flag);

// Appends the line as the new last row of Lst_OS (flag -1) or Lst_OUT.
void OUT_Add(Report_Context& cx, const std::string& line, std::int16_t flag);

// -1 when the first line of FF.CFG that holds the section key ends in "!", else 0.
std::int16_t FF_Check(const Report_Context& cx, std::string_view key);

// The row that starts a new printed page.
inline constexpr const char* kPageBreakRow = "[FF]";

} // namespace planner
