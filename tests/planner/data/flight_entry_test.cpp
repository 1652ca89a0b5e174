/*
 * Checks the functions that keep the main window's flight entry consistent: the completeness
 * check, the default taxi minutes, the state of the alternate controls and the window caption.
 * They take the program context, so a test sets window controls and the shared fman state, makes
 * the call and reads both back. The fixture lays out one complete flight, from which a case can
 * take a single item away. The later tests turn to the context itself: its small-screen flag, its
 * start-up, and its independence from a second context.
 */
#include "planner/data/flight_entry.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using planner_test::ProgramTest;
namespace fs = std::filesystem;

class EntryTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        main().Load();
        // The rows must exist beforehand, because alt() replaces the text of a row and adds none.
        for (int i = 0; i < planner::kAltSlots; ++i) main().Lst_AltApt.AddItem(planner::kNone);
        // A complete flight.
        main().Txt_FltNr.Text("0412");
        prg().fman.airline_code = "DLH";
        main().Cbo_ACFT.AddItem("B744-GE     ");
        main().Cbo_ACFT.ListIndex(0);
        main().Lbl_DEPAPT.Caption("EDDF FRANKFURT MAIN");
        main().Lbl_DESAPT.Caption("KJFK NEW YORK KENNEDY");
        main().Txt_DEPTime.Text("10.15");
    }
    void alt(int row, const char* text) { main().Lst_AltApt.List(row, text); }
};

// Each case after the first spoils one field of the complete flight, and one is enough to make it
// incomplete. The save button for the alternate set follows the same result.
TEST_F(EntryTest, FlightCheckNeedsEveryField) {
    struct Case {
        const char* what;
        std::function<void(EntryTest&)> change;
        int complete;
    };
    const Case cases[] = {
        {"complete", [](EntryTest&) {}, 1},
        {"flight 0000", [](EntryTest& t) { t.main().Txt_FltNr.Text("0000"); }, 0},
        {"flight empty", [](EntryTest& t) { t.main().Txt_FltNr.Text(""); }, 0},
        {"no company", [](EntryTest& t) { t.prg().fman.airline_code.clear(); }, 0},
        {"no aircraft", [](EntryTest& t) { t.main().Cbo_ACFT.ListIndex(-1); }, 0},
        {"no departure", [](EntryTest& t) { t.main().Lbl_DEPAPT.Caption(planner::kNone); }, 0},
        {"no destination", [](EntryTest& t) { t.main().Lbl_DESAPT.Caption(planner::kNone); }, 0},
        {"no STD", [](EntryTest& t) { t.main().Txt_DEPTime.Text(""); }, 0},
    };
    for (const auto& c : cases) {
        // Builds the folder, context and complete flight anew. Without it the change of one case
        // would carry over, and every later flight would be incomplete for the wrong reason.
        SetUp();
        c.change(*this);
        planner::FLT_Check(prg());
        EXPECT_EQ(prg().fman.flt_complete, c.complete) << c.what;
        EXPECT_EQ(main().Cmd_AltSetSave.Enabled(), c.complete == 1) << c.what;
    }
}

TEST_F(EntryTest, FlightCheckFillsEmptyTaxiMinutes) {
    main().Txt_Tin.Text("");
    main().Txt_Toff.Text("");
    // Makes the flight incomplete, so the test also shows that the taxi minutes are filled in
    // regardless. Only empty fields get 10; the 7 entered below stays.
    main().Txt_FltNr.Text("0000");
    planner::FLT_Check(prg());
    EXPECT_EQ(main().Txt_Tin.Text(), "10");
    EXPECT_EQ(main().Txt_Toff.Text(), "10");
    main().Txt_Tin.Text("7");
    planner::FLT_Check(prg());
    EXPECT_EQ(main().Txt_Tin.Text(), "7");
    EXPECT_EQ(main().Txt_Toff.Text(), "10");
}

