// The airports of a list of airport lines (the airport picker's) as the route map draws them:
// each row's position and ICAO code, read from the rows once per change of the list rather
// than at every redraw. The values are those Field_Degrees and the field give, to the bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/list_control.h"

namespace routebuilder {

class List_Airports {
public:
    struct Airport {
        double lat, lon;
        char icao[4];
        std::string_view label() const { return {icao, sizeof icao}; }
    };

    // The airports of the rows of `list`, in its order.
    const std::vector<Airport>& of(const ui::ListControl& list);
    // How often the rows have been read.
    std::size_t reads() const { return reads_; }

private:
    const ui::ListControl* list_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<Airport> airports_;
    std::size_t reads_ = 0;
};

} // namespace routebuilder
