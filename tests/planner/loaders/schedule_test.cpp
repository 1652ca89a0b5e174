// The main page, the schedule loads and the set-up of every flight of the demo schedule.
#include "tests/planner/loaders/install_fixture.h"

#include "shared/text/columns.h"

namespace loaders_test {

// Starts the main page and then runs the schedule loads against the demo files. Flights arrive in
// Lst_Flight, and selecting a row there sets up that flight, so most checks read the main window,
// the state s() and the message boxes after a load or a selection.
class ScheduleTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        Start_Up();
    }
    // Mode 2 lists the whole schedule, mode 1 goes by the weekday of the date, and mode 0 heeds
    // the validity dates as well. The date is written year, month, day: \"26.12.16\" is 16
    // December 2026.
    int Load(std::uint8_t mode, const std::string& date) {
        m().Txt_DATE.Text(date);
        planner::SCHED_Load(ld(), mode);
        // The number of rows now in the list, not the result of the load: a load that is turned
        // down leaves the earlier rows, and they are counted.
        return m().Lst_Flight.ListCount();
    }
};

TEST_F(ScheduleTest, MainPageSetsTheStartValues) {
    EXPECT_EQ(m().Caption(), "XVK2003 - MAINPAGE..");
    EXPECT_EQ(s().main_title, "XVK2003 - NAVDB Cycle: 200303 ");
    EXPECT_EQ(s().navdb_cycle, "200303");
    // With the 200303 cycle the program is for information only; the next test gets 0 from a cycle
    // of the month in use.
    EXPECT_EQ(s().info_only, -1);
    EXPECT_EQ(Rows(m().Lst_AltApt), std::vector<std::string>(5, "*None"));
    EXPECT_EQ(m().Lbl_DEPAPT.Caption(), "*None");
    EXPECT_EQ(m().Txt_FltNr.Text(), "0001");
    EXPECT_EQ(m().Txt_DEPTime.Text(), "12.00");
    EXPECT_EQ(m().Txt_EET.Text(), "00.00");
    EXPECT_EQ(m().Txt_DATE.Text(), "26.12.16");
    EXPECT_EQ(Rows(m().Cbo_Out_Units),
              (std::vector<std::string>{"DEFAULT", "LB", "LB and GA", "KG", "TO"}));
    EXPECT_FALSE(m().Cbo_Out_Units.Enabled());
    EXPECT_TRUE(m().Opt_WC.Value());
    EXPECT_EQ(s().rr_min, 20);
}

TEST_F(ScheduleTest, RecentCycleIsForRealUse) {
    Write("NAVDB/Cycle.inf", {"202612"});
    // SetUp has already started the program with the old cycle, so it is started again once the
    // new file is in place.
    Start();
    planner::MAINPAGE(ld());
    EXPECT_EQ(s().info_only, 0);
}

TEST_F(ScheduleTest, WeekdayValidityAndCompanyFilters) {
    struct Case {
        std::uint8_t mode;
        const char* date;
        int company; // Cbo_AIRLN item, -1 none
        int flights;
    };
    // 16 and 23 December 2026 are both Wednesdays, so mode 1 finds 19 flights on each. Mode 0
    // drops to 18 on the 23rd, as one flight is no longer valid then. The 20th is a Sunday with 11
    // flights.
    for (const Case& c :
         {Case{2, "26.12.16", 0, 24}, Case{0, "26.12.16", 0, 19}, Case{1, "26.12.16", 0, 19},
          Case{0, "26.12.23", 0, 18}, Case{1, "26.12.23", 0, 19}, Case{1, "26.12.20", 0, 11},
          Case{0, "26.12.16", 1, 0}, Case{0, "26.12.16", -1, 0}}) {
        // The load reads the company from this selection, so it has to be made first.
        m().Cbo_AIRLN.ListIndex(c.company);
        // The mode is cast because a std::uint8_t would be printed as a character.
        EXPECT_EQ(Load(c.mode, c.date), c.flights) << int(c.mode) << " " << c.date;
    }
}

