/*
 * Both functions return false and leave the stream, the plan and the output positions untouched.
 */
#include "plotter/data/user_flight_plan.h"

namespace plotter {

bool UW_FP::GetExtent(Position& first, Position& last) const {
    (void)first;
    (void)last;
    return false;
}

bool ReadFlightPlanFile(std::istream& in, UW_FP& plan) {
    (void)in;
    (void)plan;
    return false;
}

} // namespace plotter
