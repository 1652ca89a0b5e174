// Unpacks a container into an installation, all or nothing. The whole container is checked
// first and refused before anything is written when the write could fail on any entry: empty or
// holding folder lines only,
// cut short (its last line has no line end), a content line before the first file line, a
// path that may not be used (container_lines.h), a program (a file that begins as one, or an
// existing file that may be run), a folder whose parent is missing and not made
// by an earlier line, a name too long for the file system, a file whose target is a folder or
// whose folder cannot be written, one file named twice in different letter case. Then every
// file goes to a temporary sibling of its target, and only when all were written do they
// replace their targets; any failure, or a stop asked for by the caller, removes them and the
// folders the import made. A line ends at CR LF or CR only: a bare LF, like every other byte,
// is carried into the file as it stands. A container that begins with the export's list of
// contents (container_contents.h) is refused when an entry differs from it or one is missing;
// the list itself is not unpacked. Both passes stream the container in pieces: memory does
// not grow with its size nor with the length of its lines, and each folder is listed once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"

namespace shared::container {

enum class ImportOutcome {
    Completed, // every entry written
    Failed,    // the check refused the container, or an entry could not be written: nothing
               // was changed
    Stopped,   // the caller asked to stop at a file line: nothing was changed
};

struct ImportReport {
    ImportOutcome outcome = ImportOutcome::Failed;
    std::string reason; // what failed, for the status line ("line 7: \A.TXT is a folder")
    int files_written = 0;
};

// Called at each file line with the output path as the suite names it (the installation folder
// followed by the text behind "XVX=") and the file it resolves to below the installation folder
// ("\Aircraft\A320-DEM-TVA.AIR", with the names as on disk: the file that is written, whatever
// the spelling), after the previous entry was completed; false stops.
using BeforeFile = std::function<bool(const std::string& output_path, const std::string& target)>;

// Asked in the check pass at each folder line (`folder` true) and file line with the path behind
// the prefix, for a caller that takes only some entries: empty when the entry may be unpacked,
// else why not ("is not part of aircraft B744"), and then the whole container is refused.
using EntryCheck = std::function<std::string(std::string_view path, bool folder)>;

// Asked after every file was written, before any is put in place, with the target as BeforeFile
// has it and the file as written: empty when it may land, else why not (naming the file), and
// then nothing lands.
using FileCheck =
    std::function<std::string(const std::string& target, const platform::fs::Path& written)>;

// The check pass alone: empty when the container may be unpacked, else what is wrong.
std::string check_container(const platform::fs::Installation& inst,
                            const platform::fs::Path& container,
                            const EntryCheck& entry_check = nullptr);

ImportReport import_container(const platform::fs::Installation& inst,
                              const platform::fs::Path& container,
                              const BeforeFile& before_file = nullptr,
                              const EntryCheck& entry_check = nullptr,
                              const FileCheck& file_check = nullptr);

} // namespace shared::container
