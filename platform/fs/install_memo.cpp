/*
 * Compares the door's change count with the one the maps were filled under and empties them
 * together, since one change can make several stale.
 */
#include "platform/fs/install_memo.h"

#include "platform/fs/door.h"

namespace platform::fs {

void InstallMemo::clear() {
    resolved.clear();
    inside.clear();
    types.clear();
    listings.clear();
    files.clear();
    lines.clear();
}

void InstallMemo::drop_if_changed() {
    const std::uint64_t now = change_count();
    if (now == changes) return;
    clear();
    changes = now;
}

std::uint64_t InstallMemo::change_count_now() {
    return change_count();
}

} // namespace platform::fs
