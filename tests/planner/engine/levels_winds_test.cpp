/*
 * Checks how the engine picks a flight level and how it turns wind into an air distance. A test
 * fills the list tables behind dbg() or writes a small grid file into the fixture's folder, calls
 * a planner function, and reads the outcome from fman(), from an argument passed by reference or
 * from fixed columns of a 204-character calculation row. The fixture sets fix_wind to 1, so tests
 * that need grid wind from Get_UWX or Get_WC set it to 0 before the call. Get_UWX writes the wind
 * block in columns 74-85, and Get_WC takes direction and speed from that block.
 */
#include "planner/engine/calc_error.h"
#include "planner/engine/levels/levels.h"
#include "planner/engine/winds/winds.h"
#include "route_calc_fixture.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

using eng_test::EngineTest;
using eng_test::Fill;
using eng_test::Header;
using eng_test::Line;

// The first table row whose weight is not below the one asked for gives the level: 55 takes the
// row of 60, so 370, and 60 itself stays on that row. At 75, above the last row, the level becomes
// 0.
TEST_F(EngineTest, LevelByWeightAndTrackLevels) {
    Fill(dbg().Lst_FLTLVL,
         {Header("LEVELS"), Line({50, 0, 0, 390}), Line({60, 0, 0, 370}), Line({70, 0, 0, 350})});
    // The single blank row has no planned level in columns 95-97, so the weight table decides.
    Fill(dbg().Lst_Calc, {std::string(204, ' ')});
    struct Case {
        double weight, level;
    } cases[] = {{40, 390}, {55, 370}, {60, 370}, {70, 350}, {75, 0}};
    for (const auto& c : cases) {
        planner::Get_FL(cx(), c.weight, 0);
        EXPECT_EQ(fman().cru_fl, c.level) << c.weight;
    }
    // With track levels loaded, the table's level is brought to one of them: 340, halfway between
    // 330 and 350, goes up, and 380 and 300, outside the list, take its ends.
    Fill(dbg().Lst_OTS_FL, {"310", "330", "350", "370"});
    struct Track {
        double table_level, level;
    } tracks[] = {{340, 350}, {380, 370}, {300, 310}};
    for (const auto& t : tracks) {
        Fill(dbg().Lst_FLTLVL, {Header("LEVELS"), Line({70, 0, 0, (long)t.table_level})});
        planner::Get_FLTLVL(cx(), 60);
        EXPECT_EQ(fman().cru_fl, t.level) << t.table_level;
    }
    // Without track levels the result is 0, though the weight table still holds level 300 for this
    // weight.
    Fill(dbg().Lst_OTS_FL, {});
    planner::Get_FLTLVL(cx(), 60);
    EXPECT_EQ(fman().cru_fl, 0);
}

TEST_F(EngineTest, ProfileEnteredLevelAndAlternateLevel) {
    std::string planned(204, ' ');
    shared::Put_Cols(planned, 95, 97, "330");
    Fill(dbg().Lst_Calc, {planned, std::string(204, ' ')});
    main().Chk_SelFL.Value(ui::vbChecked);
    main().Txt_CruFL.Text("350");
    // The last argument picks the row of Lst_Calc. Row 0 has a planned 330, which wins over the
    // entered 350; row 1 is blank and takes the entry.
    planner::Get_FL(cx(), 60, 0);
    EXPECT_EQ(fman().cru_fl, 330);
    planner::Get_FL(cx(), 60, 1);
    EXPECT_EQ(fman().cru_fl, 350);
    main().Txt_CruFL.Text("");
    planner::Get_FL(cx(), 60, 1);
    EXPECT_EQ(fman().cru_fl, 350) << "the table decides";
    // An entered level counts only while Chk_SelFL is checked, so 290 is ignored and the table
    // gives 350.
    main().Chk_SelFL.Value(ui::vbUnchecked);
    main().Txt_CruFL.Text("290");
    planner::Get_FL(cx(), 60, 1);
    EXPECT_EQ(fman().cru_fl, 350);
    // A level in alt_fl goes before the planned 330 of row 0. It is put back to 0 below so that it
    // cannot decide the last check.
    fman().alt_fl = 250;
    planner::Get_FL(cx(), 60, 0);
    EXPECT_EQ(fman().cru_fl, 250);
    fman().alt_fl = 0;
    // A table with a header alone leaves cru_fl as it was, unlike a weight above the last row,
    // which sets 0. No table here holds 123, so finding it again shows that nothing was written.
    Fill(dbg().Lst_FLTLVL, {Header("LEVELS")});
    fman().cru_fl = 123;
    planner::Get_FL(cx(), 60, 1);
    EXPECT_EQ(fman().cru_fl, 123);
}

