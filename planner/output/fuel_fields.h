// The values of the fuel-plan, weight and alternate fields of the placeholder pass, and the
// time fields among them that count for the block time.
#pragma once

#include <string>
#include <string_view>

namespace planner {

struct Report_Context;

namespace fuel_fields {

// Fuel plan.
std::string Bias(Report_Context& cx);
std::string Taxi(Report_Context& cx);
std::string Trip(Report_Context& cx);
std::string Trip_Time(Report_Context& cx);
std::string Contingency(Report_Context& cx);
std::string Contingency_Time(Report_Context& cx);
std::string Final_Reserve(Report_Context& cx);
std::string Final_Reserve_Time(Report_Context& cx);
std::string Company_Fuel(Report_Context& cx);
std::string Company_Time(Report_Context& cx);
std::string Holding_Fuel(Report_Context& cx);
std::string Holding_Time(Report_Context& cx);
std::string Ero_Label(Report_Context& cx);
std::string Ero_Fuel(Report_Context& cx);
std::string Ero_Time(Report_Context& cx);
std::string Block_Fuel(Report_Context& cx);
std::string Fuel_Load(Report_Context& cx);
std::string Extra_Fuel(Report_Context& cx);

// Weights and their limits.
std::string Zfw(Report_Context& cx);
std::string Zfw_Max(Report_Context& cx);
std::string Take_Off_Fuel(Report_Context& cx);
std::string Fuel_Max(Report_Context& cx);
std::string Tow(Report_Context& cx);
std::string Tow_Max(Report_Context& cx);
std::string Trip_Weight(Report_Context& cx);
std::string Lw(Report_Context& cx);
std::string Lw_Max(Report_Context& cx);
std::string Remaining_Fuel(Report_Context& cx);

// The blank of a field that only its after-step writes.
std::string Empty(Report_Context& cx);

// Alternate slots A to D: ident, fuel, time and level.
std::string Slot_Ident(Report_Context& cx, int slot);
std::string Slot_Fuel(Report_Context& cx, int slot);
std::string Slot_Time(Report_Context& cx, int slot);
std::string Slot_Level(Report_Context& cx, int slot);
template <int S> std::string Ident(Report_Context& cx) {
    return Slot_Ident(cx, S);
}
template <int S> std::string Fuel(Report_Context& cx) {
    return Slot_Fuel(cx, S);
}
template <int S> std::string Time(Report_Context& cx) {
    return Slot_Time(cx, S);
}
template <int S> std::string Level(Report_Context& cx) {
    return Slot_Level(cx, S);
}

// Run after a field is written, with the line and the token's column; false when the line
// fails. A time field left blank adds 0, so "counts when written" is the same as counting.
bool Counts(Report_Context& cx, std::string& line, int col);
// Counts; without the RR20 route reserve the line's columns 3-4 are blanked where it names
// "RR20" (which, like a token, must begin within the token columns).
bool Contingency_After(Report_Context& cx, std::string& line, int col);
bool Slot_B_Time_After(Report_Context& cx, std::string& line, int col);
bool Slot_C_Time_After(Report_Context& cx, std::string& line, int col);
bool Via_After(Report_Context& cx, std::string& line, int col); // "*VA1"

} // namespace fuel_fields
} // namespace planner
