#include "shared/uwx/uwx_names.h"

#include <cstdio>

#include "platform/text/compare.h"

namespace shared::uwx {

char database_kind(std::string_view name) {
    const std::string upper = platform::text::to_upper(name);
    return upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "UWB") == 0 ? 'M' : 'U';
}

std::string zulu_time(std::string_view name) {
    if (database_kind(name) == 'M' || name.size() < 3) return "--";
    return std::string(name.substr(name.size() - 3, 2));
}

std::string download_name(int year, int month, int day, int hour) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d.%02dU", year, month, day, hour);
    return buf;
}

} // namespace shared::uwx
