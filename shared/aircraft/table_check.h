// What the main program's table reader takes whole of a performance list
// (Aircraft\<id>\<set>.CRS, .CLI, .DEC, .FLS, .HLD): every value line reaching the last column it
// reads and the last field the header names, and a cruise table's last level block as long as the
// one above it. The main program refuses a list that fails, and an import lands none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aircraft {

// The last column the main program reads of a value line of a table type ("CRS"), without
// regard to case; 0 for a type it reads no table of.
int Table_Read_End(std::string_view type);

// The last column a value line must reach: `read_end`, and the last field the header names (a
// correction field needs its three digits only, so a line kept without its trailing blanks
// still reads whole).
int Line_Layout_End(std::string_view header, int read_end);

// A cruise table's last level block with fewer weight lines than the block above it is a file
// cut short at a line boundary: the lookup would take its lightest rows for every weight.
// The line number (from 1) of that block's first line, or 0 for a whole table.
std::size_t Cut_Last_Block(const std::vector<std::string>& lines);

// The first damage of a list of type `type` (decoded lines, header first), as the main program
// names it ("line 7 is cut short", "level block from line 152 is cut short"); none when whole.
std::optional<std::string> Table_Cut(std::string_view type, const std::vector<std::string>& lines);

} // namespace aircraft
