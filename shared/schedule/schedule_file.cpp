#include "shared/schedule/schedule_file.h"

#include "platform/fs/files.h"

namespace shared::schedule {

ScheduleStatus read_schedule(const std::filesystem::path& path, std::vector<std::string>& lines) {
    if (!platform::fs::file_exists(path)) {
        return platform::fs::exists(path) ? ScheduleStatus::read_failed : ScheduleStatus::not_found;
    }
    auto read = platform::fs::read_lines(path);
    if (!read) return ScheduleStatus::read_failed;
    for (auto& line : read->lines) lines.push_back(std::move(line));
    return ScheduleStatus::ok;
}

ScheduleStatus write_schedule(const platform::fs::Place& path,
                              const std::vector<std::string>& lines) {
    if (lines.empty()) return ScheduleStatus::nothing_done;
    return path.write_lines_atomic(lines) ? ScheduleStatus::ok : ScheduleStatus::write_failed;
}

} // namespace shared::schedule
