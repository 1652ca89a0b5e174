// The figures a route pass writes into a calculation row at every leg of every pass: written
// straight into the row's columns, each exactly as its text from shared::Format would be.
#pragma once

#include <string>

#include "planner/data/calc_row.h"

namespace planner {

// put(row, field, shared::Format(value, pattern)) for a pattern of `zeros` zeros.
void Put_Zeros(std::string& row, Field field, double value, int zeros);

// put(row, field, shared::Min_HHMM(minutes)), which also takes `minutes` into the day.
void Put_HHMM(std::string& row, Field field, double& minutes);

} // namespace planner
