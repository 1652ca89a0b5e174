/*
 * Parses performance tables from text rows into numeric lines with lookup indexes, and keeps the
 * result per list. Perf_Cache::get finds the entry by the list's address, lets Rows_Copy decide
 * whether the texts changed, and calls Read_Perf_Table only then. While a Hold is in force, that
 * check is skipped for tables already read.
 */
#include "planner/engine/tables/perf_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/ui/list_control.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

bool Rows_Copy::same(const ui::ListBox& table) {
    if (!taken_) return false;
    if (table.rows_revision() == revision_) return true;
    const auto& now = table.rows();
    // Equal row counts are needed before the loop, which indexes now by the positions of ends_.
    if (now.size() != ends_.size()) return false;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        if (std::string_view(text_).substr(begin, ends_[i] - begin) != now[i].text) return false;
        begin = ends_[i];
    }
    // The texts proved equal under a new revision, so adopting it lets the next call answer
    // without comparing them again.
    revision_ = table.rows_revision();
    return true;
}

void Rows_Copy::take(const ui::ListBox& table) {
    const auto& rows = table.rows();
    std::size_t size = 0;
    for (const ui::ListRow& r : rows) size += r.text.size();
    text_.clear();
    text_.reserve(size);
    ends_.clear();
    ends_.reserve(rows.size());
    for (const ui::ListRow& r : rows) {
        text_ += r.text;
        ends_.push_back(text_.size());
    }
    revision_ = table.rows_revision();
    taken_ = true;
}

namespace {

// A field of the table's columns: read as Val reads it. The tables write their figures as
// digits only, zero-filled ("000050"), which make the whole number they spell; anything else
// goes through Val.
double Field_Val(std::string_view row, int first, int last) {
    // The columns as Cols gives them (first at least 1, last not before it).
    const auto begin = static_cast<std::size_t>(first - 1);
    const std::string_view text =
        begin < row.size() ? row.substr(begin, static_cast<std::size_t>(last - first + 1))
                           : std::string_view();
    std::uint64_t whole = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        // A character below '0' wraps round to a large unsigned value, so the one test rejects
        // both sides of the digit range.
        const unsigned d = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
        if (d > 9) break;
        whole = whole * 10 + d;
    }
    // Up to 15 digits fit a double exactly, so "000050" gives 50. An empty field, a longer one or
    // one with any other character discards whole and goes through Val.
    if (i == text.size() && i > 0 && i <= 15) return static_cast<double>(whole);
    return shared::Val(text);
}

} // namespace

Perf_Table Read_Perf_Table(const ui::ListBox& table) {
    Perf_Table t;
    const auto& rows = table.rows();
    if (rows.empty()) return t;
    t.factor = shared::Cols_Val(rows[0].text, 32, 32);
    t.lines.reserve(rows.size() - 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        Perf_Line line{};
        // Six fields of six columns, eight apart: 1-6, 9-14 and so on up to 41-46.
        for (int f = 0; f < 6; ++f) line[f] = Field_Val(rows[i].text, 1 + 8 * f, 6 + 8 * f);
        t.lines.push_back(line);
        t.top_level = std::max(t.top_level, line[0]);
    }
    if (rows.size() > 1) t.first_line = rows[1].text;
    t.all_lines = Two_Key_Index::Build(t.lines, false, 0);
    // The distinct keys, ascending, and the lines of each in table order, in one walk: a table
    // has a few keys. No key equals a key that is not a number.
    std::vector<double> keys;
    std::vector<std::vector<std::uint32_t>> members;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const double k = t.lines[i][2];
        // A NaN would break the ordering lower_bound relies on. Such a line stays in lines and
        // all_lines but belongs to no key.
        if (!std::isfinite(k)) continue;
        auto at = std::lower_bound(keys.begin(), keys.end(), k);
        const auto n = static_cast<std::size_t>(at - keys.begin());
        if (at == keys.end() || *at != k) {
            keys.insert(at, k);
            // Inserted at the same position as in keys, so members[n] keeps holding the lines of
            // keys[n].
            members.insert(members.begin() + static_cast<std::ptrdiff_t>(n),
                           std::vector<std::uint32_t>());
        }
        members[n].push_back(static_cast<std::uint32_t>(i));
    }
    t.keys.reserve(keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n)
        t.keys.push_back(Two_Key_Index::Build_Lines(t.lines, true, keys[n], members[n]));
    return t;
}

const Two_Key_Index& Perf_Table::Key_Lines(double key) const {
    const auto it = std::lower_bound(keys.begin(), keys.end(), key,
                                     [](const Two_Key_Index& i, double k) { return i.key < k; });
    // Only an exact key matches; the nearest one is not taken, so callers must pass a key the
    // table spells.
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
        // Held or not, a table seen for the first time is read below. A re-read replaces parsed in
        // place, so earlier references then show the new figures.
        if (!held_ && !e.rows.same(table)) {
            e.rows.take(table);
            e.parsed = Read_Perf_Table(table);
        }
        return e.parsed;
    }
    Entry e;
    e.table = &table;
    e.rows.take(table);
    e.parsed = Read_Perf_Table(table);
    entries_.push_back(std::move(e));
    return entries_.back().parsed;
}

} // namespace planner
