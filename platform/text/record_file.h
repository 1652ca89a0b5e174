// Files of fixed-length records read and written by 1-based record number, in binary mode: a
// record includes its CR LF where the file has one. A trailing part shorter than one record is
// never read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::text {

class RecordFile {
public:
    enum class Mode { Read, ReadWrite };

    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    ~RecordFile();

    // Opens `path` (a native path) with records of `record_length` bytes. Read needs an existing
    // file; ReadWrite creates a missing one. False when the file cannot be opened or the length
    // is 0.
    bool open(const std::filesystem::path& path, std::size_t record_length, Mode mode = Mode::Read);
    void close();
    bool is_open() const { return file_ != nullptr; }

    std::size_t record_length() const { return length_; }
    // Whole records in the file: its size divided by the record length.
    std::int64_t record_count() const;

    // Reads record `recno` (1-based) into `record`; false when it lies outside 1..record_count().
    bool read(std::int64_t recno, std::string& record);

    // Writes record `recno` (1-based); a shorter text is padded with blanks, a longer one cut to
    // the record length. Records between the old end and `recno` are written as blanks. False in
    // read mode, for recno < 1, or on a write error.
    bool write(std::int64_t recno, std::string_view record);

    // Flushes written records to the file; false on a write error.
    bool flush();

private:
    std::FILE* file_ = nullptr;
    std::size_t length_ = 0;
    std::int64_t size_ = 0; // bytes in the file, kept up to date by write()
    bool writable_ = false;
};

} // namespace platform::text
