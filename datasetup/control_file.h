// The plotter's control file ORTELIA\ortelia.ctl, written by the set-up from its template
// ORTELIA\ORTELIA_XVK.ct0: the template line for line, each ended by CR LF, with the lines of
// four keys (compared exactly at the line's start) replaced by the installation's folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace datasetup {

inline constexpr std::string_view kControlTemplate = "\\ORTELIA\\ORTELIA_XVK.ct0";
inline constexpr std::string_view kControlFile = "\\ORTELIA\\ortelia.ctl";

// The template's lines, split at CR LF, CR or LF, so that no line of the output keeps a line
// end of its own.
std::vector<std::string> template_lines(std::string_view data);

// One template line as the control file holds it; `folder` is the installation folder.
std::string control_line(const std::string& line, const std::string& folder);

// Writes the control file from the template through a temporary file: false, and the old
// control file as it was, when the template cannot be read or the file cannot be written.
bool write_control_file(const platform::fs::Installation& inst);

} // namespace datasetup
