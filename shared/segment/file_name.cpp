#include "shared/segment/file_name.h"

#include <algorithm>

#include "shared/numbers/format.h"
#include "shared/text/trim.h"

namespace shared {

std::string Clean_File_Name(std::string_view text) {
    std::string name(text);
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        std::fill(name.begin(), name.end(), '_');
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

} // namespace shared
