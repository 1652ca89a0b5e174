// The editor's saves of one aircraft, whole or not at all: every file to write is prepared in
// full, each one's temporary is written and put on disk, and only when all were written are
// they renamed over their files. A full disk, a folder in the way or a file the user marked
// read-only leaves every file of the aircraft as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "shared/aircraft/aircraft_file.h"

namespace aircraft {

// One file of a save: where it goes, the name the user is told, and its lines as stored.
struct FileWrite {
    platform::fs::Place place;
    std::string name;
    std::vector<std::string> lines;
};

// The aircraft file of a full save of `id`: the completeness mark put into `a`'s main record,
// the lines coded by `encode`. Refuses a file without main record or with one short of
// column 140.
std::optional<FileProblem> Aircraft_File_Write(const platform::fs::Installation& inst,
                                               std::string_view id, AircraftFile& a,
                                               std::string_view author, std::string_view password,
                                               bool encode, FileWrite& out);

// A performance list written whole: the header, the value lines sorted.
FileWrite List_Write(const platform::fs::Place& file, std::string_view name,
                     std::string_view header, std::vector<std::string> values, bool encode);

// The whole-aircraft save of one performance file: as it lies on disk, its lines after the
// header sorted, coded by `encode`, not widened; none when it cannot be read.
std::optional<FileWrite> Resorted_Write(const platform::fs::Place& file, std::string_view name,
                                        bool encode);

// Writes every file or none; the problem names the first file that stopped the save.
std::optional<FileProblem> Write_All(const std::vector<FileWrite>& files);

} // namespace aircraft
