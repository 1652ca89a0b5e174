// What the adventure panel's runway, crossing and via boxes make of a typed text when they
// lose the focus.
#pragma once

#include <string>
#include <string_view>

namespace simexport {

// A runway: its number 1-36 written "00", followed by the side letter L, C or R when the text
// ends with one ("7l" gives "07L", "9X" gives "09"); empty when the leading number is 0,
// negative or above 36. The text is trimmed and upper-cased first.
std::string Runway_Text(std::string_view typed);

// A taxi route and its target, separated by the first "/": the box's text upper-cased and
// trimmed, and both parts trimmed ("e5 / gate b12" gives "E5 / GATE B12", "E5", "GATE B12").
struct Via_To {
    std::string box, via, to;
};
Via_To Split_Via(std::string_view typed);

} // namespace simexport
