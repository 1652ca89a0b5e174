#include "navindex/gen/csv.h"

#include "platform/fs/files.h"
#include "platform/text/lines.h"

namespace navindex::gen {
namespace {

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

} // namespace

// Unquoted fields lose their outer blanks and quoted ones keep them: a ," b " gives "a" and " b ".
// Within quotes a comma is ordinary text.
std::vector<std::string> split_csv_line(std::string_view line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, was_quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    cur += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == '"') {
            quoted = was_quoted = true;
        } else if (c == ',') {
            out.push_back(was_quoted ? cur : trim(cur));
            cur.clear();
            was_quoted = false;
        } else {
            cur += c;
        }
    }
    // The last field has no comma after it, so it is added here. A line ending in a comma
    // therefore yields an empty last field.
    out.push_back(was_quoted ? cur : trim(cur));
    return out;
}

// Starts by dropping earlier contents, so a table can be parsed again. Lines are cut before quotes
// are looked at, so a quoted field cannot span two lines.
bool CsvTable::parse(std::string_view text, std::string& error) {
    columns_.clear();
    rows_.clear();
    const auto lines = platform::text::split_lines(text).lines;
    bool have_header = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The trimmed copy serves only this test, which lets an indented "#" start a comment too.
        const std::string t = trim(lines[i]);
        if (t.empty() || t[0] == '#') continue;
        auto fields = split_csv_line(lines[i]);
        if (!have_header) {
            for (std::size_t c = 0; c < fields.size(); ++c) columns_.emplace(fields[c], c);
            have_header = true;
            continue;
        }
        if (fields.size() != columns_.size()) {
            error = "line " + std::to_string(i + 1) + ": " + std::to_string(fields.size()) +
                    " fields, the header has " + std::to_string(columns_.size());
            return false;
        }
        // Skipped lines are counted, so the number matches the source file.
        rows_.push_back({static_cast<int>(i + 1), std::move(fields)});
    }
    if (!have_header) {
        error = "no header row";
        return false;
    }
    return true;
}

bool CsvTable::has_column(std::string_view name) const {
    return columns_.count(name) != 0;
}

std::string CsvTable::field(const CsvRow& row, std::string_view name) const {
    const auto it = columns_.find(name);
    if (it == columns_.end() || it->second >= row.fields.size()) return {};
    return row.fields[it->second];
}

std::optional<CsvTable> read_csv_file(const std::string& path, std::string& error) {
    std::string data;
    if (!platform::fs::read_file(path, data)) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    CsvTable t;
    if (!t.parse(data, error)) {
        error = path + ": " + error;
        return std::nullopt;
    }
    return t;
}

} // namespace navindex::gen
