/*
 * Reads, checks and writes scenario files. Read_Scenario loads the bytes within the size limit and
 * passes them to Parse_Scenario, which decodes them if needed and accepts the file only if every
 * line after the title passes Scenario_Line_Readable. Write_Scenario puts title and lines through
 * the same transform.
 */
#include "planner/scenario/scenario_file.h"

#include "shared/navdb/airport_file.h"

#include "platform/text/lines.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/position.h"

namespace planner {

bool Scenario_Line_Readable(std::string_view line) {
    // An airport record whose flags read.
    if (!shared::navdb::is_airport_line(line)) return false;
    // Columns count from 1, so column 13 is line[12]. The airport check has to come first, because
    // nothing here tests the line's length.
    const auto flag = [&line](std::size_t col, char letter) {
        return line[col - 1] == ' ' || line[col - 1] == letter;
    };
    return flag(13, 'S') && flag(14, 'E') && flag(16, 'S') && flag(17, 'E');
}

std::optional<ScenarioFile> Parse_Scenario(std::string_view data, std::size_t* bad_line) {
    if (bad_line) *bad_line = 0;
    platform::text::Lines text = platform::text::split_lines(data);
    std::vector<std::string>& lines = text.lines;
    // A title alone is no scenario.
    if (lines.size() < 2) return std::nullopt;
    // The title's first byte decides for the whole file. Without the cast, a signed char would
    // never reach 128.
    const bool encoded = !lines[0].empty() && static_cast<unsigned char>(lines[0][0]) >= 128;
    if (encoded)
        for (std::string& l : lines) l = shared::ENCOUT(l, 0, -1);
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!Scenario_Line_Readable(lines[i])) {
            if (bad_line) *bad_line = i + 1;
            return std::nullopt;
        }
    ScenarioFile file;
    file.title = std::move(lines[0]);
    file.lines.assign(std::make_move_iterator(lines.begin() + 1),
                      std::make_move_iterator(lines.end()));
    return file;
}

std::optional<ScenarioFile> Read_Scenario(const platform::fs::Path& path, std::size_t* bad_line,
                                          platform::fs::ReadResult* read) {
    // Cleared here as well, since a failed read returns before Parse_Scenario can do it.
    if (bad_line) *bad_line = 0;
    std::string data;
    const auto result = platform::fs::read_regular_file(path, data, kMaxScenarioBytes);
    if (read) *read = result;
    if (result != platform::fs::ReadResult::ok) return std::nullopt;
    return Parse_Scenario(data, bad_line);
}

bool Write_Scenario(const platform::fs::Place& path, const ScenarioFile& file,
                    std::int16_t enc_flag) {
    std::vector<std::string> out;
    out.reserve(file.lines.size() + 1);
    out.push_back(shared::ENCOUT(file.title, 0, enc_flag));
    for (const std::string& l : file.lines) out.push_back(shared::ENCOUT(l, 0, enc_flag));
    return path.write_lines_atomic(out);
}

} // namespace planner