TEST_F(ScheduleTest, WeekdayLoadWithoutCompanyAndMissingScheduleAreReported) {
    m().Cbo_AIRLN.ListIndex(-1);
    // A marker row: the weekday load without a company must return before it clears the list.
    m().Lst_Flight.AddItem("kept");
    host().clear_events();
    Load(1, "26.12.16");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX SCHEDULE ERROR ..|Exclamation|OK|Select "
                                                "Company first ..   -> OK (default)"});
    EXPECT_EQ(m().Lst_Flight.ListCount(), 1);
    fs::remove(root_ / "Flplan/Company/Schedule.sdl");
    host().clear_events();
    // The company is still unselected, yet the one message is about the file: mode 2 asks for no
    // company. Unlike the refusal above, this load does empty the list.
    EXPECT_EQ(Load(2, "26.12.16"), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX FILE ERROR ..|Exclamation|OK|File : "
                                                "Schedule.sdl not found ..   -> OK (default)"});
}

TEST_F(ScheduleTest, WeekdayNumbersAndOneDayValidity) {
    m().Cbo_AIRLN.ListIndex(0);
    // 9 March 2003 is a Sunday and 10 March 2003 a Monday, as 20 and 21 December 2026 are.
    EXPECT_EQ(Load(1, "03.03.09"), Load(1, "26.12.20"));
    EXPECT_EQ(Load(1, "03.03.10"), Load(1, "26.12.21"));
    // Without this check the two equalities above would also hold for a load that ignores the
    // weekday.
    EXPECT_NE(Load(1, "03.03.09"), Load(1, "03.03.10"));
    // Flies on all seven days but is valid from and to the same date, so validity alone decides:
    // none on the 15th, one on the 16th, none on the 17th. Both limits are inclusive.
    Write("Flplan/Company/Schedule.sdl",
          {"TVA   0001 EGLL 07.00  EDDF 08.20  1234567 2026.12.16  2026.12.16  TRAVENOR AIRWAYS  "
           "   A320-DEM-TVAS"});
    struct Case {
        const char* date;
        int flights;
    };
    for (const Case& c : {Case{"26.12.15", 0}, Case{"26.12.16", 1}, Case{"26.12.17", 0}})
        EXPECT_EQ(Load(0, c.date), c.flights) << c.date;
}

// Short lines are no records: they are left out, and the file is named once for all loads.
TEST_F(ScheduleTest, EmptyScheduleLoadsWithoutAMessageAndShortRecordsAreNamedOnce) {
    // A schedule file without lines is not an error, whereas a missing one is reported.
    Write("Flplan/Company/Schedule.sdl", {});
    host().clear_events();
    EXPECT_EQ(Load(2, "26.12.16"), 0);
    EXPECT_TRUE(Boxes().empty());
    // One line has just the company code, the other breaks off within its weekdays. The message
    // names the first of them, counted from 1.
    Write("Flplan/Company/Schedule.sdl", {"TVA", "TVA     0001 EGLL 07.00  EDDF 08.20  12"});
    m().Cbo_AIRLN.ListIndex(0);
    for (std::uint8_t mode : {0, 1, 2}) EXPECT_EQ(Load(mode, "26.12.16"), 0) << int(mode);
    // The events are not cleared between the three loads, so a message repeated by a later mode
    // would appear here as a second box.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX FILE ERROR ..|Exclamation|OK|Schedule File "
                                                "Schedule.sdl : line 1 is damaged : 0 flights "
                                                "kept ..   -> OK (default)"});
}