TEST_F(EntryTest, AlternateButtonsFollowTheRows) {
    struct Case {
        std::vector<int> filled;
        bool via; // Opt_ALT12 captioned "2nd via 1st"
        std::array<bool, 5> buttons;
        bool alt1, alt2, alt12, tkoff, save;
    };
    // Buttons 0 and 4 are enabled in every case, and buttons 1 to 3 follow the row before them:
    // with only row 1 filled, button 2 is on and button 1 off. Opt_ALT1 needs row 0, Opt_ALT12
    // needs rows 0 and 1, and Chk_TKOFF needs row 4. Opt_ALT2 needs row 1 but is off under the
    // "2nd via 1st" caption. One filled row of any kind enables saving.
    const Case cases[] = {
        {{}, false, {true, false, false, false, true}, false, false, false, false, false},
        {{0}, false, {true, true, false, false, true}, true, false, false, false, true},
        {{0, 1}, false, {true, true, true, false, true}, true, true, true, false, true},
        {{0, 1}, true, {true, true, true, false, true}, true, false, true, false, true},
        {{0, 1, 2}, false, {true, true, true, true, true}, true, true, true, false, true},
        {{4}, false, {true, false, false, false, true}, false, false, false, true, true},
        {{1}, false, {true, false, true, false, true}, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        // All rounds share one window, so the rows of the previous case are emptied first.
        for (int i = 0; i < planner::kAltSlots; ++i) alt(i, planner::kNone);
        for (int i : c.filled) alt(i, "EGLL *0150.0");
        main().Opt_ALT12.Caption(c.via ? "2nd via 1st" : "Higher");
        // Starts disabled, so an enabled button afterwards is the work of the call.
        main().Cmd_AltSetSave.Enabled(false);
        planner::ALT_Buttons(prg());
        for (int i = 0; i < planner::kAltSlots; ++i)
            EXPECT_EQ(main().Cmd_ALT(i).Enabled(), c.buttons[i])
                << "button " << i << " case " << c.filled.size();
        EXPECT_EQ(main().Opt_ALT1.Enabled(), c.alt1);
        EXPECT_EQ(main().Opt_ALT2.Enabled(), c.alt2);
        EXPECT_EQ(main().Opt_ALT12.Enabled(), c.alt12);
        EXPECT_EQ(main().Chk_TKOFF.Enabled(), c.tkoff);
        EXPECT_EQ(main().Cmd_AltSetSave.Enabled(), c.save);
    }
}

TEST_F(EntryTest, CaptionShowsAircraftFleetAndCityPair) {
    struct Case {
        const char* acft;
        const char* fleet;
        const char* pair;
        const char* want;
    };
    // The aircraft text keeps its padding, as the third case shows: five blanks and the one before
    // the bracket. The fleet part ends at its padding and appears only beside an aircraft; in the
    // second case it is dropped although the record is filled. The city pair is split after four
    // characters, so EDDFKJFK becomes EDDF - KJFK, and is left out when empty.
    const Case cases[] = {
        {"", "", "", "TRAVENOR - NAVDB Cycle: 0311  -- [  ]"},
        {"", "D-ABVA      X", "EDDFKJFK",
         "TRAVENOR - NAVDB Cycle: 0311  -- [  ] - [ EDDF - KJFK ]"},
        {"B744-GE     ", "", "", "TRAVENOR - NAVDB Cycle: 0311  -- [ B744-GE      ]"},
        {"B744-GE", "D-ABVA              FLEET REST", "EDDFKJFK",
         "TRAVENOR - NAVDB Cycle: 0311  -- [ B744-GE / D-ABVA ] - [ EDDF - KJFK ]"},
        {"A320", "D-AIPA   ", "", "TRAVENOR - NAVDB Cycle: 0311  -- [ A320 / D-AIPA ]"},
    };
    prg().fman.main_title = "TRAVENOR - NAVDB Cycle: 0311 ";
    for (const auto& c : cases) {
        dbg().Lbl_ACFTID.Caption(c.acft);
        prg().fman.fleet_rec = c.fleet;
        prg().fman.city_pair = c.pair;
        planner::Set_Caption(prg());
        EXPECT_EQ(main().Caption(), c.want);
    }
}

TEST_F(ProgramTest, SmallScreenIsAFlagOfTheContext) {
    EXPECT_FALSE(prg().small_screen());
    EXPECT_EQ(prg().name(), "XVK2003");
    // Replaces the whole context, so references taken from the earlier one would no longer be
    // valid. The accessors called below return the new objects.
    make(true);
    EXPECT_TRUE(prg().small_screen());
    EXPECT_EQ(prg().name(), "XVK2003_L");
    EXPECT_EQ(prg().form("frm_MANAGER"), &main());
    EXPECT_EQ(prg().form("Frm_DBG"), &dbg());
}

TEST_F(ProgramTest, StartUpValuesAndDebugLog) {
    // Start-up ends early without this file; the section header alone is enough to get through.
    write("XVK.INI", "[PREFERENCES]\r\n");
    write("_debug.log", "old run\r\n");
    prg().start();
    EXPECT_EQ(prg().fman.rte_ofs, 50);
    EXPECT_EQ(prg().fman.crt_code, "AA");
    EXPECT_EQ(prg().fman.log_name, "_debug.log");
    EXPECT_EQ(read("_debug.log"), "0\r\n"); // started afresh with the locale answer
    // Later entries are appended as lines of their own, after the one the start wrote.
    prg().Debug_Log("Load APT..");
    EXPECT_EQ(read("_debug.log"), "0\r\nLoad APT..\r\n");
    EXPECT_EQ(prg().fman.main_title, "TRAVENOR"); // the design caption
    EXPECT_TRUE(dbg().Loaded());
    EXPECT_FALSE(dbg().Visible());
    EXPECT_TRUE(main().Visible());
}

// State belongs to the context and not to the process: values and rows set in the second must not
// show in the first.
TEST_F(ProgramTest, TwoContextsLiveSideBySide) {
    ui::TestHost other_host;
    const fs::path other = dir_ / "other";
    fs::create_directories(other);
    ui::ProgramOptions o;
    o.install_dir = other.string();
    o.host = &other_host;
    auto second = planner::make_program(o);
    // make_program returns the general program type, so the planner's own members need the cast.
    auto& p2 = static_cast<planner::Program&>(*second);
    p2.fman.gc_dist = 12.5;
    p2.frm_dbg().Lst_Calc.AddItem("ROW");
    EXPECT_EQ(prg().fman.gc_dist, 0);
    EXPECT_EQ(dbg().Lst_Calc.ListCount(), 0);
    EXPECT_EQ(second->name(), "XVK2003");
}

TEST_F(ProgramTest, TheOptionsLocalTimeFixesTheLocalClock) {
    ui::TestHost other_host;
    ui::ProgramOptions o;
    o.install_dir = dir_.string();
    o.host = &other_host;
    // Noon on 1 May 2003, as whole days times the seconds of a day plus twelve hours.
    o.local_time = shared::Days_From_Civil(2003, 5, 1) * shared::kSecondsPerDay + 12 * 3600;
    auto fixed = planner::make_program(o);
    const shared::CivilDate d = static_cast<planner::Program&>(*fixed).local_clock.today();
    // Packs the date into one number so that a single comparison covers all three fields: 20030000
    // + 500 + 1.
    EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20030501);
}

} // namespace
