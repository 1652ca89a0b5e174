// The STOPS/EROPS scenario editor on the demo flights: seeding from the main window's flight,
// the flag boxes, ADD NEXT and INS PREVIOUS, the scenario files, DONE and the main window's
// check of the scenario against the route.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/scenario/frm_stops.h"
#include "planner/scenario/scenario_file.h"
#include "planner/windows/frm_apt.h"
#include "planner/windows/frm_metar.h"
#include "shared/text/columns.h"
#include "shared/windows/frm_del_file.h"
#include "tests/planner/demo_install_test.h"
#include "tests/planner/mainwin/mainwin_fixture.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using mainwin_test::Started;

using test_support::Slurp;

// An airport record of the picker's layout with its ICAO code and a position block.
std::string Record(const std::string& icao) {
    // Columns are counted from 1: the ICAO code fills columns 1 to 4, the name 21 to 30 and the
    // 22-character position block 50 to 71. The flag columns 13 to 17 stay blank, so each test
    // sets its own flags.
    std::string r(128, ' ');
    shared::Put_Cols(r, 1, 4, icao);
    // The name is in lower case so that a test can tell an upper-cased record from one taken over
    // unchanged.
    shared::Put_Cols(r, 21, 30, "test field");
    shared::Put_Cols(r, 50, 71, "05300000-0060000000000");
    return r;
}

// Cuts out columns 13 to 17: STOPS IN, EROPS IN, a blank, STOPS OUT, EROPS OUT. A line with all
// four flags gives "SE SE", one with STOPS OUT alone "   S ".
std::string Flags(const std::string& line) {
    return std::string(shared::Cols(line, 13, 17));
}

// The tests share one started program on the demo installation. They drive the editor either
// modally through In_Editor, as a user would, or directly after Load(), when seeding from the
// flight is not wanted.
class StopsEditor : public ::testing::Test {
protected:
    // The running test's name is handed to Started. The demo files have to be laid out before the
    // program starts, because the flights and scenarios the tests use come from them.
    StopsEditor() : s(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        planner_test::Lay_Out_Demo(s.dir);
        s.make().start();
    }
    planner::MainProgram& p() { return *s.prg; }
    planner::frm_MANAGER& m() { return p().frm_manager(); }
    // The form is looked up by name on each call, so a test can go on using ed() after the window
    // was closed and unloaded.
    planner::Frm_STOPS& ed() { return *dynamic_cast<planner::Frm_STOPS*>(p().form("Frm_STOPS")); }
    planner::Frm_DBG& dbg() { return p().frm_dbg(); }

    // Chooses the demo flight with the number; its first route selected.
    void Choose_Flight(const std::string& number, int routes = 1) {
        // Stays -1 when no flight matches, which the check below reports. Characters 7 to 10 of a
        // list line hold the flight number.
        int flight = -1;
        for (int i = 0; i < m().Lst_Flight.ListCount(); ++i)
            if (m().Lst_Flight.List(i).substr(6, 4) == number) flight = i;
        // A failed ASSERT here returns from this helper only; the calling test runs on with
        // whatever flight was chosen before.
        ASSERT_GE(flight, 0);
        m().Lst_Flight.ListIndex(flight);
        ASSERT_GE(m().Lst_COMP.ListCount(), routes);
        // Ticks the first routes and leaves the others as they are. A test that needs an exact
        // number of selected routes has to untick the rest itself.
        for (int i = 0; i < routes; ++i) m().Lst_COMP.Selected(i, true);
    }
    // Opens the editor through the menu entry, runs `inside` while it is up, then DONE.
    void In_Editor(const std::function<void()>& inside) {
        // The handler is queued before the menu click, because the click opens the editor modally
        // and runs the handler inside it. A failed ASSERT in `inside` leaves only that lambda, so
        // DONE is still pressed and the window closes.
        s.host.queue_modal([&](ui::Form& f) {
            EXPECT_EQ(&f, &ed());
            inside();
            ed().Cmd_STOPOK.user_click();
        });
        m().mnu_EtopsED.user_click();
    }
    // Puts the lines straight into the list, past AptIns and the file reader. They are neither
    // upper-cased nor checked, and no flags are taken from the boxes.
    void Fill(const std::vector<std::string>& lines) {
        ed().Lst_EAPT.Clear();
        for (const auto& l : lines) ed().Lst_EAPT.AddItem(l);
    }
    // The same folder that the tests name as "Flplan\\EROPS" when they answer a file dialog.
    fs::path Scenario(const std::string& name) { return s.dir / "Flplan" / "EROPS" / name; }

    Started s;
};

