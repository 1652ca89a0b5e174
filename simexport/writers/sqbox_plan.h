// The SquawkBox plan (".sbp"): the two airports and the cruise altitude, then one line per
// point with a position up to the final approach fix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simexport {

// The plan's lines (without line ends) from the leg lines 0 to `last` (lines beyond the list
// are not there), the airport records of departure and destination and the cruise level's
// three digits. A line without a position and a line with the ident of the one before are left
// out.
std::vector<std::string> SQBox_Lines(const std::vector<std::string>& fpl, int last,
                                     std::string_view dep_apt, std::string_view des_apt,
                                     std::string_view cruise_fl);

} // namespace simexport
