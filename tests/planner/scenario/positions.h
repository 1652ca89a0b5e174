// Position blocks of degrees (north and east positive) for the scenario tests.
#pragma once

#include <cmath>
#include <string>

#include "shared/numbers/format.h"

namespace scenario_test {

inline std::string Pos(double lat, double lon) {
    const auto part = [](double v, const char* pattern) {
        return std::string(v < 0 ? "-" : "0") + shared::Format(std::abs(v) * 100000, pattern);
    };
    return part(lat, "0000000") + part(lon, "00000000") + "00000";
}

} // namespace scenario_test
