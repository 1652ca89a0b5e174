// Performance tables read as numbers. The tables are text rows that a cruise-mode choice
// loads; the calculation looks them up many times per leg, so each table is read into numbers
// once and read again only when its rows change.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "planner/engine/tables/two_key.h"

namespace ui {
class ListBox;
}

namespace planner {

struct Perf_Table {
    double factor = 0;               // engine-count factor: header column 32
    std::vector<Perf_Line> lines;    // value lines, rows 1 onward, in table order
    double top_level = 0;            // highest level (field 1) of the value lines, at least 0
    std::string first_line;          // row 1 as text (cruise temperature corrections), "" if none
    Two_Key_Index all_lines;         // the two-key lookup over every line
    std::vector<Two_Key_Index> keys; // ... over the lines of each temperature key, by key

    // The lines of temperature key `key` (none when the table has no line of it).
    const Two_Key_Index& Key_Lines(double key) const;
};

// A copy of a table's rows, to tell whether they changed since it was taken. A list's revision
// stands for its rows' texts, so an equal one answers at once; a list filled again compares its
// texts (the same rules loaded twice are the same rows).
class Rows_Copy {
public:
    bool same(const ui::ListBox& table);
    void take(const ui::ListBox& table);

private:
    // The texts one after another, and where each ends: one block for the whole table.
    std::string text_;
    std::vector<std::size_t> ends_;
    std::uint64_t revision_ = 0;
    bool taken_ = false;
};

// Reads tables through a copy of their rows: a table whose rows equal the copy is not read again.
class Perf_Cache {
public:
    const Perf_Table& get(const ui::ListBox& table);

    // While held, the tables are taken as unchanged since they were last read: a route pass
    // changes no performance table, so it checks them once instead of on every lookup.
    class Hold {
    public:
        explicit Hold(Perf_Cache& c) : c_(c), was_(c.held_) { c_.held_ = true; }
        ~Hold() { c_.held_ = was_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Perf_Cache& c_;
        bool was_;
    };

private:
    struct Entry {
        const ui::ListBox* table = nullptr;
        Rows_Copy rows;
        Perf_Table parsed;
    };
    std::list<Entry> entries_;
    bool held_ = false; // references stay valid as tables are added
};

Perf_Table Read_Perf_Table(const ui::ListBox& table);

} // namespace planner
