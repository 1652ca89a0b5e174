/*
 * Takes a file apart into counted sections through one forward cursor, next_. Single lines come
 * through raw_line, line decodes them with the file's one flag, and count opens a section or a
 * skip. A false result means the lines ran out; the cursor is not put back, so a failed read
 * cannot simply be repeated.
 */
#include "routebuilder/core/counted_section.h"

#include "platform/text/lines.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/numbers/val.h"

namespace routebuilder {

FileLines::FileLines(std::string_view data, std::int16_t flag)
    : lines_(platform::text::split_lines(data).lines), flag_(flag) {}

FileLines::FileLines(std::string_view data) : lines_(platform::text::split_lines(data).lines) {
    flag_ = lines_.empty() ? shared::kPlain : shared::Is_Encoded_Line(lines_.front());
}

bool FileLines::raw_line(std::string& out) {
    if (at_end()) return false;
    out = lines_[next_++];
    return true;
}

bool FileLines::line(std::string& out) {
    if (!raw_line(out)) return false;
    out = shared::ENCOUT(out, 0, flag_);
    return true;
}

bool FileLines::count(std::size_t& n) {
    std::string text;
    if (!line(text)) return false;
    const double v = shared::Val(text);
    // More lines than are left cannot follow; the section is then cut short.
    const double left = static_cast<double>(lines_.size() - next_);
    // With 5 lines left, a count of 3 gives 3 and a count of 900 gives 6, one more than can be
    // read, so section and skip_section fail. The clamp also keeps a huge value out of the cast.
    n = v > 0 ? static_cast<std::size_t>(v <= left ? v : left + 1) : 0;
    return true;
}

bool FileLines::section(Rows& out) {
    std::size_t n = 0;
    if (!count(n)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        std::string l;
        if (!line(l)) return false;
        out.push_back(std::move(l));
    }
    return true;
}

bool FileLines::skip_section() {
    std::size_t n = 0;
    if (!count(n)) return false;
    if (n > lines_.size() - next_) return false;
    next_ += n;
    return true;
}

void append_section(std::vector<std::string>& lines, const Rows& rows) {
    lines.push_back(std::to_string(rows.size()));
    lines.insert(lines.end(), rows.begin(), rows.end());
}

} // namespace routebuilder
