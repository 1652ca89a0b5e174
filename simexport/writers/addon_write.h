// What the add-on writers of "&PROCEED" share: the leg list as lines, and the write of one whole
// output file that tells the user when it failed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/list_control.h"

namespace simexport {

class Program;

std::vector<std::string> Addon_Lines(const ui::ListBox& list);

// Replaces `file` (a suite path) by `text` whole, through a sibling temporary file. When it cannot
// be written (a missing folder, a file in use) the "FILE ERROR .." box names it; false then.
bool Addon_Write(Program& prg, const std::string& file, std::string_view text);

} // namespace simexport
