/*
 * Cuts text into lines and joins lines with CR LF. LineReader::next and split_lines apply the same
 * rules separately, one step at a time or all at once, so a change to one belongs in the other
 * too.
 */
#include "platform/text/lines.h"

namespace platform::text {

bool LineReader::next(std::string& line) {
    // At the end, `line` and the terminated flag keep their last values.
    if (pos_ >= data_.size()) return false;
    const std::size_t end = data_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
        line.assign(data_, pos_, std::string::npos);
        pos_ = data_.size();
        last_terminated_ = false;
        return true;
    }
    line.assign(data_, pos_, end - pos_);
    pos_ = end + 1;
    // CR LF counts as one end, otherwise it would yield an extra empty line. "a", CR LF, CR LF,
    // "b" gives "a", an empty line and "b".
    if (data_[end] == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    last_terminated_ = true;
    return true;
}

Lines split_lines(std::string_view data) {
    Lines out;
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t end = data.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            out.lines.emplace_back(data.substr(pos));
            out.last_line_terminated = false;
            return out;
        }
        out.lines.emplace_back(data.substr(pos, end - pos));
        pos = end + 1;
        if (data[end] == '\r' && pos < data.size() && data[pos] == '\n') ++pos;
    }
    // Reached when the text is empty or its last byte belonged to a line end; such an end opens no
    // further empty line.
    out.last_line_terminated = true;
    return out;
}

void append_crlf(std::string& out, std::string_view line) {
    out.append(line);
    out.append("\r\n");
}

std::string join_crlf(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    // The 2 is for CR LF, so the reserve is exact.
    for (const auto& l : lines) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines) append_crlf(out, l);
    return out;
}

} // namespace platform::text
