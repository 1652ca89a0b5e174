// The cruising-level rules (Lst_ODD) read as numbers. The level choice asks them at every leg,
// so they are read once per rule file and read again only when the rows change.
#pragma once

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
    const std::vector<Rule_Line>& get(const ui::ListBox& rules);

private:
    bool read_ = false;
    std::vector<std::string> rows_;
    std::vector<Rule_Line> lines_;
};

} // namespace planner