TEST_F(EngineTest, CruisingLevelRules) {
    Fill(dbg().Lst_ODD, {"000 179    0290", "000 179    0330", "000 179    0370", "000 179    0410",
                         "180 359    0310", "180 359    0350", "180 359    0390"});
    // Mode 0 goes down to a rule level and mode 1 goes up: on track 090, 380 gives 370 and 350
    // gives 370. A limit of 300 comes back unchanged in both modes, though 290 and 310 are rules
    // beside it. Track 360 counts as 000 and uses the eastbound range. The maximum of 390 is the
    // caption of Lbl_CruMAX in the fixture; it keeps the limit of 450 from reaching 410.
    struct Case {
        double track, limit;
        int mode;
        double level;
    } cases[] = {{90, 380, 0, 370},  {90, 350, 1, 370},  {90, 300, 0, 300}, {270, 360, 0, 350},
                 {270, 300, 1, 300}, {360, 380, 0, 370}, {90, 450, 0, 370}}; // 450 -> max 390
    for (const auto& c : cases) {
        double level = c.limit;
        planner::Get_CRT_FL(cx(), level, c.track, c.mode);
        EXPECT_EQ(level, c.level) << c.track << "/" << c.limit << "/" << c.mode;
    }
    // With track_state 1 the rules are not applied, so 380 stays where they would give 370.
    fman().track_state = 1;
    double level = 380;
    planner::Get_CRT_FL(cx(), level, 90, 0);
    EXPECT_EQ(level, 380);
    fman().track_state = 0;
    // The M in crt_head makes the rules metric: their levels are then tens of metres.
    fman().crt_head = "RULES    M";
    Fill(dbg().Lst_ODD,
         {"000 179    0950", "000 179    1010", "000 179    1070", "000 179    1130"});
    // 1010 is FL331.36 and 1070 is FL351.05, so 1010 is the highest rule not above 350.
    // Metric_Tens gives 1070 for the same 350, because 350 x 3.048 is 1066.8: it names the close
    // metric level even when that is slightly higher.
    level = 350;
    planner::Get_CRT_FL(cx(), level, 90, 0);
    EXPECT_NEAR(level, 1010 / 3.048, 1e-9);
    EXPECT_EQ(planner::Metric_Tens(350), 1070);
}

// A route across several countries loads their rules in turn, leg after leg: each load gives
// that country's levels, and a rule changed in place is read again.
TEST_F(EngineTest, RulesLoadedInTurnGiveEachTheirLevels) {
    const std::vector<std::string> odd = {"000 179    0290", "000 179    0330", "000 179    0370",
                                          "000 179    0410"};
    const std::vector<std::string> even = {"000 179    0310", "000 179    0350", "000 179    0390",
                                           "000 179    0430"};
    // The limit of 380 tells the sets apart: odd gives 370, even gives 350 because 390 is above
    // it. The sets come alternately and also twice in a row, so levels left over from an earlier
    // load would show.
    struct Case {
        const std::vector<std::string>* rules;
        double level;
    } cases[] = {{&odd, 370}, {&even, 350}, {&odd, 370}, {&even, 350}, {&even, 350}, {&odd, 370}};
    for (const auto& c : cases) {
        Fill(dbg().Lst_ODD, *c.rules);
        double level = 380;
        planner::Get_CRT_FL(cx(), level, 90, 0);
        EXPECT_EQ(level, c.level) << (c.rules == &odd ? "odd" : "even");
    }
    // This rewrites the third row and leaves the row count alone, so a change noticed by the count
    // only would be missed: 370 becomes 360.
    dbg().Lst_ODD.List(2, "000 179    0360");
    double level = 380;
    planner::Get_CRT_FL(cx(), level, 90, 0);
    EXPECT_EQ(level, 360);
    // The last row goes from 410 to 380; a rule equal to the limit is taken.
    dbg().Lst_ODD.List(3, "000 179    0380");
    level = 380;
    planner::Get_CRT_FL(cx(), level, 90, 0);
    EXPECT_EQ(level, 380);
}

