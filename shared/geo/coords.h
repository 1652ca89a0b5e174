// Position blocks to coordinate text.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// The degree sign in the suite's code page (Windows-1252).
inline constexpr char kDegreeSign = '\xB0';

// Turns a 22-character position block (latitude sign 1, degrees 2-3, fraction 4-8 in 1/100000
// degree; longitude sign 9, degrees 10-12, fraction 13-17; variation sign 18, tenths 19-22) into
// the 25-character text "DD°MM.MN DDD°MM.ME +VVV.V". Minutes are the fraction x 0.0006 in "00.0"
// (nothing carries into the degrees, so 0.99917 degree and more shows as 60.0).
std::string Kord_Str(std::string_view block);

// The position text of simulator flight plans, one text per axis: hemisphere letter ("S" for a
// "-" latitude sign, "W" for a "-" longitude sign, else "N" and "E"), whole degrees without
// leading zeros, "* ", the minutes with two decimals and "." whatever the locale, and "'":
// "N51* 17.10'". Minutes above 59.989 read "59.99", never "60.00". A blank block gives zeros.
// The minutes of one axis from the five fraction digits of its degree field (1/100000 degree):
// fraction x 3 / 5000 with two decimals and "." whatever the locale; "59.99" above 59.989, so a
// point never reads 60 minutes. The rule of every GPS position text (FSGps_Kord, the ACS GPS
// programmes).
std::string Gps_Minutes(std::string_view fraction);

struct Gps_Position {
    std::string lon, lat;
};
Gps_Position FSGps_Kord(std::string_view block);

} // namespace shared
