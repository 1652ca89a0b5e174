// The map window's display options, each a byte 0 or 1 with a check mark in the menus, and the
// table that ties each option to its command.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "plotter/app/chart_table.h"

namespace plotter {

using Flag = std::uint8_t;

struct MainWinOptions {
    Flag auto_redraw = 0;
    Flag video_color = 0;
    Flag printer_color = 0;
    Flag route_distances = 0;
    Flag route_bearings = 0;
    Flag fix_symbols = 0;
    Flag show_user = 0;
    // "&1 Nat/Pacots Eastbound Routes" ... "&8 Eur/Asia/Afr Routes".
    std::array<Flag, 8> route_groups{};
    Flag ps1_procedure = 0;
    Flag ps1_route = 0;
    Flag boundaries = 0;
    Flag terrain = 0;
    Flag grid = 0;
    Flag labels = 0;
    Flag variation = 0;
    Flag waypoint_data = 0;
    Flag terminator = 0;
    Flag civil_twilight = 0;
    Flag next_six_hours = 0;
    Flag current_time = 0;
    Flag wpt_dat = 0;
    Flag sta_files = 0;
    Flag apt_files = 0;
    Flag ortelia_waypoints = 0;
    Flag ortelia_stations = 0;
    Flag ortelia_airports = 0;
    Flag obsolete_waypoints = 0;
    Flag kilometres = 0;
    Flag show_parameters = 0;
};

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
    Flag MainWinOptions::*flag; // null for the route groups
    int route_group;            // 0..7 for a route group, else -1
};

// Every option command of the Display, Map, File and Data menus.
std::span<const OptionEntry> OptionTable();
// The flag of an option command, nullptr for any other command.
Flag* OptionFlag(MainWinOptions& options, int command);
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
inline constexpr int About = 51712;
inline constexpr int VideoColor = 51706;
inline constexpr int AutoRedraw = 51717;
} // namespace cmd

} // namespace plotter
