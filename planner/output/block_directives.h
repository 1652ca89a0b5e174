// The block directives of the report templates that write a short fixed section: the in-flight
// and PBR headings, the warnings and notes of the calculation, the wrapped "via" text and level
// profile, and the short-plan text of the report window closed by the information-only banner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

struct Report_Context;

// The text without its leading blanks, in rows: while what is left is longer than `width`, a
// row is cut after the first `split` character at column `from` or later (so it may be longer
// than `width`), or at `width` columns where no such character is left; the rest is the last
// row (an empty row for an empty text).
std::vector<std::string> Wrap_Text(std::string_view text, char split, int from, int width = 70);

void Dir_INFLT(Report_Context& cx, std::int16_t flag);
void Dir_PBR(Report_Context& cx, std::int16_t flag);
void Dir_WARN(Report_Context& cx, std::int16_t flag);
void Dir_NOTES(Report_Context& cx, std::int16_t flag);
void Dir_VIA(Report_Context& cx, std::int16_t flag);
void Dir_PROF(Report_Context& cx, std::int16_t flag);
void Dir_SYS(Report_Context& cx);

// "ADD FUEL STOPS/EROPS " with the scenario's extra fuel in output units and " INCLUDED".
std::string Ero_Fuel_Remark(const Report_Context& cx);

} // namespace planner
