// The demo's stored route files as demoroutes wrote them: every airway leg carries the level
// letter of its airway's record, as a leg the route builder takes from an airway does, so the
// releases made from them tell the simulator export the airways' level; a direct leg carries
// none.
#include "navindex/gen/compose.h"
#include "navindex/gen/source.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/text/trim.h"
#include "tests/support/demo_install.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace nav = shared::navdb;

std::vector<std::string> route_file_lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The great-circle distance in NM between the positions of two records (an airport's or a
// route point's: both keep latitude and longitude in the same columns).
double nm_between(const std::string& a, const std::string& b) {
    const auto radians = [](const std::string& r, nav::Field f) {
        return std::stod(nav::get(r, f)) / 100000 * M_PI / 180;
    };
    const double la1 = radians(a, nav::RouteRecord::Latitude),
                 lo1 = radians(a, nav::RouteRecord::Longitude),
                 la2 = radians(b, nav::RouteRecord::Latitude),
                 lo2 = radians(b, nav::RouteRecord::Longitude);
    const double c =
        std::sin(la1) * std::sin(la2) + std::cos(la1) * std::cos(la2) * std::cos(lo2 - lo1);
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / M_PI * 60;
}

// The section whose count stands on line `at` of a route file; `at` moves past it.
std::vector<std::string> next_section(const std::vector<std::string>& lines, std::size_t& at) {
    std::vector<std::string> out;
    const std::size_t n = at < lines.size() ? std::stoul(lines[at]) : 0;
    for (std::size_t i = 0; i < n && at + 1 + i < lines.size(); ++i)
        out.push_back(lines[at + 1 + i]);
    at += n + 1;
    return out;
}

// Every enroute point but `end` itself lies farther from the airport than the procedure's point
// `end` where the enroute part meets it.
void Expect_Farther(const std::string& name, const std::vector<std::string>& enroute,
                    const std::string& airport, const std::string& end, const char* what) {
    const double limit = nm_between(end, airport);
    const std::string ident = nav::get(end, nav::RouteRecord::Ident);
    for (const std::string& r : enroute) {
        if (nav::get(r, nav::RouteRecord::Ident) == ident) continue;
        EXPECT_GT(nm_between(r, airport), limit)
            << name << ": " << r.substr(0, 12) << " lies nearer " << airport.substr(0, 4)
            << " than " << what << " " << ident;
    }
}

TEST(DemoRoutes, AirwayLegsCarryTheirAirwaysLevelLetter) {
    navindex::gen::SourceData src;
    navindex::gen::NavdbLines db;
    std::string error;
    const std::string source = std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata";
    ASSERT_TRUE(navindex::gen::read_source_folder(source, src, error)) << error;
    ASSERT_TRUE(navindex::gen::compose(src, db, error)) << error;
    // The level letter of each airway point, by airway name and ident.
    std::map<std::string, std::string> level;
    for (const auto& a : db.awy)
        level[std::string(shared::RTrim(nav::get(a, {21, 5}))) + "/" +
              nav::get(a, nav::AirwayRecord::Ident)] = nav::get(a, nav::AirwayRecord::Level);

    int airway_legs = 0, direct_legs = 0;
    const std::filesystem::path folder =
        std::filesystem::path(TRAVENOR_SOURCE_DIR) / "demo/planner/Flplan/Flightplans";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto lines = route_file_lines(entry.path());
        // Past the header and the two airport records: counts and route records.
        for (std::size_t i = 3; i < lines.size(); ++i) {
            const std::string& r = lines[i];
            if (r.size() < 96 || nav::get(r, nav::RouteRecord::Section) != "3") continue;
            const std::string way(shared::RTrim(nav::get(r, nav::RouteRecord::Way)));
            const std::string at = entry.path().filename().string() + " line " +
                                   std::to_string(i + 1) + ": " + r.substr(0, 12);
            if (way == "DCT") {
                ++direct_legs;
                EXPECT_EQ(nav::get(r, nav::RouteRecord::AirwayLevel), " ") << at;
                continue;
            }
            const auto it = level.find(way + "/" + nav::get(r, nav::RouteRecord::Ident));
            ASSERT_NE(it, level.end()) << at << " is on no airway of the demo data";
            ++airway_legs;
            EXPECT_EQ(nav::get(r, nav::RouteRecord::AirwayLevel), it->second) << at;
            EXPECT_NE(it->second, " ") << at;
        }
    }
    // The demo's routes hold 188 airway and many direct lines (plan and sections).
    EXPECT_GE(airway_legs, 185);
    EXPECT_GT(direct_legs, 0);
}