// The component comes from Txt_WC, minus for a headwind, and the air distance is distance x TAS /
// (TAS + component): 100 x 400 / 375 = 106.67 NM.
TEST_F(EngineTest, FixedWindComponentAndEsad) {
    std::string row(204, ' ');
    main().Txt_WC.Text("-25");
    EXPECT_NEAR(planner::Get_WC(cx(), 100, 400, row), 100.0 * 400 / 375, 1e-9);
    EXPECT_EQ(shared::Cols(row, 69, 72), "-025");
    // A fixed component has no grid wind behind it, so the wind block stays blank.
    EXPECT_EQ(shared::Cols(row, 74, 85), std::string(12, ' '));
    main().Txt_WC.Text("30");
    EXPECT_NEAR(planner::Get_WC(cx(), 100, 400, row), 100.0 * 400 / 430, 1e-9);
    EXPECT_EQ(shared::Cols(row, 69, 72), " 030");
}

TEST_F(EngineTest, GridWindComponentWithVariation) {
    fman().fix_wind = 0;
    // Magnetic track 090; wind from 270 true; variation 10 W (field positive for west):
    // 270 true is 280 magnetic, so the tail wind is 50 x cos(10 deg).
    struct Case {
        const char* lat;
        const char* var;
        // The short 3.14159 has to match the engine's own constant: a full pi would move the first
        // result by about 4e-6 NM, far more than the tolerance of 1e-9.
        double wc;
    } cases[] = {{"05000000", "00100", -50 * std::cos(3.14159 * (90.0 - 280) / 180)},
                 {"-3000000", "00100", -50 * std::cos(3.14159 * (90.0 - 280) / 180)}, // south alike
                 {"05000000", "-0100", -50 * std::cos(3.14159 * (90.0 - 260) / 180)}};
    for (const auto& c : cases) {
        std::string row = Row({"PT", 100});
        shared::Put_Cols(row, 76, 81, "270050");
        shared::Put_Cols(row, 100, 107, c.lat);
        // Variation is in tenths of a degree: -0100 is 10.0 east, which makes 270 true 260
        // magnetic.
        shared::Put_Cols(row, 117, 121, c.var);
        const double esad = planner::Get_WC(cx(), 100, 450, row);
        EXPECT_NEAR(esad, 100 * 450 / (450 + c.wc), 1e-9) << c.lat << " " << c.var;
    }
    std::string head = Row({"PT", 100});
    // A wind from 090 at 450 kt on track 090 leaves a ground speed of 0 at a TAS of 450, and a
    // negative one at a TAS of 0. The air distance is divided by the ground speed, so both must
    // stop the calculation.
    shared::Put_Cols(head, 76, 81, "090450");
    EXPECT_THROW(planner::Get_WC(cx(), 100, 450, head), planner::CalcError);
    EXPECT_THROW(planner::Get_WC(cx(), 100, 0, head), planner::CalcError);
}

// A grid of step 5 whose records tell their own grid point: direction = column, speed = row,
// temperature = level index in whole degrees.
void Write_Tell_Grid(const std::filesystem::path& p) {
    ASSERT_EQ(shared::uwx::write_grid(platform::fs::Place::in_own_folder(p), 5,
                                      [](const shared::uwx::GridPoint& g, int, int) {
                                          shared::uwx::UwxRecord r;
                                          r.direction = static_cast<std::int16_t>(g.column);
                                          r.speed = static_cast<std::int16_t>(g.row);
                                          // Each level is ten degrees colder than the one before,
                                          // so level 4 appears as -040 in a row's wind block.
                                          r.temperature =
                                              shared::uwx::encode_temperature(-g.level * 10);
                                          return r;
                                      }),
              shared::uwx::UwxStatus::ok);
}

