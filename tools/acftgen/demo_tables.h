// The demo aircraft's records and performance tables, made from the flight model.
#pragma once

#include <string>
#include <vector>

#include "shared/aircraft/record_dictionary.h"

namespace acftgen {

inline constexpr const char* kDemoId = "A320-DEM-TVA";

// One performance file: its name in the aircraft folder, header and value lines (any order).
struct TableFile {
    std::string name;
    std::string header;
    std::vector<std::string> values;
};

// The dictionary lines of ACFTED.CFG.
std::vector<std::string> Dictionary_Lines();

// The records of the aircraft file (main, two fleet records, STOPS/EROPS), before the full save.
std::string Main_Record();
std::vector<std::string> Fleet_Records();
std::string Stops_Record();
inline constexpr const char* kAuthor = "TRAVENOR DEMO DATA";

// Every performance file of the demo aircraft, headers built from the dictionary's templates.
std::vector<TableFile> Tables(const aircraft::RecordDictionary& dict);

// A few figures of the model for the closing note, one per line.
std::vector<std::string> Summary();

} // namespace acftgen
