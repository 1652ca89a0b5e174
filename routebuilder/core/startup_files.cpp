/*
 * Turns settings lines and the file names of a data folder into plain string values; the line
 * parsers work on lines already read and touch no files themselves.
 */
#include "routebuilder/core/startup_files.h"

#include "platform/fs/paths.h"
#include "shared/settings/settings_lines.h"

namespace routebuilder {

std::string Scan_PFONT(const std::vector<std::string>& lines) {
    static constexpr std::string_view kKey = "PFONT=";
    std::string pfont;
    // The last matching line wins. The key must start the line in capitals, and without a match
    // the result is empty.
    for (const std::string& line : lines)
        if (line.starts_with(kKey)) pfont = line.substr(kKey.size());
    return pfont;
}

std::optional<std::vector<std::string>> Read_Settings_Lines(const platform::fs::Installation& inst,
                                                            const char* file) {
    if (!inst.file_exists(file)) return std::nullopt;
    auto text = inst.read_lines(file);
    // An existing file that cannot be read gives an empty list, which the caller can tell from the
    // nullopt of an absent file.
    if (!text) return std::vector<std::string>{};
    return std::move(text->lines);
}

std::vector<std::string> Area_Lines(const std::vector<std::string>& lines, std::size_t& damaged) {
    damaged = 0;
    std::vector<std::string> areas;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!shared::settings::Has_Control_Character(lines[i]))
            areas.push_back(lines[i]);
        else if (damaged == 0)
            damaged = i + 1;
    }
    return areas;
}

std::vector<std::string> CRT_Codes(const platform::fs::Installation& inst) {
    std::vector<std::string> codes;
    // Files sharing their first two characters give the same code more than once.
    for (const std::string& name : inst.list("NAVDB\\CRT", "*.CRT"))
        codes.push_back(name.substr(0, 2));
    return codes;
}

} // namespace routebuilder
