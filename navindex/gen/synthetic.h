// A synthetic world-scale navigation database for speed measurements: deterministic for a
// seed, with record counts of the size of a full world cycle.
#pragma once

#include "navindex/gen/compose.h"

#include <cstdint>

namespace navindex::gen {

struct WorldSize {
    std::size_t nav = 300000;
    std::size_t airway = 150000;
    std::size_t airport = 20000;
    std::size_t procedure = 400000;
    std::size_t fir = 300; // FIRs, about 30 boundary points each
    std::uint64_t seed = 1;
};

NavdbLines synthetic_world(const WorldSize& size);

} // namespace navindex::gen
