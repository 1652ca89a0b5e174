// Single latitudes and longitudes as text, in the forms of the chart labels and commands.
#pragma once

#include <string>
#include <string_view>

namespace plotter {

// The value out of range of the two readings below.
inline constexpr double OutOfRangeCoordinate = 99999.9;

// An optional upper-case N/S (E/W) letter, then a decimal number: signed ddmm.mm (dddmm.mm), or
// 99999.9 when the number is above 9000 (18000), whatever the letter. Without a letter in front,
// an S (W) just behind the number makes it south (west): 5230N/02000W.
double ParseLatitude(std::string_view text);
double ParseLongitude(std::string_view text);

// N5030.50, S0012.25 / W03005.00: "%c%07.2f" ("%c%08.2f") of the absolute value, with minutes
// that rounded to 60 carried into the degrees (4959.996 gives N5000.00).
std::string FormatLatitude(double lat);
std::string FormatLongitude(double lon);

// Mends a coordinate text whose minutes rounded up to "60": they become "00" and one is carried
// into the degree digits. Returns the index of the decimal point, -1 when there is none.
int FixMinuteRollover(std::string& text);

} // namespace plotter
