#include "shared/container/container_writer.h"

#include "platform/fs/line_stream.h"
#include "shared/container/container_contents.h"
#include "shared/container/container_lines.h"

namespace shared::container {
namespace {
// Files are copied in pieces of this size, also within a long line.
constexpr std::size_t kWritePiece = 1 << 16;
} // namespace

std::string folder_line(std::string_view relative, std::size_t name_length) {
    const std::size_t keep = relative.size() > name_length ? relative.size() - name_length : 0;
    return std::string(kFolderPrefix) + std::string(relative.substr(0, keep));
}

bool ContainerWriter::open(const platform::fs::Place& container, bool keep_old) {
    if (!out_.open(container)) return false;
    if (!keep_old || !platform::fs::file_exists(container.native())) return true;
    if (out_.append_file(container)) return true;
    out_.abandon();
    return false;
}

bool ContainerWriter::add(std::string_view relative, std::size_t name_length,
                          const platform::fs::Place& source) {
    return add_entry(folder_line(relative, name_length) + "\r\n", relative, source, false);
}

bool ContainerWriter::add_folder(std::string_view folder) {
    if (!out_.is_open()) return false;
    if (out_.write(std::string(kFolderPrefix).append(folder).append("\r\n"))) return true;
    out_.abandon();
    return false;
}

bool ContainerWriter::add_file(std::string_view relative, const platform::fs::Place& source) {
    return add_entry(std::string(), relative, source, true);
}

bool ContainerWriter::add_contents(std::string_view relative,
                                   const std::vector<ContentsRow>& rows) {
    if (!out_.is_open()) return false;
    std::string block = std::string(kFilePrefix).append(relative).append("\r\n");
    for (const std::string& line : contents_lines(rows)) block.append(line).append("\r\n");
    if (out_.write(block)) return true;
    out_.abandon();
    return false;
}

bool ContainerWriter::add_entry(std::string block, std::string_view relative,
                                const platform::fs::Place& source, bool empty_ok) {
    header_line_ = false;
    count_ = {};
    if (!out_.is_open()) return false;
    platform::fs::LineStream in(platform::fs::LineEnds::carried);
    std::string piece;
    bool more = false;
    if (!in.open(source)) {
        out_.abandon();
        return false;
    }
    block.append(kFilePrefix).append(relative).append("\r\n");
    // A file line followed by the next entry's line carries an empty file.
    if (!in.next_piece(piece, kWritePiece, more)) {
        if (empty_ok && !in.failed() && out_.write(block)) return true;
        out_.abandon();
        return false;
    }
    bool line_start = true;
    do {
        if (line_start && line_kind(piece) != LineKind::Content) {
            header_line_ = true;
            out_.abandon();
            return false;
        }
        line_start = !more;
        count_.add(piece, !more);
        block += piece;
        if (!more) block += "\r\n";
        if (block.size() >= kWritePiece) {
            if (!out_.write(block)) return false;
            block.clear();
        }
    } while (in.next_piece(piece, kWritePiece, more));
    if (in.failed() || !out_.write(block)) {
        out_.abandon();
        return false;
    }
    return true;
}

ListedReport write_listed(const platform::fs::Place& container, std::string_view folder,
                          std::string_view contents, const std::vector<ListedEntry>& entries) {
    std::vector<ContentsRow> rows;
    for (const ListedEntry& e : entries) {
        const auto count = count_file(e.source);
        if (!count) return {ListedResult::Unreadable, e.relative};
        rows.push_back({e.relative, *count});
    }
    ContainerWriter out;
    if (!out.open(container, false) || !out.add_folder(folder) || !out.add_contents(contents, rows))
        return {ListedResult::NotWritten, {}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ListedEntry& e = entries[i];
        const bool added = e.name_length > 0 ? out.add(e.relative, e.name_length, e.source)
                                             : out.add_file(e.relative, e.source);
        if (!added)
            return {out.holds_header_line() ? ListedResult::HeaderLine : ListedResult::Unreadable,
                    e.relative};
        if (!(out.last_count() == rows[i].count)) return {ListedResult::Changed, e.relative};
    }
    if (!out.commit()) return {ListedResult::NotWritten, {}};
    return {ListedResult::Written, {}};
}

AppendResult append_entry(const platform::fs::Place& container, std::string_view relative,
                          std::size_t name_length, const platform::fs::Place& source) {
    ContainerWriter writer;
    if (!writer.open(container, true)) return AppendResult::Failed;
    if (!writer.add(relative, name_length, source))
        return writer.holds_header_line() ? AppendResult::HeaderLine : AppendResult::Failed;
    return writer.commit() ? AppendResult::Appended : AppendResult::Failed;
}

} // namespace shared::container
