// The chart's small conversions of altitudes, numbers in texts and the map scale.
#pragma once

#include <string>
#include <string_view>

namespace plotter {

// An altitude field of the procedure records: tens of feet up to 32767, above that a flight
// level stored as 65536 - level x 10. "FL350", "5000", "?????" or "FL???" when out of range.
std::string FormatAltitude(int field, std::string& out);
// "FL350" gives 35000 feet, "4500" gives 4500.
double ParseAltitudeText(std::string_view text);
// The number from the first digit on; -1 without a digit.
int FirstNumberInText(std::string_view text);
// The decimal number behind the first "/"; -1 without a "/".
double NumberAfterSlash(std::string_view text);
// The scale of a view range (NM) on a client area: the smaller side x 1600 / range.
double ComputeMapScale(double range, int width, int height);
// The magnetic variation inside the band the chart writes it in (latitude -6500 inclusive to
// 7300 exclusive), 0 outside.
double MagVarInRange(double lat, double lon);
// The altitude after a climb of 400 ft per NM over the distance, limited by the constraint:
// "A" at or above, "B" at or below, "X" at; a constraint of 0 is none.
double ApplyAltitudeConstraint(double altitude, double distance, double constraint, char letter);

} // namespace plotter
