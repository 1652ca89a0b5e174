// Turning a typed or written name into a position: the compact written forms of track messages
// and commands first, then a fix of the plotter data file by name (the nearest of several of
// one name to a reference position).
#pragma once

#include <string_view>

namespace plotter {

class DatReader;

// True when the text named a point: the positions of the track messages, read by the one
// reader both programs share (shared/geo/track_position.h: dd/dd and dd/ddd north and west,
// ddmm/dd, ddHdddH, ddmmHdddmmH, with or without "/"), the five-, seven- and eleven-character
// letter forms, LAT/LON of 11 characters or more (each side with its hemisphere letter before
// or after its number), or the name of a fix in the fix section. Otherwise, and for a written
// position that is not OnTheGlobe, false with InvalidCoordinate in both.
bool FindFix(DatReader& dat, std::string_view text, double& lat, double& lon, double ref_lat,
             double ref_lon);

// A signed ddmm.mm latitude and longitude on the globe: at most 90 and 180 degrees, minutes
// below 60.
bool OnTheGlobe(double lat, double lon);

// 5530N (55N 30W) and 55N30 (55N 130W); the outputs start invalid.
bool ParseShortLatLong(std::string_view text, double& lat, double& lon);
// 55N030W: whole degrees, latitude 0 to 90, longitude 0 to 180.
bool ParseLatLong7(std::string_view text, double& lat, double& lon);
// 5530N03000W: degrees and whole minutes, without range test.
bool ParseLatLong11(std::string_view text, double& lat, double& lon);
// The latitude/longitude pairs of the drawing commands: dd/dd as whole degrees north and west,
// otherwise each side read as ddmm.mm. False with 0/0 when there is no "/".
bool ParseLatLongPair(std::string_view text, double& lat, double& lon);
// Two digits, "/", two digits.
bool IsDegreePairText(std::string_view text);
// N, E, S or W (upper case).
bool IsHemisphereLetter(char c);

} // namespace plotter
