// The calculation button and its tool-bar key name the calculation the next press runs: the
// normal one, or the one with the loaded STOPS/EROPS scenario.
#pragma once

namespace planner {

class Loading;

void Calc_Caption(Loading& ld, bool scenario);

} // namespace planner