TEST_F(StopsEditor, OneRouteSeedsDepartureAndDestination) {
    Choose_Flight("0052");
    // Read before the editor opens, to be compared with the caption of the route button at the
    // end.
    const std::string route = m().Lst_COMP.List(m().Lst_COMP.ListIndex());
    In_Editor([&] {
        ASSERT_EQ(ed().Lst_EAPT.ListCount(), 2);
        const std::string dep = ed().Lst_EAPT.List(0), des = ed().Lst_EAPT.List(1);
        EXPECT_EQ(dep.substr(0, 4), "KBOS");
        // A departure can only be left, so it is seeded with STOPS OUT alone; the destination
        // below gets STOPS IN alone.
        EXPECT_EQ(Flags(dep), "   S ");
        EXPECT_EQ(des.substr(0, 4), "EIDW");
        EXPECT_EQ(Flags(des), "S    ");
        // The record itself, upper-cased, around the flags.
        EXPECT_EQ(dep.substr(50, 22), m().Lbl_DEPAPT.Caption().substr(50, 22));
        // The last line is selected after seeding, so the four boxes show the destination's flags
        // "S    ": STOPS IN ticked, the others clear.
        EXPECT_EQ(ed().Lst_EAPT.ListIndex(), 1);
        EXPECT_EQ(ed().Chk_STOPIN.Value(), ui::vbChecked);
        EXPECT_EQ(ed().Chk_STOPOUT.Value(), ui::vbUnchecked);
        EXPECT_EQ(ed().Chk_ETOPIN.Value(), ui::vbUnchecked);
        EXPECT_EQ(ed().Chk_ETOPOUT.Value(), ui::vbUnchecked);
        EXPECT_TRUE(ed().Cmd_EAPTDEL.Enabled());
        EXPECT_EQ(ed().Cmd_OpenRTG.Caption(), route);
    });
    // DONE has copied both lines to the list the calculation works with.
    EXPECT_EQ(dbg().Lst_ETOP.ListCount(), 2);
}

TEST_F(StopsEditor, NoOrSeveralRoutesSeedNothing) {
    for (int routes : {0, 2}) {
        SCOPED_TRACE(routes);
        Choose_Flight("0052", routes);
        // Choose_Flight does not untick routes, so those beyond the wanted number are cleared
        // here; with 0 that means every route of the flight.
        for (int i = routes; i < m().Lst_COMP.ListCount(); ++i) m().Lst_COMP.Selected(i, false);
        ASSERT_EQ(m().Lst_COMP.SelCount(), routes);
        // Emptied first, so that a count of 0 inside the editor shows that nothing was seeded and
        // not merely what an earlier round left.
        ed().Lst_EAPT.Clear();
        In_Editor([&] {
            EXPECT_EQ(ed().Lst_EAPT.ListCount(), 0);
            EXPECT_EQ(ed().Cmd_OpenRTG.Caption(), "OPEN ROUTE");
        });
    }
}

// One insertion into the list A, B, C. `selected` is the ListIndex before it, -1 for none; `mode`
// is the argument of AptIns, -1 to add after the selection and 0 to insert before it.
struct Placement {
    int selected, mode;
    const char* order; // the list afterwards, one letter a line
    int index;         // ListIndex afterwards
};

// The selection stays on the same airport. With B selected, adding after it gives ABNC and index
// 1, inserting before it ANBC and index 2, B both times. With no selection, -1 appends and 0 puts
// the line at the front.
TEST_F(StopsEditor, AddNextAndInsPreviousPlaceTheNewLine) {
    const Placement cases[] = {
        {2, -1, "ABCN", 2},                      // after the last line: appended
        {1, -1, "ABNC", 1},   {1, 0, "ANBC", 2}, // before the selected line, which moves on
        {-1, -1, "ABCN", -1}, {-1, 0, "NABC", -1},
    };
    ed().Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " " + std::to_string(c.mode));
        Fill({Record("AAAA"), Record("BBBB"), Record("CCCC")});
        ed().Lst_EAPT.ListIndex(c.selected);
        ed().Txt_ICAO.Text(Record("NNNN"));
        ed().AptIns(c.mode);
        std::string order;
        for (int i = 0; i < ed().Lst_EAPT.ListCount(); ++i) order += ed().Lst_EAPT.List(i)[0];
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(ed().Lst_EAPT.ListIndex(), c.index);
        // AptIns empties the text box after taking the record, so the same airport is not added
        // twice by a second call.
        EXPECT_EQ(ed().Txt_ICAO.Text(), "");
    }
    // Nothing picked: nothing added.
    ed().AptIns(-1);
    // The text box is empty since the last case, so the count is still that case's three lines
    // plus the N.
    EXPECT_EQ(ed().Lst_EAPT.ListCount(), 4);
}

TEST_F(StopsEditor, AddNextTakesTheAirportPickedInThePicker) {
    Choose_Flight("0052");
    In_Editor([&] {
        // Selecting the departure loads its flags "   S " into the boxes. The click below adds
        // EROPS IN, and the new line takes its flags from the boxes as they then stand.
        ed().Lst_EAPT.ListIndex(0);
        ed().Chk_ETOPIN.user_click();
        // The picker opens modally on top of the editor, so its handler too must be queued before
        // the button is clicked.
        s.host.queue_modal([&](ui::Form& f) {
            EXPECT_EQ(&f, &p().frm_apt());
            EXPECT_EQ(p().fman.apt_target, 12);
            p().frm_apt().txtICAO.user_edit("cyqx");
            p().frm_apt().Cmd_OK.user_click();
        });
        ed().Cmd_APT.user_click();
        ASSERT_EQ(ed().Lst_EAPT.ListCount(), 3);
        // Index 1 lies between departure and destination: the new line follows the selected
        // departure.
        const std::string added = ed().Lst_EAPT.List(1);
        EXPECT_EQ(added.substr(0, 4), "CYQX");
        // The boxes as the departure left them: STOPS OUT and EROPS IN.
        EXPECT_EQ(Flags(added), " E S ");
        // The picker left without a choice adds nothing.
        s.host.queue_modal([&](ui::Form&) { p().frm_apt().Hide(); });
        // INS PREVIOUS opens the picker as well. Hidden without a choice it leaves no record to
        // insert, so the count stays at 3.
        ed().Cmd_INST.user_click();
        EXPECT_EQ(ed().Lst_EAPT.ListCount(), 3);
    });
}

