// Command numbers that the frame itself uses: the tool-bar buttons, the bars and Exit. Every
// command keeps its number, so menus, accelerators and buttons run commands by number.
#pragma once

namespace plotter::cm {

inline constexpr int Exit = 24310;
inline constexpr int RangeDown = 11844;
inline constexpr int RangeUp = 11845;
inline constexpr int Redraw = 51682;
inline constexpr int Clear = 11846;
inline constexpr int Info = 11847;
inline constexpr int Distance = 11848;
inline constexpr int Intersection = 11849;
// The bars carry the numbers of the Display items that show and hide them.
inline constexpr int ToolBar = 32041;
inline constexpr int StatusBar = 32040;
// The control ids of the tool bar's two edit boxes.
inline constexpr int PositionBoxId = 999;
inline constexpr int ResultBoxId = 998;

} // namespace plotter::cm
