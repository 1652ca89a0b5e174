#include "shared/enc/is_enc.h"

#include <fstream>

namespace shared {

std::optional<std::int16_t> Is_ENC(const std::filesystem::path& file, std::string& first_line) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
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
