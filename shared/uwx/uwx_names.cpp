/*
 * Reads the kind and the hour out of an upper-wind file name and builds the name of a downloaded
 * one; the kind is decided first, since a manual database yields no time.
 */
#include "shared/uwx/uwx_names.h"

#include <cstdio>

#include "platform/text/compare.h"

namespace shared::uwx {

char database_kind(std::string_view name) {
    const std::string upper = platform::text::to_upper(name);
    // The length test comes first, since size() - 3 would wrap round for a shorter name.
    return upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "UWB") == 0 ? 'M' : 'U';
}

std::string zulu_time(std::string_view name) {
    if (database_kind(name) == 'M' || name.size() < 3) return "--";
    return std::string(name.substr(name.size() - 3, 2));
}

std::string download_name(int year, int month, int day, int hour) {
    if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99 &&
        hour >= 0 && hour <= 99) {
        // A name of every calculation row: spelt without the formatter.
        std::string out = "00000000.00U";
        // Filled from the units digit back: 2026 writes 6, 2, 0, 2 into places 3 down to 0.
        for (int i = 3, v = year; i >= 0; --i, v /= 10)
            out[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
        out[4] = static_cast<char>('0' + month / 10);
        out[5] = static_cast<char>('0' + month % 10);
        out[6] = static_cast<char>('0' + day / 10);
        out[7] = static_cast<char>('0' + day % 10);
        out[9] = static_cast<char>('0' + hour / 10);
        out[10] = static_cast<char>('0' + hour % 10);
        return out;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d.%02dU", year, month, day, hour);
    return buf;
}

} // namespace shared::uwx
