// Record files of fixed length, read by record number: record n (from 1) starts at byte
// (n - 1) x length, the file holds whole(file length / length) records and a trailing partial
// record is never read. Records reach the caller whole, line end included, after the
// navigation-data transform when the file is encoded. The file is read whole when opened and
// its records served from memory; copies share the bytes read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace shared::navdb {

class RecordFile {
public:
    // Opens for reading; false when the file cannot be read (it then holds no records).
    bool open(const std::filesystem::path& path, int length, bool encoded);
    // Takes bytes already read (another file's, or the same file's, as kept).
    void open(std::shared_ptr<const std::string> bytes, int length, bool encoded);
    void close();
    bool is_open() const { return bytes_ != nullptr; }

    std::int64_t count() const { return count_; }
    int length() const { return length_; }
    bool encoded() const { return encoded_; }
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }

    // Record n (1-based); false when n is out of range, leaving `out` empty.
    bool read(std::int64_t n, std::string& out) const;

    // The first record (from 1) that is not one of the file's shape, 0 when every record is:
    // each ends in CR LF and holds no other control character as stored (the transform never
    // makes one). A file of random bytes, bytes put in or a text-mode copy fails here.
    std::int64_t first_damaged_record() const;
    // False for a file without records or with a partial record after the last (a file cut
    // short), which the reads pass over.
    bool ends_whole() const;

    // Reads records first..count in order, calling f(n, record) for each; f returns false to
    // stop. For builders that take every record.
    void scan(const std::function<bool(std::int64_t, std::string&)>& f,
              std::int64_t first = 1) const;

private:
    std::shared_ptr<const std::string> bytes_;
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
