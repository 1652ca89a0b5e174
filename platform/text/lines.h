// Line-oriented text: files are read accepting CR LF, LF or CR as the line end and written with
// CR LF after every line, the last one included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The lines of a text and whether its last line carried a line end. An empty text has no lines
// and counts as terminated (nothing is left open).
struct Lines {
    std::vector<std::string> lines;
    bool last_line_terminated = true;
};

// Splits a text at CR LF, LF or CR; the line ends are not kept.
Lines split_lines(std::string_view data);

// Reads lines one at a time from a text held in memory, as a sequential text file is read.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::string data) : data_(std::move(data)) {}

    // Takes the next line (without its end) into `line`; false at the end of the text.
    bool next(std::string& line);
    // True when no line is left.
    bool at_end() const { return pos_ >= data_.size(); }
    // True when the last line taken so far ended with a line end (true before the first line).
    bool last_line_terminated() const { return last_terminated_; }

private:
    std::string data_;
    std::size_t pos_ = 0;
    bool last_terminated_ = true;
};

// The lines joined, each followed by CR LF.
std::string join_crlf(const std::vector<std::string>& lines);

// Appends `line` and CR LF to `out`.
void append_crlf(std::string& out, std::string_view line);

} // namespace platform::text
