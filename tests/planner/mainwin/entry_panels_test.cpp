// The load fields and their Enter-key cycle, the date box, the scenario check of STOPS / EROPS,
// the flight-selection warning, the schedule planner's preselection and the menu toggles.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_schedule.h"
#include "platform/ui/menu.h"
#include "platform/ui/types.h"
#include "shared/windows/frm_del_file.h"
#include "tests/support/slurp.h"

namespace {

using mainwin_test::Started;

using test_support::Slurp;

// Types into a box and leaves it, which runs the box's lost-focus handling. The focus is set
// first, since a box that never had it could not lose it.
void Leave(planner::frm_MANAGER& m, ui::TextBox& box, const std::string& text) {
    box.SetFocus();
    box.user_edit(text);
    m.Cmd_DEP.SetFocus();
}

TEST(LoadFields, PassengersAreCappedAndSetTheBaggageAndWeights) {
    Started s("load_fields");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    ASSERT_EQ(m.Lbl_PassMAX.Caption(), "180");
    // Typing alone must bring 200 down to the maximum of 180; the focus stays in the box until
    // after the check.
    m.Txt_Pass.SetFocus();
    m.Txt_Pass.user_edit("200");
    EXPECT_EQ(m.Txt_Pass.Text(), "180"); // at once, before the box is left
    // 25 is the baggage for one passenger, so leaving the passenger box with 100 gives 2500 in
    // total, and later 150 gives 3750.
    m.Txt_Bagg.Text("25");
    Leave(m, m.Txt_Pass, "100");
    EXPECT_EQ(m.Txt_BaggTOT.Text(), "2500");
    // The main window shows the weight worked out on the loading form, so the two must agree.
    EXPECT_EQ(m.Txt_ZFWEXP.Text(), p.loading().Lbl_ZFWEXP.Caption());
    const std::string zfw_100 = m.Txt_ZFWEXP.Text();
    Leave(m, m.Txt_Pass, "150");
    EXPECT_EQ(m.Txt_BaggTOT.Text(), "3750");
    EXPECT_NE(m.Txt_ZFWEXP.Text(), zfw_100); // recomputed with the heavier load
    // The number at the front is read, the unit behind it dropped and the value rounded: 12.6
    // becomes 13.
    Leave(m, m.Txt_Cargo, "12.6kg");
    EXPECT_EQ(m.Txt_Cargo.Text(), "13");
}

// Both are control names: the box that has the focus when Enter is pressed and the one that must
// have it afterwards.
struct EnterCase {
    const char* from;
    const char* to;
};

class EnterKey : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterKey, MovesTheFocus) {
    Started s("enter_key");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    auto* from = dynamic_cast<ui::TextBox*>(m.control(GetParam().from));
    ASSERT_NE(from, nullptr);
    from->SetFocus();
    // The key goes to the form and not to the box, so the form has to pick the next box from the
    // one that is active.
    m.user_key_down(ui::vbKeyReturn);
    ASSERT_NE(m.ActiveControl(), nullptr);
    EXPECT_EQ(m.ActiveControl()->Name(), GetParam().to);
}

