// The demo installation's navigation data as navgen laid it out: the magnetic variation of the
// plotter's model at the date of the demo cycle 200303 (20 March 2003) in every record.
#include "plotter/geo/angles.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/ps1/apt_record.h"
#include "shared/navdb/position.h"
#include "shared/navdb/records.h"
#include "tests/support/demo_install.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace shared::navdb;

constexpr double kCycleYear = 2003.2136986; // 20 March 2003

std::vector<std::string> records(const std::filesystem::path& install, const char* file) {
    std::ifstream in(install / "NAVDB" / "xvk200303" / file);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

double model(double lat, double lon) {
    return plotter::MagneticVariation(plotter::DegreesToDdmm(lat), plotter::DegreesToDdmm(lon),
                                      kCycleYear);
}

// The variation column as the record holds it: tenths of a degree, west positive.
std::string variation_column(double lat, double lon) {
    return format_position(to_units(lat, lon, model(lat, lon))).substr(17);
}

const std::string* find(const std::vector<std::string>& lines, const Field& key,
                        const std::string& ident) {
    for (const auto& l : lines)
        if (get(l, key) == ident) return &l;
    return nullptr;
}

TEST(DemoNavdata, FixesAndAirportsCarryTheModelAtTheCycleDate) {
    namespace fs = std::filesystem;
    const fs::path install =
        fs::temp_directory_path() / ("demo_navdata_" + std::to_string(::getpid()));
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, install))
        << "no demo installation";
    const auto nav = records(install, "nav.dat");
    const auto apt = records(install, "apt.dat");
    fs::remove_all(install);
    ASSERT_GT(nav.size(), 200u) << "no demo installation";
    ASSERT_GE(apt.size(), 60u);
    // An oceanic fix (these carried 0.0 before) and an airport, column for column.
    const std::string* fix = find(nav, NavRecord::KeyIdent, "5520N");
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(get(*fix, WaypointLine::Variation), variation_column(55, -20));
    EXPECT_EQ(get(*fix, WaypointLine::Variation), "00126");
    const std::string* egll = find(apt, AirportRecord::Icao, "EGLL");
    ASSERT_NE(egll, nullptr);
    const Position p = read_position(get(*egll, AirportRecord::Position));
    EXPECT_EQ(get(*egll, WaypointLine::Variation), variation_column(p.lat, p.lon));
    // Every record within the column's rounding of the model at its own position.
    for (const auto* list : {&nav, &apt})
        for (const auto& r : *list) {
            const Position q = read_position(get(r, NavRecord::Position));
            EXPECT_NEAR(q.var, model(q.lat, q.lon), 0.05 + 1e-4) << r.substr(0, 20);
        }
}

// The demo's PS1 airports: the elevation field is unsigned, so Schiphol (-11 ft) is written at 0
// in every file that holds it, never as 65525.
TEST(DemoNavdata, Ps1AirportsBelowSeaLevelStandAtZero) {
    namespace fs = std::filesystem;
    const fs::path install = fs::temp_directory_path() / ("demo_ps1_" + std::to_string(::getpid()));
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, install))
        << "no demo installation";
    int seen = 0;
    for (const char* folder : {"PS12", "PS13"}) {
        std::ifstream in(install / "ORTELIA" / "PS1" / folder / "747EUR.APT", std::ios::binary);
        std::string r(plotter::ps1::AptRecordBytes, '\0');
        while (in.read(r.data(), static_cast<std::streamsize>(r.size()))) {
            const auto a =
                plotter::ps1::AptRecordFromBytes(reinterpret_cast<const unsigned char*>(r.data()));
            if (a.ident == "EGLL") {
                EXPECT_EQ(a.elevation, 83) << folder;
            }
            if (a.ident != "EHAM") continue;
            ++seen;
            EXPECT_EQ(a.elevation, 0) << folder;
        }
    }
    fs::remove_all(install);
    EXPECT_EQ(seen, 2);
}

} // namespace
