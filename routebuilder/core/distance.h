// Distances of the route builder: every route, trunc route, reference track and autorouter
// leg is measured here, on the suite's sphere model.
#pragma once

#include <string_view>

namespace routebuilder {

struct MDL_ROUT;

// The great-circle distance in NM between the two position blocks of a 44-character pair
// (the first at 1-22, the second at 23-44), left in dist_nm. Equal latitude and longitude
// texts, or equal values, give 0; the variation takes no part; a block without digits reads
// as latitude 0, longitude 0.
void Get_Dist(MDL_ROUT& s, std::string_view pair);

} // namespace routebuilder