TEST_F(EngineTest, GridRecordOfARowPositionAndLevel) {
    Write_Tell_Grid(dir_ / "Weather" / "UWX" / "TELL.UWB");
    fman().fix_wind = 0;
    main().Opt_RTG.Value(true);
    // With Opt_RTG set, this caption names the grid file to read.
    cx().frm_Wind->Lbl_DBFILE().Caption("TELL.UWB");
    struct Case {
        // Latitude takes 8 characters and longitude 9, with five decimals of a degree: 05000000 is
        // 50 N and 017960000 is 179.6 E.
        const char* pos;
        double level;
        const char* block;
    } cases[] = {
        // 50N 10W at FL300: row 8, column 34, level 4.
        {"05000000-01000000", 300, "--034008-040"},
        // FL140 lies 40 from 100 and 180: the upper level; FL139 the lower.
        {"05000000-01000000", 140, "--034008-020"},
        {"05000000-01000000", 139, "--034008-010"},
        {"05000000-01000000", 30, "--034008-000"},
        {"05000000-01000000", 700, "--034008-080"},
        // 179.60 E rounds to 180 and is read as 180 W (column 0).
        {"00000000017960000", 300, "--000018-040"},
        // 52.5 N rounds to row 8 (10.5 to 10).
        {"05250000001000000", 300, "--038008-040"},
    };
    // Rows count from 90 N and columns from 180 W: 50 N is (90 - 50) / 5 = 8 and 10 W is (180 -
    // 10) / 5 = 34. The block starts with two dashes in place of a file hour, then come direction,
    // speed and temperature.
    for (const auto& c : cases) {
        std::string row = Row({"PT", 100});
        shared::Put_Cols(row, 100, 116, c.pos);
        planner::Get_UWX(cx(), c.level, row);
        EXPECT_EQ(shared::Cols(row, 74, 85), c.block) << c.pos << " " << c.level;
    }
    EXPECT_EQ(fman().uwx_grid, 5);
    EXPECT_EQ(cx().uwx_cache.open_count(), 1u) << "the file stays open between rows";
}

TEST_F(EngineTest, WindBlockSpeedAndTemperatureTexts) {
    // With ps13 checked the speed of 120 is held to 99. Unchecked, 350 is replaced by the last
    // wind's speed plus 100, at most 300: 140 gives 240, 230 gives 300, and an empty last wind
    // counts as 0 and gives 100.
    struct Case {
        int speed;
        double temp_c;
        bool ps13;
        const char* last;
        const char* block;
    } cases[] = {{120, -50, true, "", "--270099-050"},
                 {350, 0, false, "--270140-050", "--270240-000"},
                 {350, 0, false, "--270230-050", "--270300-000"},
                 {350, 15, false, "", "--2701000015"},
                 {80, 15, false, "", "--2700800015"}};
    fman().fix_wind = 0;
    main().Opt_RTG.Value(true);
    for (const auto& c : cases) {
        // Every round rewrites the same file, so the expected temperatures also show that the
        // previous round's grid is not read again.
        ASSERT_EQ(shared::uwx::write_grid(
                      platform::fs::Place::in_own_folder(dir_ / "Weather" / "UWX" / "MANUAL.UWB"),
                      5, shared::uwx::uniform_field(270, c.speed, c.temp_c)),
                  shared::uwx::UwxStatus::ok);
        main().mnu_ps13.Checked(c.ps13);
        fman().last_wind = c.last;
        std::string row = Row({"PT", 100});
        planner::Get_UWX(cx(), 300, row);
        EXPECT_EQ(shared::Cols(row, 74, 85), c.block) << c.speed << " " << c.temp_c;
    }
}

TEST_F(EngineTest, WindFileOfTheElapsedTime) {
    // 2026-06-14 02:00 UTC; the file of t = base + trip time + 180 minutes.
    fman().uwx_base = 1781402400;
    // The default file is not created here: UWX_File gives its path without needing it on disk.
    fman().uwx_default = "DEFAULT.12U";
    std::ofstream(dir_ / "Weather" / "UWX" / "20260614.06U") << "x";
    // A folder under the name of the 12:00 file is no file of it.
    std::filesystem::create_directories(dir_ / "Weather" / "UWX" / "20260614.12U");
    // Files cover blocks of six hours. 02:00 plus 59 and 180 minutes is 05:59, still block 00; one
    // minute more reaches 06:00. A trip of 1260 minutes ends at 02:00 the next day, block 00
    // again. The hour is that of the block, even when the default file stands in.
    struct Case {
        double trip;
        const char* path;
        int hour;
    } cases[] = {{59, "Weather\\UWX\\DEFAULT.12U", 0},    // 04:59 is block 00, no such file
                 {60, "Weather\\UWX\\20260614.06U", 6},   // 05:00 + 3 h = 06:00
                 {420, "Weather\\UWX\\DEFAULT.12U", 12},  // 12:00, a folder of that name
                 {1260, "Weather\\UWX\\DEFAULT.12U", 0}}; // past midnight: next day's file
    for (const auto& c : cases) {
        fman().trip_time = c.trip;
        std::string path;
        planner::UWX_File(cx(), path);
        EXPECT_EQ(path, c.path) << c.trip;
        EXPECT_EQ(fman().uwx_hour, c.hour) << c.trip;
    }
    // Four calls used two files: a name is added once, with its separator behind it.
    EXPECT_EQ(fman().uwx_used, "DEFAULT.12U / 20260614.06U / ");
    // The same block with another default file takes that one; a file written for the block
    // is taken once the files are looked for again, as at the next press.
    fman().uwx_default = "OTHER.18U";
    fman().trip_time = 59;
    std::string path;
    planner::UWX_File(cx(), path);
    EXPECT_EQ(path, "Weather\\UWX\\OTHER.18U");
    std::ofstream(dir_ / "Weather" / "UWX" / "20260614.00U") << "x";
    // The earlier search for this block is remembered in uwx_found, so the new file is not noticed
    // until that is cleared.
    planner::UWX_File(cx(), path);
    EXPECT_EQ(path, "Weather\\UWX\\OTHER.18U");
    cx().uwx_found.clear();
    planner::UWX_File(cx(), path);
    EXPECT_EQ(path, "Weather\\UWX\\20260614.00U");
}

