#include "shared/container/container_writer.h"

#include "platform/fs/line_stream.h"
#include "shared/container/container_lines.h"

namespace shared::container {

std::string folder_line(std::string_view relative, std::size_t name_length) {
    const std::size_t keep = relative.size() > name_length ? relative.size() - name_length : 0;
    return std::string(kFolderPrefix) + std::string(relative.substr(0, keep));
}

bool ContainerWriter::open(const platform::fs::Path& container, bool keep_old) {
    if (!out_.open(container)) return false;
    if (!keep_old || !platform::fs::file_exists(container)) return true;
    if (out_.append_file(container)) return true;
    out_.abandon();
    return false;
}

bool ContainerWriter::add(std::string_view relative, std::size_t name_length,
                          const platform::fs::Path& source) {
    if (!out_.is_open()) return false;
    platform::fs::LineStream in;
    std::string line;
    if (!platform::fs::file_exists(source) || !in.open(source) || !in.next(line)) {
        out_.abandon();
        return false;
    }
    std::string block = folder_line(relative, name_length);
    block += "\r\n";
    block.append(kFilePrefix).append(relative).append("\r\n");
    do {
        block += line;
        block += "\r\n";
        if (block.size() >= (1 << 16)) {
            if (!out_.write(block)) return false;
            block.clear();
        }
    } while (in.next(line));
    if (in.failed() || !out_.write(block)) {
        out_.abandon();
        return false;
    }
    return true;
}

bool append_entry(const platform::fs::Path& container, std::string_view relative,
                  std::size_t name_length, const platform::fs::Path& source) {
    ContainerWriter writer;
    return writer.open(container, true) && writer.add(relative, name_length, source) &&
           writer.commit();
}

} // namespace shared::container
