#include "shared/navdb/airport_file.h"

#include "platform/fs/files.h"
#include "platform/text/lines.h"
#include "shared/navdb/record_file.h"

namespace shared::navdb {

std::optional<std::vector<AirportRecord>> read_airport_file(const std::filesystem::path& path,
                                                            bool encoded) {
    std::string data;
    if (!platform::fs::read_file(path, data)) return std::nullopt;
    auto lines = platform::text::split_lines(data).lines;
    std::vector<AirportRecord> out;
    out.reserve(lines.size());
    for (auto& line : lines) {
        if (encoded) transform_line(line);
        out.emplace_back(std::move(line));
    }
    return out;
}

} // namespace shared::navdb
