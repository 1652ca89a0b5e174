/*
 * Reads and overwrites fields of fixed-column rows, turning 1-based columns into 0-based offsets
 * and cutting each range to the row's length. Cols and Mid return views into the caller's text, so
 * a result must not outlive it; Fit returns a string of its own.
 */
#include "shared/text/columns.h"

#include "shared/numbers/val.h"

#include <algorithm>
#include <string>

namespace shared {

std::string_view Cols(std::string_view row, int first, int last) {
    if (first < 1) first = 1;
    if (last < first) return {};
    const std::size_t begin = static_cast<std::size_t>(first - 1);
    if (begin >= row.size()) return {};
    return row.substr(begin, static_cast<std::size_t>(last - first + 1));
}

double Cols_Val(std::string_view row, int first, int last) {
    return Val(Cols(row, first, last));
}

double Cols_Plain_Val(std::string_view row, int first, int last) {
    return Plain_Val(Cols(row, first, last));
}

void Put_Cols(std::string& row, int first, int last, std::string_view src) {
    // A start below 1 is refused here, whereas Cols moves it up to 1.
    if (first < 1 || last < first) return;
    const std::size_t begin = static_cast<std::size_t>(first - 1);
    if (begin >= row.size()) return;
    const std::size_t width = static_cast<std::size_t>(last - first + 1);
    // For columns 64-66 of a 65-character row and the source "012", width and source allow 3 but
    // the row only 2, so "01" is written.
    const std::size_t n = std::min({width, src.size(), row.size() - begin});
    // The same number of bytes replaced: copied in place (the source may lie in the row itself).
    std::char_traits<char>::move(row.data() + begin, src.data(), n);
}

std::string_view Mid(std::string_view text, int start, int length) {
    if (start < 1) start = 1;
    const std::size_t begin = static_cast<std::size_t>(start - 1);
    if (begin >= text.size()) return {};
    if (length < 0) return text.substr(begin);
    return text.substr(begin, static_cast<std::size_t>(length));
}

std::string Fit(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

} // namespace shared
