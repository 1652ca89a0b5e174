// The pieces of a suite path that the resolvers walk: its components between backslashes or
// slashes, and whether a name asks for a program file (".exe", which this system's program files
// lack).
#pragma once

#include <string_view>
#include <vector>

namespace platform::fs {

std::vector<std::string_view> split_components(std::string_view p);
bool ends_with_exe(std::string_view name);

} // namespace platform::fs
