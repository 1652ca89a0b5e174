/*
 * Builds containers entry by entry in a temporary file, and offers whole operations on top of
 * that: appending an entry as it stands, appending with the list of contents rebuilt, and writing
 * a listed container from scratch. Calls run in the order open(), the add calls, commit(), and the
 * real container keeps its content until commit(). Because the list stands in front of the entries
 * it describes, the listed forms read a source twice: once to count it for its row, then to copy
 * it, comparing both counts.
 */
#include "shared/container/container_writer.h"

#include "platform/fs/line_stream.h"
#include "shared/container/container_contents.h"
#include "shared/container/container_lines.h"

namespace shared::container {
namespace {
// Files are copied in pieces of this size, also within a long line.
constexpr std::size_t kWritePiece = 1 << 16;
} // namespace

// The length test keeps the unsigned subtraction from wrapping: a name length at or above the
// path's length leaves the prefix alone. For "\Flplan\Company\ABC.CPY" (23 characters) and a name
// length of 7, the first 16 are kept.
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
    // Reset before any return, so that a caller asking holds_header_line() after a failure does
    // not get the answer of an earlier add.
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
        // No first piece means either an empty source or a failed read; failed() tells them apart,
        // and only add_file() lets the empty one through.
        if (empty_ok && !in.failed() && out_.write(block)) return true;
        out_.abandon();
        return false;
    }
    bool line_start = true;
    do {
        // Only the first piece of a line can make it a header line: "XVX=" at the start of a later
        // piece lies in the middle of a long line and is plain data.
        if (line_start && line_kind(piece) != LineKind::Content) {
            header_line_ = true;
            out_.abandon();
            return false;
        }
        line_start = !more;
        count_.add(piece, !more);
        block += piece;
        // Written once a line is complete, also after a last line that had no end in the source,
        // because the next entry's folder or file line has to begin a line of its own.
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

bool ContainerWriter::copy_lines(const platform::fs::Place& from, std::size_t skip_first,
                                 std::size_t skip_end) {
    if (!out_.is_open()) return false;
    platform::fs::LineStream in(platform::fs::LineEnds::carried);
    if (!in.open(from)) {
        out_.abandon();
        return false;
    }
    std::string piece, block;
    bool more = false;
    std::size_t line = 0;
    while (in.next_piece(piece, kWritePiece, more)) {
        if (line < skip_first || line >= skip_end) {
            block += piece;
            if (!more) block += "\r\n";
        }
        if (!more) ++line;
        if (block.size() >= kWritePiece) {
            if (!out_.write(block)) return false;
            block.clear();
        }
    }
    if (in.failed() || !out_.write(block)) {
        out_.abandon();
        return false;
    }
    return true;
}

namespace {

// What a container holds, read line by line: the rows of its file entries as a list of contents
// would give them, and its own list when it begins with one.
struct Container_Scan {
    bool whole = false; // every line ended, no content line before the first file line
    std::vector<ContentsRow> rows;
    bool listed = false;
    ContentsReader list;
    // The lines of the list's entry (and a folder line "XVP=\" right before it), from 0.
    std::size_t list_first = 0, list_end = 0;
};

Container_Scan Scan_Container(const platform::fs::Place& container) {
    Container_Scan scan;
    platform::fs::LineStream in(platform::fs::LineEnds::carried);
    if (!in.open(container)) return scan;
    // Header lasts until the first file line, List covers a leading list of contents, and Entry is
    // everything after. The list is recognised only from Header, so its name further down is an
    // ordinary entry.
    enum class Current { Header, List, Entry };
    std::string piece, folder_text;
    bool more = false, line_start = true;
    Current current = Current::Header;
    LineKind this_line = LineKind::Content;
    std::size_t line = 0, last_folder = static_cast<std::size_t>(-1);
    while (in.next_piece(piece, kWritePiece, more)) {
        if (line_start) {
            const LineKind kind = this_line = line_kind(piece);
            if (kind == LineKind::Folder) {
                last_folder = line;
                folder_text = piece;
                if (current == Current::List) current = Current::Entry;
            } else if (kind == LineKind::File) {
                const std::string path(line_path(piece));
                if (current == Current::Header && names_contents(path)) {
                    scan.listed = true;
                    current = Current::List;
                    scan.list_first =
                        last_folder + 1 == line && folder_text == "XVP=\\" ? last_folder : line;
                } else {
                    scan.rows.push_back({path, {}});
                    current = Current::Entry;
                }
            } else if (current == Current::Header) {
                return scan; // a content line with no file to go to
            } else if (current == Current::List) {
                if (more)
                    scan.list.too_long();
                else
                    scan.list.line(piece);
            } else {
                scan.rows.back().count.add(piece, !more);
            }
            if (current == Current::List) scan.list_end = line + 1;
        } else if (current == Current::Entry && this_line == LineKind::Content) {
            // Later pieces count only for a content line; the tail of a very long file line is
            // part of the path line, not of the entry's data.
            scan.rows.back().count.add(piece, !more);
        }
        line_start = !more;
        if (!more) ++line;
    }
    // A container without lines counts as whole, which lets append_listed() fill an empty one. The
    // early returns above leave `whole` false, so their containers count as damaged.
    scan.whole = !in.failed() && (line == 0 || in.line_ended());
    return scan;
}

} // namespace

AppendResult append_listed(const platform::fs::Place& container, std::string_view relative,
                           std::size_t name_length, const platform::fs::Place& source) {
    const auto count = count_file(source);
    if (!count || count->lines == 0) return AppendResult::Failed;
    Container_Scan old;
    old.whole = true;
    const bool had = platform::fs::file_exists(container.native());
    if (had) {
        old = Scan_Container(container);
        if (!old.whole) return AppendResult::Failed;
        // A file line naming no path (or one its list would read without its first blanks) is
        // none this writer makes, and no list could carry it.
        for (const ContentsRow& row : old.rows)
            if (row.path.empty() || row.path.front() == ' ') return AppendResult::Failed;
        // Rows are compared by position, so the list must name the same entries in the same order,
        // with equal counts.
        if (old.listed) {
            const std::vector<ContentsRow>& said = old.list.rows();
            if (!old.list.ok() || said.size() != old.rows.size()) return AppendResult::Failed;
            for (std::size_t i = 0; i < said.size(); ++i)
                if (said[i].path != old.rows[i].path || !(said[i].count == old.rows[i].count))
                    return AppendResult::Failed;
        }
    }
    // The rows come from the scan rather than from the old list, so a container without a list
    // gets rows for its entries too.
    std::vector<ContentsRow> rows = old.rows;
    rows.push_back({std::string(relative), *count});
    ContainerWriter out;
    if (!out.open(container, false) || !out.add_folder("\\") ||
        !out.add_contents("\\" + std::string(kContentsName), rows))
        return AppendResult::Failed;
    // The old list's lines are left out because the new list replaces them; without one, 0 and 0
    // copy everything. The old container can still be read here, as the new one is in the
    // temporary file.
    if (had &&
        !out.copy_lines(container, old.listed ? old.list_first : 0, old.listed ? old.list_end : 0))
        return AppendResult::Failed;
    if (!out.add(relative, name_length, source))
        return out.holds_header_line() ? AppendResult::HeaderLine : AppendResult::Failed;
    // The list already holds the first count; a source that changed in between would contradict
    // it, so commit() is not reached.
    if (!(out.last_count() == *count)) return AppendResult::Failed;
    return out.commit() ? AppendResult::Appended : AppendResult::Failed;
}

ListedReport write_listed(const platform::fs::Place& container, std::string_view folder,
                          std::string_view contents, const std::vector<ListedEntry>& entries) {
    std::vector<ContentsRow> rows;
    // All sources are counted before the writer is opened, so an unreadable one ends the call
    // before anything is written.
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

// The old content is carried over without a scan, and a list at its front gets no row for the new
// entry; append_listed() does both.
AppendResult append_entry(const platform::fs::Place& container, std::string_view relative,
                          std::size_t name_length, const platform::fs::Place& source) {
    ContainerWriter writer;
    if (!writer.open(container, true)) return AppendResult::Failed;
    if (!writer.add(relative, name_length, source))
        return writer.holds_header_line() ? AppendResult::HeaderLine : AppendResult::Failed;
    return writer.commit() ? AppendResult::Appended : AppendResult::Failed;
}

} // namespace shared::container