TEST_F(StopsEditor, DepartureLosesItsInFlagsDestinationItsOutFlags) {
    ed().Load();
    // The new line's airport is compared with these two labels of the main window, so setting them
    // by hand takes the place of choosing a flight.
    m().Lbl_DEPAPT.Caption(Record("KBOS"));
    m().Lbl_DESAPT.Caption(Record("EIDW"));
    for (ui::CheckBox* b :
         {&ed().Chk_STOPIN, &ed().Chk_ETOPIN, &ed().Chk_STOPOUT, &ed().Chk_ETOPOUT})
        b->Value(ui::vbChecked);
    // All four boxes are ticked, which alone would give "SE SE". The departure KBOS loses the
    // first two flags, the destination EIDW the last two, and CYQX, which is neither, keeps them
    // all.
    const struct {
        const char* icao;
        const char* flags;
    } cases[] = {{"KBOS", "   SE"}, {"EIDW", "SE   "}, {"CYQX", "SE SE"}};
    for (const auto& c : cases) {
        Fill({});
        ed().Txt_ICAO.Text(Record(c.icao));
        ed().AptIns(-1);
        EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), c.flags) << c.icao;
    }
    // Both at once: no flag left. The record is taken upper-cased.
    m().Lbl_DESAPT.Caption(Record("KBOS"));
    Fill({});
    ed().Txt_ICAO.Text(Record("KBOS"));
    ed().AptIns(-1);
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), "     ");
    // Index 20 is column 21, the start of the name that Record wrote in lower case.
    EXPECT_EQ(ed().Lst_EAPT.List(0).substr(20, 10), "TEST FIELD");
}

TEST_F(StopsEditor, FlagBoxesEditTheSelectedLineAndKeepOneFlag) {
    ed().Load();
    std::string only_stops_in = Record("CYQX");
    // Column 13 is the STOPS IN flag, here the line's only one.
    shared::Put_Cols(only_stops_in, 13, 13, "S");
    Fill({only_stops_in, Record("BIKF")});
    ed().Lst_EAPT.ListIndex(0);
    ASSERT_EQ(ed().Chk_STOPIN.Value(), ui::vbChecked);
    ed().Chk_STOPIN.user_click(); // the only flag: it stays
    // The click would have left the line without a flag, so the box is ticked again and the line
    // stays unchanged.
    EXPECT_EQ(ed().Chk_STOPIN.Value(), ui::vbChecked);
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), "S    ");
    ed().Chk_ETOPOUT.user_click();
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), "S   E");
    ed().Chk_STOPIN.user_click(); // another flag is left: this one goes
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), "    E");
    EXPECT_EQ(ed().Chk_STOPIN.Value(), ui::vbUnchecked);

    // A line without flags takes the first box ticked before the selection...
    ed().Lst_EAPT.ListIndex(-1);
    // With no line selected, setting the boxes changes no line. They only prepare what the
    // flagless line takes over when it is selected below.
    ed().Chk_ETOPIN.Value(ui::vbChecked);
    ed().Chk_ETOPOUT.Value(ui::vbUnchecked);
    ed().Lst_EAPT.ListIndex(1);
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(1)), " E   ");
    EXPECT_EQ(ed().Chk_ETOPIN.Value(), ui::vbChecked);
    // ...and stays without one when none was ticked.
    Fill({Record("BGBW")});
    for (ui::CheckBox* b :
         {&ed().Chk_STOPIN, &ed().Chk_ETOPIN, &ed().Chk_STOPOUT, &ed().Chk_ETOPOUT})
        b->Value(ui::vbUnchecked);
    ed().Lst_EAPT.ListIndex(0);
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), "     ");
    // Without a selection the boxes are only the flags of new lines.
    ed().Lst_EAPT.ListIndex(-1);
    ed().Chk_STOPOUT.user_click();
    EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)), "     ");
}

