// The map window's display options, each a byte 0 or 1 with a check mark in the menus, and the
// table that ties each option to its command.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "plotter/app/chart_table.h"
#include "plotter/chart/map_drawing.h"

namespace plotter {

// The view's flags: the projection, the chart items, the projection items.
struct ViewFlags {
    Flag lambert = 1;
    Flag orthographic = 0;
    std::array<Flag, kChartCount> charts{};
    Flag sid_star_app = 0; // "&Sid/Star/App/Route"
    Flag test_pattern = 0;
    std::array<Flag, kBandCount> bands{};
    Flag orthographic_item = 0;
};

struct OptionEntry {
    int command;
    Flag MapOptions::*flag; // null for the route groups
    int route_group;        // 0..7 for a route group, else -1
};

// Every option command of the Display, Map, File and Data menus.
std::span<const OptionEntry> OptionTable();
// The flag of an option command, nullptr for any other command.
Flag* OptionFlag(MapOptions& options, int command);
// The commands of the eight route groups, in group order.
std::span<const int, 8> RouteGroupCommands();

// Command numbers the map window answers itself.
namespace cmd {
inline constexpr int ReadTracks = 24332;
inline constexpr int ReadProcedure = 51710;
inline constexpr int ReadRoute = 51728;
inline constexpr int Centre = 51715;
inline constexpr int Range = 51716;
inline constexpr int Orthographic = 51724;
inline constexpr int SidStarApp = 51711;
inline constexpr int TestPattern = 51692;
inline constexpr int AllRoutesOn = 51722;
inline constexpr int AllRoutesOff = 51723;
inline constexpr int Welcome = 51713;
inline constexpr int AboutDafif = 11852;
inline constexpr int SetStartHour = 51742;
inline constexpr int UseCurrentTime = 51760;
inline constexpr int About = 51712;
inline constexpr int VideoColor = 51706;
inline constexpr int AutoRedraw = 51717;
inline constexpr int Properties = 51757;
inline constexpr int PrintLandscape = 11843;
inline constexpr int PrintPortrait = 11842;
inline constexpr int PrinterSetup = 24338;
inline constexpr int Print = 24337;
} // namespace cmd

} // namespace plotter
