/*
 * Cuts paths into views without copying, so the caller's text must outlive the pieces.
 */
#include "platform/fs/path_components.h"

#include "platform/text/compare.h"

namespace platform::fs {

std::vector<std::string_view> split_components(std::string_view p) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= p.size()) {
        std::size_t end = p.find_first_of("\\/", pos);
        if (end == std::string_view::npos) end = p.size();
        // Skips empty pieces: "\A//B\" gives "A" and "B".
        if (end > pos) parts.push_back(p.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

bool ends_with_exe(std::string_view name) {
    // A bare ".exe" is refused, so a stem always remains.
    return name.size() > 4 && text::equal_nocase(name.substr(name.size() - 4), ".exe");
}

} // namespace platform::fs