TEST_F(StopsEditor, DeleteAndClear) {
    ed().Load();
    Fill({Record("AAAA"), Record("BBBB")});
    // Switched on by hand, since the button is off until a line is selected. This way the click
    // reaches the command with no selection.
    ed().Cmd_EAPTDEL.Enabled(true);
    ed().Cmd_EAPTDEL.user_click(); // nothing selected
    EXPECT_EQ(ed().Lst_EAPT.ListCount(), 2);
    ed().Lst_EAPT.ListIndex(0);
    ed().Cmd_EAPTDEL.user_click();
    ASSERT_EQ(ed().Lst_EAPT.ListCount(), 1);
    EXPECT_EQ(ed().Lst_EAPT.List(0)[0], 'B');
    // These values differ from the ones a new scenario sets, so the checks below prove a reset:
    // both STOPS boxes ticked, both EROPS boxes clear.
    ed().Chk_ETOPIN.Value(ui::vbChecked);
    ed().Chk_STOPOUT.Value(ui::vbUnchecked);
    ed().Cmd_OpenRTG.Caption("KBOSEIDW.001");
    ed().mnu_ScNew.user_click();
    EXPECT_EQ(ed().Lst_EAPT.ListCount(), 0);
    EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "UNTITLED.scn");
    EXPECT_EQ(ed().Cmd_OpenRTG.Caption(), "OPEN ROUTE");
    EXPECT_EQ(ed().Chk_STOPIN.Value(), ui::vbChecked);
    EXPECT_EQ(ed().Chk_ETOPIN.Value(), ui::vbUnchecked);
    EXPECT_EQ(ed().Chk_STOPOUT.Value(), ui::vbChecked);
    EXPECT_EQ(ed().Chk_ETOPOUT.Value(), ui::vbUnchecked);
}

TEST_F(StopsEditor, SavingOneLineIsADataError) {
    ed().Load();
    Fill({Record("EIDW")});
    ed().Cmd_SAVE.user_click();
    ASSERT_FALSE(s.host.boxes().empty());
    EXPECT_EQ(s.host.boxes().back().text, "Incomplete Airport Setting for Scenario ...   ");
    EXPECT_EQ(s.host.boxes().back().title, "DATA ERROR!");
    // The line count is checked before the file dialog opens, so a scenario of one line does not
    // even ask for a name.
    EXPECT_TRUE(s.host.file_dialogs().empty());
    // The default name joins the codes of the first and last lines; with a single line both would
    // be EIDW.
    EXPECT_FALSE(fs::exists(Scenario("EIDWEIDW.000")));
}

TEST_F(StopsEditor, SavedScenarioReadsBackPlainAndEncoded) {
    ed().Load();
    // The default file name comes from the ends of the list: EIDW and KBOS give EIDWKBOS.000, and
    // EINN in the middle plays no part.
    const std::vector<std::string> lines = {Record("EIDW"), Record("EINN"), Record("KBOS")};
    // 0 saves plain text, -1 encoded. Reading takes no notice of a setting: both forms must come
    // back as the same lines.
    for (std::int16_t enc : {std::int16_t{0}, std::int16_t{-1}}) {
        SCOPED_TRACE(enc);
        p().fman.enc_flag = enc;
        Fill(lines);
        s.host.queue_file("Flplan\\EROPS\\EIDWKBOS.000");
        ed().Cmd_SAVE.user_click();
        ASSERT_FALSE(s.host.file_dialogs().empty());
        const ui::FileDialogRequest& r = s.host.file_dialogs().back();
        EXPECT_EQ(r.title, "Save EROPS-Scenario ..");
        EXPECT_EQ(r.file_name, "EIDWKBOS.000");
        EXPECT_EQ(r.filter, "Scenarios (*.*)| *.*");
        EXPECT_EQ(r.init_dir, p().install().folder() + "\\Flplan\\EROPS");
        EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "EIDWKBOS.000");
        const std::string bytes = Slurp(Scenario("EIDWKBOS.000"));
        if (enc == 0) {
            // A plain file is the title and then one record a line, each ended by CR LF, with the
            // lower-case name kept as it was in the list.
            EXPECT_EQ(bytes, "EIDWKBOS.000\r\n" + lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] +
                                 "\r\n");
        } else {
            // The title is encoded too: the file is known as encoded by its first character.
            ASSERT_FALSE(bytes.empty());
            // A plain title starts with an ASCII character below 128, so a first byte of 128 or
            // more tells the reader that the file is encoded.
            EXPECT_GE(static_cast<unsigned char>(bytes[0]), 128);
            EXPECT_EQ(bytes.find("EIDWKBOS"), std::string::npos);
        }
        // Renamed, it still shows the title it was saved with.
        fs::rename(Scenario("EIDWKBOS.000"), Scenario("RENAMED.001"));
        // Emptied so that the lines checked below can only have come from the file.
        Fill({});
        s.host.queue_file((Scenario("RENAMED.001")).string());
        ed().Cmd_OPEN.user_click();
        EXPECT_EQ(s.host.file_dialogs().back().title, "Open EROPS-Scenario ..");
        // The title is taken from the file's first line and not from its name, which is
        // RENAMED.001 by now.
        EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "EIDWKBOS.000");
        ASSERT_EQ(ed().Lst_EAPT.ListCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ed().Lst_EAPT.List(i), lines[static_cast<size_t>(i)]);
        // Nothing is selected after opening. Selecting a line without flags could give it one from
        // the boxes, and the list would no longer match the file.
        EXPECT_EQ(ed().Lst_EAPT.ListIndex(), -1);
        fs::remove(Scenario("RENAMED.001"));
    }
}

