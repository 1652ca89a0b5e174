// Whole aircraft data sets: a new aircraft from the dictionary, a copy under a new ID, deletion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/record_dictionary.h"

namespace aircraft {

inline constexpr std::string_view kExistingIdText =
    "OPEN - ERROR : EXISTING AIRCTAFT WITH THIS ID FOUND !";

// The main record of a new aircraft: the blank record of the dictionary, the name from column
// 1, the ID from column 22, "M" at 35 and the three fuel factors at 1000 per mille.
std::string New_Main_Record(const RecordDictionary& dict, std::string_view name,
                            std::string_view id);

// A new aircraft: its folder, the aircraft file with the main record as its one line and one
// file per header template holding that line, all plain. Refuses an ID of an existing aircraft
// (or one that cannot name a file), and a name that would make the main record read back as
// another kind. A failing later step does not stop the others; the result
// then names the first file that could not be written.
std::optional<FileProblem> Create_Aircraft(const platform::fs::Installation& inst,
                                           const RecordDictionary& dict, std::string_view name,
                                           std::string_view id);

// Save as: the records of the open aircraft under a new ID (fleet records unchanged, or none
// when `drop_fleet`; the STOPS/EROPS record with its mark and the new ID), and a copy of every
// file of the old folder. The copy keeps the aircraft's protection: with `encode` it is written
// encoded, its author record holding the password; otherwise plain without author record. `a`
// becomes the new aircraft's records. A name that would make the main record read back as
// another kind is refused.
std::optional<FileProblem> Save_Aircraft_As(const platform::fs::Installation& inst, AircraftFile& a,
                                            std::string_view old_id, std::string_view name,
                                            std::string_view new_id, bool drop_fleet,
                                            std::string_view author, std::string_view password,
                                            bool encode);

// Deletes the aircraft folder with its files, then the aircraft file.
bool Delete_Aircraft(const platform::fs::Installation& inst, std::string_view id);

} // namespace aircraft
