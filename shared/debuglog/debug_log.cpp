#include "shared/debuglog/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace shared {

bool Debug_Log(const platform::fs::Installation& inst, const std::filesystem::path& log_file,
               std::string_view text) {
    // One open beneath the installation: a link that leads out is refused by the open itself,
    // so nothing can swap the file between a check and the write.
    const bool restart = text == "!";
    const int fd =
        inst.place_of(log_file).open(O_WRONLY | O_CREAT | (restart ? O_TRUNC : O_APPEND));
    if (fd < 0) return false;
    bool ok = true;
    if (!restart) {
        const std::string line = std::string(text) + "\r\n";
        std::size_t done = 0;
        while (ok && done < line.size()) {
            const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                ok = false;
            else
                done += static_cast<std::size_t>(n);
        }
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

} // namespace shared
