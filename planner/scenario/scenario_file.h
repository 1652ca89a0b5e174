// Scenario files of Flplan\EROPS: a title line (the file's name when it was saved), then the
// scenario lines in flight order. While the data set is stored encoded every line is written
// through the file transform; a file whose first character has a code of 128 or more is read
// back through it, any other file as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/files.h"

namespace planner {

struct ScenarioFile {
    std::string title;
    std::vector<std::string> lines;
};

// The whole file, or nothing when it cannot be read or holds no line after its title.
std::optional<ScenarioFile> Read_Scenario(const platform::fs::Path& path);
// Parses file bytes the same way.
std::optional<ScenarioFile> Parse_Scenario(std::string_view data);

// Writes the file through a temporary sibling, so a failed write keeps the old file. `enc_flag`
// -1 writes every line, the title included, encoded.
bool Write_Scenario(const platform::fs::Path& path, const ScenarioFile& file,
                    std::int16_t enc_flag);

} // namespace planner
