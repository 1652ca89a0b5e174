// The demo's stored route files as demoroutes wrote them: every airway leg carries the level
// letter of its airway's record, as a leg the route builder takes from an airway does, so the
// releases made from them tell the simulator export the airways' level; a direct leg carries
// none.
#include "navindex/gen/compose.h"
#include "navindex/gen/source.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/text/trim.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    // The demo's thirteen routes hold 190 airway and many direct lines (plan and sections).
    EXPECT_GE(airway_legs, 190);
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
        const auto section = [&]() {
            std::vector<std::string> out;
            const std::size_t n = at < lines.size() ? std::stoul(lines[at]) : 0;
            for (std::size_t i = 0; i < n && at + 1 + i < lines.size(); ++i)
                out.push_back(lines[at + 1 + i]);
            at += n + 1;
            return out;
        };
        const auto plan = section(), departure = section(), enroute = section();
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

} // namespace
