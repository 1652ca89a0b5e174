// Reads a text file one line at a time without holding the whole file: the line ends CR LF,
// LF and CR are accepted and not kept, as text readers of the suite take them. Memory grows
// with the longest line only.
#pragma once

#include <cstdio>
#include <string>

#include "platform/fs/files.h"

namespace platform::fs {

class LineStream {
public:
    LineStream() = default;
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;
    ~LineStream();

    bool open(const Path& p);
    bool is_open() const { return file_ != nullptr; }
    void close();
    // The next line into `line`; false at the end of the file or after a read error.
    bool next(std::string& line);
    // True when reading stopped on an error rather than at the end.
    bool failed() const { return failed_; }

private:
    bool fill();
    std::FILE* file_ = nullptr;
    std::string buf_;
    std::size_t pos_ = 0;
    bool eof_ = false, failed_ = false;
};

} // namespace platform::fs
