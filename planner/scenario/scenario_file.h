// Scenario files of Flplan\EROPS: a title line (the file's name when it was saved), then the
// scenario lines in flight order. While the data set is stored encoded every line is written
// through the file transform; a file whose first character has a code of 128 or more is read
// back through it, any other file as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/door.h"
#include "platform/fs/files.h"
#include "platform/fs/input_file.h"

namespace planner {

struct ScenarioFile {
    std::string title;
    std::vector<std::string> lines;
};

// A scenario line is an airport record with its flags, without a control character: a
// four-character ICAO code of letters
// and digits, the flags "S" at 13 and 16 and "E" at 14 and 17 (or blanks), and a position
// block at 50-71 that reads. The calculation flies to that position.
bool Scenario_Line_Readable(std::string_view line);

// The whole file, or nothing when it cannot be read, holds no line after its title or holds a
// line that is no scenario line (then `bad_line`, when given, is its line number in the file).
// `read`, when given, tells whether the file itself could be read (a regular file of at most
// kMaxScenarioBytes).
inline constexpr std::uintmax_t kMaxScenarioBytes = 1u << 20;
std::optional<ScenarioFile> Read_Scenario(const platform::fs::Path& path,
                                          std::size_t* bad_line = nullptr,
                                          platform::fs::ReadResult* read = nullptr);
// Parses file bytes the same way.
std::optional<ScenarioFile> Parse_Scenario(std::string_view data, std::size_t* bad_line = nullptr);

// Writes the file through a temporary sibling, so a failed write keeps the old file. `enc_flag`
// -1 writes every line, the title included, encoded.
bool Write_Scenario(const platform::fs::Place& path, const ScenarioFile& file,
                    std::int16_t enc_flag);

} // namespace planner
