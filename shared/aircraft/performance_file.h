// Reading and writing performance files Aircraft\<id>\<set>.<type>: line 1 the header, every
// further line a value line; plain or encoded line by line, decided per file by its first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/door.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace aircraft {

// A list as the performance table editor holds it: the header in the 8-character layout and
// the value lines that are table rows, widened where they were in the 5-character layout.
struct PerformanceList {
    std::string header;
    std::vector<std::string> values;
    bool encoded = false;
    bool widened = false; // the header was widened: the list counts as changed
};

// The lines of a file as they stand, decoded, header first.
struct PerformanceLines {
    std::vector<std::string> lines;
    bool encoded = false;
};

// The decoded lines of a file; empty when it cannot be read or holds no line.
std::optional<PerformanceLines> Read_Performance_Lines(const platform::fs::Path& file);
// The same for a suite path of the installation, read through it (kept while it is held).
std::optional<PerformanceLines> Read_Performance_Lines(const platform::fs::Installation& inst,
                                                       std::string_view suite_path);

// The decoded first line of a file; empty when it cannot be read or holds no line.
std::optional<std::string> Read_Header(const platform::fs::Path& file);

// Opens a list for editing: decode, widen the header and the value lines that need it, keep a
// value line only when its leading number is not 0; a blank engine multiplier becomes "1".
// Empty when the file cannot be read.
std::optional<PerformanceList> Open_List(const platform::fs::Path& file);

// The lines a list is written with: the header, then the value lines in ascending text order
// without regard to case.
std::vector<std::string> Sorted_List_Lines(std::string_view header,
                                           std::vector<std::string> values);

// Writes a list whole (sorted), every line encoded when `encode`; atomic, so a failed write
// leaves the old file.
bool Write_List(const platform::fs::Place& file, std::string_view header,
                std::vector<std::string> values, bool encode);

} // namespace aircraft
