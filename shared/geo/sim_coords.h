// Position texts of the simulator flight plans that the main program, the route builder and the
// simulator export write.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// The longitude and latitude texts of a 22-character position block: hemisphere letter, whole
// degrees without leading zeros, "* ", minutes with two decimals and "'" ("W0* 27.00'",
// "N51* 28.50'"). Minutes never show above 59.99; a blank block gives zero degrees and minutes.
void FSGps_Kord(std::string_view block, std::string& longitude, std::string& latitude);

} // namespace shared
