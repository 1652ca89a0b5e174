// The positions written into organised-track messages, read alike by the route builder and the
// plotter: one reading of each form, so that both programs place a point at the same spot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shared {

struct TrackPosition {
    // Whole degrees and minutes, never negative; the hemispheres by the two flags.
    int lat_deg = 0, lat_min = 0, lon_deg = 0, lon_min = 0;
    bool south = false, east = false;

    // Signed degrees, north and east positive.
    double lat() const;
    double lon() const;
    // Signed degrees and minutes, ddmm and dddmm, north and east positive.
    double lat_ddmm() const;
    double lon_ddmm() const;
    bool whole_degrees() const { return lat_min == 0 && lon_min == 0; }
};

// A track point written as a position:
//   dd/dd, dd/ddd          whole degrees, north and west (55/20, 55/130)
//   ddmm/dd, ddmm/ddd      the latitude in degrees and minutes (5530/20)
//   ddHdddH, ddH/dddH      whole degrees with their letters (55N020W)
//   ddmmHdddmmH, ddmmH/dddmmH  degrees and minutes with their letters (5530N02000W)
// H is N or S for the latitude, E or W for the longitude. None for any other text, and for a
// latitude above 90 degrees, a longitude above 180, or minutes of 60 or more. The five-character
// idents (5520N, 55N20) are names of the navigation data, not read here.
std::optional<TrackPosition> Read_Track_Position(std::string_view word);

// A position that a blank split in two ("5530N 04000W", "55N 030W"): the one word the halves
// make ("5530N04000W"). None unless the first is a latitude and the second a longitude of the
// same form.
std::optional<std::string> Join_Position_Halves(std::string_view lat, std::string_view lon);

} // namespace shared
