// METAR and TAF files of Weather\METAR: any bytes read through the station cache. Every record
// found belongs to the station asked for, the records stay inside the file's text, and an
// entry holds no line end but CR LF.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/scratch.h"
#include "planner/windows/metar_file.h"

namespace {

bool Only_Crlf(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n')) return false;
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const std::string_view text = fuzz::as_text(data, size);
    const auto path = s.write("Weather\\METAR\\20261215.12M", text);
    static planner::MetarFileCache cache; // kept across inputs: a changed file is read again
    std::vector<std::string_view> found;
    std::size_t total = 0;
    bool readable = false;
    for (const std::string_view r : planner::Metar_Records(text))
        readable = readable || planner::Metar_Station_Readable(planner::Metar_Station(r));
    // A file without a report of a readable station is refused whole, whatever is asked.
    if (!readable &&
        cache.lookup(path, "EIDW", found) != planner::MetarFileCache::Lookup::unreadable)
        std::abort();
    for (const std::string_view r : planner::Metar_Records(text)) {
        if (r.empty() || r.find('\r') != std::string_view::npos) std::abort();
        const std::string station(planner::Metar_Station(r));
        if (station.size() > 4) std::abort();
        if (station.empty() || !readable) continue;
        std::string_view cut;
        if (cache.lookup(path, station, found, &cut) != planner::MetarFileCache::Lookup::found)
            std::abort();
        // Only the last record can be cut, and only when no CR ends the text.
        if (!cut.empty() && (!text.ends_with(cut) || text.back() == '\r')) std::abort();
        for (const std::string_view f : found) {
            if (planner::Metar_Station(f) != station) std::abort();
            if (!Only_Crlf(planner::Metar_Entry("METAR", f))) std::abort();
        }
        total += found.size();
    }
    (void)total;
    if (!Only_Crlf(planner::Metar_Not_Found("LTAF", "EIDW"))) std::abort();
    s.check_contained();
    return 0;
}
