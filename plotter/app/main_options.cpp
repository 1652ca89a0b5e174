/*
 * Ties each option command to the byte it switches, so that a menu number is enough to reach an
 * option. OptionFlag searches the table and returns a pointer into the caller's MapOptions, which
 * is good only as long as that object lives.
 */
#include "plotter/app/main_options.h"

namespace plotter {
namespace {

using O = MapOptions;

// The place in this list is the group's index. The group rows of kOptions repeat the pairs (51735
// is group 2), so a change here must be made there too.
constexpr int kRouteGroupCommands[8] = {51688, 51689, 51735, 51690, 51700, 51691, 51737, 51738};

constexpr OptionEntry kOptions[] = {
    {51717, &O::auto_redraw, -1},
    {51706, &O::video_color, -1},
    {51734, &O::printer_color, -1},
    {51741, &O::route_distances, -1},
    {51758, &O::route_bearings, -1},
    {51755, &O::fix_symbols, -1},
    {11853, &O::show_user, -1},
    {51688, nullptr, 0},
    {51689, nullptr, 1},
    {51735, nullptr, 2},
    {51690, nullptr, 3},
    {51700, nullptr, 4},
    {51691, nullptr, 5},
    {51737, nullptr, 6},
    {51738, nullptr, 7},
    {11850, &O::ps1_procedure, -1},
    {11851, &O::ps1_route, -1},
    {51696, &O::boundaries, -1},
    {51736, &O::terrain, -1},
    {51697, &O::grid, -1},
    {51698, &O::labels, -1},
    {51731, &O::variation, -1},
    {51730, &O::waypoint_data, -1},
    {51761, &O::terminator, -1},
    {51762, &O::civil_twilight, -1},
    {51759, &O::next_six_hours, -1},
    {51760, &O::current_time, -1},
    {51701, &O::wpt_dat, -1},
    {51707, &O::sta_files, -1},
    {51718, &O::apt_files, -1},
    {51729, &O::ortelia_waypoints, -1},
    {51725, &O::ortelia_stations, -1},
    {51726, &O::ortelia_airports, -1},
    {51739, &O::obsolete_waypoints, -1},
    {51733, &O::kilometres, -1},
    {11854, &O::show_parameters, -1},
};

} // namespace

std::span<const OptionEntry> OptionTable() {
    return kOptions;
}

Flag* OptionFlag(MapOptions& options, int command) {
    for (const OptionEntry& e : kOptions) {
        if (e.command != command) continue;
        // Tested first because group rows have a null member pointer, which must not be followed.
        // Command 51700 gives route_groups[4], while 51697 gives the `grid` byte.
        if (e.route_group >= 0)
            return &options.route_groups[static_cast<std::size_t>(e.route_group)];
        return &(options.*e.flag);
    }
    return nullptr;
}

std::span<const int, 8> RouteGroupCommands() {
    return std::span<const int, 8>(kRouteGroupCommands);
}

} // namespace plotter
