/*
 * Serves records out of one shared byte string that is not changed after loading. Opening by path
 * reads the file and hands its bytes to the other open, which works out the record count. Reading
 * copies a record out and transforms only the copy, so files sharing the bytes are unaffected.
 */
#include "shared/navdb/record_file.h"

#include "shared/enc/is_enc.h"

#include "platform/fs/files.h"

#include <memory>
#include <utility>
#include <vector>

namespace shared::navdb {

bool RecordFile::open(const std::filesystem::path& path, int length, bool encoded) {
    close();
    if (length <= 0) return false;
    auto bytes = std::make_shared<std::string>();
    if (!platform::fs::read_file(path, *bytes)) return false;
    open(std::move(bytes), length, encoded);
    return true;
}

// The pointer is taken by value, so passing this file's own bytes survives the close.
void RecordFile::open(std::shared_ptr<const std::string> bytes, int length, bool encoded) {
    close();
    if (length <= 0 || bytes == nullptr) return;
    bytes_ = std::move(bytes);
    length_ = length;
    encoded_ = encoded;
    // Whole division drops a partial record: 1000 bytes at length 300 give 3 records.
    count_ = static_cast<std::int64_t>(bytes_->size()) / length;
}

void RecordFile::close() {
    bytes_.reset();
    count_ = 0;
}

bool RecordFile::read(std::int64_t n, std::string& out) const {
    out.clear();
    if (bytes_ == nullptr || n < 1 || n > count_) return false;
    out.assign(bytes_->data() + (n - 1) * length_, static_cast<std::size_t>(length_));
    if (encoded_) transform_line(out);
    return true;
}

// One buffer serves all calls; f may change it or move from it, as each read fills it anew. A
// `first` below 1 reads nothing.
void RecordFile::scan(const std::function<bool(std::int64_t, std::string&)>& f,
                      std::int64_t first) const {
    if (first < 1) return;
    std::string rec;
    for (std::int64_t n = first; n <= count_; ++n)
        if (!read(n, rec) || !f(n, rec)) return;
}

std::int64_t RecordFile::first_damaged_record() const {
    if (bytes_ == nullptr) return 0;
    const std::string& b = *bytes_;
    const auto len = static_cast<std::size_t>(length_);
    for (std::int64_t n = 1; n <= count_; ++n) {
        const std::size_t at = static_cast<std::size_t>(n - 1) * len;
        if (b[at + len - 2] != '\r' || b[at + len - 1] != '\n') return n;
        // Compared as unsigned, since encoded bytes of 128 or more could otherwise be negative and
        // count as control characters.
        for (std::size_t i = at; i < at + len - 2; ++i)
            if (static_cast<unsigned char>(b[i]) < 0x20) return n;
    }
    return 0;
}

// Bytes are held only with a length above 0, so testing the pointer first also guards the
// division.
bool RecordFile::ends_whole() const {
    return bytes_ != nullptr && !bytes_->empty() &&
           bytes_->size() % static_cast<std::size_t>(length_) == 0;
}

// A file for which no state is returned counts as plain.
bool is_encoded_file(const std::filesystem::path& path) {
    std::string first_line;
    const auto state = shared::Is_ENC(path, first_line);
    return state && *state == shared::kEncoded;
}

} // namespace shared::navdb
