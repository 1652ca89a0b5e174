// The leg line's fields as the leg writer reads them: a field beyond a short line reads as
// blanks, so every text keeps its width.
#pragma once

#include <string>
#include <string_view>

#include "shared/segment/calc_row_fields.h"

namespace simexport {

// The field's characters, blank-padded to its width.
inline std::string Leg_Text(std::string_view L, shared::calc::Field f) {
    std::string t(shared::calc::get(L, f));
    t.resize(static_cast<std::size_t>(f.last - f.first + 1), ' ');
    return t;
}

inline bool Blank_Text(std::string_view t) {
    return t.find_first_not_of(' ') == std::string_view::npos;
}

// "D" or "F" in the point's role: a leg flown by vectors, which never changes the controller
// and never gets a jump.
inline bool Vector_Leg(std::string_view L) {
    const std::string r = Leg_Text(L, shared::calc::Role);
    return r == "D" || r == "F";
}

} // namespace simexport
