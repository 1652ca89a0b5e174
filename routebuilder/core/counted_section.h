// Counted sections: a count line (the number of lines that follow, "0" for none) and that many
// lines. Route files, trunc route files and NAT trunc files are built of them; every reader of
// these files takes its sections through this one reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace routebuilder {

using Rows = std::vector<std::string>;

// The lines of a file as its reader takes them: each through the file transform when the file
// is encoded (flag -1), unchanged otherwise.
class FileLines {
public:
    FileLines(std::string_view data, std::int16_t flag);
    // The lines of `data`, the encoding told by the first character of the first line.
    explicit FileLines(std::string_view data);

    std::int16_t flag() const { return flag_; }
    bool at_end() const { return next_ >= lines_.size(); }
    // The next line, transformed; false at the end of the file.
    bool line(std::string& out);
    // The next line as stored.
    bool raw_line(std::string& out);
    // A count line and its lines appended to `out`; false when the file ends before them.
    // The count is the number at the start of the count line, 0 without one.
    bool section(Rows& out);
    // The same, the lines only counted.
    bool skip_section();

private:
    bool count(std::size_t& n);
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::int16_t flag_;
};

// A section as written: its count line, then its lines.
void append_section(std::vector<std::string>& lines, const Rows& rows);

} // namespace routebuilder