TEST_F(StopsEditor, AFailedSaveKeepsTheOldFileAndSaysSo) {
    ed().Load();
    const fs::path old = Scenario("KBOSEIDW.000");
    // The demo scenario's own bytes, read first so that the comparison after the failed save
    // covers the whole content.
    const std::string before = Slurp(old);
    ASSERT_FALSE(before.empty());
    Fill({Record("KBOS"), Record("EIDW")});
    ed().Lbl_ScenFILE.Caption("OLD TITLE");
    // A name below the old file, as if it were a folder: the write cannot even begin.
    s.host.queue_file("Flplan\\EROPS\\KBOSEIDW.000\\NEW.000");
    ed().Cmd_SAVE.user_click();
    EXPECT_EQ(Slurp(old), before);
    ASSERT_FALSE(s.host.boxes().empty());
    // The message names the last part of the path only, not the folder it could not be written to.
    EXPECT_EQ(s.host.boxes().back().text, "Scenario File could not be written : NEW.000   ");
    EXPECT_EQ(s.host.boxes().back().title, "FILE ERROR ..");
    EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "KBOSEIDW.000"); // the default name, as after a cancel
}

// A name no file could rightly bear is refused as a failed write: nothing is written.
TEST_F(StopsEditor, ANameNoFileCanBearIsRefusedAndSaid) {
    ed().Load();
    Fill({Record("KBOS"), Record("EIDW")});
    // One name holds a control character, one ends with a blank and one with a dot. Windows drops
    // a blank or dot at the end, so such a file would be stored under another name than the one
    // entered.
    for (const std::string bad : {"A\tB.000", "NEW.000 ", "NEW."}) {
        s.host.queue_file("Flplan\\EROPS\\" + bad);
        ed().Cmd_SAVE.user_click();
        EXPECT_FALSE(fs::exists(Scenario(bad))) << bad;
        ASSERT_FALSE(s.host.boxes().empty());
        EXPECT_EQ(s.host.boxes().back().text,
                  "Scenario File could not be written : " + bad + "   ");
    }
}

TEST_F(StopsEditor, AFileThatCannotBeReadLeavesTheEditorAsItWasAndSaysSo) {
    ed().Load();
    const std::vector<std::string> lines = {Record("KBOS"), Record("EIDW")};
    const struct {
        const char* name;
        const char* bytes; // nullptr: no file; "/": a folder
        const char* box;
    } cases[] = {
        {"missing", nullptr, "Scenario File BAD.000 can not be opened (missing) ..  "},
        {"a folder", "/", "Scenario File BAD.000 can not be opened (no file) ..  "},
        {"empty", "", "Scenario File BAD.000 can not be read : it holds no airport line ..  "},
        {"title only", "TITLE\r\n",
         "Scenario File BAD.000 can not be read : it holds no airport line ..  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted for each case, so that the check below proves exactly one new message and not
        // one left by the case before.
        const std::size_t boxes = s.host.boxes().size();
        Fill(lines);
        ed().Lst_EAPT.ListIndex(1); // the selection may set a flag of its own
        // Read back after the selection and not taken from `lines`: the record has no flags, and
        // selecting it may have added one.
        const std::string second = ed().Lst_EAPT.List(1);
        ed().Lbl_ScenFILE.Caption("KBOSEIDW.000");
        // remove_all and not remove, because the case before may have left a folder of this name.
        fs::remove_all(Scenario("BAD.000"));
        if (c.bytes && std::string(c.bytes) == "/")
            fs::create_directories(Scenario("BAD.000"));
        else if (c.bytes)
            std::ofstream(Scenario("BAD.000"), std::ios::binary) << c.bytes;
        // The file must be judged as a whole before the editor is touched: list, selection and
        // title are all checked to be as they were.
        EXPECT_FALSE(ed().SC_OPEN("Flplan\\EROPS\\BAD.000"));
        ASSERT_EQ(ed().Lst_EAPT.ListCount(), 2);
        EXPECT_EQ(ed().Lst_EAPT.List(0), lines[0]);
        EXPECT_EQ(ed().Lst_EAPT.List(1), second);
        EXPECT_EQ(ed().Lst_EAPT.ListIndex(), 1);
        EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "KBOSEIDW.000");
        ASSERT_EQ(s.host.boxes().size(), boxes + 1);
        EXPECT_EQ(s.host.boxes().back().text, c.box);
        EXPECT_EQ(s.host.boxes().back().title, "FILE ERROR ..");
    }
    const std::size_t boxes = s.host.boxes().size();
    // CR-only line ends and a long line are taken as they stand.
    std::ofstream(Scenario("ODD.000"), std::ios::binary)
        << "ODD\r" << Record("EIDW") << "\r" << Record("CYQX") + std::string(10000, 'X') << "\r"
        << Record("KBOS");
    // The file holds a title and three records, the last without a line end; all three must
    // arrive.
    ASSERT_TRUE(ed().SC_OPEN("Flplan\\EROPS\\ODD.000"));
    ASSERT_EQ(ed().Lst_EAPT.ListCount(), 3);
    EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "ODD");
    // The record's 128 columns and the 10000 characters after them: a long line is not cut.
    EXPECT_EQ(ed().Lst_EAPT.List(1).size(), 128u + 10000u);
    EXPECT_EQ(s.host.boxes().size(), boxes);
    // A short line (put there by hand) reads blank flags, and its edits never lengthen it.
    Fill({"EIDW", Record("KBOS")});
    ed().Lst_EAPT.ListIndex(0);
    EXPECT_EQ(ed().Chk_STOPIN.Value(), ui::vbChecked); // kept: the line can hold no flag
    // Flags start at column 13 and this line has 4 characters. Writing one would mean padding the
    // line, so it is left alone.
    EXPECT_EQ(ed().Lst_EAPT.List(0), "EIDW");
}

