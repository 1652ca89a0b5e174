#include "shared/schedule/schedule_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/text/lines.h"

namespace shared::schedule {

ScheduleStatus read_schedule(const std::filesystem::path& path, std::vector<std::string>& lines) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::filesystem::exists(path, ec) ? ScheduleStatus::read_failed
                                                 : ScheduleStatus::not_found;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return ScheduleStatus::read_failed;
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return ScheduleStatus::read_failed;
    for (auto& line : platform::text::split_lines(data).lines) lines.push_back(std::move(line));
    return ScheduleStatus::ok;
}

ScheduleStatus write_schedule(const std::filesystem::path& path,
                              const std::vector<std::string>& lines) {
    if (lines.empty()) return ScheduleStatus::nothing_done;
    std::filesystem::path temp = path;
    temp += ".tmp~";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return ScheduleStatus::write_failed;
        const std::string data = platform::text::join_crlf(lines);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return ScheduleStatus::write_failed;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return ScheduleStatus::write_failed;
    }
    return ScheduleStatus::ok;
}

} // namespace shared::schedule
