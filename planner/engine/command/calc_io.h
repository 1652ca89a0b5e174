// Small helpers of the calculation procedures: entry-field numbers, the report window's status
// trace and lists.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class ListBox;
}

namespace planner {

class CalcNeighbours;

// The number in an entry field or caption, read locale-proof ("," as the decimal point too).
double Num(std::string_view text);

// Appends to the report window's status text and repaints the window at once.
void Status_Add(CalcNeighbours& nb, const std::string& text);
// Replaces the status text and repaints.
void Status_Set(CalcNeighbours& nb, const std::string& text);
std::string Status_Text(CalcNeighbours& nb);
// Repaints the report window.
void Report_Refresh(CalcNeighbours& nb);
// Clears a report list (a missing one is passed over).
void Clear_List(ui::ListBox* list);

} // namespace planner
