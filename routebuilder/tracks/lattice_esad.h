// The great-circle lattice scanned for its path of least wind-equivalent distance: three
// points a step (left, centre, right of the reference track), every choice of one point a
// step tried in counting order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace routebuilder {

class Program;
class Frm_MTT;

namespace tracks {

// An ESAD as the five-digit field of the lattice and path lists ("00000"), held at 99999.
std::string esad_field(double esad);

// The ESAD fields of one step: legs[i][j] into point i from point j of the step before (all
// three alike for the first step, which starts from the one start point).
using StepLegs = std::array<std::array<std::int64_t, 3>, 3>;

struct LatticeChoice {
    std::vector<int> digits; // the point chosen at each step
    std::int64_t total = 0;
    bool found = false;    // some total lay below 99999
    std::size_t tried = 0; // choices evaluated: 3 to the number of steps
};

// The least total over every choice of one point a step, in counting order with the first
// step's digit the fastest (000, 100, 200, 010, ...); of equal totals the earlier stays.
LatticeChoice least_choice(const std::vector<StepLegs>& legs);

} // namespace tracks

// Writes the ESAD of every leg between consecutive steps into Lst_GCX and the path of least
// summed ESAD into Lst_GCSel: its legs' ESADs at 32-36 of items 1 on, the total at 32-36 of
// item 0 and the choice of each step (0, 1, 2) from its column 38, as far as the item holds
// them. Of equal totals the earlier choice stays; without any total below 99999 the path
// stays the centre line. Then the map draws the lattice and the path.
void GC_ESAD(Program& p, Frm_MTT& m);

} // namespace routebuilder