// The four load boxes form a ring, mail leading back to passengers. The departure time is a
// separate step to the flight number.
INSTANTIATE_TEST_SUITE_P(Cycle, EnterKey,
                         ::testing::Values(EnterCase{"Txt_Pass", "Txt_Bagg"},
                                           EnterCase{"Txt_Bagg", "Txt_Cargo"},
                                           EnterCase{"Txt_Cargo", "Txt_Mail"},
                                           EnterCase{"Txt_Mail", "Txt_Pass"},
                                           EnterCase{"Txt_DEPTime", "Txt_FltNr"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(DateBox, DayRunsOnAndAnOtherFormGivesTheFlightDate) {
    Started s("date_box");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    // Taken before the first edit, because it is the value that a refused entry must bring back.
    const std::string flight_date = m.Txt_DATE.Text(); // the flight's date as the set-up put it
    ASSERT_EQ(flight_date.size(), 8u);
    // February of year 26 has 28 days, so day 30 runs two days on to 2 March.
    Leave(m, m.Txt_DATE, "26.02.30");
    EXPECT_EQ(m.Txt_DATE.Text(), "26.03.02");
    // A four-digit year is not the box's form. The flight's own date returns, not the 26.03.02
    // that stood there just before.
    Leave(m, m.Txt_DATE, "2026.02.03");
    EXPECT_EQ(m.Txt_DATE.Text(), flight_date);
}

// The scenario's ends are compared with the selected route; refused means a box, an emptied list
// and the normal calculation.
struct ScenarioCase {
    const char* first; // first and last scenario lines; "" for no scenario
    const char* last;
    const char* caption;
    bool refused;
};

class Scenario : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(Scenario, IsCheckedAgainstTheSelectedRoute) {
    Started s("scenario");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    // A route of the city pair selected without loading it.
    m.Lst_COMP.on_click = nullptr;
    // The name carries the pair EGLL and EDDF, which the first and last lines of a scenario must
    // match to be accepted.
    m.Lst_COMP.AddItem("EGLLEDDF01.RTE");
    m.Lst_COMP.ListIndex(m.Lst_COMP.ListCount() - 1);
    ui::ListBox& etop = p.frm_dbg().Lst_ETOP;
    // Takes the place of the scenario window: it fills the list that the program checks once the
    // hook returns. An empty first line leaves the list empty, as if no scenario had been made.
    p.links.show_stops = [&] {
        etop.Clear();
        if (*GetParam().first) {
            etop.AddItem(std::string(GetParam().first) + " DEPARTURE");
            etop.AddItem("EINN ENROUTE");
            etop.AddItem(std::string(GetParam().last) + " DESTINATION");
        }
    };
    const std::size_t boxes = s.host.boxes().size();
    p.loading().Cmd_EROPS.Enabled(true);
    p.loading().Cmd_EROPS.user_click();
    EXPECT_EQ(p.loading().Cmd_Calc.Caption(), GetParam().caption);
    // The toolbar tip must follow the button's caption. A refused scenario and an absent one both
    // fall back to the normal calculation, but only the refused one shows a box.
    EXPECT_EQ(m.Toolbar1.Button(25).tooltip, GetParam().refused || !*GetParam().first
                                                 ? "NORMAL CALCULATION !"
                                                 : "STOPS/EROPS CALCULATION !");
    EXPECT_EQ(s.host.boxes().size(), boxes + (GetParam().refused ? 1 : 0));
    if (GetParam().refused) {
        EXPECT_EQ(s.host.boxes().back().title, "DATA ERROR!");
        // The refused lines must not stay in the list, where a later calculation could still find
        // them.
        EXPECT_EQ(etop.ListCount(), 0);
    }
}

// The first case matches at both ends. The next two differ at one end each, first the destination
// and then the departure, so checking a single end would not pass the table.
INSTANTIATE_TEST_SUITE_P(Table, Scenario,
                         ::testing::Values(ScenarioCase{"EGLL", "EDDF", "&CALCULATION: STOPS/EROPS",
                                                        false},
                                           ScenarioCase{"EGLL", "EDDM", "&CALCULATION", true},
                                           ScenarioCase{"EHAM", "EDDF", "&CALCULATION", true},
                                           ScenarioCase{"", "", "&CALCULATION", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(FlightSelect, IncompleteFlightIsRefusedWithItsWarning) {
    Started s("incomplete");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    // Putting kNone in the departure label makes the flight incomplete, while the rest of the
    // set-up stays as start() left it.
    m.Lbl_DEPAPT.Caption(planner::kNone);
    p.Toolbar1_ButtonClick(6);
    ASSERT_FALSE(s.host.boxes().empty());
    EXPECT_EQ(s.host.boxes().back().text, "Incomplete Flight-Setting! - Complete First..   ");
    EXPECT_EQ(s.host.boxes().back().title, "FLIGHT SETTING ERROR..");
}

TEST(Scheduler, PreselectsTheFirstAircraftAndItsAirline) {
    Started s("scheduler");
    // Sorted first: an aircraft whose main record ends in the second airline's code.
    std::string main = "TEST TWIN";
    // The record has fixed columns, so it is filled by length: the name is padded to 34, M stands
    // in column 35, zeros run to column 140 and the airline code starts at 141.
    main.resize(34, ' ');
    main += "M";
    main.resize(140, '0');
    main += "NRD   ";
    // The leading 0 in the name sorts the file before names that begin with a letter. It is
    // written before make() so that the aircraft list can include it.
    std::ofstream(s.dir / "Aircraft" / "0TEST.AIR", std::ios::binary) << main << "\r\n";
    planner::MainProgram& p = s.make();
    p.start();
    std::string aircraft, airline;
    // The choices are copied while the window is open, since the click below returns only after
    // the handler has closed it.
    s.host.queue_modal([&](ui::Form&) {
        planner::Frm_SCHEDULE& w = p.schedule();
        // Without a selection the index is below zero; the text is then empty and the check after
        // the click fails, instead of a row being read out of range.
        aircraft = w.Cbo_ACFT.ListIndex() >= 0 ? w.Cbo_ACFT.List(w.Cbo_ACFT.ListIndex()) : "";
        airline = w.Cbo_AIRLN.ListIndex() >= 0 ? w.Cbo_AIRLN.List(w.Cbo_AIRLN.ListIndex()) : "";
        w.Cmd_SchedExit.user_click();
    });
    p.frm_manager().mnu_GoSched.user_click();
    EXPECT_EQ(aircraft.substr(0, 9), "TEST TWIN");
    EXPECT_EQ(airline.substr(0, 3), "NRD");
}

TEST(Menus, WindLimitIsSavedAndRouteReserveIsNot) {
    Started s("toggles");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    EXPECT_FALSE(m.mnu_ps13.Checked());
    EXPECT_TRUE(m.mnu_REGPref.Checked());
    // The first toggle must leave the file exactly as it is here, although the menu's check mark
    // changes.
    const std::string before = Slurp(s.dir / "XVK.INI");
    m.mnu_REGPref.user_click();
    EXPECT_FALSE(m.mnu_REGPref.Checked());
    EXPECT_EQ(Slurp(s.dir / "XVK.INI"), before);
    m.mnu_ps13.user_click();
    EXPECT_TRUE(m.mnu_ps13.Checked());
    EXPECT_NE(Slurp(s.dir / "XVK.INI").find("PS1MAX=TRUE"), std::string::npos);
    // Switching the limit off removes its entry from the file; it is not kept as FALSE.
    m.mnu_ps13.user_click();
    EXPECT_EQ(Slurp(s.dir / "XVK.INI").find("PS1MAX"), std::string::npos);
}

TEST(Menus, AircraftEditorRemindsFromTheMenuOnly) {
    Started s("aced");
    std::ofstream(s.dir / "XVK_ACED") << "x";
    planner::MainProgram& p = s.make();
    p.start();
    // Cleared so that the count of starts at the end covers just the menu click and the toolbar
    // click.
    s.host.clear_events();
    const std::size_t boxes = s.host.boxes().size();
    p.frm_manager().mnu_AcftEd.user_click();
    ASSERT_EQ(s.host.boxes().size(), boxes + 1);
    EXPECT_EQ(s.host.boxes().back().text,
              "Reset Aircraft list after changes in Menu COMMON DATA!  ");
    // The toolbar button starts the same program but shows no reminder, so the box count stays
    // where the menu click left it.
    p.Toolbar1_ButtonClick(13);
    EXPECT_EQ(s.host.boxes().size(), boxes + 1);
    int starts = 0;
    for (const std::string& e : s.host.events())
        if (e.find("START") != std::string::npos && e.find("XVK_ACED") != std::string::npos)
            ++starts;
    // One start from the menu and one from the toolbar: leaving out the reminder must not leave
    // out the start.
    EXPECT_EQ(starts, 2);
}

} // namespace

namespace {

// The backups flag is checked twice: as the enabled state of the dialog's backup frame and as the
// presence of a Backup folder below the menu's folder.
struct PresetCase {
    const char* menu;
    const char* folder;
    std::vector<std::string> patterns;
    bool backups;
};

TEST(DeleteDialog, EveryMenuOpensOnItsFolderPatternsAndFrameInBothBuilds) {
    const PresetCase cases[] = {
        {"mnu_SEGBACK", "Flplan\\Segment", {"*.*", "*.SEQ", "*.RLS"}, true},
        {"mnu_DEL_E_PLN", "Flplan\\FS2K", {"*_E.PLN", "*.*"}, false},
        {"mnu_DEL_R_PLN", "Flplan\\FS2K\\ROUTE", {"*.PLN", "*.*"}, false},
        {"mnu_WDEL", "Weather\\UWX", {"*.*U", "*.*"}, true},
        {"mnu_DELMetar", "Weather\\METAR", {"*.*"}, true},
    };
    for (bool small : {false, true}) {
        for (const PresetCase& c : cases) {
            SCOPED_TRACE(std::string(c.menu) + (small ? " (800x600)" : ""));
            // Menu name and build size both go into the folder name, so no two runs share files.
            mainwin_test::Started s(std::string("del_preset_") + c.menu + (small ? "_s" : ""));
            planner::MainProgram& p = s.make(small);
            p.start();
            // The checks on the dialog sit inside the handler. If the menu opened nothing they
            // would simply not run, and this flag turns that into a failure.
            bool shown = false;
            s.host.queue_modal([&](ui::Form&) {
                shared::Frm_Del_File& d = p.del_file();
                shown = true;
                EXPECT_EQ(d.File1.Path(), p.install().suite_path(c.folder));
                EXPECT_EQ(d.Dir1.Path(), d.File1.Path());
                // The patterns are compared in their order, because the first one is preselected
                // and decides which files are listed on opening.
                std::vector<std::string> patterns;
                for (int i = 0; i < d.Cbo_Pattern.ListCount(); ++i)
                    patterns.push_back(d.Cbo_Pattern.List(i));
                EXPECT_EQ(patterns, c.patterns);
                EXPECT_EQ(d.Cbo_Pattern.ListIndex(), 0);
                EXPECT_EQ(d.Frame1.Enabled(), c.backups);
                // Closes the dialog; the menu click outside can return only after that.
                d.Command2.user_click();
            });
            auto* m = dynamic_cast<ui::Menu*>(p.frm_manager().control(c.menu, -1));
            ASSERT_NE(m, nullptr);
            m->user_click();
            EXPECT_TRUE(shown);
            EXPECT_EQ(p.install().folder_exists(std::string(c.folder) + "\\Backup"), c.backups);
        }
    }
}

TEST(DeleteDialog, BacksUpOlderFilesAndDeletesTheSelected) {
    mainwin_test::Started s("del_dialog");
    namespace fs = mainwin_test::fs;
    const fs::path seg = s.dir / "Flplan" / "Segment";
    std::ofstream(seg / "OLD.SEQ") << "old";
    std::ofstream(seg / "NEW.SEQ") << "new";
    // Ten days back puts OLD.SEQ well past the one-day limit, while NEW.SEQ keeps the time of its
    // writing.
    fs::last_write_time(seg / "OLD.SEQ",
                        fs::file_time_type::clock::now() - std::chrono::hours(240));
    planner::MainProgram& p = s.make();
    p.start();
    std::vector<std::string> texts;
    s.host.queue_modal([&](ui::Form&) {
        shared::Frm_Del_File& d = p.del_file();
        EXPECT_TRUE(d.Frame1.Enabled());
        d.Cmd_Backup(0).user_click(); // nothing older than a day but OLD.SEQ
        texts.push_back(s.host.boxes().back().text);
        d.Command3.user_click(); // select all
        d.Command1.user_click();
        // Just one file is reported as deleted: the backup has already moved OLD.SEQ away, so
        // selecting the whole list takes in NEW.SEQ alone.
        texts.push_back(s.host.boxes().back().text + "|" + s.host.boxes().back().title);
        d.Command2.user_click();
    });
    p.frm_manager().mnu_SEGBACK.user_click();
    // Two texts show that the handler ran to its end, and they are needed before the entries are
    // read by index.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Backup of 1 Files completed!   ");
    EXPECT_EQ(texts[1], "1 Files deleted!|DELETE FILES");
    // The backup moves the file rather than copying it: OLD.SEQ is found in Backup and no longer
    // in its old place.
    EXPECT_TRUE(fs::exists(seg / "Backup" / "OLD.SEQ"));
    EXPECT_FALSE(fs::exists(seg / "OLD.SEQ"));
    EXPECT_FALSE(fs::exists(seg / "NEW.SEQ"));
}

} // namespace
