/*
 * Gathers finished records in one string, which is then handed over whole in a single atomic
 * write.
 */
#include "shared/navdb/record_writer.h"

#include "platform/fs/files.h"
#include "shared/navdb/record_file.h"

namespace shared::navdb {

void RecordWriter::add(std::string_view line) {
    std::string rec(line);
    if (width_ > 0) rec.resize(static_cast<std::size_t>(width_), ' ');
    // Runs after the padding, so the added blanks are transformed too, while the CR LF stays
    // plain.
    if (encoded_) transform_line(rec);
    data_ += rec;
    data_ += "\r\n";
    ++lines_;
}

bool RecordWriter::write(const platform::fs::Place& path) const {
    return write_file_replacing(path, data_);
}

bool write_file_replacing(const platform::fs::Place& path, std::string_view bytes) {
    return path.write_atomic(bytes);
}

} // namespace shared::navdb
