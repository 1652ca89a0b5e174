// The lookups of the STOPS/EROPS scan: the mean wind along a diversion from the upper-wind
// grid, and the aircraft's STOPS/EROPS cruise tables.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "planner/engine/calc_error.h"
#include "planner/scenario/erops/erops_tables.h"
#include "planner/scenario/erops/leg_wind.h"
#include "shared/enc/line_transforms.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/scenario/positions.h"

namespace {

namespace fs = std::filesystem;

using scenario_test::Pos;

class EropsLookups : public engine2_test::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        s().fix_wind = 0;
        m().Opt_RTG.Value(true); // the manual database of the wind window
        s().perf_fac = 1;
        s().fuel_fac = 1;
        dbg().Lbl_ACFTID.Caption("A320-DEM-TVA");
        s().stops_rec = "STOPS/EROPS          A320-DEM-TVA Y    0350 OEI.CRS 150 OEI          "
                        "0700 OEI.CRS 170 OEI <";
    }
    fs::path Manual() { return root_ / "Weather" / "UWX" / "MANUAL.UWB"; }
    void Grid(int step, const shared::uwx::WindField& field) {
        ASSERT_EQ(
            shared::uwx::write_grid(platform::fs::Place::in_own_folder(Manual()), step, field),
            shared::uwx::UwxStatus::ok);
    }
    double Wind(const std::string& from, const std::string& to, double level) {
        return planner::Leg_Wind(cx(), from, to, 0, level);
    }
    fs::path Table(const std::string& name) { return root_ / "Aircraft" / "A320-DEM-TVA" / name; }
    void Write(const fs::path& p, const std::vector<std::string>& lines, bool encoded = false) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        for (const auto& l : lines) out << (encoded ? shared::ENCOUT(l, 0, -1) : l) << "\r\n";
    }
    // The row Lst_EWPT holds at index 0 with the weight in its gross-weight columns.
    void Weight_Row(double kg) {
        std::string row(130, ' ');
        shared::Put_Cols(row, 44, 49, shared::Format(kg, "000000"));
        dbg().Lst_EWPT.Clear();
        dbg().Lst_EWPT.AddItem(row);
    }
};

TEST_F(EropsLookups, FixedWindIsZeroWithoutAFile) {
    s().fix_wind = 1;
    EXPECT_EQ(Wind(Pos(50, -30), Pos(52, -20), 340), 0);
    EXPECT_FALSE(fs::exists(Manual()));
}

TEST_F(EropsLookups, TheNearestGridLevelCarriesTheWind) {
    // A westerly whose speed tells the level: 10 kt at 050, 20 kt at 100, ... 90 kt at 630.
    Grid(5, [](const shared::uwx::GridPoint& p, int, int) {
        return shared::uwx::UwxRecord{0, 270, static_cast<std::int16_t>(10 * (p.level + 1)), 2732};
    });
    // Due east along the equator: a pure tailwind.
    const std::string a = Pos(0, -30), b = Pos(0, -20);
    const struct {
        double level, speed;
    } cases[] = {{140, 30}, {120, 20}, {30, 10}, {700, 90}, {340, 60}};
    for (const auto& c : cases) EXPECT_NEAR(Wind(a, b, c.level), c.speed, 1e-3) << c.level;
    // Flown the other way the same wind is a headwind.
    EXPECT_NEAR(Wind(b, a, 340), -60, 1e-3);
}

TEST_F(EropsLookups, SamplesAreWeightedByTheirNauticalMiles) {
    // 5-degree grid: 500 NM steps. Wind 40 kt at the western samples, 80 kt east of 10 W.
    Grid(5, [](const shared::uwx::GridPoint&, int, int lon) {
        return shared::uwx::UwxRecord{0, 270, static_cast<std::int16_t>(lon > -10 ? 80 : 40), 2732};
    });
    // 12 degrees along the equator, 720.9 NM: a full step (sampled 500 NM on, at 21.7 W: 40
    // kt) and a last step of 220 NM (sampled a whole step on again, at 13.4 W... 40 kt).
    const double w = Wind(Pos(0, -30), Pos(0, -18), 300);
    EXPECT_NEAR(w, 40, 1e-6);
    // Across 10 W the second sample (at 1.7 W) blows 80 kt: (500 x 40 + 220 x 80) / 720.
    const double w2 = Wind(Pos(0, -20), Pos(0, -8), 300);
    EXPECT_NEAR(w2, (500.0 * 40 + 220.0 * 80) / 720.0, 0.2);
    // A leg shorter than one step: one sample; shorter than a mile: no mile, no wind.
    EXPECT_NEAR(Wind(Pos(0, -30), Pos(0, -29), 300), 40, 1e-6);
    EXPECT_EQ(Wind(Pos(0, -30), Pos(0, -29.99), 300), 0);
    EXPECT_EQ(Wind(Pos(0, -30), Pos(0, -30), 300), 0);
}

TEST_F(EropsLookups, MeridianAndAntimeridianLegsStayInsideTheGrid) {
    Grid(5, shared::uwx::uniform_field(360, 50)); // a northerly
    // Due north along one meridian: a 50 kt headwind, no division by zero.
    EXPECT_NEAR(Wind(Pos(40, -30), Pos(60, -30), 300), -50, 1e-3);
    EXPECT_NEAR(Wind(Pos(60, -30), Pos(40, -30), 300), 50, 1e-3);
    // Towards the pole: the last sample passes it and reads the pole's row.
    EXPECT_NEAR(Wind(Pos(80, 10), Pos(89, 10), 300), -50, 1e-3);
    // Across 180: the samples on the far side come from the grid's own columns.
    const double w = Wind(Pos(50, 175), Pos(50, -175), 300);
    EXPECT_TRUE(std::isfinite(w));
    EXPECT_LT(std::abs(w), 50.01);
}

