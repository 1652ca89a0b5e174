// The list of contents an export puts first: what the export says of itself, so that an import
// tells a container cut at a line end, or changed on its way, from a whole one. It is an entry of
// the container's own form, the first file line of the container naming a file kContentsName,
// whose lines are
//   XVX CONTENTS 1 FILES <n>
//   <lines> <bytes> <check> <path>   one line for each of the n file lines that follow, in order
// with <lines> the number of lines the file carries, <bytes> their bytes without line ends,
// <check> the CRC-32 of the lines as the container carries them (each followed by CR LF) in
// eight upper-case hexadecimal digits, and <path> the text behind the file line's "XVX=".
// A reader that knows nothing of it unpacks it as a small text file beside the others; this
// one checks the entries against it and does not unpack it. Containers without it are read
// as before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/door.h"

namespace shared::container {

inline constexpr std::string_view kContentsName = "XVX-CONTENTS.TXT";
// The list's first line begins so; the number of files follows.
inline constexpr std::string_view kContentsTitle = "XVX CONTENTS 1 FILES ";

// What one file entry carries, counted over its lines as they are read or written.
struct EntryCount {
    long long lines = 0;
    long long bytes = 0;
    std::uint32_t check = 0; // CRC-32 of the carried lines, each with CR LF

    // One piece of a line (as LineStream::next_piece gives it); `line_end` when the line ends
    // with it.
    void add(std::string_view piece, bool line_end);
    bool operator==(const EntryCount&) const = default;
};

struct ContentsRow {
    std::string path; // behind "XVX="
    EntryCount count;
};

// The file `source` as a container would carry it: none when it cannot be read.
std::optional<EntryCount> count_file(const platform::fs::Place& source);

// Whether a file line's path names the list of contents (its last name is kContentsName). The
// first file entry is the list when it is so named or its first line begins with
// kContentsTitle: a list whose name or title was damaged is damage, not a file.
bool names_contents(std::string_view path);

// The lines of the list, without line ends.
std::vector<std::string> contents_lines(const std::vector<ContentsRow>& rows);

// Reads the list line by line; ok() once every row it announces was read whole.
class ContentsReader {
public:
    // One content line of the list (a line longer than a row can be is damage).
    void line(std::string_view text);
    void too_long() { damaged_ = true; }
    bool ok() const { return !damaged_ && announced_ && rows_.size() == expected_; }
    const std::vector<ContentsRow>& rows() const { return rows_; }

private:
    std::vector<ContentsRow> rows_;
    std::size_t expected_ = 0;
    bool announced_ = false, damaged_ = false;
};

// What an entry's count against its row says: empty when they agree, else the difference for
// the user ("holds 40 lines, the export's contents say 52").
std::string count_difference(const EntryCount& found, const EntryCount& said);

} // namespace shared::container
