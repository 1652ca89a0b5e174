/*
 * Builds segment file names out of flight data and reads the day back from such a name. Text is
 * cleaned into a stem, the day makes it a prefix, and the number and extension complete it.
 * Segment_Name_Day depends on the three-digit forms written here.
 */
#include "shared/segment/file_name.h"

#include <algorithm>

#include "platform/fs/name_rule.h"
#include "shared/numbers/format.h"
#include "shared/text/trim.h"

namespace shared {

std::string Clean_File_Name(std::string_view text) {
    std::string name(text);
    for (char& c : name)
        if (platform::fs::is_unfit_name_char(c)) c = '_';
    // An empty name stays empty; without that test all_of would hold for it too.
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        std::fill(name.begin(), name.end(), '_');
    // A trailing blank or dot would be dropped where the files travel: it would name another.
    for (auto it = name.rbegin(); it != name.rend() && (*it == ' ' || *it == '.'); ++it) *it = '_';
    return name;
}

std::string Segment_Stem(std::string_view first_line) {
    return Clean_File_Name(
        RTrim(first_line.substr(0, std::min<std::size_t>(7, first_line.size()))));
}

std::string Segment_Prefix(std::string_view stem, int day_of_year) {
    return std::string(stem) + "_" + Format(day_of_year, "000");
}

std::string Segment_File_Name(std::string_view prefix, int number, std::string_view ext) {
    return std::string(prefix) + "-" + Format(number, "000") + "." + std::string(ext);
}

std::optional<int> Segment_Name_Day(std::string_view name) {
    const auto digits = [](std::string_view t) {
        return t.size() == 3 &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t dot = name.rfind('.');
    // "_ddd-nnn" right before the extension.
    if (dot == std::string_view::npos || dot < 8) return std::nullopt;
    // The eight characters before the dot; the check above keeps dot - 8 from wrapping. In
    // "TVA0052_034-005.SEQ" the dot is at 15, so the tail is "_034-005" and the day 34.
    const std::string_view tail = name.substr(dot - 8, 8);
    if (tail[0] != '_' || tail[4] != '-' || !digits(tail.substr(1, 3)) ||
        !digits(tail.substr(5, 3)))
        return std::nullopt;
    const int day = (tail[1] - '0') * 100 + (tail[2] - '0') * 10 + (tail[3] - '0');
    if (day < 1 || day > 366) return std::nullopt;
    return day;
}

} // namespace shared
