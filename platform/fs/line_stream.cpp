#include "platform/fs/line_stream.h"

namespace platform::fs {
namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineStream::~LineStream() {
    close();
}

bool LineStream::open(const Place& p) {
    close();
    // Only a file: a folder fails at the first read, a device may never end, a pipe blocks.
    file_ = p.open_stream("rb");
    buf_.clear();
    pos_ = 0;
    eof_ = failed_ = line_ended_ = false;
    return file_ != nullptr;
}

bool LineStream::rewind() {
    if (!file_) return false;
    buf_.clear();
    pos_ = 0;
    eof_ = failed_ = line_ended_ = false;
    return std::fseek(file_, 0, SEEK_SET) == 0;
}

void LineStream::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool LineStream::fill() {
    if (eof_ || !file_) return false;
    if (pos_ > 0) {
        buf_.erase(0, pos_);
        pos_ = 0;
    }
    const std::size_t old = buf_.size();
    buf_.resize(old + kChunk);
    const std::size_t n = std::fread(buf_.data() + old, 1, kChunk, file_);
    buf_.resize(old + n);
    if (n == 0) {
        eof_ = true;
        if (std::ferror(file_)) failed_ = true;
        return false;
    }
    return true;
}

bool LineStream::next(std::string& line) {
    bool more = false;
    return read(line, std::string::npos, more);
}

bool LineStream::next_piece(std::string& piece, std::size_t limit, bool& more) {
    return read(piece, limit == 0 ? 1 : limit, more);
}

bool LineStream::read(std::string& line, std::size_t limit, bool& more) {
    line.clear();
    more = false;
    if (failed_) return false;
    std::size_t scanned = 0; // bytes after pos_ known to hold no line end
    for (;;) {
        const char* from = buf_.data() + pos_ + scanned;
        const std::size_t left = buf_.size() - pos_ - scanned;
        const char* end = nullptr;
        for (std::size_t i = 0; i < left; ++i)
            if (from[i] == '\r' || (from[i] == '\n' && lf_ends_)) {
                end = from + i;
                break;
            }
        if (end && static_cast<std::size_t>(end - buf_.data()) - pos_ <= limit) {
            const std::size_t at = static_cast<std::size_t>(end - buf_.data());
            if (*end == '\r' && at + 1 == buf_.size() && !eof_) {
                // A CR ends the buffer: the LF that may follow is still unread.
                scanned = at - pos_;
                fill(); // moves the buffer: scan again from the same offset
                if (failed_) return false;
                continue;
            }
            line.assign(buf_, pos_, at - pos_);
            std::size_t next = at + 1;
            if (*end == '\r' && next < buf_.size() && buf_[next] == '\n') ++next;
            pos_ = next;
            line_ended_ = true;
            return true;
        }
        scanned = buf_.size() - pos_;
        if (scanned >= limit) {
            // The line goes on past the piece: hand over what is there, keep the rest.
            line.assign(buf_, pos_, limit);
            pos_ += limit;
            more = true;
            line_ended_ = false;
            return true;
        }
        if (!fill()) {
            if (failed_) return false;
            if (pos_ >= buf_.size()) return false;
            line.assign(buf_, pos_, std::string::npos);
            pos_ = buf_.size();
            line_ended_ = false;
            return true;
        }
    }
}

} // namespace platform::fs
