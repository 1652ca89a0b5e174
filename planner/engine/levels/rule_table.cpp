#include "planner/engine/levels/rule_table.h"

#include "planner/engine/tables/perf_table.h"
#include "platform/ui/list_control.h"
#include "shared/text/columns.h"

namespace planner {

const std::vector<Rule_Line>& Rule_Table::get(const ui::ListBox& rules, std::uint64_t fills) {
    if (read_ && held_ && fills == fills_ && rules.rows().size() == rows_.size()) return lines_;
    fills_ = fills;
    if (read_ && Same_Rows(rules, rows_)) return lines_;
    read_ = true;
    Copy_Rows(rules, rows_);
    lines_.clear();
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        const std::string& r = rows_[i];
        const double level = shared::Cols_Val(r, 12, 15);
        lines_.push_back({shared::Cols_Val(r, 1, 3), shared::Cols_Val(r, 5, 7), level,
                          level - shared::Cols_Val(rows_[i - 1], 12, 15)});
    }
    return lines_;
}

} // namespace planner
