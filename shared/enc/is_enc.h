// The encoded-file test: a data file is stored encoded when its first byte is 128 or more.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace shared {

// Encoding flags as the files' readers keep them.
inline constexpr std::int16_t kEncoded = -1;
inline constexpr std::int16_t kPlain = 0;

// Reads the first line of `file` (up to CR or LF) into `first_line` and answers kEncoded when
// its first character's code is 128 or more, else kPlain. A file that cannot be opened or holds
// no line at all gives no answer, and `first_line` is left as it was.
std::optional<std::int16_t> Is_ENC(const std::filesystem::path& file, std::string& first_line);

// The same test on a line already read.
inline std::int16_t Is_Encoded_Line(const std::string& line) {
    return !line.empty() && static_cast<unsigned char>(line[0]) >= 128 ? kEncoded : kPlain;
}

} // namespace shared
