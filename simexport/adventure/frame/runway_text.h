// A runway box as the script names the runway: its number "rwy", its position "lcr" and its
// heading.
#pragma once

#include <string>
#include <string_view>

namespace simexport {

// The box's leading number formatted "00": 09L gives 09, a box without digits 00.
std::string Rwy_Number(std::string_view box);
// The place of the box's last character in "LCR" (1 left, 2 centre, 3 right), else 0; a
// lower-case letter counts as any other character.
std::string Rwy_Lcr(std::string_view box);
// The runway's heading in whole degrees: the box's leading number times ten (22R gives 220);
// 0 when the box starts with no number.
double Rwy_Heading(std::string_view box);

} // namespace simexport
