#include "plotter/overlay/line_chunks.h"

namespace plotter {

bool ReadLineChunk(std::istream& in, std::string& line) {
    line.clear();
    if (!in.good()) return false;
    char buf[OverlayLineChunk + 1];
    // Up to the line feed or the chunk's length, whichever comes first; the feed is kept.
    in.get(buf, sizeof buf, '\n');
    const std::streamsize got = in.gcount();
    if (got == 0 && in.fail() && !in.eof()) in.clear(); // an empty line: only its feed
    line.assign(buf, static_cast<std::size_t>(got));
    if (line.size() < OverlayLineChunk && in.good() && in.peek() == '\n') {
        in.get();
        line.push_back('\n');
    }
    return !line.empty();
}

} // namespace plotter
