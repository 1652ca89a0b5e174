// The debug log: a text file in the installation folder whose name each program sets.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/fs/paths.h"

namespace shared {

// "!" starts the log afresh (creates or empties it); any other text is appended as one line
// ended by CR LF, creating the file when it is missing. The file is opened and closed for every
// call, so the log survives a crash. Opened beneath the installation folder: never into a link
// that leads out of it. Returns false when the file could not be written.
bool Debug_Log(const platform::fs::Installation& inst, const std::filesystem::path& log_file,
               std::string_view text);

// A program's log: its file, fixed at start-up (installation folder and the program's log name).
class DebugLog {
public:
    DebugLog() = default;
    DebugLog(const platform::fs::Installation& inst, std::filesystem::path file)
        : inst_(&inst), file_(std::move(file)) {}
    const std::filesystem::path& file() const { return file_; }
    void file(const platform::fs::Installation& inst, std::filesystem::path f) {
        inst_ = &inst;
        file_ = std::move(f);
    }
    // Writes to the log; does nothing while no file is set.
    bool Debug_Log(std::string_view text) const {
        return inst_ && !file_.empty() && shared::Debug_Log(*inst_, file_, text);
    }

private:
    const platform::fs::Installation* inst_ = nullptr;
    std::filesystem::path file_;
};

} // namespace shared
