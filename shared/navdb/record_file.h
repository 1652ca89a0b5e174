// Record files of fixed length, read by record number: record n (from 1) starts at byte
// (n - 1) x length, the file holds whole(file length / length) records and a trailing partial
// record is never read. Records reach the caller whole, line end included, after the
// navigation-data transform when the file is encoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace shared::navdb {

class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& o) noexcept;
    RecordFile& operator=(RecordFile&& o) noexcept;
    ~RecordFile();

    // Opens for reading; false when the file cannot be opened (it then holds no records).
    bool open(const std::filesystem::path& path, int length, bool encoded);
    void close();
    bool is_open() const { return fd_ >= 0; }

    std::int64_t count() const { return count_; }
    int length() const { return length_; }
    bool encoded() const { return encoded_; }

    // Reads record n (1-based) with one positioned read; false when n is out of range or the
    // read fails, leaving `out` empty.
    bool read(std::int64_t n, std::string& out) const;

    // Reads the records of the given numbers (each 1..count) and calls f(i, record) for them in
    // the order given, i their place in `numbers`; f returns false to stop. A set of more than a
    // quarter of the file is read in one pass over it rather than one read a record. Stops at
    // a failed read.
    void read_each(const std::vector<std::int64_t>& numbers,
                   const std::function<bool(std::size_t, std::string&)>& f) const;
    // Reads records first..count in order through a large buffer, calling f(n, record) for each;
    // f returns false to stop. For builders that take every record.
    void scan(const std::function<bool(std::int64_t, std::string&)>& f,
              std::int64_t first = 1) const;

private:
    int fd_ = -1;
    int length_ = 0;
    bool encoded_ = false;
    std::int64_t count_ = 0;
};

// The encoded-file test made on a record file before its records are read: true when its
// first byte has a code of 128 or more. A missing or empty file is plain.
bool is_encoded_file(const std::filesystem::path& path);

// The navigation-data line transform applied to a record or line in place (its own inverse).
void transform_line(std::string& line);

} // namespace shared::navdb