// As in the route builder, the enroute section starts where the departure ends: its first line
// is the departure's last point, which the plan keeps once, marked as the route's own ("R"), so
// the ATC message's route begins there.
TEST(DemoRoutes, TheEnrouteSectionStartsAtTheDeparturesLastPoint) {
    const std::filesystem::path folder =
        std::filesystem::path(TRAVENOR_SOURCE_DIR) / "demo/planner/Flplan/Flightplans";
    int routes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto lines = route_file_lines(entry.path());
        const std::string name = entry.path().filename().string();
        // Header, the two airports, the plan and its count, then each section with its count.
        std::size_t at = 3;
        const auto plan = next_section(lines, at), departure = next_section(lines, at),
                   enroute = next_section(lines, at);
        ASSERT_FALSE(departure.empty()) << name;
        ASSERT_FALSE(enroute.empty()) << name;
        const std::string last = nav::get(departure.back(), nav::RouteRecord::Ident);
        EXPECT_EQ(nav::get(enroute.front(), nav::RouteRecord::Ident), last) << name;
        if (nav::get(departure.back(), nav::RouteRecord::Role) != "D") continue; // an airport
        ++routes;
        int marked = 0;
        for (const std::string& r : plan)
            if (nav::get(r, nav::RouteRecord::Ident) == last &&
                nav::get(r, nav::RouteRecord::Role) == "R")
                ++marked;
        EXPECT_EQ(marked, 1) << name << ": " << last;
    }
    EXPECT_GE(routes, 9); // the routes that leave by a departure procedure
}

// A dispatcher files an arrival that begins where the route comes nearest to its destination:
// no point flown before the arrival lies nearer the destination than the arrival's first point
// (a route that passes its destination to start the arrival beyond it is no route a pilot is
// given).
TEST(DemoRoutes, NoRouteFliesPastItsDestinationBeforeItsArrival) {
    const std::filesystem::path folder =
        std::filesystem::path(TRAVENOR_SOURCE_DIR) / "demo/planner/Flplan/Flightplans";
    int arrivals = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto lines = route_file_lines(entry.path());
        const std::string name = entry.path().filename().string();
        ASSERT_GT(lines.size(), 3u) << name;
        const std::string& destination = lines[2];
        // The plan's lines: the enroute points in flight order, then the arrival's.
        std::vector<std::string> enroute, arrival;
        const std::size_t plan = std::stoul(lines[3]);
        for (std::size_t i = 4; i < 4 + plan && i < lines.size(); ++i) {
            const std::string section = nav::get(lines[i], nav::RouteRecord::Section);
            if (section == "3") enroute.push_back(lines[i]);
            if (section == "2") arrival.push_back(lines[i]);
        }
        if (arrival.empty() || enroute.empty()) continue;
        ++arrivals;
        Expect_Farther(name, enroute, destination, arrival.front(), "the arrival's first point");
    }
    EXPECT_GE(arrivals, 9);
}

// The mirror of the arrival rule: a dispatcher files a departure that ends where the route leaves
// the field's surroundings for good, so no enroute point lies nearer the departure field than the
// departure's last point (a route that flies back over its own field at cruise levels is no
// route a pilot is given). Both the stored routes and the outbound trunc routes the demo's
// route builder script lays out.
TEST(DemoRoutes, NoRouteFliesBackOverItsDepartureField) {
    struct Kind {
        std::filesystem::path folder;
        std::string prefix;   // of the file names of that kind
        std::size_t sections; // line of the departure section's count
        int at_least;         // the demo's routes of that kind that leave by a procedure
    };
    const std::filesystem::path install =
        std::filesystem::temp_directory_path() / ("demo_routes_" + std::to_string(::getpid()));
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, install))
        << "no demo installation";
    const std::vector<Kind> kinds = {
        // Header, the two airports, the plan and its count, then the departure and enroute.
        {std::filesystem::path(TRAVENOR_SOURCE_DIR) / "demo/planner/Flplan/Flightplans", "", 0, 9},
        // Header, the departure airport, then the departure and enroute sections.
        {install / "Flplan/Trunc", "O@", 2, 3},
    };
    for (const Kind& kind : kinds) {
        int departures = 0;
        for (const auto& entry : std::filesystem::directory_iterator(kind.folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(kind.prefix, 0) != 0) continue;
            const auto lines = route_file_lines(entry.path());
            ASSERT_GT(lines.size(), 3u) << name;
            const std::string& field = lines[1];
            std::size_t at = kind.sections ? kind.sections : 4 + std::stoul(lines[3]);
            const auto departure = next_section(lines, at), enroute = next_section(lines, at);
            ASSERT_FALSE(departure.empty()) << name;
            if (nav::get(departure.back(), nav::RouteRecord::Role) != "D") continue; // an airport
            ++departures;
            Expect_Farther(name, enroute, field, departure.back(), "the departure's last point");
        }
        EXPECT_GE(departures, kind.at_least) << kind.folder;
    }
    std::filesystem::remove_all(install);
}

} // namespace
