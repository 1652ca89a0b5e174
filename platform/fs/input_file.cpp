#include "platform/fs/input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

std::string_view read_result_text(ReadResult r) {
    switch (r) {
    case ReadResult::ok:
        return "";
    case ReadResult::missing:
        return "missing";
    case ReadResult::not_a_file:
        return "no file";
    case ReadResult::too_large:
        return "too large";
    case ReadResult::failed:
        return "read error";
    }
    return "";
}

int open_regular(const Place& p, ReadResult& result, std::uintmax_t max_size) {
    result = ReadResult::missing;
    std::uintmax_t size = 0;
    // The door opens without waiting (a pipe with no writer would hold the open) and judges
    // the file it opened.
    const int fd = p.open_sized(O_RDONLY, 0, size);
    if (fd < 0) {
        // A device, a pipe, a folder, or a link leading out of the file's root: there is a
        // name, but no file of that folder to read.
        if (errno == EINVAL || errno == EXDEV || errno == ELOOP || errno == ENXIO ||
            errno == ENODEV || errno == EISDIR)
            result = ReadResult::not_a_file;
        return -1;
    }
    if (size > max_size) {
        ::close(fd);
        result = ReadResult::too_large;
        return -1;
    }
    result = ReadResult::ok;
    return fd;
}

int open_regular(const Path& p, ReadResult& result, std::uintmax_t max_size) {
    return open_regular(Place::of_path(p), result, max_size);
}

ReadResult read_regular_file(const Path& p, std::string& data, std::uintmax_t max_size) {
    return read_regular_file(Place::of_path(p), data, max_size);
}

ReadResult read_regular_file(const Place& p, std::string& data, std::uintmax_t max_size) {
    data.clear();
    ReadResult result = ReadResult::missing;
    const int fd = open_regular(p, result, max_size);
    if (fd < 0) return result;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = ReadResult::failed;
            break;
        }
        if (n == 0) break;
        // A file that grew past the cap while it was read is refused all the same.
        if (data.size() + static_cast<std::size_t>(n) > max_size) {
            result = ReadResult::too_large;
            break;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result != ReadResult::ok) data.clear();
    return result;
}

namespace detail {

FileBuffer::~FileBuffer() {
    close();
}

void FileBuffer::attach(int fd) {
    close();
    fd_ = fd;
    file_pos_ = 0;
    setg(buf_, buf_, buf_);
}

void FileBuffer::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    file_pos_ = 0;
    setg(buf_, buf_, buf_);
}

FileBuffer::int_type FileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fd_ < 0) return traits_type::eof();
    ssize_t n = 0;
    do {
        n = ::read(fd_, buf_, sizeof buf_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        setg(buf_, buf_, buf_);
        return traits_type::eof();
    }
    file_pos_ += n;
    setg(buf_, buf_, buf_ + n);
    return traits_type::to_int_type(*gptr());
}

FileBuffer::pos_type FileBuffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                         std::ios_base::openmode which) {
    const pos_type bad = pos_type(off_type(-1));
    if (fd_ < 0 || !(which & std::ios_base::in)) return bad;
    const off_type here = file_pos_ - (egptr() - gptr());
    off_type target = off;
    if (dir == std::ios_base::cur) {
        if (off == 0) return pos_type(here);
        target = here + off;
    } else if (dir == std::ios_base::end) {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return bad;
        target = static_cast<off_type>(st.st_size) + off;
    }
    return seekpos(pos_type(target), which);
}

FileBuffer::pos_type FileBuffer::seekpos(pos_type pos, std::ios_base::openmode which) {
    const pos_type bad = pos_type(off_type(-1));
    if (fd_ < 0 || !(which & std::ios_base::in) || off_type(pos) < 0) return bad;
    // Within what the buffer holds: no system call.
    const off_type start = file_pos_ - (egptr() - eback());
    if (off_type(pos) >= start && off_type(pos) <= file_pos_) {
        setg(eback(), eback() + (off_type(pos) - start), egptr());
        return pos;
    }
    if (::lseek(fd_, off_type(pos), SEEK_SET) < 0) return bad;
    file_pos_ = off_type(pos);
    setg(buf_, buf_, buf_);
    return pos;
}

} // namespace detail

InputFile::InputFile() : std::istream(&buffer_) {
    setstate(std::ios::failbit);
}

InputFile::InputFile(const Path& p, std::uintmax_t max_size) : std::istream(&buffer_) {
    open(p, max_size);
}

InputFile::InputFile(const Place& p, std::uintmax_t max_size) : std::istream(&buffer_) {
    open(p, max_size);
}

bool InputFile::open(const Path& p, std::uintmax_t max_size) {
    return open(Place::of_path(p), max_size);
}

bool InputFile::open(const Place& p, std::uintmax_t max_size) {
    buffer_.close();
    clear();
    size_ = 0;
    const int fd = open_regular(p, result_, max_size);
    if (fd < 0) {
        setstate(std::ios::failbit);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0) size_ = static_cast<std::uintmax_t>(st.st_size);
    buffer_.attach(fd);
    return true;
}

void InputFile::close() {
    buffer_.close();
    result_ = ReadResult::missing;
}

} // namespace platform::fs