TEST_F(EngineTest, MissingOrShortGridFileEndsTheCalculationAndRestoresTheTables) {
    Route({{"DEP", 0}, {"A", 100}, {"IAF", 50}});
    fman().fix_wind = 0;
    main().Opt_DB.Value(true);
    fman().uwx_default = "NONE.00U";
    const std::string before = row(1);
    EXPECT_FALSE(planner::Calc_Guard(cx(), [&] {
        std::string r = row(1);
        // The row is changed before the failure, so that finding the old text afterwards proves
        // the guard put the table back.
        put(r, planner::calc::Level, "999");
        dbg().Lst_Calc.List(1, r);
        planner::Get_UWX(cx(), 300, r);
    }));
    EXPECT_EQ(row(1), before);
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].title, "CALCULATION ERROR..");
    EXPECT_NE(host_.boxes()[0].text.find("NONE.00U"), std::string::npos);
    // A short file, and one whose grid step is 0.
    std::ofstream(dir_ / "Weather" / "UWX" / "NONE.00U", std::ios::binary) << std::string(80, '\5');
    EXPECT_FALSE(planner::Calc_Guard(cx(), [&] {
        std::string r = row(1);
        planner::Get_UWX(cx(), 300, r);
    }));
    std::ofstream(dir_ / "Weather" / "UWX" / "NONE.00U", std::ios::binary) << std::string(80, '\0');
    EXPECT_FALSE(planner::Calc_Guard(cx(), [&] {
        std::string r = row(1);
        planner::Get_UWX(cx(), 300, r);
    }));
    EXPECT_EQ(host_.boxes().size(), 3u);
}

TEST_F(EngineTest, ManualWindListRowsCountFromTheNorth) {
    // The test leaves fix_wind at 1 and sets no wind option: the list takes its winds from
    // MANUAL.UWB all the same.
    Write_Tell_Grid(dir_ / "Weather" / "UWX" / "MANUAL.UWB");
    Route({{"DEP", 0}, {"A", 100}, {"IAF", 50}});
    std::string a = row(1);
    shared::Put_Cols(a, 21, 23, "390");
    shared::Put_Cols(a, 100, 116, "-5000000-01000000"); // 50S 10W
    dbg().Lst_Calc.List(1, a);
    std::string blank = row(2);
    shared::Put_Cols(blank, 100, 121, std::string(22, ' '));
    dbg().Lst_Calc.List(2, blank);
    fman().wind_title = "XVK - UPPER WINDS EDITOR";
    planner::WPT_WindList(cx());
    ui::ListBox& wpt = cx().frm_Wind->Lst_WPT();
    // The two reserved rows at the end of Lst_Calc get no entry, so five rows give three.
    ASSERT_EQ(wpt.ListCount(), 3);
    // 50S is row 28 of a 5-degree grid counted from 90N; 10W column 34; FL390 level 6.
    EXPECT_EQ(shared::Cols(wpt.List(1), 35, 62), " 50S 010W 390  --034028-060 ");
    // A row without a position still gets an entry, filled with blanks to the full width, so
    // entries and calculation rows keep the same index.
    EXPECT_EQ(wpt.List(2).substr(34), std::string(28, ' '));
    EXPECT_EQ(wpt.List(2).size(), 62u);
    EXPECT_EQ(fman().wind_edit, 0);
    EXPECT_EQ(cx().frm_Wind->form().Caption(), "XVK - UPPER WINDS EDITOR");
}

} // namespace
