// The date a navigation-data cycle takes effect, for models that change with time.
#pragma once

#include <string_view>

namespace navindex::gen {

// The effective date of a cycle id "YYYYNN" (the NN-th 28-day cycle of the year YYYY) as a
// decimal year: 2003.0 is 1 January 2003, 00 UTC. False for an id of another form or a cycle
// number the year does not have.
bool cycle_decimal_year(std::string_view cycle, double& year);

} // namespace navindex::gen
