// The simulators' GPS flight plan (.PLN) as the utility writes it from the loaded plan: the
// texts of its airport and leg waypoint lines, made whole in memory before the file is written.
#pragma once

#include <string>
#include <string_view>

namespace simexport {

// The plan file's text under way: its lines with CR LF, and the number the next waypoint line
// takes.
struct Gps_Plan {
    std::string text;
    int counter = 0;

    void line(std::string_view l);
};

// An airport record's elevation in feet as the plan writes it: "+" and six digits, two
// decimals; a negative one keeps its "-" and seven digits.
std::string Gps_Elevation(std::string_view airport);

// The airport record's latitude, longitude and elevation, each after ", ".
std::string Gps_Airport_Place(std::string_view airport);

// "waypoint.N=CODE, A, " and the airport's place with a closing ",": the departure and the
// destination waypoints. `code` is written as given.
void Gps_Airport_Waypoint(Gps_Plan& plan, std::string_view code, std::string_view airport);

// One leg line of LstFPL: at most one waypoint line, by the waypoint's kind letter and the
// leg letter; an airport line ("A") writes nothing and takes no number.
void FSGps_List(std::string_view line, Gps_Plan& plan);

} // namespace simexport
