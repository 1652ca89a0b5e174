// The cruising-level rules (Lst_ODD) read as numbers. The level choice asks them at every leg,
// so they are read once per rule file and read again only when the rows change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ListBox;
}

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
    bool read_ = false;
    bool held_ = false;
    std::uint64_t fills_ = 0;
    std::vector<std::string> rows_;
    std::vector<Rule_Line> lines_;
};

} // namespace planner
