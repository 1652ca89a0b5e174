/*
 * Moves schedule lines between files and memory. read_schedule gives the raw lines, and
 * read_schedule_records filters them by has_record_layout and remembers the first bad one, which
 * damaged_text then reports. Results come back as a status, with the file access left to the
 * platform layer.
 */
#include "shared/schedule/schedule_file.h"

#include "platform/fs/files.h"
#include "platform/fs/input_file.h"
#include "platform/text/lines.h"
#include "shared/schedule/schedule_record.h"

namespace shared::schedule {

ScheduleStatus read_schedule(const std::filesystem::path& path, std::vector<std::string>& lines) {
    if (!platform::fs::file_exists(path)) {
        // Something that exists but is not accepted as a file counts as unreadable, not as
        // missing.
        return platform::fs::exists(path) ? ScheduleStatus::read_failed : ScheduleStatus::not_found;
    }
    std::string data;
    const platform::fs::ReadResult r =
        platform::fs::read_regular_file(path, data, kMaxScheduleBytes);
    if (r == platform::fs::ReadResult::too_large) return ScheduleStatus::too_large;
    if (r != platform::fs::ReadResult::ok) return ScheduleStatus::read_failed;
    // Reached only after a complete read, so a failure leaves the caller's list untouched.
    for (auto& line : platform::text::split_lines(data).lines) lines.push_back(std::move(line));
    return ScheduleStatus::ok;
}

ScheduleRecords read_schedule_records(const std::filesystem::path& path) {
    ScheduleRecords out;
    std::vector<std::string> lines;
    out.status = read_schedule(path, lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        if (!has_record_layout(lines[i])) {
            // Blank lines count in i, so the number matches the line in the file; 0 means none
            // found yet, which keeps the first.
            if (out.damaged_line == 0) out.damaged_line = i + 1;
            continue;
        }
        out.records.push_back(std::move(lines[i]));
    }
    return out;
}

std::string damaged_text(std::string_view file_name, const ScheduleRecords& read) {
    const std::size_t kept = read.records.size();
    return "Schedule File " + std::string(file_name) + " : line " +
           std::to_string(read.damaged_line) + " is damaged : " + std::to_string(kept) +
           (kept == 1 ? " flight" : " flights") + " kept ..  ";
}

ScheduleStatus write_schedule(const platform::fs::Place& path,
                              const std::vector<std::string>& lines) {
    // Tested before the path is used, so an empty list cannot replace an existing schedule with an
    // empty file.
    if (lines.empty()) return ScheduleStatus::nothing_done;
    return path.write_lines_atomic(lines) ? ScheduleStatus::ok : ScheduleStatus::write_failed;
}

} // namespace shared::schedule
