/*
 * Turns the template into the control file in one pass: the text is read whole, split into lines,
 * each line is kept or replaced by its key, and the result is joined in memory. The output is
 * written only once it is complete, so a failed read returns before anything is touched. A key the
 * template lacks is not added.
 */
#include "datasetup/control_file.h"

namespace datasetup {
namespace {

// A key padded with blanks to the 20 characters before its value.
std::string keyed(std::string_view key, const std::string& value) {
    std::string s(key);
    // Blanks fill up to the value's column: the 11 characters of NatTrackDir get nine.
    s.resize(20, ' ');
    return s + value;
}

} // namespace

// Empty lines are kept, but a line end at the very end adds no further line: "a\r\n\r\nb\r\n"
// gives "a", "" and "b".
std::vector<std::string> template_lines(std::string_view data) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t end = data.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(data.substr(pos));
            break;
        }
        lines.emplace_back(data.substr(pos, end - pos));
        pos = end + 1;
        // The length check covers a CR that is the last byte.
        if (data[end] == '\r' && pos < data.size() && data[pos] == '\n') ++pos;
    }
    return lines;
}

std::string control_line(const std::string& line, const std::string& folder) {
    // A line shorter than the key simply compares unequal.
    auto starts = [&](std::string_view key) { return line.compare(0, key.size(), key) == 0; };
    if (starts("NatTrackDir")) return keyed("NatTrackDir", folder + "\\weather\\OTS_IMP");
    if (starts("NatFileType")) return keyed("NatFileType", "HTML");
    if (starts("DataFolder")) return keyed("DataFolder", folder + "\\ORTELIA");
    // "RouteDir" with fewer than two blanks behind it is some other key.
    if (starts("RouteDir  ")) return keyed("RouteDir", folder + "\\Flplan\\FS2K");
    return line;
}

bool write_control_file(const platform::fs::Installation& inst) {
    std::string data;
    if (!inst.read_file(kControlTemplate, data)) return false;
    std::string out;
    for (const std::string& line : template_lines(data)) {
        out += control_line(line, inst.folder());
        out += "\r\n";
    }
    return inst.write_file_atomic(kControlFile, out);
}

} // namespace datasetup
