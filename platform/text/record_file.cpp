/*
 * Gives access to fixed-length records by turning a 1-based number into a byte offset. open must
 * succeed first; it measures the file once, and from then on record_count, and through it read and
 * write, rely on size_, which write keeps current. The object owns the FILE handle, and a null
 * handle means closed.
 */
#include "platform/text/record_file.h"

#include <sys/stat.h>
#include <utility>

namespace platform::text {

// The source is left with a null handle, so its destructor does not close the file a second time.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), length_(other.length_), size_(other.size_),
      writable_(other.writable_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    // Without this test, moving an object onto itself would close its own file.
    if (this != &other) {
        close();
        file_ = std::exchange(other.file_, nullptr);
        length_ = other.length_;
        size_ = other.size_;
        writable_ = other.writable_;
    }
    return *this;
}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const std::filesystem::path& path, std::size_t record_length, Mode mode) {
    // A file opened earlier is closed even when this call then fails.
    close();
    if (record_length == 0) return false;
    if (mode == Mode::Read) {
        file_ = std::fopen(path.c_str(), "rb");
    } else {
        // "r+b" keeps existing content but needs the file to exist; "w+b" would empty an existing
        // file, so it comes second.
        file_ = std::fopen(path.c_str(), "r+b");
        if (file_ == nullptr) file_ = std::fopen(path.c_str(), "w+b");
    }
    if (file_ == nullptr) return false;
    struct stat st {};
    if (fstat(fileno(file_), &st) != 0) {
        close();
        return false;
    }
    size_ = static_cast<std::int64_t>(st.st_size);
    length_ = record_length;
    writable_ = mode == Mode::ReadWrite;
    return true;
}

void RecordFile::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    writable_ = false;
}

std::int64_t RecordFile::record_count() const {
    if (file_ == nullptr) return 0;
    // Rounds down: 250 bytes in records of 100 count as 2. open refuses length 0, so the division
    // is defined.
    return size_ / static_cast<std::int64_t>(length_);
}

bool RecordFile::read(std::int64_t recno, std::string& record) {
    // A bad number leaves `record` untouched, whereas a short read below empties it.
    if (file_ == nullptr || recno < 1 || recno > record_count()) return false;
    const auto offset = static_cast<off_t>((recno - 1) * static_cast<std::int64_t>(length_));
    if (fseeko(file_, offset, SEEK_SET) != 0) return false;
    record.resize(length_);
    if (std::fread(record.data(), 1, length_, file_) != length_) {
        record.clear();
        return false;
    }
    return true;
}

bool RecordFile::write(std::int64_t recno, std::string_view record) {
    if (file_ == nullptr || !writable_ || recno < 1) return false;
    std::string data(record.substr(0, length_));
    data.resize(length_, ' ');
    const std::int64_t count = record_count();
    // With 2 records and recno 5, blanks fill records 3 and 4 before 5 is written. Filling starts
    // at the end of the last whole record, so a trailing partial one is overwritten.
    if (recno > count + 1) {
        const std::string blank(length_, ' ');
        if (fseeko(file_, static_cast<off_t>(count * static_cast<std::int64_t>(length_)),
                   SEEK_SET) != 0)
            return false;
        for (std::int64_t r = count + 1; r < recno; ++r)
            if (std::fwrite(blank.data(), 1, length_, file_) != length_) return false;
        size_ = (recno - 1) * static_cast<std::int64_t>(length_);
    }
    const auto offset = static_cast<off_t>((recno - 1) * static_cast<std::int64_t>(length_));
    if (fseeko(file_, offset, SEEK_SET) != 0) return false;
    if (std::fwrite(data.data(), 1, length_, file_) != length_) return false;
    const std::int64_t end = recno * static_cast<std::int64_t>(length_);
    // Rewriting an earlier record must not shrink the known size.
    if (end > size_) size_ = end;
    return true;
}

// Written data may still sit in the stream's buffer, so a failure can first show here. Also false
// when no file is open.
bool RecordFile::flush() {
    return file_ != nullptr && std::fflush(file_) == 0;
}

} // namespace platform::text
