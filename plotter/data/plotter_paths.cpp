/*
 * Turns the plotter's file names into platform paths, and the process's current folder back into
 * such a name.
 */
#include "plotter/data/plotter_paths.h"

#include "platform/fs/paths.h"

#include <system_error>

namespace plotter {

platform::fs::Path PlotterFilePath(std::string_view name, const platform::fs::Path& working) {
    // One leading separator is dropped, so the rest is looked up relative to the root.
    if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
        return platform::fs::resolve_under(platform::fs::Path("/"), name.substr(1));
    return platform::fs::resolve_under(working, name);
}

std::optional<std::string> CurrentWorkingFolder() {
    std::error_code ec;
    const platform::fs::Path cwd = std::filesystem::current_path(ec);
    if (ec) return std::nullopt;
    return platform::fs::suite_name(cwd.string());
}

} // namespace plotter
