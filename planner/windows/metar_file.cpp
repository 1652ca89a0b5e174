/*
 * Splits the text of a weather file into records at CR, reads the station code behind a record's
 * first LF, and formats records as display entries. The cache runs the split once per stored text
 * and keeps string views into it, grouped by station, so a repeated lookup costs a stat and a map
 * search. The views it hands out stay usable only until the cache rereads or drops that file.
 */
#include "planner/windows/metar_file.h"

#include <system_error>

#include "platform/fs/files.h"
#include "platform/fs/input_file.h"

namespace planner {

// The views point into `data`, so the caller must keep it alive. "A\r\nB" gives "A"; the start
// then moves past the CR to 2 and past the LF to 3, and "B" runs to the end.
std::vector<std::string_view> Metar_Records(std::string_view data) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t cr = data.find('\r', start);
        const std::size_t end = cr == std::string_view::npos ? data.size() : cr;
        if (end > start) out.push_back(data.substr(start, end - start));
        if (cr == std::string_view::npos) break;
        start = cr + 1;
        // Only one LF belongs to the separator; a second one is the next record's own first LF,
        // leaving its heading empty.
        if (start < data.size() && data[start] == '\n') ++start;
    }
    return out;
}

std::string_view Metar_Station(std::string_view record) {
    const std::size_t lf = record.find('\n');
    if (lf == std::string_view::npos) return {};
    return record.substr(lf + 1, 4);
}

bool Metar_Station_Readable(std::string_view station) {
    if (station.size() != 4) return false;
    for (const char c : station)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool Metar_Record_Cut(std::string_view data, std::string_view record) {
    // Compares addresses, not text: `record` must be a view cut from `data` itself.
    if (record.empty() || record.data() + record.size() != data.data() + data.size()) return false;
    // The record runs to the end of the text: no CR ends it.
    return true;
}

std::string Metar_Incomplete(std::string_view kind) {
    return std::string(kind) + ": report incomplete, the file ends inside it .. \r\n";
}

std::string Metar_Entry(std::string_view kind, std::string_view record) {
    std::string out(kind);
    out += ": ";
    for (const char c : record) {
        if (c == '\r') continue;
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    out += "\r\n";
    return out;
}

std::string Metar_Not_Found(std::string_view kind, std::string_view code) {
    return std::string(kind) + ": " + std::string(code) + " not found in data .. \r\n\r\n";
}

MetarFileCache::Lookup MetarFileCache::lookup(const std::filesystem::path& file,
                                              std::string_view station,
                                              std::vector<std::string_view>& records,
                                              std::string_view* cut) {
    records.clear();
    if (cut) *cut = {};
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(file, ec);
    const std::uintmax_t size = regular ? std::filesystem::file_size(file, ec) : 0;
    // Asked only after the size call succeeded, since a success here would clear the error left in
    // `ec`.
    const auto modified = regular && !ec ? std::filesystem::last_write_time(file, ec)
                                         : std::filesystem::file_time_type{};
    if (!regular || ec) {
        files_.erase(file);
        return Lookup::no_file;
    }
    auto it = files_.find(file);
    if (it == files_.end() || it->second.size != size || it->second.modified != modified) {
        Indexed fresh;
        const platform::fs::ReadResult read =
            platform::fs::read_regular_file(file, fresh.data, kMaxMetarFileBytes);
        if (read != platform::fs::ReadResult::ok) {
            files_.erase(file);
            return read == platform::fs::ReadResult::too_large ? Lookup::too_large
                                                               : Lookup::no_file;
        }
        fresh.size = size;
        fresh.modified = modified;
        // Indexed only after this move: a short string keeps its characters inside the object, so
        // views taken from `fresh` would dangle.
        it = files_.insert_or_assign(file, std::move(fresh)).first;
        // The views point into the stored text, which no longer moves.
        Indexed& f = it->second;
        for (const std::string_view r : Metar_Records(f.data)) {
            const std::string_view s = Metar_Station(r);
            // A code cut off after two characters is still indexed under those two, but does not
            // make the file readable.
            if (!s.empty()) f.by_station[std::string(s)].push_back(r);
            if (Metar_Station_Readable(s)) f.readable = true;
            if (Metar_Record_Cut(f.data, r)) f.cut = r;
        }
    }
    // Returns before `cut` is set, so an unreadable file reports no cut record.
    if (!it->second.readable) return Lookup::unreadable;
    if (cut) *cut = it->second.cut;
    const auto hit = it->second.by_station.find(station);
    if (station.empty() || hit == it->second.by_station.end()) return Lookup::not_found;
    records = hit->second;
    return Lookup::found;
}

} // namespace planner
