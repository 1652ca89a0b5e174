/*
 * Turns the weather slots and the airport list into text lines and back. A slot line carries an
 * hour and date cut from the name, but reading takes only the name itself, so a change to the
 * leading part does not affect what is loaded.
 */
#include "planner/windows/weather_sets.h"

#include "platform/fs/paths.h"
#include "shared/text/columns.h"

namespace planner {

std::string Wind_Set_Line(std::string_view name) {
    std::string line(29, ' ');
    line += name;
    // Looked for before the date part brings in dots of its own. "ABCDEFGH.12" gives the hour "12"
    // and the line start "12Z: ABCD.EF.GH".
    const std::size_t dot = line.find('.');
    const std::string hour(dot == std::string::npos ? std::string_view("  ")
                                                    : std::string_view(line).substr(dot + 1, 2));
    shared::Put_Cols(line, 1, 5, hour + "Z: ");
    shared::Put_Cols(line, 6, 10, std::string(shared::Mid(name, 1, 4)) + ".");
    shared::Put_Cols(line, 11, 13, std::string(shared::Mid(name, 5, 2)) + ".");
    shared::Put_Cols(line, 14, 15, shared::Mid(name, 7, 2));
    return line;
}

std::vector<std::string> Wind_Set_Lines(const WeatherSlots& slots) {
    std::vector<std::string> lines;
    for (const std::string& s : slots) lines.push_back(Wind_Set_Line(s));
    return lines;
}

std::optional<WeatherSlots> Wind_Set_Slots(const std::vector<std::string>& lines) {
    if (lines.size() < kWeatherSlots) return std::nullopt;
    WeatherSlots slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string name(shared::Cols(lines[i], 30, 41));
        slots[i] = platform::fs::is_plain_name(name) ? name : std::string(kNoSlotFile);
    }
    return slots;
}

AirportSet Airport_Set(const std::vector<std::string>& lines) {
    AirportSet s;
    if (lines.empty()) return s;
    s.remark = lines[0];
    s.entries.assign(lines.begin() + 1, lines.end());
    return s;
}

std::vector<std::string> Airport_Set_Lines(const AirportSet& set, std::string_view file_name) {
    std::vector<std::string> lines;
    // An empty remark therefore reads back as the file name, not as empty.
    lines.push_back(set.remark.empty() ? std::string(file_name) : set.remark);
    lines.insert(lines.end(), set.entries.begin(), set.entries.end());
    return lines;
}

} // namespace planner
