#include "routebuilder/ui/cities_file.h"

#include "platform/text/lines.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder {
namespace {

// Degrees and minutes: the minutes field is read as a number and divided by 0.6, so ".30"
// adds half a degree (and "30" without its point thirty times that, as the file has it).
double degrees(std::string_view line, int deg_first, int deg_last, int min_last, int hemi,
               char negative) {
    const double d = shared::Cols_Val(line, deg_first, deg_last) +
                     shared::Cols_Val(line, deg_last + 1, min_last) / 0.6;
    return shared::Cols(line, hemi, hemi) == std::string_view(&negative, 1) ? -d : d;
}

} // namespace

City Parse_City(std::string_view line) {
    City c;
    const auto comma = line.find(',');
    c.label = comma != std::string_view::npos
                  ? std::string(line.substr(0, comma))
                  : std::string(shared::Trim(shared::Cols(line, 1, 32)));
    c.lat = degrees(line, 34, 35, 38, 39, 'S');
    c.lon = degrees(line, 41, 43, 46, 47, 'W');
    return c;
}

std::vector<City> Read_Cities(std::string_view data) {
    std::vector<City> cities;
    for (const std::string& line : platform::text::split_lines(data).lines)
        cities.push_back(Parse_City(line));
    return cities;
}

} // namespace routebuilder
