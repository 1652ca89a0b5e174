// METAR and TAF files of Weather\METAR: records that end at CR (or CR LF), the lines inside a
// record separated by single LFs; the text before the first LF is the heading, the 4
// characters after it the station. The suite's generic line reader would split at the LFs
// too, so these files are read here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

// The records of a file's text in file order; empty records are skipped.
std::vector<std::string_view> Metar_Records(std::string_view data);

// The station of a record: the 4 characters after its first LF (fewer where the record ends
// first); empty for a record without LF.
std::string_view Metar_Station(std::string_view record);

// A station as the download writes it: four capital letters or digits.
bool Metar_Station_Readable(std::string_view station);

// True when `record` is the file's last and the file does not end at its CR (or CR LF): a
// report cut short, shown marked as incomplete.
bool Metar_Record_Cut(std::string_view data, std::string_view record);

// The line that follows the entry of a cut report.
std::string Metar_Incomplete(std::string_view kind);

// One output entry: the kind word, ": ", the record with its LFs made CR LF and its CRs
// dropped, CR LF.
std::string Metar_Entry(std::string_view kind, std::string_view record);

// The entry of a code found in no record.
std::string Metar_Not_Found(std::string_view kind, std::string_view code);

// METAR files read once and indexed by station; a file is read again only when its size or
// modification time changed on disk.
class MetarFileCache {
public:
    // unreadable: the file holds no record of a readable station (junk, or empty); too_large:
    // larger than any weather download (kMaxMetarFileBytes), not read.
    enum class Lookup { found, not_found, no_file, unreadable, too_large };
    static constexpr std::uintmax_t kMaxMetarFileBytes = 8u << 20;
    // The records of `station` in file order. An empty station is in no record. `cut`, when
    // given, is set to the file's cut last record (empty when the file ends whole).
    Lookup lookup(const std::filesystem::path& file, std::string_view station,
                  std::vector<std::string_view>& records, std::string_view* cut = nullptr);

private:
    struct Indexed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        std::string data;
        bool readable = false;
        std::string_view cut;
        std::map<std::string, std::vector<std::string_view>, std::less<>> by_station;
    };
    std::map<std::filesystem::path, Indexed> files_;
};

} // namespace planner
