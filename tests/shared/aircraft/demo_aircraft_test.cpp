// The demo aircraft as the main program reads it: the aircraft file in the main program's order,
// the cruise modes from the headers of the *.CRS files, the five tables of a mode with the NCR
// fallback, and numbers from the six-character fields. The tables must be consistent for the
// engine's interpolation: sorted, and rising or falling as the physics says.
#include <gtest/gtest.h>

#include <map>

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_sets.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"
#include "temp_install.h"

using namespace aircraft;
using aircraft_test::kDemoId;

namespace {

using Row = std::vector<double>;

struct Table {
    std::string header;
    std::vector<Row> rows;
    std::vector<std::string> lines;
};

Table load(const std::string& name) {
    Table t;
    auto lines =
        Read_Performance_Lines(aircraft_test::Demo().resolve(Performance_File(kDemoId, name)));
    if (!lines) return t;
    t.header = lines->lines.front();
    for (std::size_t i = 1; i < lines->lines.size(); ++i) {
        Row r;
        for (int f = 0; f < 6; ++f)
            r.push_back(
                shared::Cols_Val(lines->lines[i], 1 + kFieldWidth * f, 6 + kFieldWidth * f));
        t.rows.push_back(r);
        t.lines.push_back(lines->lines[i]);
    }
    return t;
}

// The file the main program takes for a type of a mode: the mode's own, else NCR's.
std::string file_for(const std::string& set, const std::string& type) {
    std::string own = set + "." + type;
    return aircraft_test::Demo().file_exists(Performance_File(kDemoId, own)) ? own : "NCR." + type;
}

TEST(DemoAircraft, LoadsAsTheMainProgramReadsIt) {
    AircraftRead r = Read_Aircraft(aircraft_test::Demo(), kDemoId, ReadOrder::Planner);
    ASSERT_TRUE(r.file) << r.problem->text;
    EXPECT_EQ(Aircraft_List(aircraft_test::Demo()), std::vector<std::string>{kDemoId});
    EXPECT_EQ(r.file->fleets.size(), 2u);
    ASSERT_TRUE(r.file->stops);
    EXPECT_TRUE(r.file->stops->approved());
    EXPECT_TRUE(
        aircraft_test::Demo().file_exists(Performance_File(kDemoId, r.file->stops->erops_table())));
    // Operator code and airline: the last three characters of the ID.
    EXPECT_EQ(std::string(kDemoId).substr(9), "TVA");

    std::vector<std::string> modes;
    for (const std::string& name : aircraft_test::Demo().list(Aircraft_Folder(kDemoId), "*.CRS"))
        modes.push_back(Header_File_Name(
            *Read_Header(aircraft_test::Demo().resolve(Performance_File(kDemoId, name)))));
    EXPECT_EQ(modes, (std::vector<std::string>{"LRC.CRS", "NCR.CRS", "OEI.CRS"}));

    for (const std::string set : {"NCR", "LRC"}) {
        for (const std::string type : {"CRS", "CLI", "DEC", "FLS", "HLD"}) {
            Table t = load(file_for(set, type));
            ASSERT_FALSE(t.rows.empty()) << set << type;
            EXPECT_EQ(Header_Multiplier_Text(t.header), "1");
            EXPECT_EQ(Header_Type(t.header), type);
            EXPECT_FALSE(Is_Old_Header(t.header));
            std::vector<std::string> sorted = t.lines;
            Sort_Value_Lines(sorted);
            EXPECT_EQ(t.lines, sorted) << set << type;
            for (const std::string& l : t.lines) EXPECT_FALSE(Is_Old_Value_Line(l)) << l;
        }
        Table crs = load(set + ".CRS");
        EXPECT_EQ(crs.header.substr(119), "DEMO DATA - NOT FOR FLIGHT!");
        // Temperature corrections on the first value line: per mille at 41-44 and 49-52.
        EXPECT_EQ(crs.lines.front().substr(40, 4), "002%");
        EXPECT_EQ(crs.lines.front().substr(48, 4), "002%");
    }
}

TEST(DemoAircraft, CruiseTablesAreConsistent) {
    for (const char* name : {"NCR.CRS", "LRC.CRS", "OEI.CRS"}) {
        Table t = load(name);
        std::map<double, std::vector<Row>> by_level;
        for (const Row& r : t.rows) by_level[r[0]].push_back(r);
        double last_tas = 0, last_mach = 0;
        for (const auto& [level, rows] : by_level) {
            for (std::size_t i = 1; i < rows.size(); ++i) {
                EXPECT_GT(rows[i][1], rows[i - 1][1]) << name << " weights " << level;
                EXPECT_GT(rows[i][4], rows[i - 1][4]) << name << " fuel with weight " << level;
                EXPECT_EQ(rows[i][3], rows[0][3]) << name << " one speed a level";
            }
            double mach = rows[0][2], tas = rows[0][3];
            EXPECT_GE(mach, 100) << "Mach in thousandths";
            EXPECT_GE(mach, last_mach) << name << " Mach never falls with level";
            // Below the Mach limit the calibrated speed is held and TAS rises with level; at the
            // Mach limit TAS follows the temperature, which falls with level.
            if (mach > last_mach) {
                EXPECT_GE(tas, last_tas) << name << " " << level;
            } else {
                EXPECT_LE(tas, last_tas) << name << " " << level;
            }
            last_tas = tas;
            last_mach = mach;
        }
    }
}

TEST(DemoAircraft, ClimbDescentLevelsAndHoldingAreConsistent) {
    Table cli = load("NCR.CLI");
    std::map<std::pair<double, double>, std::vector<Row>> by_weight_temp;
    for (const Row& r : cli.rows) by_weight_temp[{r[1], r[2]}].push_back(r);
    for (const auto& [key, rows] : by_weight_temp) {
        for (std::size_t i = 1; i < rows.size(); ++i)
            for (int f : {3, 4, 5}) EXPECT_GE(rows[i][f], rows[i - 1][f]) << "climb by level";
    }
    // Heavier and warmer climbs take at least as long, as far and as much fuel.
    for (const Row& a : cli.rows)
        for (const Row& b : cli.rows)
            if (a[0] == b[0] && a[1] <= b[1] && a[2] <= b[2]) {
                for (int f : {3, 4, 5}) ASSERT_LE(a[f], b[f]);
            }
    // The temperature keys of the first block.
    std::vector<double> keys;
    for (const Row& r : cli.rows)
        if (r[0] == cli.rows[0][0] && r[1] == cli.rows[0][1]) keys.push_back(r[2]);
    EXPECT_EQ(keys, (std::vector<double>{0, 10, 20}));

    Table dec = load("NCR.DEC");
    for (std::size_t i = 1; i < dec.rows.size(); ++i) {
        EXPECT_GT(dec.rows[i][0], dec.rows[i - 1][0]);
        for (int f : {2, 3, 4}) EXPECT_GE(dec.rows[i][f], dec.rows[i - 1][f]);
    }

    for (const char* name : {"NCR.FLS", "LRC.FLS"}) {
        Table fls = load(name);
        for (std::size_t i = 0; i < fls.rows.size(); ++i) {
            EXPECT_EQ(fls.lines[i].substr(8, 3), fls.lines[0].substr(8, 3)) << "one group";
            EXPECT_LE(fls.rows[i][3], fls.rows[i][2]) << "optimum not above maximum";
            EXPECT_LE(fls.rows[i][2], 390);
            if (i > 0) {
                EXPECT_GT(fls.rows[i][0], fls.rows[i - 1][0]);
                EXPECT_LE(fls.rows[i][3], fls.rows[i - 1][3]) << "heavier flies lower";
            }
        }
    }

    Table hld = load("NCR.HLD");
    EXPECT_LE(hld.rows.front()[0], 100);
    for (std::size_t i = 1; i < hld.rows.size(); ++i)
        if (hld.rows[i][0] == hld.rows[i - 1][0]) {
            EXPECT_GT(hld.rows[i][3], hld.rows[i - 1][3]);
        }
}

// The published figures of the demo aircraft, within a few percent.
TEST(DemoAircraft, FiguresOfTheNote) {
    auto find = [](const Table& t, double level, double weight, double temp) -> Row {
        for (const Row& r : t.rows)
            if (r[0] == level && r[1] == weight && r[2] == temp) return r;
        return {};
    };
    Table cli = load("NCR.CLI");
    // Climb to FL350 at 70 t: halfway between the 68 t and 72 t rows.
    Row c68 = find(cli, 350, 68000, 0), c72 = find(cli, 350, 72000, 0);
    ASSERT_FALSE(c68.empty() || c72.empty());
    EXPECT_NEAR((c68[3] + c72[3]) / 2, 140, 15);   // NM
    EXPECT_NEAR((c68[4] + c72[4]) / 2, 22, 3);     // minutes
    EXPECT_NEAR((c68[5] + c72[5]) / 2, 1650, 150); // kg
    Table crs = load("NCR.CRS");
    Row lo = find(crs, 350, 64000, 780), hi = find(crs, 350, 68000, 780);
    ASSERT_FALSE(lo.empty() || hi.empty());
    EXPECT_NEAR((lo[4] + hi[4]) / 2, 2450, 100); // kg/h at 66 t, M0.78, FL350
    EXPECT_NEAR(lo[3], 450, 5);                  // kt
}

} // namespace
