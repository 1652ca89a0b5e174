// CONFIG\Cities.cfg: the cities the route map can show, one a line in fixed columns: the name
// in 1-32 (a "," anywhere on the line ends the label before it), latitude degrees 34-35 and
// minutes 36-38 written ".MM", "S" in 39 for south, longitude degrees 41-43 and minutes 44-46,
// "W" in 47 for west. Fields that are missing or hold no number read as 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace routebuilder {

inline constexpr const char* kCitiesFile = "CONFIG\\Cities.cfg";

struct City {
    std::string label;
    double lat = 0, lon = 0; // degrees, north and east positive
};

City Parse_City(std::string_view line);
// Every line of the file's text, in order; an empty text holds no city.
std::vector<City> Read_Cities(std::string_view data);

} // namespace routebuilder
