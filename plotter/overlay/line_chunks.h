// The overlay files are read a piece at a time: up to a line feed (kept) or at most 253
// characters, so that a longer line comes as more than one.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace plotter {

inline constexpr std::size_t OverlayLineChunk = 253;

// False at the end of the stream with nothing read.
bool ReadLineChunk(std::istream& in, std::string& line);

} // namespace plotter
