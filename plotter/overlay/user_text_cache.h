// The commands of a USER.TXT, read and taken apart once for each version of the file: while
// the file stays as it was, a repaint only projects and draws them. A file edited, replaced or
// removed is read again at the next repaint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/fs/files.h"
#include "plotter/overlay/arc_geometry.h"
#include "plotter/overlay/user_command_parse.h"

namespace plotter {

class UserTextCache {
public:
    // The commands of the file as it is now, or nullptr when it cannot be opened.
    const std::vector<UserCommand>* Commands(const platform::fs::Path& file);
    // How often a file has been read and taken apart.
    std::size_t reads() const { return reads_; }
    // True once for each version of the file that was refused for its size (TooLargeBytes), so
    // that the caller says so once instead of drawing nothing without a word.
    bool TakeTooLarge();
    static constexpr std::uintmax_t TooLargeBytes = 64u << 20;
    // The arcs of the commands as last drawn (for the reading reads() counts).
    ArcGeometry arcs;

    // What tells one version of a file from another.
    struct Stamp {
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0;
        std::int64_t modified_ns = 0, changed_ns = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    platform::fs::Path file_;
    Stamp stamp_;
    // The version read can be trusted to stand for the file: false before the first read and
    // while the file's time is too close to the reading to tell a later edit of the same size
    // within the same tick of the file system's clock.
    bool settled_ = false;
    bool opened_ = false;
    std::vector<UserCommand> commands_;
    std::size_t reads_ = 0;
    // The last version refused for its size, and whether that is still to be said.
    std::optional<Stamp> too_large_;
    bool too_large_untold_ = false;
};

} // namespace plotter
