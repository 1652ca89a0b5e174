#include "planner/scenario/scenario_file.h"

#include "platform/text/lines.h"
#include "shared/enc/line_transforms.h"

namespace planner {

std::optional<ScenarioFile> Parse_Scenario(std::string_view data) {
    platform::text::Lines text = platform::text::split_lines(data);
    std::vector<std::string>& lines = text.lines;
    // A title alone is no scenario.
    if (lines.size() < 2) return std::nullopt;
    const bool encoded = !lines[0].empty() && static_cast<unsigned char>(lines[0][0]) >= 128;
    if (encoded)
        for (std::string& l : lines) l = shared::ENCOUT(l, 0, -1);
    ScenarioFile file;
    file.title = std::move(lines[0]);
    file.lines.assign(std::make_move_iterator(lines.begin() + 1),
                      std::make_move_iterator(lines.end()));
    return file;
}

std::optional<ScenarioFile> Read_Scenario(const platform::fs::Path& path) {
    std::string data;
    if (!platform::fs::file_exists(path) || !platform::fs::read_file(path, data))
        return std::nullopt;
    return Parse_Scenario(data);
}

bool Write_Scenario(const platform::fs::Path& path, const ScenarioFile& file,
                    std::int16_t enc_flag) {
    std::vector<std::string> out;
    out.reserve(file.lines.size() + 1);
    out.push_back(shared::ENCOUT(file.title, 0, enc_flag));
    for (const std::string& l : file.lines) out.push_back(shared::ENCOUT(l, 0, enc_flag));
    return platform::fs::write_lines_atomic(path, out);
}

} // namespace planner
