// The cruising-level rules (Lst_ODD) read as numbers. The level choice asks them at every leg,
// so they are read once per rule file and read again only when the rows change.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "planner/engine/tables/perf_table.h"

namespace planner {

// A rule line from row 1 on: its track range, its level and the rise from the line before it.
struct Rule_Line {
    double from = 0, to = 0; // lowest and highest magnetic track, columns 1-3 and 5-7
    double level = 0;        // columns 12-15, in the file's units
    double step = 0;         // level minus the level of the line before
};

class Rule_Table {
public:
    // `fills` counts the loads of the rule list (Rule_Files::fills()).
    const std::vector<Rule_Line>& get(const ui::ListBox& rules, std::uint64_t fills);

    // While held, the rows are taken as unchanged while no load filled the list again: a route
    // pass changes them only by loading another rule file, and asks them at every leg.
    class Hold {
    public:
        explicit Hold(Rule_Table& t) : t_(t), was_(t.held_) { t_.held_ = true; }
        ~Hold() { t_.held_ = was_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Rule_Table& t_;
        bool was_;
    };

private:
    // The rule lists read so far, the latest first: a route across several countries loads
    // their files in turn, leg after leg, and each is read into numbers once.
    struct Read {
        Rows_Copy rows;
        std::size_t count = 0; // rows, the header with them
        std::vector<Rule_Line> lines;
    };
    static constexpr std::size_t kKept = 8;

    bool held_ = false;
    std::uint64_t fills_ = 0;
    std::list<Read> read_;
};

} // namespace planner
