#include "shared/enc/is_enc.h"

#include <fstream>

#include "platform/fs/files.h"

namespace shared {

std::optional<std::int16_t> Is_ENC(const std::filesystem::path& file, std::string& first_line) {
    std::ifstream in;
    if (!platform::fs::open_for_reading(in, file)) return std::nullopt;
    std::string line;
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\r' || c == '\n') break;
        line.push_back(c);
    }
    if (!any) return std::nullopt;
    first_line = line;
    return Is_Encoded_Line(line);
}

} // namespace shared