TEST_F(StopsEditor, AFileOfOtherLinesThanAirportsIsRefusedAndSaid) {
    ed().Load();
    const std::vector<std::string> lines = {Record("KBOS"), Record("EIDW")};
    std::string junk = "\xC8";
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    std::string flagged = Record("CYQX");
    // Index 12 is column 13, STOPS IN, where a line may hold S or a blank.
    flagged[12] = 'X';
    std::string no_position = Record("CYQX");
    // Index 49 is column 50, the start of the position block. Letters there make the line no
    // airport line although its code is good.
    no_position.replace(49, 8, "NORTH   ");
    const struct {
        const char* name;
        std::string bytes;
        int line;
    } cases[] = {
        {"random bytes", junk, 2},
        {"a short line", "T\r\n" + Record("KBOS") + "\r\nEIDW\r\n", 3},
        {"a blank line", "T\r\n" + Record("KBOS") + "\r\n\r\n" + Record("EIDW") + "\r\n", 3},
        {"a flag of another letter", "T\r\n" + flagged + "\r\n", 2},
        {"no position", "T\r\n" + Record("KBOS") + "\r\n" + no_position + "\r\n", 3},
        {"no ICAO code", "T\r\n" + Record("K/OS") + "\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(lines);
        ed().Lbl_ScenFILE.Caption("KBOSEIDW.000");
        std::ofstream(Scenario("BAD.000"), std::ios::binary) << c.bytes;
        const std::size_t boxes = s.host.boxes().size();
        s.host.queue_file("Flplan\\EROPS\\BAD.000");
        ed().Cmd_OPEN.user_click();
        ASSERT_EQ(s.host.boxes().size(), boxes + 1);
        EXPECT_EQ(s.host.boxes().back().text, "Scenario File BAD.000 can not be read : line " +
                                                  std::to_string(c.line) +
                                                  " is no airport line ..  ");
        EXPECT_EQ(s.host.boxes().back().title, "FILE ERROR ..");
        ASSERT_EQ(ed().Lst_EAPT.ListCount(), 2);
        EXPECT_EQ(ed().Lst_EAPT.List(0), lines[0]);
        // No line was selected here, so both must still equal the records put in, flags included.
        EXPECT_EQ(ed().Lst_EAPT.List(1), lines[1]);
        EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "KBOSEIDW.000");
    }
}

TEST_F(StopsEditor, GetScenarioListsTheRoutesCityPair) {
    Choose_Flight("0052");
    In_Editor([&] {
        s.host.queue_file("Flplan\\EROPS\\KBOSEIDW.000");
        ed().Cmd_OpenRTG.user_click();
        ASSERT_FALSE(s.host.file_dialogs().empty());
        // GET SCENARIO narrows the dialog to the departure and destination codes of the flight
        // with any extension, while the plain open command lists all files.
        EXPECT_EQ(s.host.file_dialogs().back().filter, "Scenarios (*.*)| KBOSEIDW.*");
        EXPECT_EQ(ed().Lbl_ScenFILE.Caption(), "KBOSEIDW.000");
        // The two seeded lines have been replaced by the file's, which include at least one
        // airport between the ends.
        EXPECT_GE(ed().Lst_EAPT.ListCount(), 3);
        // Cancelled: nothing changes.
        const int n = ed().Lst_EAPT.ListCount();
        // No file is queued, so the dialog counts as cancelled.
        ed().Cmd_OPEN.user_click();
        EXPECT_EQ(ed().Lst_EAPT.ListCount(), n);
    });
    // DONE passes on the title along with the lines.
    EXPECT_EQ(dbg().Lbl_ETOPFILE.Caption(), "KBOSEIDW.000");
}

