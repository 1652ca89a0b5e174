#include "planner/engine/tables/perf_table.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/list_control.h"
#include "shared/text/columns.h"

namespace planner {

bool Same_Rows(const ui::ListBox& table, const std::vector<std::string>& rows) {
    const auto& now = table.rows();
    if (now.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (now[i].text != rows[i]) return false;
    return true;
}

void Copy_Rows(const ui::ListBox& table, std::vector<std::string>& rows) {
    rows.clear();
    for (const ui::ListRow& r : table.rows()) rows.push_back(r.text);
}

Perf_Table Read_Perf_Table(const ui::ListBox& table) {
    Perf_Table t;
    const auto& rows = table.rows();
    if (rows.empty()) return t;
    t.factor = shared::Cols_Val(rows[0].text, 32, 32);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        Perf_Line line{};
        for (int f = 0; f < 6; ++f) line[f] = shared::Cols_Val(rows[i].text, 1 + 8 * f, 6 + 8 * f);
        t.lines.push_back(line);
        t.top_level = std::max(t.top_level, line[0]);
    }
    if (rows.size() > 1) t.first_line = rows[1].text;
    t.all_lines = Two_Key_Index::Build(t.lines, false, 0);
    std::vector<double> keys;
    for (const Perf_Line& l : t.lines)
        if (std::isfinite(l[2])) keys.push_back(l[2]); // no key equals a key that is not a number
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (double k : keys) t.keys.push_back(Two_Key_Index::Build(t.lines, true, k));
    return t;
}

const Two_Key_Index& Perf_Table::Key_Lines(double key) const {
    const auto it = std::lower_bound(keys.begin(), keys.end(), key,
                                     [](const Two_Key_Index& i, double k) { return i.key < k; });
    if (it != keys.end() && it->key == key) return *it;
    static const Two_Key_Index none = [] {
        Two_Key_Index i;
        i.by_key = true;
        return i;
    }();
    return none;
}

const Perf_Table& Perf_Cache::get(const ui::ListBox& table) {
    for (Entry& e : entries_) {
        if (e.table != &table) continue;
        if (!held_ && !Same_Rows(table, e.rows)) {
            Copy_Rows(table, e.rows);
            e.parsed = Read_Perf_Table(table);
        }
        return e.parsed;
    }
    Entry e;
    e.table = &table;
    Copy_Rows(table, e.rows);
    e.parsed = Read_Perf_Table(table);
    entries_.push_back(std::move(e));
    return entries_.back().parsed;
}

} // namespace planner
