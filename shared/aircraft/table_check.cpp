/*
 * Detects tables that end too early, by line length and, for cruise tables, by the size of the
 * last level block. Table_Cut combines the checks and returns the first finding as text, or
 * nullopt.
 */
#include "shared/aircraft/table_check.h"

#include <algorithm>
#include <utility>

#include "platform/text/compare.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft {

int Table_Read_End(std::string_view type) {
    using platform::text::equal_nocase;
    // Each end is the last digit of a number field: 4 * 8 + 6 = 38 for the fifth, 46 for the
    // sixth, 30 for the fourth.
    if (equal_nocase(type, "CRS") || equal_nocase(type, "DEC")) return 38;
    if (equal_nocase(type, "CLI")) return 46;
    if (equal_nocase(type, "FLS") || equal_nocase(type, "HLD")) return 30;
    return 0;
}

int Line_Layout_End(std::string_view header, int read_end) {
    int end = read_end;
    if (Is_Old_Header(header)) return end;
    // The rightmost code that is not blank sets the end: a correction field at index 6 gives 6 * 8
    // + 3 = 51.
    for (int i = kCodeCount - 1; i >= 0; --i) {
        const std::string code(shared::Trim(Header_Code(header, i)));
        if (code.empty()) continue;
        end = std::max(end, i * kFieldWidth + (Is_Number_Field(i, code) ? 6 : 3));
        break;
    }
    return end;
}

std::size_t Cut_Last_Block(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::size_t, std::size_t>> blocks; // first line, lines
    std::string level;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string field(shared::Cols(lines[i], 1, 6));
        // The empty test opens the first block even when its level field is empty like the initial
        // `level`.
        if (blocks.empty() || field != level) blocks.emplace_back(i, 0);
        level = field;
        ++blocks.back().second;
    }
    if (blocks.size() < 2) return 0;
    const auto& last = blocks.back();
    // Blocks of 5 and then 3 lines give 5 + 1 + 1 = 7, the line number where the short block
    // starts; 0 means no cut.
    return last.second < blocks[blocks.size() - 2].second ? last.first + 1 : 0;
}

std::optional<std::string> Table_Cut(std::string_view type, const std::vector<std::string>& lines) {
    const int read_end = Table_Read_End(type);
    if (lines.empty()) return "is empty";
    const int end = Line_Layout_End(lines.front(), read_end);
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (static_cast<int>(shared::RTrim(lines[i]).size()) < end)
            return "line " + std::to_string(i + 1) + " is cut short";
    if (platform::text::equal_nocase(type, "CRS"))
        if (const std::size_t line = Cut_Last_Block(lines))
            return "level block from line " + std::to_string(line) + " is cut short";
    return std::nullopt;
}

} // namespace aircraft