TEST_F(ScheduleTest, WholeScheduleSetsUpItsFirstFlight) {
    ASSERT_EQ(Load(2, "26.12.16"), 24);
    // The load selects the first row itself, and that selection fills the fields checked below.
    EXPECT_EQ(m().Lst_Flight.ListIndex(), 0);
    EXPECT_EQ(m().Txt_FltNr.Text(), "0001");
    EXPECT_EQ(m().Lbl_DEPAPT.Caption().substr(0, 4), "EGLL");
    EXPECT_EQ(m().Lbl_DESAPT.Caption().substr(0, 4), "EDDF");
    EXPECT_EQ(m().Txt_EET.Text(), "01.20");
    EXPECT_EQ(m().Txt_Scheduled.Text(), "S");
    EXPECT_EQ(s().city_pair, "EGLLEDDF");
    EXPECT_EQ(s().flt_complete, 1);
    EXPECT_EQ(dbg().Lbl_ACFTID.Caption(), "A320-DEM-TVA");
    EXPECT_EQ(m().Caption(),
              "XVK2003 - NAVDB Cycle: 200303  -- [ A320-DEM-TVA / TV-DEMA ] - [ EGLL - EDDF ]");
    // Still disabled after the load's own selection; the next test selects the flights itself and
    // finds it enabled.
    EXPECT_FALSE(m().Frame_ALT.Enabled());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ScheduleTest, EveryFlightOfTheDemoScheduleSetsUpWithoutAMessage) {
    ASSERT_EQ(Load(2, "26.12.16"), 24);
    int with_routes = 0;
    for (int i = 0; i < m().Lst_Flight.ListCount(); ++i) {
        // The load leaves row 0 selected. Dropping the selection first makes each row a new
        // choice, row 0 included.
        m().Lst_Flight.ListIndex(-1);
        m().Lst_Flight.ListIndex(i);
        const std::string rec = m().Lst_Flight.List(i);
        SCOPED_TRACE(rec);
        // Columns 12-15 of a flight record are the departure and columns 24-27 the destination.
        EXPECT_EQ(m().Lbl_DEPAPT.Caption().substr(0, 4), rec.substr(11, 4));
        EXPECT_EQ(m().Lbl_DESAPT.Caption().substr(0, 4), rec.substr(23, 4));
        EXPECT_EQ(s().flt_complete, 1);
        EXPECT_EQ(m().Lst_AltApt.ListCount(), 5);
        EXPECT_EQ(ld().Cbo_CRUMod.ListCount(), 3);
        EXPECT_TRUE(m().Frame_ALT.Enabled());
        // The city pair was set by the selection just made, and its \".001\" file tells whether
        // routes are expected for this flight.
        const auto files = fs::exists(root_ / "Flplan/Flightplans" / (s().city_pair + ".001"));
        if (files) {
            ++with_routes;
            EXPECT_GE(m().Lst_COMP.ListCount(), 1);
            EXPECT_GT(dbg().Lst_Calc.ListCount(), 2);
            EXPECT_EQ(dbg().Lst_Calc.List(0), dbg().Lst_MAIN.List(0));
            EXPECT_TRUE(ld().Cmd_Calc.Enabled());
            EXPECT_TRUE(m().Toolbar1.Button(25).visible);
            EXPECT_EQ(m().Toolbar1.Button(25).tooltip, "NORMAL CALCULATION !");
            EXPECT_FALSE(m().Toolbar1.Button(26).visible);
            // The shortest demo route, Dublin - Belfast, is some 80 NM.
            EXPECT_GT(s().gnd_dist, 50);
        } else {
            EXPECT_EQ(m().Lst_COMP.ListCount(), 0);
            EXPECT_FALSE(m().Frame_COMP.Enabled());
        }
        const bool defaults = fs::exists(root_ / "Flplan/Airports" / (rec.substr(23, 4) + ".ALT"));
        // Row 0 holds an alternate exactly when the destination has an \".ALT\" file.
        EXPECT_EQ(m().Lst_AltApt.List(0) != "*None", defaults);
    }
    // Keeps the route checks above from passing unnoticed if no flight took that branch.
    EXPECT_EQ(with_routes, 9);
    // The one message is the short route's (Dublin - Belfast) reminder of its cruise level.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX Short Route :|Exclamation|OK|Short Route : "
                                                "Check Automatic Cuise-Level Default !    -> OK "
                                                "(default)"});
}

