/*
 * Splits a runway box such as 09L into what the script needs: the leading digits give number and
 * heading, the last character alone gives the position code.
 */
#include "simexport/adventure/frame/runway_text.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

namespace simexport {

std::string Rwy_Number(std::string_view box) {
    return shared::Format(shared::Plain_Val(box), "00");
}

double Rwy_Heading(std::string_view box) {
    return shared::Plain_Val(box) * 10;
}

std::string Rwy_Lcr(std::string_view box) {
    if (box.empty()) return "0";
    switch (box.back()) {
    case 'L':
        return "1";
    case 'C':
        return "2";
    case 'R':
        return "3";
    default:
        return "0";
    }
}

} // namespace simexport
