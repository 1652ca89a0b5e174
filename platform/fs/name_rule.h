// The one rule for a name a file or folder gets from input (a dialog, an input box, a
// container's entry, a line of a file): every writer that names a file from input asks it.
#pragma once

#include <string_view>

namespace platform::fs {

// A character no such name may hold: a control character, or one the system the suite's files
// travel to forbids in names ('\', '/', ':', '*', '?', '"', '<', '>', '|').
bool is_unfit_name_char(char c);

// One component fit to be a file's or folder's name: not empty, not "." or "..", no unfit
// character, and no trailing blank or dot (that system drops them, so "A.exe " would be
// "A.exe", another file).
bool is_fit_file_name(std::string_view name);

} // namespace platform::fs
