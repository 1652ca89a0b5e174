// Reads a text file one line at a time without holding the whole file: the line ends CR LF,
// LF and CR are accepted and not kept, as text readers of the suite take them. A reader that
// carries a file's bytes on (the export/import container) ends a line at CR LF and CR only, so
// a bare LF stays in the line as data. Memory grows with the longest line only.
#pragma once

#include <cstdio>
#include <string>

#include "platform/fs/door.h"

namespace platform::fs {

// Which bytes end a line.
enum class LineEnds {
    text,    // CR LF, LF or CR
    carried, // CR LF or CR; a bare LF is data
};

class LineStream {
public:
    explicit LineStream(LineEnds ends = LineEnds::text) : lf_ends_(ends == LineEnds::text) {}
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;
    ~LineStream();

    bool open(const Place& p);
    // Beneath the installation the file lies in, else its own folder (Place::of_path).
    bool open(const Path& p) { return open(Place::of_path(p)); }
    bool is_open() const { return file_ != nullptr; }
    // Back to the first line of the file opened, for a second pass over the same file (never
    // another one put under its name meanwhile); false when none is open or it cannot seek.
    bool rewind();
    void close();
    // The next line into `line`; false at the end of the file or after a read error.
    bool next(std::string& line);
    // The next piece of a line, at most `limit` bytes (at least 1), into `piece`: a long line
    // comes in several pieces, `more` telling that the line goes on in the next one, so memory
    // stays near `limit` whatever the line's length. False as next().
    bool next_piece(std::string& piece, std::size_t limit, bool& more);
    // Whether the line read last was closed by a line end; false for a last line cut short.
    bool line_ended() const { return line_ended_; }
    // True when reading stopped on an error rather than at the end.
    bool failed() const { return failed_; }

private:
    bool fill();
    bool read(std::string& out, std::size_t limit, bool& more);
    std::FILE* file_ = nullptr;
    std::string buf_;
    std::size_t pos_ = 0;
    bool lf_ends_ = true;
    bool eof_ = false, failed_ = false, line_ended_ = false;
};

} // namespace platform::fs
