/*
 * Reads a counted block of text lines into a local list and hands it to the caller only once the
 * whole block has passed, so a failure part way never leaves half a route behind.
 */
#include "planner/mainwin/alternate_route.h"

#include <cstdint>

#include "platform/fs/files.h"
#include "shared/enc/line_transforms.h"
#include "shared/numbers/count.h"

namespace planner {

namespace {

// More records than any route can hold: a count above it is no count.
constexpr int kMostRecords = 100000;

} // namespace

bool Read_Alternate_Route(const std::filesystem::path& path, std::vector<std::string>& records,
                          std::size_t& bad_line) {
    records.clear();
    bad_line = 0;
    const auto read = platform::fs::read_lines(path);
    if (!read || read->lines.size() < 4) return false;
    const std::vector<std::string>& lines = read->lines;
    // The cast matters because a plain char may be signed, and a byte above 127 would then compare
    // as negative. The resulting -1 or 0 goes into each ENCOUT call.
    const std::int16_t enc =
        !lines[0].empty() && static_cast<unsigned char>(lines[0][0]) > 127 ? -1 : 0;
    const auto count = shared::Val_Count(shared::ENCOUT(lines[3], 0, enc), kMostRecords);
    if (!count) return false;
    std::vector<std::string> out;
    for (int i = 0; i < *count; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i);
        if (at >= lines.size()) return false;
        std::string rec = shared::ENCOUT(lines[at], 0, enc);
        if (rec.size() < kAlternateRecordWidth) {
            bad_line = at + 1;
            return false;
        }
        out.push_back(std::move(rec));
    }
    records = std::move(out);
    return true;
}

} // namespace planner