TEST_F(StopsEditor, DoneEmptiesTheOldResultsOfAnUntitledOrShortScenario) {
    ed().Load();
    // Refills both result lists with one old line each, so that every case starts with something
    // to lose.
    const auto results = [&] {
        dbg().Lst_ETOUT.Clear();
        dbg().Lst_EROTIMES.Clear();
        dbg().Lst_ETOUT.AddItem("ETP: old");
        dbg().Lst_EROTIMES.AddItem("old time");
    };
    // Old results survive DONE only when the scenario has both a title other than UNTITLED.scn and
    // more than one line. The first case fails on the title, the second on the line count.
    const struct {
        const char* name;
        int lines;
        bool cancelled_save; // else the title is UNTITLED.scn
        bool kept;
    } cases[] = {{"untitled", 3, false, false},
                 {"one line", 1, true, false},
                 {"after a cancelled save", 3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results();
        // Sets the title back to UNTITLED.scn, which the case without a save relies on.
        ed().Cmd_SCCLEAR.user_click();
        std::vector<std::string> lines = {Record("KBOS"), Record("CYQX"), Record("EIDW")};
        lines.resize(static_cast<std::size_t>(c.lines));
        Fill(lines);
        if (c.cancelled_save) {
            // With three lines the cancelled dialog still leaves a file name as title. With one
            // line the save stops at the data error before any dialog, so the line count alone
            // decides.
            ed().Lbl_ScenFILE.Caption("KBOSEIDW.000");
            ed().Cmd_SAVE.user_click(); // no file queued: the dialog is cancelled
        }
        ed().Cmd_STOPOK.user_click();
        EXPECT_EQ(dbg().Lst_ETOUT.ListCount(), c.kept ? 1 : 0);
        EXPECT_EQ(dbg().Lst_EROTIMES.ListCount(), c.kept ? 1 : 0);
        // Even the one-line scenario is handed over; what DONE drops in that case is the old
        // results.
        EXPECT_EQ(dbg().Lst_ETOP.ListCount(), c.lines);
        EXPECT_EQ(dbg().Lbl_ETOPFILE.Caption(), ed().Lbl_ScenFILE.Caption());
        EXPECT_FALSE(ed().Visible());
    }
    // An empty list leaves no scenario in use.
    Fill({});
    ed().Cmd_STOPOK.user_click();
    EXPECT_EQ(dbg().Lst_ETOP.ListCount(), 0);
}

TEST_F(StopsEditor, DeleteScenariosOpensTheFileDialogOnTheScenarioFolder) {
    ed().Load();
    ASSERT_FALSE(fs::exists(s.dir / "Flplan" / "EROPS" / "Backup"));
    // Set inside the handler and checked after the click, so the test also fails when the dialog
    // does not open at all.
    bool shown = false;
    s.host.queue_modal([&](ui::Form& f) {
        shared::Frm_Del_File& d = p().del_file();
        shown = &f == &d;
        // The dialog's list holds the suite's path of the folder.
        EXPECT_EQ(d.File1.Path(), p().install().suite_path("Flplan\\EROPS"));
        EXPECT_EQ(fs::path(ui::resolve_path(d.File1.Path())),
                  fs::path(p().install().resolve("Flplan\\EROPS")));
        EXPECT_EQ(d.Cbo_Pattern.ListCount(), 1);
        EXPECT_EQ(d.Cbo_Pattern.Text(), "*.*");
        EXPECT_TRUE(d.Frame1.Enabled());
        d.Command2.user_click();
    });
    ed().mnu_ScDelete.user_click();
    EXPECT_TRUE(shown);
    // The folder was absent before the click, so it is the command that creates it.
    EXPECT_TRUE(fs::is_directory(s.dir / "Flplan" / "EROPS" / "Backup"));
    // EXIT does nothing.
    ed().Show();
    ed().mnu_ScExit.user_click();
    EXPECT_TRUE(ed().Visible());
}

TEST_F(StopsEditor, ClosingTheWindowLosesTheListButNotTheScenarioInUse) {
    Choose_Flight("0052");
    In_Editor([] {});
    ASSERT_EQ(dbg().Lst_ETOP.ListCount(), 2);
    s.host.queue_modal([&](ui::Form&) {
        // A third line that must be lost: the window is left by its close box and not by DONE, so
        // nothing is copied to the list in use.
        ed().Lst_EAPT.AddItem(Record("CYQX"));
        ed().user_close();
    });
    m().mnu_EtopsED.user_click();
    // The close box unloads the form, where DONE merely hides it after copying the list.
    EXPECT_FALSE(ed().Loaded());
    EXPECT_EQ(dbg().Lst_ETOP.ListCount(), 2);
    // The next use starts afresh and seeds the list again.
    In_Editor([&] { EXPECT_EQ(ed().Lst_EAPT.ListCount(), 2); });
}

TEST_F(StopsEditor, TheWindowAsDesigned) {
    ed().Load();
    EXPECT_EQ(ed().Caption(), "STOPS / ETOPS/ EROPS");
    EXPECT_EQ(ed().Height(), 6000);
    EXPECT_EQ(ed().Lst_EAPT.Font().name, "Courier New");
    EXPECT_FALSE(ed().Txt_ICAO.Visible());
    EXPECT_FALSE(ed().Cmd_EAPTDEL.Enabled()); // until a line is selected
    const std::vector<std::string> menu = {
        "New Scenario", "Open Scenario", "Save Scenario", "Delete Scenarios", "-", "EXIT"};
    std::vector<std::string> items;
    for (ui::Control* c : ed().controls()) {
        if (c->kind() == ui::ControlKind::Menu) {
            auto* item = static_cast<ui::Menu*>(c);
            // Only direct entries of the SCENARIO menu are collected, in the order of the form's
            // controls; the menu title itself is passed over.
            if (item->Parent() == &ed().mnu_SCENARIO) items.push_back(item->Caption());
            continue;
        }
        // Hidden controls such as Txt_ICAO need not fit into the window.
        if (!c->Visible()) continue;
        EXPECT_GT(c->Width(), 0) << c->Name();
        EXPECT_LE(c->Left() + c->Width(), ed().Width()) << c->Name();
        EXPECT_LE(c->Top() + c->Height(), ed().Height() - 600) << c->Name(); // title and menu bar
    }
    EXPECT_EQ(items, menu);
    EXPECT_EQ(ed().mnu_SCENARIO.Caption(), "SCENARIO");
}

struct PairCase {
    const char* flight;
    const char* file;
};

// The demo scenarios pass the main window's check for their own city pair.
TEST_F(StopsEditor, DemoScenariosMatchTheirCityPairs) {
    const PairCase cases[] = {{"0051", "EIDWKBOS.000"},
                              {"0052", "KBOSEIDW.000"},
                              {"0901", "CYQXEIDW.000"},
                              {"0062", "KJFKBIKF.000"},
                              {"0061", "BIKFKJFK.000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Choose_Flight(c.flight);
        ASSERT_TRUE(p().loading().Cmd_EROPS.Enabled());
        // The EROPS button opens the editor and, once DONE has closed it, checks the scenario
        // against the route. Both happen within the one click below.
        s.host.queue_modal([&](ui::Form&) {
            ASSERT_TRUE(ed().SC_OPEN(std::string("Flplan\\EROPS\\") + c.file));
            // Departure first, destination last, en-route alternates between.
            EXPECT_GE(ed().Lst_EAPT.ListCount(), 3);
            // Characters 1 and 2 are the IN flags, blank for the departure; from character 4 on
            // stand the OUT flags, blank for the destination.
            EXPECT_EQ(Flags(ed().Lst_EAPT.List(0)).substr(0, 2), "  ");
            EXPECT_EQ(Flags(ed().Lst_EAPT.List(ed().Lst_EAPT.ListCount() - 1)).substr(3), "  ");
            ed().Cmd_STOPOK.user_click();
        });
        const std::size_t boxes = s.host.boxes().size();
        p().loading().Cmd_EROPS.user_click();
        // The check raises a message only when it refuses, so an unchanged count means the
        // scenario was accepted.
        EXPECT_EQ(s.host.boxes().size(), boxes);
        EXPECT_EQ(p().loading().Cmd_Calc.Caption(), "&CALCULATION: STOPS/EROPS");
        EXPECT_GE(dbg().Lst_ETOP.ListCount(), 3);
    }
    // A scenario of another city pair is refused and dropped.
    Choose_Flight("0052");
    s.host.queue_modal([&](ui::Form&) {
        // The same two airports the other way round: the flight goes from KBOS to EIDW, the file
        // from EIDW to KBOS. Direction counts, not just the pair.
        ASSERT_TRUE(ed().SC_OPEN("Flplan\\EROPS\\EIDWKBOS.000"));
        ed().Cmd_STOPOK.user_click();
    });
    p().loading().Cmd_EROPS.user_click();
    ASSERT_FALSE(s.host.boxes().empty());
    EXPECT_EQ(
        s.host.boxes().back().text,
        "Invalid ETOPS Scenario for this Route ...   \r\r"
        "Generate File in ETOPS-Window first!\r\r Scenario File EIDWKBOS.000 : EIDW to KBOS   ");
    EXPECT_EQ(s.host.boxes().back().title, "DATA ERROR!");
    // The refused lines are taken out again and the button loses its STOPS/EROPS caption, so the
    // next calculation runs without a scenario.
    EXPECT_EQ(dbg().Lst_ETOP.ListCount(), 0);
    EXPECT_EQ(p().loading().Cmd_Calc.Caption(), "&CALCULATION");
}

// Parse_Scenario works on bytes in memory and gives nothing when refused. `bad` is then 0 if there
// is no airport line at all, or else the number of the first bad line. It starts at 99 here so
// that a 0 must have been written.
TEST(ScenarioFile, ReadsAnyBytesWithoutFailing) {
    // Title only, nothing, or lines of every kind: refused or taken whole.
    std::size_t bad = 99;
    EXPECT_FALSE(planner::Parse_Scenario("", &bad));
    EXPECT_EQ(bad, 0u);
    EXPECT_FALSE(planner::Parse_Scenario("T\r\n", &bad));
    EXPECT_EQ(bad, 0u);
    EXPECT_FALSE(planner::Parse_Scenario("T\r\n\r\n", &bad));
    EXPECT_EQ(bad, 2u);
    EXPECT_FALSE(planner::Parse_Scenario("\xC8\x01\xFFzz\n\x80", &bad));
    EXPECT_EQ(bad, 2u);
    // The second argument may be left out, and the last record needs no line end to be taken.
    const auto taken = planner::Parse_Scenario("T\r\n" + Record("KBOS") + "\r\n" + Record("EIDW"));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->lines, (std::vector<std::string>{Record("KBOS"), Record("EIDW")}));
}

} // namespace
