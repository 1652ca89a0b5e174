// METAR and TAF files of Weather\METAR: records that end at CR (or CR LF), the lines inside a
// record separated by single LFs; the text before the first LF is the heading, the 4
// characters after it the station. The suite's generic line reader would split at the LFs
// too, so these files are read here.
#pragma once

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

// One output entry: the kind word, ": ", the record with its LFs made CR LF and its CRs
// dropped, CR LF.
std::string Metar_Entry(std::string_view kind, std::string_view record);

// The entry of a code found in no record.
std::string Metar_Not_Found(std::string_view kind, std::string_view code);

// METAR files read once and indexed by station; a file is read again only when its size or
// modification time changed on disk.
class MetarFileCache {
public:
    enum class Lookup { found, not_found, no_file };
    // The records of `station` in file order. An empty station is in no record.
    Lookup lookup(const std::filesystem::path& file, std::string_view station,
                  std::vector<std::string_view>& records);

private:
    struct Indexed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        std::string data;
        std::map<std::string, std::vector<std::string_view>, std::less<>> by_station;
    };
    std::map<std::filesystem::path, Indexed> files_;
};

} // namespace planner
