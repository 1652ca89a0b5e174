/*
 * Loads airport files as one record per line and offers a separate test of whether a decoded line
 * looks like an airport record. The reader does not apply that test, so unsuitable lines are kept
 * too.
 */
#include "shared/navdb/airport_file.h"

#include <cctype>

#include "platform/fs/files.h"
#include "platform/text/lines.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"

namespace shared::navdb {

bool is_airport_line(std::string_view line) {
    // The position block ends at column 71, so the substr calls below stay within the line.
    if (line.size() < 71) return false;
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    for (char c : line.substr(0, 4))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return position_readable(line.substr(49, 22));
}

std::optional<std::vector<AirportRecord>> read_airport_file(const std::filesystem::path& path,
                                                            bool encoded) {
    std::string data;
    if (!platform::fs::read_file(path, data)) return std::nullopt;
    auto lines = platform::text::split_lines(data).lines;
    std::vector<AirportRecord> out;
    out.reserve(lines.size());
    for (auto& line : lines) {
        // Lines are split on the stored bytes first, then each is decoded on its own.
        if (encoded) transform_line(line);
        out.emplace_back(std::move(line));
    }
    return out;
}

} // namespace shared::navdb
