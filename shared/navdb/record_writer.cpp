#include "shared/navdb/record_writer.h"

#include "platform/fs/files.h"
#include "shared/navdb/record_file.h"

namespace shared::navdb {

void RecordWriter::add(std::string_view line) {
    std::string rec(line);
    if (width_ > 0) rec.resize(static_cast<std::size_t>(width_), ' ');
    if (encoded_) transform_line(rec);
    data_ += rec;
    data_ += "\r\n";
    ++lines_;
}

bool RecordWriter::write(const std::filesystem::path& path) const {
    return write_file_replacing(path, data_);
}

bool write_file_replacing(const std::filesystem::path& path, std::string_view bytes) {
    return platform::fs::write_file_atomic(path, bytes);
}

} // namespace shared::navdb
