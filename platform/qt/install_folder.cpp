/*
 * Looks the folder up afresh on each call, asking the environment first and then the link to the
 * running program in /proc.
 */
#include "platform/qt/install_folder.h"

#include <cstdlib>
#include <system_error>

namespace qtui {

std::filesystem::path installation_folder() {
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv(kInstallVariable); env != nullptr && *env != '\0') {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::absolute(env, ec);
        return ec ? std::filesystem::path(env) : p.lexically_normal();
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

} // namespace qtui
