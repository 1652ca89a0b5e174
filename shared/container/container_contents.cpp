/*
 * Counts what a file carries as lines, bytes and a running CRC-32, and turns such counts into the
 * text rows of a contents list and back. A writer counts each file with count_file and formats the
 * rows with contents_lines. A reader feeds the list to ContentsReader line by line, counts the
 * entries with the same EntryCount::add, and words a mismatch through count_difference. Both sides
 * share one checksum and one hex form, so a change to either must hold for both.
 */
#include "shared/container/container_contents.h"

#include <array>
#include <charconv>

#include "platform/fs/line_stream.h"

namespace shared::container {
namespace {

// The CRC-32 of IEEE 802.3 (reflected, polynomial EDB88320), table built once.
const std::array<std::uint32_t, 256>& crc_table() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// Undoing the final complement on entry lets calls chain: starting from 0, adding "AB" and then
// "C" gives the same value as adding "ABC" at once.
std::uint32_t crc_add(std::uint32_t crc, std::string_view data) {
    const auto& t = crc_table();
    std::uint32_t c = ~crc;
    for (const char ch : data) c = t[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return ~c;
}

// A whole number of decimal digits only, as the list writes it.
std::optional<long long> whole_number(std::string_view text) {
    long long v = 0;
    // Eighteen digits always fit a long long, so a longer text is refused before it could
    // overflow.
    if (text.empty() || text.size() > 18) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars takes a leading minus for a signed type, so "-0" would pass without the last
    // test.
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-')
        return std::nullopt;
    return v;
}

// The next word of `text` up to a blank; `text` keeps what follows the blank.
std::string_view next_word(std::string_view& text) {
    // Two blanks in a row give an empty word, which the number readers refuse.
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    return word;
}

std::string hex8(std::uint32_t v) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 0xFu];
    return out;
}

std::optional<std::uint32_t> from_hex8(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + 8, v, 16);
    // from_chars also reads lower-case digits; writing the value back and comparing refuses
    // "0000001f" where "0000001F" passes.
    if (ec != std::errc() || end != text.data() + 8 || hex8(v) != text) return std::nullopt;
    return v;
}

} // namespace

// The line end goes into the check but not into the bytes: the line "AB" adds 2 bytes and 1 line,
// while the CRC runs over 4.
void EntryCount::add(std::string_view piece, bool line_end) {
    bytes += static_cast<long long>(piece.size());
    check = crc_add(check, piece);
    if (!line_end) return;
    ++lines;
    check = crc_add(check, "\r\n");
}

std::optional<EntryCount> count_file(const platform::fs::Place& source) {
    platform::fs::LineStream in(platform::fs::LineEnds::carried);
    if (!in.open(source)) return std::nullopt;
    EntryCount count;
    std::string piece;
    bool more = false;
    // The container ends every line it carries, the last one too.
    while (in.next_piece(piece, 1 << 16, more)) count.add(piece, !more);
    // The loop ends alike at the end of the file and on a read error, so a partial count is
    // dropped here.
    if (in.failed()) return std::nullopt;
    return count;
}

bool names_contents(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return path.substr(cut == std::string_view::npos ? 0 : cut + 1) == kContentsName;
}

std::vector<std::string> contents_lines(const std::vector<ContentsRow>& rows) {
    std::vector<std::string> lines;
    lines.push_back(std::string(kContentsTitle) + std::to_string(rows.size()));
    for (const ContentsRow& r : rows)
        lines.push_back(std::to_string(r.count.lines) + " " + std::to_string(r.count.bytes) + " " +
                        hex8(r.count.check) + " " + r.path);
    return lines;
}

void ContentsReader::line(std::string_view text) {
    if (damaged_) return;
    if (!announced_) {
        const auto n = text.substr(0, kContentsTitle.size()) == kContentsTitle
                           ? whole_number(text.substr(kContentsTitle.size()))
                           : std::nullopt;
        if (!n) {
            damaged_ = true;
            return;
        }
        expected_ = static_cast<std::size_t>(*n);
        announced_ = true;
        return;
    }
    // Each call takes its word off the front of `text`, so the order of these three statements is
    // the order of the fields. What is left is the path, blanks included.
    const auto lines = whole_number(next_word(text));
    const auto bytes = whole_number(next_word(text));
    const auto check = from_hex8(next_word(text));
    // A row beyond the announced number is damage at once; too few rows show only in ok().
    if (rows_.size() >= expected_ || !lines || !bytes || !check || text.empty()) {
        damaged_ = true;
        return;
    }
    rows_.push_back({std::string(text), EntryCount{*lines, *bytes, *check}});
}

std::string count_difference(const EntryCount& found, const EntryCount& said) {
    if (found.lines != said.lines)
        return "holds " + std::to_string(found.lines) + " lines, the export's contents say " +
               std::to_string(said.lines);
    if (found.bytes != said.bytes)
        return "holds " + std::to_string(found.bytes) + " bytes, the export's contents say " +
               std::to_string(said.bytes);
    // Reached with equal lines and bytes, as when one character was replaced by another.
    if (found.check != said.check) return "differs from what the export's contents say";
    return {};
}

} // namespace shared::container
