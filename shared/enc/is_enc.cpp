#include "shared/enc/is_enc.h"

#include "platform/fs/line_stream.h"

namespace shared {

std::optional<std::int16_t> Is_ENC(const std::filesystem::path& file, std::string& first_line) {
    platform::fs::LineStream in;
    std::string line;
    bool more = false;
    // The first line only, however long the file: a piece is enough to tell the mark.
    if (!in.open(file) || !in.next_piece(line, 1 << 16, more)) return std::nullopt;
    first_line = line;
    return Is_Encoded_Line(line);
}

} // namespace shared
