// A synthetic airway mesh for speed measurements of route searches: waypoints on a jittered
// lattice over North America, the North Atlantic and Europe, joined to their near neighbours
// by short airways (legs of about 100-300 NM), so that any two points are connected.
#pragma once

#include "navindex/gen/source.h"

#include <cstdint>

namespace navindex::gen {

struct MeshSize {
    double lat_min = 25, lat_max = 65, lat_step = 2.5;
    double lon_min = -125, lon_max = 40, lon_step = 3.5;
    std::uint64_t seed = 1;
};

// The mesh as source tables (points and airways; no airports or procedures). The point at
// row r (from the south) and column c (from the west) has the ident mesh_ident(r, c).
SourceData world_mesh(const MeshSize& size);
std::string mesh_ident(int row, int column);

} // namespace navindex::gen