TEST_F(EropsLookups, DamagedWindFilesEndTheCalculation) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one record", std::string("\x05\x00\x0e\x01\x32\x00\xac\x0a", 8)},
        {"step 0", std::string(8000, '\0')},
        {"step -5", std::string("\xfb\xff", 2) + std::string(6000, '\0')},
        {"step 7", std::string("\x07\x00", 2) + std::string(6000, '\0')},
        {"step 1000", std::string("\xe8\x03", 2) + std::string(6000, '\0')},
        {"cut short", std::string("\x05\x00", 2) + std::string(6000, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(Manual(), std::ios::binary | std::ios::trunc) << c.bytes;
        cx().uwx_cache.forget(Manual());
        EXPECT_THROW(Wind(Pos(50, -30), Pos(52, -20), 300), planner::CalcError);
    }
}

TEST_F(EropsLookups, CruiseAndDivertReadTheTableOfTheRecord) {
    Write(Table("T.CRS"),
          {"TEST TABLE                     2 CRU", "000150  044000  000488  000300  002000",
           "000150  052000  000488  000310  002400", "000170  044000  000488  000320  002500",
           "000170  060000  000488  000330  002900"});
    s().stops_rec = "STOPS/EROPS          A320-DEM-TVA Y    0350 T.CRS   150 OEI          "
                    "0700 T.CRS   170 XYZ <";
    std::string level;
    Weight_Row(50000);
    EXPECT_EQ(planner::EROPS_Cruise(prg(), "S", 0, level), 310);
    EXPECT_EQ(level, "150");
    EXPECT_EQ(s().ff_fac, 2);
    EXPECT_EQ(planner::EROPS_Cruise(prg(), "E", 0, level), 330);
    EXPECT_EQ(level, "170");
    // Heavier than every line: the last line's speed stands.
    Weight_Row(90000);
    EXPECT_EQ(planner::EROPS_Cruise(prg(), "S", 0, level), 330);

    std::string name, label;
    double tas = -1, flow = -1;
    planner::EROPS_Divert(prg(), "E", name, label, 44000, tas, flow);
    EXPECT_EQ(name, "T.CRS");
    EXPECT_EQ(label, "170/XYZ");
    EXPECT_EQ(tas, 320);
    EXPECT_EQ(flow, 2500);
    // No line meets the keys: no speed, the flow as it was.
    flow = 77;
    planner::EROPS_Divert(prg(), "E", name, label, 90000, tas, flow);
    EXPECT_EQ(tas, 0);
    EXPECT_EQ(flow, 77);
    // The weight unit and fuel unit of the tables.
    s().perf_fac = 1000;
    s().fuel_fac = 0.5;
    planner::EROPS_Divert(prg(), "S", name, label, 51000, tas, flow);
    EXPECT_EQ(tas, 300);
    EXPECT_EQ(flow, 1000);
}

TEST_F(EropsLookups, AnEncodedTableGivesWhatItsPlainTwinGives) {
    const std::vector<std::string> lines = {"ENC TABLE                      3 CRU",
                                            "000150  044000  000488  000301  002100",
                                            "000150  060000  000488  000311  002200"};
    s().stops_rec = "STOPS/EROPS          A320-DEM-TVA Y    0350 P.CRS   150 OEI          "
                    "0700 E.CRS   150 OEI <";
    Write(Table("P.CRS"), lines);
    Write(Table("E.CRS"), lines, true);
    Weight_Row(50000);
    std::string level;
    const double plain = planner::EROPS_Cruise(prg(), "S", 0, level);
    s().ff_fac = 0;
    const double encoded = planner::EROPS_Cruise(prg(), "E", 0, level);
    EXPECT_EQ(plain, 311);
    EXPECT_EQ(encoded, plain);
    EXPECT_EQ(s().ff_fac, 3);
}

TEST_F(EropsLookups, AMissingOrDamagedTableSaysSoOnceACall) {
    Weight_Row(50000);
    const struct {
        const char* name;
        const char* record_name; // columns 45-51
        std::vector<std::string> lines;
        bool file;
        double speed; // EROPS_Cruise
        bool message;
    } cases[] = {
        {"missing", "NONE.CR", {}, false, 0, true},
        {"outside the folder", "..\\OEI.", {}, false, 0, true},
        {"empty", "EMPTY.C", {}, true, 0, true},
        {"header only", "HEAD.CR", {"HEADER                         1"}, true, 0, false},
        {"short lines and letters",
         "ODD.CRS",
         {"H", "0001", "ABCDEF  XYZ     000000  00A"},
         true,
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) Write(Table(c.record_name), c.lines);
        std::string rec = s().stops_rec;
        shared::Put_Cols(rec, 45, 51, std::string(c.record_name) + "       ");
        s().stops_rec = rec;
        host().clear_events();
        std::string level;
        EXPECT_EQ(planner::EROPS_Cruise(prg(), "S", 0, level), c.speed);
        std::string name, label;
        double tas = 5, flow = 5;
        planner::EROPS_Divert(prg(), "S", name, label, 50000, tas, flow);
        EXPECT_EQ(tas, 0);
        const std::vector<std::string> boxes = Boxes();
        ASSERT_EQ(boxes.size(), c.message ? 2u : 0u);
        if (c.message) {
            const std::string shown(shared::Trim(c.record_name));
            EXPECT_NE(boxes[0].find("EROPS-Cruise File : " + shown + " not found ..  "),
                      std::string::npos)
                << boxes[0];
            EXPECT_NE(boxes[1].find("File : " + shown + " not found ..  "), std::string::npos);
            EXPECT_NE(boxes[1].find("FILE ERROR .."), std::string::npos);
        }
    }
}

} // namespace
