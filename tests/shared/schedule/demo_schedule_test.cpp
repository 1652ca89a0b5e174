/*
 * Checks the demo schedule that comes with the source tree against the record rules and the demo
 * airport list. The schedule is read into lines, the airport codes into a set, and each line is
 * then tested by itself, against the first line and against the lines before it. The days flown
 * are collected over the whole file, so gaps in the week show up at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"

using namespace shared::schedule;
namespace fs = std::filesystem;

namespace {

const fs::path kSource(TRAVENOR_SOURCE_DIR);

// A code counts only when it fills the first four characters and a comma follows; the length test
// comes first so that index 4 exists. A file that cannot be opened gives an empty set, which the
// test refuses.
std::set<std::string> demo_airports() {
    std::set<std::string> codes;
    std::ifstream in(kSource / "demo/navdata/airports.csv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > 4 && line[0] != '#' && line[4] == ',') codes.insert(line.substr(0, 4));
    }
    return codes;
}

TEST(DemoSchedule, EveryFlightIsAWellFormedRecordBetweenDemoAirports) {
    std::vector<std::string> lines;
    ASSERT_EQ(read_schedule(kSource / "demo/schedule/Schedule.sdl", lines), ScheduleStatus::ok);
    ASSERT_GE(lines.size(), 20u);
    const auto airports = demo_airports();
    ASSERT_FALSE(airports.empty());
    std::set<int> weekdays_flown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& rec = lines[i];
        SCOPED_TRACE(rec);
        ASSERT_EQ(rec.size(), 101u);
        EXPECT_TRUE(airports.count(std::string(field(rec, col::departure))));
        EXPECT_TRUE(airports.count(std::string(field(rec, col::destination))));
        EXPECT_NE(field(rec, col::departure), field(rec, col::destination));
        const auto from = valid_from_day(rec);
        const auto to = valid_to_day(rec);
        // Both dates must be present before they are dereferenced below.
        ASSERT_TRUE(from && to);
        EXPECT_LE(*from, *to);
        for (int d = 1; d <= 7; ++d) {
            const char c = field(rec, col::weekdays)[static_cast<std::size_t>(d - 1)];
            // Each day has its own place here: position 3 holds '3' or a point, so "1.3.5.." is
            // accepted and "135...." is not.
            EXPECT_TRUE(c == '.' || c == '0' + d);
            if (operates_on(rec, d)) weekdays_flown.insert(d);
        }
        EXPECT_EQ(field(rec, col::airline_code), field(lines[0], col::airline_code));
        EXPECT_EQ(aircraft_id(rec), aircraft_id(lines[0]));
        // The aircraft's last three characters name its operator, the schedule's company.
        EXPECT_EQ(aircraft_id(rec).substr(aircraft_id(rec).size() - 3),
                  field(rec, col::airline_code));
        // Comparing with earlier lines only covers each pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(same_flight(rec, lines[j]));
    }
    EXPECT_EQ(weekdays_flown.size(), 7u);
}

} // namespace
