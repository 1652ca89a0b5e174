#include "plotter/data/plotter_paths.h"

#include "platform/fs/paths.h"

#include <system_error>

namespace plotter {

platform::fs::Path PlotterFilePath(std::string_view name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
        return platform::fs::resolve_under(platform::fs::Path("/"), name.substr(1));
    std::error_code ec;
    const platform::fs::Path cwd = std::filesystem::current_path(ec);
    return platform::fs::resolve_under(ec ? platform::fs::Path(".") : cwd, name);
}

std::optional<std::string> CurrentWorkingFolder() {
    std::error_code ec;
    const platform::fs::Path cwd = std::filesystem::current_path(ec);
    if (ec) return std::nullopt;
    return platform::fs::suite_name(cwd.string());
}

} // namespace plotter
