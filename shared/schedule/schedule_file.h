// Schedule files: plain text, one schedule record a line, each line ended by CR LF, no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/door.h"

namespace shared::schedule {

// The actual schedule and the folder of every schedule file, under the installation folder.
inline constexpr std::string_view kActualSchedule = "Flplan\\Company\\Schedule.sdl";
inline constexpr std::string_view kScheduleFolder = "Flplan\\Company";

// No airline's schedule comes near this size (some 20,000 flights): a larger file is refused
// unread, rather than holding a program for its hundreds of thousands of lines.
inline constexpr std::uintmax_t kMaxScheduleBytes = 4u << 20;

enum class ScheduleStatus {
    ok,
    not_found,    // no such file: the list is left as it was
    read_failed,  // exists but cannot be read
    too_large,    // larger than kMaxScheduleBytes: not read
    nothing_done, // an empty list: no file is opened, an existing one stays
    write_failed, // the old file is left as it was
};

// Reads every line unchanged (line ends CR LF, LF or CR) and appends it to `lines`. An empty
// file adds nothing; a file larger than kMaxScheduleBytes adds nothing and is too_large.
ScheduleStatus read_schedule(const std::filesystem::path& path, std::vector<std::string>& lines);

// A schedule read for planning: its records in order, blank lines passed over. A line without
// the record layout (has_record_layout: a file cut, written over or moved) is left out, and the
// first such line is named.
struct ScheduleRecords {
    ScheduleStatus status = ScheduleStatus::ok;
    std::vector<std::string> records;
    std::size_t damaged_line = 0; // 1-based; 0 when every line is a whole record
};

ScheduleRecords read_schedule_records(const std::filesystem::path& path);

// The message of a damaged schedule: the file, its first damaged line and the flights kept.
std::string damaged_text(std::string_view file_name, const ScheduleRecords& read);

// Writes the lines in order, each followed by CR LF, replacing an existing file whole. An empty
// list writes nothing.
ScheduleStatus write_schedule(const platform::fs::Place& path,
                              const std::vector<std::string>& lines);

} // namespace shared::schedule
