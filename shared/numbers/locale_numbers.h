// Numbers written and read the same whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// Format() with the first "," of the result replaced by ".": the text always carries ".".
std::string Fmt_Dot(double value, std::string_view pattern);

// Replaces the first "," of the caller's text by "." and reads it by the number-reading rule, as
// a single-precision value: "1,5" and "1.5" both give 1.5.
float Val_Loc(std::string& text);
// The same on a text the caller keeps as it is (a control's text, a record's field).
float Val_Loc(std::string_view text);

} // namespace shared
