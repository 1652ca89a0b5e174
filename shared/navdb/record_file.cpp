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

void RecordFile::open(std::shared_ptr<const std::string> bytes, int length, bool encoded) {
    close();
    if (length <= 0 || bytes == nullptr) return;
    bytes_ = std::move(bytes);
    length_ = length;
    encoded_ = encoded;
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

void RecordFile::scan(const std::function<bool(std::int64_t, std::string&)>& f,
                      std::int64_t first) const {
    if (first < 1) return;
    std::string rec;
    for (std::int64_t n = first; n <= count_; ++n)
        if (!read(n, rec) || !f(n, rec)) return;
}

bool is_encoded_file(const std::filesystem::path& path) {
    std::string first_line;
    const auto state = shared::Is_ENC(path, first_line);
    return state && *state == shared::kEncoded;
}

} // namespace shared::navdb
