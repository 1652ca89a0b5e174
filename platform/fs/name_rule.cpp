/*
 * Judges names byte by byte, so bytes above 127 pass whatever the locale.
 */
#include "platform/fs/name_rule.h"

namespace platform::fs {

bool is_unfit_name_char(char c) {
    // Where char is signed, such bytes would be negative and count as below 32.
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

bool is_fit_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (is_unfit_name_char(c)) return false;
    return name.back() != ' ' && name.back() != '.';
}

} // namespace platform::fs
