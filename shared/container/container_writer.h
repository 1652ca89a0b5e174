// Writes containers: each entry is its folder line, its file line and the file's lines, each
// followed by CR LF; a file's lines end at CR LF or CR only, so a bare LF is carried as data.
// The container is built in a sibling temporary file and renamed over the
// old one only when every entry went in whole, so a failed entry leaves the container as it was.
// The format has no escape: a file holding a line that begins with "XVX=" or "XVP=" would
// unpack as other files, so such a file is refused. Files are copied in pieces, so a line of
// any length needs little memory.
#pragma once

#include <string>
#include <string_view>

#include "platform/fs/atomic_writer.h"
#include "shared/container/container_contents.h"

namespace shared::container {

class ContainerWriter {
public:
    // Starts a new container that replaces `container` on commit(); with `keep_old` the old
    // container's content comes first. False when the temporary file cannot be made or the old
    // content cannot be copied.
    bool open(const platform::fs::Place& container, bool keep_old);
    // Adds the file `source` as `relative` (beginning with a backslash; "\NAME" for a file of
    // the installation folder itself), whose last `name_length` characters are its name. False
    // when the file cannot be read, is empty (it has no first line) or holds a line beginning
    // with "XVX=" or "XVP=" (then holds_header_line()); the container then cannot be committed.
    bool add(std::string_view relative, std::size_t name_length, const platform::fs::Place& source);
    // The form that names a folder once and then lists its files: a folder line as given
    // ("XVP=" + folder), and a file entry without a folder line of its own (otherwise as add(),
    // but an empty file goes in as a file line alone).
    bool add_folder(std::string_view folder);
    bool add_file(std::string_view relative, const platform::fs::Place& source);
    // The export's list of contents as the entry `relative` (container_contents.h): written
    // before the entries it lists, which are counted first with count_file().
    bool add_contents(std::string_view relative, const std::vector<ContentsRow>& rows);
    // The lines of the container `from` (CR LF after each), but for lines skip_first to
    // skip_end - 1 (counted from 0). False when it cannot be read whole or written.
    bool copy_lines(const platform::fs::Place& from, std::size_t skip_first, std::size_t skip_end);
    // What the last add() or add_file() carried.
    const EntryCount& last_count() const { return count_; }
    bool commit() { return out_.commit(); }
    // Whether the last add() refused its file for a line that would read as a folder or file line.
    bool holds_header_line() const { return header_line_; }

private:
    // Writes `block` (a folder line or nothing), the file line and the file's lines.
    bool add_entry(std::string block, std::string_view relative, const platform::fs::Place& source,
                   bool empty_ok);

    platform::fs::AtomicWriter out_;
    bool header_line_ = false;
    EntryCount count_;
};

// The folder line of a relative file path: the path without its name, so "XVP=\Flplan\Company\"
// for "\Flplan\Company\ABC.CPY" and "XVP=\" for "\ABC.CPY".
std::string folder_line(std::string_view relative, std::size_t name_length);

// One file of a container written with its list of contents: its path behind "XVX=", and the
// length of its name for a folder line of its own (add()), or 0 when it follows the folder
// named first (add_file()).
struct ListedEntry {
    std::string relative;
    std::size_t name_length = 0;
    platform::fs::Place source;
};

enum class ListedResult {
    Written,
    Unreadable, // `relative` cannot be read (or, with a folder line of its own, is empty)
    HeaderLine, // `relative` holds a line beginning with "XVX=" or "XVP="
    Changed,    // `relative` changed between its count and its copy
    NotWritten, // the container cannot be written
};
struct ListedReport {
    ListedResult result = ListedResult::NotWritten;
    std::string relative; // the entry at fault
};

// A container whose first file entry is its list of contents (container_contents.h), as the
// path `contents`: the folder line `folder`, the list, then every entry. Each file is counted
// first and checked again as it is copied; anything but Written leaves `container` as it was.
ListedReport write_listed(const platform::fs::Place& container, std::string_view folder,
                          std::string_view contents, const std::vector<ListedEntry>& entries);

enum class AppendResult {
    Appended,
    Failed,     // the file cannot be read or is empty, or the container cannot be written
    HeaderLine, // the file holds a line beginning with "XVX=" or "XVP="
};

// Appends one entry to `container` (made when missing) as one replacement of the whole file;
// anything but Appended leaves the container as it was.
AppendResult append_entry(const platform::fs::Place& container, std::string_view relative,
                          std::size_t name_length, const platform::fs::Place& source);

// Appends one entry as append_entry() does, to a container whose first file entry is its list
// of contents (container_contents.h; made so when missing or empty): the list is written anew
// in front, with the rows of the entries already there and the new file's row, and those
// entries are copied as they stand. An older container without a list gets one for every entry
// it holds. A container cut short, holding a content line before its first file line, or whose
// entries differ from its own list is damaged: appending would make it look whole, so it stays
// as it is (Failed). Anything but Appended leaves the container as it was.
AppendResult append_listed(const platform::fs::Place& container, std::string_view relative,
                           std::size_t name_length, const platform::fs::Place& source);

} // namespace shared::container
