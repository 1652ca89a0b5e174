// The route builder's module state: the values every procedure of the route builder reaches,
// and the map and editing state kept for the route builder window.
#pragma once

#include <cstdint>
#include <string>

namespace routebuilder {

// What is edited (edit_mode) and which section is active (route_section).
enum EditMode : std::uint8_t { kEditNone = 0, kEditMain = 1, kEditAlternate = 2, kEditTrunc = 3 };
enum RouteSection : std::uint8_t {
    kSectionNone = 0,
    kSectionDeparture = 1,
    kSectionArrival = 2,
    kSectionEnroute = 3
};

// Where the airport picker's choice goes (pick_target).
enum PickTarget : std::uint8_t {
    kPickNone = 0,
    kPickFirst = 1,  // the first airport, Txt_APT1
    kPickSecond = 2, // the second airport, Txt_APT2
    kPickPoint = 8   // a route point, handed back in work_line
};

// Width of the cost prefix in front of the waypoint line in the autorouter tables.
inline constexpr std::uint8_t kMttPrefix = 23;

struct MDL_ROUT {
    std::uint8_t route_section = 0;
    std::uint8_t edit_mode = 0;
    std::uint8_t airports_set = 0; // bits: 1 departure chosen, 2 destination chosen
    std::uint8_t route_bits = 0;   // completeness bits of the last check (1, 2, 4)
    std::uint8_t route_complete = 0;
    std::int16_t route_saved = 0;  // -1 nothing unsaved, 0 changed since opened or saved
    std::uint8_t track_flags = 0;  // 1 ground-distance track, 2 minimal-time track
    std::int16_t data_encoded = 0; // -1 when the navigation file read last was encoded
    std::string owner_text;
    std::string nav_cycle;
    std::string route_name;
    std::string status_text;
    std::string caption_base;
    std::string pfont;        // printer font of XVK.INI, empty when it names none
    std::string proc_airport; // ICAO whose procedures are listed
    std::string work_line;
    std::string awpt_key;
    double dist_nm = 0;
    double gc_ref_dist = 0;
    double goal_radius = 0;
    double gc_work = 0; // whole NM of the last central angle
    std::uint8_t mtt_prefix = 0;
    std::string map_area;
    std::string nat_trunc_name;

    // Map and editing state of the route builder window.
    std::int32_t map_scale = 0;
    std::string map_centre;
    float pen_x = 0, pen_y = 0;           // the pen: where the point drawn last lies
    float map_prev_x = 0, map_prev_y = 0; // the pen before it, start of its leg
    double map_lat = 0, map_lon = 0;      // the position projected last, degrees
    double map_lat0 = 0, map_lon0 = 0;    // the centre, degrees
    double map_lon_span = 0;              // degrees of longitude across the picture
    std::string map_label;                // label of the symbol drawn last
    std::uint8_t map_direct_pick = 0;     // a direct point from the search waits to be added
    std::int16_t draw_colour = 0;         // palette index of the route legs
    int line_from = 0;                    // lowest list index that gets a leg into it
    int line_mode = 0;                    // 0: points get legs; else none (FIR: first point)
    std::uint8_t overview_mode = 0;
    std::string map_fir;
    std::uint8_t nav_pick = 0;
    std::uint8_t pick_target = 0; // which field the airport picker fills
    std::uint8_t proc_pick = 0;
    std::int16_t insert_index = 0;
    // Places in cboTO of the current point and of the enroute end point on the chosen airway,
    // -1 when it does not pass them.
    int awy_from = -1, awy_end = -1;
    std::string file_stem; // the trunc file names listed for the current point begin with it
    std::uint8_t proc_scale_set = 0; // a procedure pick set the map scale in this section

    // Autorouter values: the level and speed of the leg evaluated, the default wind file, the
    // wind files read in the run (each followed by " / ") and the time over the leg (seconds of
    // the local calendar), which dates the wind file.
    std::int16_t mtt_fl = 0;
    std::int16_t mtt_tas = 0;
    std::string mtt_uwx;
    std::string uwx_used;
    std::int64_t mtt_time_over = 0;
    // -1 ends the search after its step; the result dialog's NO sets it to 0, so the track
    // found is not kept.
    std::int16_t mtt_stop = 0;
    // With mtt_stop -1, -1 also abandons the run (the menu and tool-bar stop commands).
    std::int16_t mtt_abort = 0;
    std::int16_t mtt_ground_mode = 0; // -1 in a ground-distance pass, 0 in the wind pass
    std::int64_t mtt_dep_time = 0;    // departure, seconds of the local calendar
    double mtt_rest = 0;              // distance left to the goal by an incomplete pass
    // The ground-distance track (-1: none) and the track just found.
    double gdt_esad = -1, gdt_eet = -1, gdt_gd = -1;
    double mtt_gd = 0, mtt_eet = 0;
    // -1 when the result is the ground-distance track: the wind pass's own track cost more.
    std::int16_t mtt_kept_ground = 0;
    std::string cur_region; // region code of the point expanded last
};

} // namespace routebuilder
