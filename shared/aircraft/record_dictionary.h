// The record dictionary ACFTED.CFG: which item of which record kind lies at which columns, and
// the header templates of the performance files. Read, never written, by the suite.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace aircraft {

// One item definition: a dictionary line that contains "=".
struct ItemDefinition {
    std::string line;  // the definition as it stands in the file
    std::string label; // up to the first "=", without surrounding blanks
    int start = 0;     // columns 41-43: first column of the item in its record
    int length = 0;    // columns 44-45
    char kind = ' ';   // column 46: 'M', 'F' or 'E'
    char type = ' ';   // column 47: 'V', 'W', 'F' or any other (upper-case text)

    int last() const { return start + length - 1; }
    // Items whose label contains ".CRS]" hold the file name of a cruise table.
    bool is_cruise_file() const { return label.find(".CRS]") != std::string::npos; }
};

// What LoadIni fills: the three item lists in file order and the header templates.
struct RecordDictionary {
    std::vector<ItemDefinition> main_items;  // kind "M"
    std::vector<ItemDefinition> fleet_items; // kind "F"
    std::vector<ItemDefinition> erops_items; // kind "E"
    std::vector<std::string> perf_templates; // lines after "[LIST]" ending in "<"

    const std::vector<ItemDefinition>& items(char kind) const;
    // The first template whose columns 28-30 hold the type ("CLI", "CRS", ...).
    std::optional<std::string> template_for(std::string_view type) const;
};

// Splits one definition line; empty when it holds no "=".
std::optional<ItemDefinition> Parse_Item(std::string_view line);

// The dictionary from its lines, by the two-section rule.
RecordDictionary Parse_Dictionary(const std::vector<std::string>& lines);

// Reads ACFTED.CFG; empty when the file is missing or cannot be read.
std::optional<RecordDictionary> LoadIni(const platform::fs::Installation& inst);

// A new blank record of a kind: as many blanks as the start column plus the length of the
// kind's last definition, then "<". Empty when the kind has no definition.
std::string New_Record(const std::vector<ItemDefinition>& items);

// The rules that the readers of the records put on a dictionary; each broken rule is one text.
std::vector<std::string> Check_Dictionary(const RecordDictionary& dict);

} // namespace aircraft
