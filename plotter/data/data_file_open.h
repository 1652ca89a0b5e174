// Opening one of the plotter's data files from the folders where it may lie.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "platform/fs/files.h"
#include "platform/fs/input_file.h"

namespace plotter {

class ControlStore;

// Tries DataFolder, then RunFolder, then the default folder (each followed directly by the
// name; empty ones skipped; a relative one under the working folder) and keeps the first that opens
// for reading. When none does, and `shown` is not set yet, sets it and shows the name with the
// caption "CAN'T OPEN FILE".
bool OpenDataFile(
    ControlStore& control, const platform::fs::Path& working, platform::fs::InputFile& stream,
    std::string_view name, std::ios::openmode mode, std::string_view default_folder, bool& shown,
    const std::function<void(const std::string& text, const std::string& caption)>& message_box);

} // namespace plotter
