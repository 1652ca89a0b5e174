// The plotter's file names as it writes them (backslashes, any letter case): an absolute name
// from the file-system root, a relative one under the plotter's working folder (where it found
// its control file), which need not be the process's current folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/files.h"

namespace plotter {

platform::fs::Path PlotterFilePath(std::string_view name, const platform::fs::Path& working);

// The current working folder as the plotter's text; nothing when it cannot be read.
std::optional<std::string> CurrentWorkingFolder();

} // namespace plotter
