/*
 * Turns the cruising-level rule rows into numbers and keeps the latest lists, most recently used
 * first. A held call with unchanged fills and row count skips the text comparison; otherwise the
 * rows are compared with each kept copy before being parsed.
 */
#include "planner/engine/levels/rule_table.h"

#include "planner/engine/tables/perf_table.h"
#include "platform/ui/list_control.h"
#include "shared/text/columns.h"

namespace planner {

const std::vector<Rule_Line>& Rule_Table::get(const ui::ListBox& rules, std::uint64_t fills) {
    if (!read_.empty() && held_ && fills == fills_ && rules.rows().size() == read_.front().count)
        return read_.front().lines;
    fills_ = fills;
    for (auto it = read_.begin(); it != read_.end(); ++it) {
        if (!it->rows.same(rules)) continue;
        if (it != read_.begin()) read_.splice(read_.begin(), read_, it);
        return read_.front().lines;
    }
    Read r;
    r.rows.take(rules);
    const auto& rows = rules.rows();
    r.count = rows.size();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string& t = rows[i].text;
        const double level = shared::Cols_Val(t, 12, 15);
        // Row 1 takes its step from columns 12-15 of row 0. Levels 290 then 310 give 20.
        r.lines.push_back({shared::Cols_Val(t, 1, 3), shared::Cols_Val(t, 5, 7), level,
                           level - shared::Cols_Val(rows[i - 1].text, 12, 15)});
    }
    read_.push_front(std::move(r));
    if (read_.size() > kKept) read_.pop_back();
    return read_.front().lines;
}

} // namespace planner
