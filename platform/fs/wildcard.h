// DOS wildcards as the file list boxes and the folder scanner use them: '*' any run of
// characters, '?' one character, letters without regard to case.
#pragma once

#include <string_view>

namespace platform::fs {

// True when `name` matches `pattern`. "*.*" matches every name, also one without a dot, and a
// pattern ending in ".*" matches the name without an extension, as DOS does.
bool wildcard_match(std::string_view pattern, std::string_view name);

// `patterns` separated by ';' (as in "*.dat;*.txt"); true when any matches. An empty list
// matches every name.
bool wildcard_match_any(std::string_view patterns, std::string_view name);

} // namespace platform::fs
