// The weight table of the level choice (Lst_FLTLVL) read as numbers. The level choice asks it
// at every leg of every pass, so its rows are read once and again only when they change.
#pragma once

#include <vector>

#include "planner/engine/tables/perf_table.h"

namespace planner {

// A value line from row 1 on: its weight (columns 1-6) and its level (columns 25-30).
struct Weight_Level {
    double weight = 0;
    double level = 0;
};

class Weight_Levels {
public:
    // The first value line at least as heavy as `weight`, in table order; null for none.
    const Weight_Level* first_at_least(const ui::ListBox& table, double weight);

private:
    Rows_Copy rows_;
    std::vector<Weight_Level> lines_;
};

} // namespace planner
