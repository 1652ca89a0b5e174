/*
 * Strips blanks by narrowing the view without copying, so a result lasts only as long as the
 * caller's bytes; tabs and line ends stay.
 */
#include "shared/text/trim.h"

namespace shared {

std::string_view LTrim(std::string_view text) {
    const auto p = text.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string_view() : text.substr(p);
}

std::string_view RTrim(std::string_view text) {
    const auto p = text.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string_view() : text.substr(0, p + 1);
}

std::string_view Trim(std::string_view text) {
    return RTrim(LTrim(text));
}

} // namespace shared
