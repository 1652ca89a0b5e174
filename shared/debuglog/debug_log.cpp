#include "shared/debuglog/debug_log.h"

#include <fstream>

namespace shared {

bool Debug_Log(const platform::fs::Installation& inst, const std::filesystem::path& log_file,
               std::string_view text) {
    if (!inst.may_change(log_file)) return false;
    if (text == "!") {
        std::ofstream out(log_file, std::ios::binary | std::ios::trunc);
        return static_cast<bool>(out);
    }
    std::ofstream out(log_file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.write("\r\n", 2);
    out.close();
    return static_cast<bool>(out);
}

} // namespace shared
