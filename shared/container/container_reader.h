// Unpacks a container into an installation. The whole container is checked first: not empty,
// no content line before the first file line, every folder and file path one that may be used
// (container_lines.h). A container that fails the check writes nothing. Then it is read again
// and each file entry goes to a sibling temporary file that replaces its target when the entry
// ends, so an error found only while writing (a folder whose parent is missing, a target that
// cannot be written) drops that entry, leaves its old file whole and keeps the files completed
// before it. Both passes stream the container: memory does not grow with its size.
#pragma once

#include <functional>
#include <string>

#include "platform/fs/paths.h"

namespace shared::container {

enum class ImportOutcome {
    Completed, // every entry written
    Failed,    // the check refused the container, or an entry could not be written
    Stopped,   // the caller asked to stop at a file line; nothing was left half written
};

struct ImportReport {
    ImportOutcome outcome = ImportOutcome::Failed;
    std::string reason; // what failed, for tests and logs
    int files_written = 0;
};

// Called at each file line with the output path as the suite names it (the installation folder
// followed by the text behind "XVX="), after the previous entry was completed; false stops.
using BeforeFile = std::function<bool(const std::string& output_path)>;

// The check pass alone: empty when the container may be unpacked, else what is wrong.
std::string check_container(const platform::fs::Installation& inst,
                            const platform::fs::Path& container);

ImportReport import_container(const platform::fs::Installation& inst,
                              const platform::fs::Path& container,
                              const BeforeFile& before_file = nullptr);

} // namespace shared::container
