// Reading a file whatever its name leads to: it is opened through the door (beneath its root,
// no link leading out followed) without blocking (a pipe with no writer would hold the open)
// and taken only when the opened file is a regular file no larger than the reader's cap, judged
// on what was opened, so nothing can be swapped in between. A folder, a device (which may never
// end), a pipe or a link out is refused before the first byte is read.
#pragma once

#include <cstdint>
#include <istream>
#include <limits>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/fs/door.h"
#include "platform/fs/files.h"

namespace platform::fs {

enum class ReadResult {
    ok,
    missing,    // nothing of that name, or it could not be opened
    not_a_file, // a folder, a device, a pipe or a socket
    too_large,  // larger than the reader's cap
    failed,     // a read error
};

// "missing", "no file", "too large", "read error" (empty for ok): for the readers' messages.
std::string_view read_result_text(ReadResult r);

inline constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

// Opens `p` read-only through the door, never blocking and never making a terminal the
// controlling one; the descriptor of a regular file of at most `max_size` bytes, else -1 and
// why in `result`. A link that leads out of the file's root is refused as not_a_file. A native
// path is opened at Place::of_path: beneath the installation it lies in, else its own folder.
int open_regular(const Place& p, ReadResult& result, std::uintmax_t max_size = kAnySize);
int open_regular(const Path& p, ReadResult& result, std::uintmax_t max_size = kAnySize);

// Reads the whole regular file `p` of at most `max_size` bytes; `data` empty unless ok.
ReadResult read_regular_file(const Place& p, std::string& data, std::uintmax_t max_size);
ReadResult read_regular_file(const Path& p, std::string& data, std::uintmax_t max_size);

namespace detail {
// The stream buffer of InputFile: reads and seeks on one descriptor.
class FileBuffer : public std::streambuf {
public:
    FileBuffer() = default;
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;
    ~FileBuffer() override;
    void attach(int fd);
    void close();
    int fd() const { return fd_; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    int fd_ = -1;
    off_type file_pos_ = 0; // the descriptor's offset: the end of what the buffer holds
    char buf_[65536];
};

struct FileBufferHolder {
    FileBuffer buffer_;
};
} // namespace detail

// A seekable input stream on a regular file, for readers that take records or lines from a
// std::istream. A refused or missing file leaves the stream failed, as an unopened one.
class InputFile : private detail::FileBufferHolder, public std::istream {
public:
    InputFile();
    explicit InputFile(const Path& p, std::uintmax_t max_size = kAnySize);
    explicit InputFile(const Place& p, std::uintmax_t max_size = kAnySize);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool open(const Path& p, std::uintmax_t max_size = kAnySize);
    bool open(const Place& p, std::uintmax_t max_size = kAnySize);
    bool is_open() const { return buffer_.fd() >= 0; }
    void close();
    // Why the last open() failed (ok while open).
    ReadResult result() const { return result_; }
    // The file's size when it was opened.
    std::uintmax_t size() const { return size_; }

private:
    ReadResult result_ = ReadResult::missing;
    std::uintmax_t size_ = 0;
};

} // namespace platform::fs
