// A small reader of our CSV source tables: comma-separated fields, optional double quotes
// (a doubled quote inside stands for one), a header row naming the columns, blank lines and
// lines starting with "#" skipped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace navindex::gen {

std::vector<std::string> split_csv_line(std::string_view line);

struct CsvRow {
    int line = 0; // 1-based line in the source file, for messages
    std::vector<std::string> fields;
};

class CsvTable {
public:
    // Parses text; false with a message when the header is missing or a row has the wrong
    // number of fields.
    bool parse(std::string_view text, std::string& error);

    const std::vector<CsvRow>& rows() const { return rows_; }
    bool has_column(std::string_view name) const;
    // The field of a named column (empty when the table has no such column).
    std::string field(const CsvRow& row, std::string_view name) const;

private:
    std::map<std::string, std::size_t, std::less<>> columns_;
    std::vector<CsvRow> rows_;
};

// Reads and parses a file; nullopt with a message on failure.
std::optional<CsvTable> read_csv_file(const std::string& path, std::string& error);

} // namespace navindex::gen
