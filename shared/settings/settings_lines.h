// Whether the lines of a settings file (XVK.INI and its kind) are settings lines at all: a file
// of other bytes (a damaged copy, a binary file under its name) is named, never read silently.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {
class Installation;
}
namespace ui {
class Host;
}

namespace shared::settings {

// Whether a line of text holds a control character (below 32 but the tab, or 127): no line of
// a text file of the suite does.
bool Has_Control_Character(std::string_view line);

// The number (from 1) of the first line that is no settings line, 0 when there is none. A
// settings line is blank, a comment (';'), a section ("[NAME]") or KEY=VALUE with a key, and
// holds no control character.
std::size_t First_Damaged_Settings_Line(const std::vector<std::string>& lines);

// The settings lines of the settings file `name` of the installation: a damaged file is named
// once in a box ("File : XVK.INI, line 3 is damaged : damaged lines are not read ..  "), and
// only its settings lines are given. Nullopt when the file is missing or cannot be read.
std::optional<std::vector<std::string>>
Read_Settings_File(ui::Host& host, const platform::fs::Installation& inst, std::string_view name);

} // namespace shared::settings
