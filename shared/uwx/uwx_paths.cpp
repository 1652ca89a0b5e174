/*
 * Turns a bare file name into a path in the upper-wind folder, testing the name before the
 * installation resolves it.
 */
#include "shared/uwx/uwx_paths.h"

#include "platform/fs/name_rule.h"

namespace shared::uwx {

std::optional<platform::fs::Path> uwx_path(const platform::fs::Installation& install,
                                           std::string_view name) {
    if (!platform::fs::is_plain_name(name) || !platform::fs::is_fit_file_name(name))
        return std::nullopt;
    return install.resolve_inside(kUwxFolder, name);
}

} // namespace shared::uwx
