/*
 * Re-reads the weight table when its rows differ from the copy, then scans it in order for the
 * first line heavy enough.
 */
#include "planner/engine/levels/weight_levels.h"

#include "planner/engine/tables/perf_table.h"
#include "platform/ui/list_control.h"
#include "shared/text/columns.h"

namespace planner {

const Weight_Level* Weight_Levels::first_at_least(const ui::ListBox& table, double weight) {
    if (!rows_.same(table)) {
        rows_.take(table);
        lines_.clear();
        const auto& rows = table.rows();
        for (std::size_t i = 1; i < rows.size(); ++i)
            lines_.push_back(
                {shared::Cols_Val(rows[i].text, 1, 6), shared::Cols_Val(rows[i].text, 25, 30)});
    }
    for (const Weight_Level& l : lines_)
        if (l.weight >= weight) return &l;
    // The pointer returned above lasts only until changed rows refill lines_.
    return nullptr;
}

} // namespace planner