TEST_F(ScheduleTest, FlightSetUpReachesTheWindowsOfOtherLibraries) {
    int remarks = 0, airports = 0;
    bool wind_missing = true;
    // The links are replaced by counters, which show how often a flight set-up calls out to
    // windows it does not own.
    ld().links.Clear_Report_Remarks = [&] { ++remarks; };
    ld().links.Clear_Scenario_Airports = [&] { ++airports; };
    ld().links.Wind_File_Missing = [&] { return wind_missing; };
    ASSERT_EQ(Load(2, "26.12.16"), 24);
    // Selects the first flight of a city pair and returns false if the schedule has none.
    const auto select = [&](const std::string& city_pair) {
        for (int i = 0; i < m().Lst_Flight.ListCount(); ++i) {
            const std::string rec = m().Lst_Flight.List(i);
            if (rec.substr(11, 4) + rec.substr(23, 4) != city_pair) continue;
            m().Lst_Flight.ListIndex(-1);
            // Set to zero right before the selection, so the set-up done by the load and the
            // dropped selection do not count.
            remarks = airports = 0;
            m().Lst_Flight.ListIndex(i);
            return true;
        }
        return false;
    };
    // Alias winds need all four wind files: without them the database winds are chosen.
    m().Opt_Alias.Value(true);
    ASSERT_TRUE(select("EIDWKBOS"));
    EXPECT_TRUE(m().Opt_DB.Value());
    EXPECT_FALSE(m().Opt_Alias.Enabled());
    EXPECT_EQ(remarks, 1); // only when the city pair has routes
    EXPECT_EQ(airports, 1);
    wind_missing = false;
    // Chosen again, as the set-up before switched to the database winds. With the wind files
    // there, the choice now has to stand.
    m().Opt_Alias.Value(true);
    ASSERT_TRUE(select("EGLLEDDF"));
    EXPECT_TRUE(m().Opt_Alias.Value());
    EXPECT_TRUE(m().Opt_Alias.Enabled());
    EXPECT_EQ(remarks, fs::exists(root_ / "Flplan/Flightplans/EGLLEDDF.001") ? 1 : 0);
    EXPECT_EQ(airports, 1);
}

TEST_F(ScheduleTest, ListResetReloadsTheSchedulePlanner) {
    int reloads = 0;
    // Set after the start-up, so the airline load done there is not counted.
    ld().links.Reload_Schedule = [&] { ++reloads; };
    ASSERT_TRUE(planner::AIRLN_Load(ld()));
    EXPECT_EQ(reloads, 1);
    fs::remove(root_ / "Aircraft/AIRLN.dat");
    EXPECT_FALSE(planner::AIRLN_Load(ld()));
    // A load that fails must not pass its lists on, so the count stays at 1.
    EXPECT_EQ(reloads, 1);
}

TEST_F(ScheduleTest, FlightRecordFieldsInTheEntryFields) {
    // The flight number is two digits long and must be padded to \"0012\". The aircraft is
    // unknown, so item 0 is chosen in its place and the message says so.
    m().Lst_Flight.AddItem("TVA     12 EIDW 10.00  KBOS 16.55  1.3.5.7 2026.10.25  2027.03.27  "
                           "TRAVENOR AIRWAYS     NO-SUCH-ACFT");
    m().Lst_Flight.ListIndex(0);
    EXPECT_EQ(m().Txt_FltNr.Text(), "0012");
    EXPECT_EQ(m().Txt_Scheduled.Text(), ""); // shorter than 101 columns
    EXPECT_EQ(m().Cbo_ACFT.ListIndex(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "BOX MISSING AIRCRAFT in DATA!|Critical|OK|Default Aircraft not "
                           "available! - Update Schedule!   -> OK (default)"});
}

TEST_F(ScheduleTest, NewestWeatherFiles) {
    // The names give date, hour and a letter for the kind. The newest \"M\" file, 20261216.12M,
    // becomes \"16.12.2026 - 12 Zulu\", and the \"S\" file is kept apart from it.
    Write("Weather/METAR/20261215.06M", {"x"});
    Write("Weather/METAR/20261216.12M", {"x"});
    Write("Weather/METAR/20261216.12S", {"x"});
    EXPECT_EQ(planner::METAR_Last(ld()), "LAST METAR DOWNLOAD: 16.12.2026 - 12 Zulu");
    EXPECT_EQ(s().metar_newest, "20261216.12M");
    EXPECT_EQ(s().staf_newest, "20261216.12S");
    // No file of this kind was written, so the name stays empty.
    EXPECT_EQ(s().ltaf_newest, "");
}

} // namespace loaders_test
