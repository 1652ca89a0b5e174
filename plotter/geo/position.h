// The plotter's position value: latitude and longitude in signed ddmm.mm (north and east
// positive), with 19999.9 in either field marking an invalid position; and its written forms.
#pragma once

#include <ostream>
#include <string_view>

namespace plotter {

inline constexpr double InvalidCoordinate = 19999.9;

struct Position {
    double lat = InvalidCoordinate;
    double lon = InvalidCoordinate;
};

// Stores both coordinates; a latitude beyond +-9000 or a longitude beyond +-18000 becomes
// InvalidCoordinate, each judged by itself. Minutes of 60 or more are kept as they are.
void SetPosition(Position& position, double lat, double lon);

// True when either coordinate is exactly the marker.
bool IsInvalidPosition(const Position& position);

// The five-character form (5530N, 55N30), else LAT/LON with optional hemisphere letters
// (N5530.5/W03000); anything else is the invalid position.
Position ParsePosition(std::string_view text);

// The five-character latitude/longitude identifiers of whole degrees: 5530N is 55N 30W, 55N30
// is 55N 130W; the letter sets the quadrant (N: north-west, E: north-east, S: south-east,
// W: south-west). True on success; a text that is not five characters with digits at places
// 1, 2 and 4 leaves the outputs alone, any other five-character text sets them to 0.
bool ParseShortPosition(std::string_view text, double& lat, double& lon);

// One coordinate as ParseLatitude and ParseLongitude read it (coord_text.h: the hemisphere
// letter in front or behind the number), but beyond 9000 (18000) InvalidCoordinate.
double LatitudeFromText(std::string_view text);
double LongitudeFromText(std::string_view text);

// N5530.50, S0500.00 / W03000.00, E14512.25: the hemisphere letter, then the absolute value in
// fixed notation with two decimals, zero-filled to 7 (8) characters. The stream is left in
// fixed notation with two decimals; its fill character is put back.
void PrintLatitude(const Position& position, std::ostream& out);
void PrintLongitude(const Position& position, std::ostream& out);
// The latitude, a blank and the longitude.
std::ostream& PrintPosition(std::ostream& out, const Position& position);

} // namespace plotter
