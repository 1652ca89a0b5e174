// Blank trimming of byte texts (blanks only, as the suite's records pad with blanks).
#pragma once

#include <string_view>

namespace shared {

std::string_view LTrim(std::string_view text);
std::string_view RTrim(std::string_view text);
std::string_view Trim(std::string_view text);

} // namespace shared
