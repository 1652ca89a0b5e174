// The record screens built from the dictionary: slots, labels, focus, GET FILE, and the item
// editors writing their own columns back into the record's store.
#include "tests/aircraft_editor/editor_fixture.h"

#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/aircraft/record_dictionary.h"
#include "shared/text/columns.h"

namespace aced_test {

namespace {

class ScreenTest : public EditorTest {
protected:
    // A dictionary of a few definitions, which start-up would refuse: the program, started on
    // the demo's, is handed it, so that the screens are built from what the window holds.
    void Dictionary(const std::vector<std::string>& defs) {
        std::vector<std::string> lines = {"FIXTURE DICTIONARY"};
        lines.insert(lines.end(), defs.begin(), defs.end());
        lines.push_back("[LIST]");
        lines.push_back("CRUISE                 NCR.CRS 1 CRU  GRW  MCH  TAS  FUEL KTAS KFF"
                        "                               <");
        fixture_ = aircraft::Parse_Dictionary(lines);
    }
    void Open_Demo() {
        Start();
        if (fixture_) p().dictionary = fixture_;
        Open(kDemoId);
        ASSERT_EQ(w().open_id(), kDemoId);
    }
    // Leaves box n the way a user does: the focus goes to another control of the window.
    void Leave(int n) {
        w().Txt_ITEMS(n).SetFocus();
        w().Txt_AUTHOR.SetFocus();
    }
    void Type(int n, const std::string& text) {
        w().Txt_ITEMS(n).user_edit(text);
        Leave(n);
    }
    std::optional<aircraft::RecordDictionary> fixture_;
    int Shown() {
        int n = 0;
        for (int i = 0; i < aircraft_editor::kItemSlots; ++i) n += w().Txt_ITEMS(i).Visible();
        return n;
    }
};

} // namespace

TEST_F(ScreenTest, TheDemoScreensShowTheirItemsAndHideTheRest) {
    Open_Demo();
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " MAIN RECORD : ");
    EXPECT_EQ(Shown(), 23);
    EXPECT_FALSE(w().Lbl_ITEMS(23).Visible());
    EXPECT_EQ(w().Lbl_ITEMS(10).Caption(), "MAX TAKE-OFF WEIGHT");
    EXPECT_EQ(w().Txt_ITEMS(10).Text(), "078000");
    EXPECT_EQ(w().Txt_ITEMS(0).Text(), "KG");
    EXPECT_EQ(w().ActiveControl(), &w().Txt_ITEMS(0));
    EXPECT_EQ(w().RC, w().Lbl_MAIN.Caption());
    EXPECT_EQ(w().Lbl_REC.Caption(), w().RC);

    w().Cbo_FLEET.user_choose(1);
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " FLEET RECORD : ");
    EXPECT_EQ(Shown(), 13);
    EXPECT_EQ(w().Txt_ITEMS(0).Text(), "1015");
    EXPECT_EQ(w().Txt_ITEMS(3).Text(), "-00080");
    EXPECT_EQ(w().RC, w().Cbo_FLEET.List(1));

    w().Cmd_EROPS.user_click();
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " STOPS/EROPS RECORD : ");
    EXPECT_EQ(Shown(), 9);
    EXPECT_EQ(w().Txt_ITEMS(2).Text(), "OEI.CRS");
    EXPECT_EQ(w().RC, w().Lbl_EROP.Caption());
}

TEST_F(ScreenTest, AFixtureDictionaryTrimsLabelsCapsAtTwentyEightAndLeavesShortRecords) {
    std::vector<std::string> defs = {
        Def("   ENGINE COUNT   ", 42, 1, 'M', 'V'), Def("MAX TAKE-OFF WEIGHT", 72, 6, 'M', 'V'),
        Def("", 36, 2, 'M', 'T'), Def("BEYOND THE RECORD", 300, 4, 'M', 'V')};
    for (int i = 0; i < 30; ++i) defs.push_back(Def("F" + std::to_string(i), 40 + i, 1, 'F', 'T'));
    Dictionary(defs);
    Open_Demo();
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(w().Lbl_ITEMS(0).Caption(), "ENGINE COUNT");
    EXPECT_EQ(w().Lbl_ITEMS(2).Caption(), "");
    EXPECT_TRUE(w().Txt_ITEMS(2).Visible());
    EXPECT_EQ(w().Txt_ITEMS(3).Text(), "");
    const std::string before = w().Lbl_MAIN.Caption();
    Type(3, "1234");
    EXPECT_EQ(w().Txt_ITEMS(3).Text(), "");
    EXPECT_EQ(w().Lbl_MAIN.Caption(), before);

    w().Cbo_FLEET.user_choose(1);
    EXPECT_EQ(Shown(), 28);
    EXPECT_EQ(w().Lbl_ITEMS(27).Caption(), "F27");
    EXPECT_EQ(w().Txt_ITEMS(0).Text(), "S"); // column 40 of TV-DEMB
    EXPECT_EQ(w().Txt_ITEMS(27).Text(), "0");
}

TEST_F(ScreenTest, AWriteBackChangesOnlyItsColumnsAndTheRecordsLength) {
    Open_Demo();
    const std::string before = w().Lbl_MAIN.Caption();
    w().Txt_ITEMS(10).user_edit("77500");
    Leave(10);
    std::string expected = before;
    expected.replace(71, 6, "077500");
    EXPECT_EQ(w().Txt_ITEMS(10).Text(), "077500");
    EXPECT_EQ(w().Lbl_MAIN.Caption(), expected);
    EXPECT_EQ(w().RC, expected);
    EXPECT_EQ(w().Lbl_REC.Caption(), expected);
    // A text is upper-cased and cut to its columns.
    Type(0, "kgx");
    expected.replace(35, 2, "KG");
    EXPECT_EQ(w().Txt_ITEMS(0).Text(), "KG");
    EXPECT_EQ(w().Lbl_MAIN.Caption(), expected);

    // A fleet record's entry is replaced where it stands.
    w().Cbo_FLEET.user_choose(1);
    std::string fleet = w().Cbo_FLEET.List(1);
    Type(1, "sdfg");
    fleet.replace(39, 12, "SDFG        ");
    EXPECT_EQ(w().Cbo_FLEET.List(1), fleet);
    EXPECT_EQ(w().Lbl_MAIN.Caption(), expected);
}

TEST_F(ScreenTest, ANumberThatDoesNotFitIsRefusedAndKept) {
    Open_Demo();
    const std::string before = w().Lbl_MAIN.Caption();
    host.clear_boxes();
    Type(5, "25000"); // CLIMB FUEL FACTOR, 4 columns
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "VALUE to long :  Max. Length = 4 !   ");
    EXPECT_EQ(host.boxes()[0].title, "STRING TO LONG!");
    EXPECT_EQ(host.boxes()[0].style & 0x70, ui::vbCritical);
    EXPECT_EQ(w().Txt_ITEMS(5).Text(), "1000");
    EXPECT_EQ(w().Lbl_MAIN.Caption(), before);
    Type(3, "-5"); // ENGINE COUNT, 1 column
    EXPECT_EQ(Last_Box(), "VALUE to long :  Max. Length = 1 !   ");
    EXPECT_EQ(w().Txt_ITEMS(3).Text(), "2");
    EXPECT_EQ(w().Lbl_MAIN.Caption(), before);
}

// The speeds the main program divides by, the take-off weight and the taxi fuel it plans with
// are refused blank, 0 or negative where they are typed; the item keeps what the record holds.
TEST_F(ScreenTest, ASpeedWeightOrTaxiFuelOfZeroOrLessIsRefusedAndKept) {
    Open_Demo();
    const struct {
        int item;
        const char* label;
        const char* kept;
    } items[] = {{10, "MAX TAKE-OFF WEIGHT", "078000"},
                 {13, "BLOCK SPEED [KTS]", "430"},
                 {14, "ALTERNATE CRUISE SPEED [KTS]", "360"},
                 {15, "TAXI FUEL", "00200"}};
    const std::string before = w().Lbl_MAIN.Caption();
    for (const auto& it : items) {
        ASSERT_EQ(w().Lbl_ITEMS(it.item).Caption(), it.label);
        for (const char* typed : {"", "0", "-50", "  ", "-0"}) {
            SCOPED_TRACE(std::string(it.label) + " typed [" + typed + "]");
            host.clear_boxes();
            Type(it.item, typed);
            ASSERT_EQ(host.boxes().size(), 1u);
            EXPECT_EQ(host.boxes()[0].text, "VALUE to small :  Min. Value = 1 !   ");
            EXPECT_EQ(host.boxes()[0].title, "VALUE TO SMALL!");
            EXPECT_EQ(host.boxes()[0].style & 0x70, ui::vbCritical);
            EXPECT_EQ(w().Txt_ITEMS(it.item).Text(), it.kept);
            EXPECT_EQ(w().Lbl_MAIN.Caption(), before);
        }
    }
    // A figure above 0 goes in; another item may hold 0.
    host.clear_boxes();
    Type(13, "1");
    EXPECT_EQ(w().Txt_ITEMS(13).Text(), "001");
    Type(11, "0"); // MAX LANDING WEIGHT
    EXPECT_EQ(w().Txt_ITEMS(11).Text(), "000000");
    EXPECT_TRUE(host.boxes().empty());
}

TEST_F(ScreenTest, TheFocusWrapsFromTheLastItemAndGetFileFollowsCruiseItems) {
    Open_Demo();
    Leave(22);
    EXPECT_EQ(w().ActiveControl(), &w().Txt_ITEMS(0));
    w().Cmd_EROPS.user_click();
    w().Txt_ITEMS(2).SetFocus();
    EXPECT_TRUE(w().Cmd_GETFILE.Enabled());
    w().Txt_ITEMS(3).SetFocus();
    EXPECT_FALSE(w().Cmd_GETFILE.Enabled());
    w().Txt_ITEMS(6).SetFocus();
    EXPECT_TRUE(w().Cmd_GETFILE.Enabled());
    w().Txt_ITEMS(8).SetFocus();
    w().Txt_AUTHOR.SetFocus();
    EXPECT_EQ(w().ActiveControl(), &w().Txt_ITEMS(0));
    EXPECT_FALSE(w().Cmd_GETFILE.Enabled());
}

TEST_F(ScreenTest, GetFileServesOnlyTheCruiseItemThatHasTheFocus) {
    Open_Demo();
    const std::string air = Read("Aircraft\\A320-DEM-TVA.AIR");
    const std::string stops = w().Lbl_EROP.Caption();
    // Each way out of the STOPS TABLE item disables GET FILE; only the button itself keeps it.
    const struct {
        const char* what;
        std::function<void()> leave;
    } ways[] = {
        {"to the performance screen", [this] { w().Cmd_PERF.user_click(); }},
        {"to the performance screen by code, the focus left in the item",
         [this] { w().Cmd_PERF_Click(); }},
        {"to the main record", [this] { w().Cmd_MAIN.user_click(); }},
        {"to the author box", [this] { w().Txt_AUTHOR.SetFocus(); }},
        {"to a new list from the menu",
         [this] {
             Next_Dialog([](aircraft_editor::Frm_New& d) {
                 d.Txt_Desc.user_edit("HIGH SPEED");
                 d.Txt_Code.user_edit("HSP");
             });
             w().mnu_CRUNew.user_click();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        w().Cmd_EROPS.user_click();
        w().Txt_ITEMS(2).SetFocus();
        ASSERT_TRUE(w().Cmd_GETFILE.Enabled());
        way.leave();
        EXPECT_FALSE(w().Cmd_GETFILE.Enabled());
        // Neither the button nor its handler offers the cruise files for the record left
        // behind.
        host.clear_events();
        w().Cmd_GETFILE.user_click();
        w().Cmd_GETFILE_Click();
        EXPECT_EQ(host.events(), std::vector<std::string>{});
        EXPECT_EQ(w().Lbl_EROP.Caption(), stops);
        EXPECT_EQ(w().dchanged, 0);
    }
    // A question would be answered O K: nothing may be left to keep.
    w().Cmd_MAIN.user_click();
    EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR"), air);
    // The focus going from the item to the button keeps it for that item.
    w().Cmd_EROPS.user_click();
    w().Txt_ITEMS(2).SetFocus();
    w().Cmd_GETFILE.SetFocus();
    EXPECT_TRUE(w().Cmd_GETFILE.Enabled());
    w().Txt_AUTHOR.SetFocus();
    EXPECT_FALSE(w().Cmd_GETFILE.Enabled());
}

TEST_F(ScreenTest, FileItemsAreUpperCasedAndAMissingFileIsAsked) {
    Open_Demo();
    w().Cmd_EROPS.user_click();
    host.clear_boxes();
    Type(2, "lrc.crs");
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_EQ(aircraft::StopsRecord{w().Lbl_EROP.Caption()}.stops_table(), "LRC.CRS");

    for (const char* name : {"NONE.CRS", "A320-DEM-TVA/NCR.CRS"}) {
        host.clear_boxes();
        host.queue_answer(ui::vbOK);
        Type(2, name);
        ASSERT_EQ(host.boxes().size(), 1u) << name;
        EXPECT_EQ(host.boxes()[0].text,
                  "File " + std::string(name).substr(0, 7) + " not found!    \r\rCreate later ? ");
        EXPECT_EQ(host.boxes()[0].title, "FILE ERROR!");
        EXPECT_EQ(w().Txt_ITEMS(2).Text(), std::string(name).substr(0, 7));
    }
    // The one name rule: a name no file could bear is not kept for later; the item keeps what
    // the record holds.
    for (const char* name : {"..\\NCR.CRS", "C:NCR.CRS", "A\tB.CRS", "OEI.CR "}) {
        host.clear_boxes();
        Type(2, name);
        ASSERT_EQ(host.boxes().size(), 1u) << name;
        EXPECT_EQ(host.boxes()[0].text, "   Illegal File-Name: " + std::string(name).substr(0, 7) +
                                            " can name no file !   ");
        EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
        EXPECT_EQ(w().Txt_ITEMS(2).Text(), "A320-DE") << name;
    }
    // Cancel takes the typed name back: the item keeps what the record holds.
    host.queue_answer(ui::vbCancel);
    Type(2, "none.crs");
    EXPECT_EQ(w().Txt_ITEMS(2).Text(), "A320-DE");
    EXPECT_EQ(aircraft::StopsRecord{w().Lbl_EROP.Caption()}.stops_table(), "A320-DE");
}

TEST_F(ScreenTest, GetCruiseListsTheCruiseFilesAndWritesTheChoiceIntoTheItem) {
    Open_Demo();
    w().Cmd_EROPS.user_click();
    w().Txt_ITEMS(6).SetFocus();
    std::vector<std::string> listed;
    bool list_in_front = false;
    Next_Dialog([&](aircraft_editor::Frm_New& d) {
        for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i) listed.push_back(d.Lst_ACFT.List(i));
        list_in_front = &d.front_panel() == &d.Pic_ACLOAD;
        EXPECT_EQ(d.Caption(), "GET CRUISE");
        d.Lst_ACFT.user_choose(0);
    });
    w().Cmd_GETFILE.user_click();
    EXPECT_EQ(listed, (std::vector<std::string>{"LRC.CRS", "NCR.CRS", "OEI.CRS"}));
    EXPECT_TRUE(list_in_front);
    EXPECT_EQ(w().Txt_ITEMS(6).Text(), "LRC.CRS");
    EXPECT_EQ(aircraft::StopsRecord{w().Lbl_EROP.Caption()}.erops_table(), "LRC.CRS");
    EXPECT_EQ(aircraft::StopsRecord{w().Lbl_EROP.Caption()}.stops_table(), "OEI.CRS");
    EXPECT_EQ(w().dchanged, 1);
}

TEST_F(ScreenTest, ANewStopsRecordIsStoredWhenItsFirstItemIsLeft) {
    Dictionary({Def("MAX TAKE-OFF WEIGHT", 72, 6, 'M', 'V'), Def("STOPS RANGE", 40, 4, 'E', 'V'),
                Def("STOPS TABLE [.CRS]", 45, 7, 'E', 'F')});
    std::string air = t.read("Aircraft\\A320-DEM-TVA.AIR");
    const std::size_t s = air.find("STOPS/EROPS");
    air.erase(s, air.find('\n', s) + 1 - s);
    t.write("Aircraft\\A320-DEM-TVA.AIR", air);
    Open_Demo();
    ASSERT_EQ(w().Lbl_EROP.Caption(), "");
    // Leaving through a menu command takes no focus: nothing is stored.
    w().Cmd_EROPS.user_click();
    EXPECT_EQ(w().RC, std::string(52, ' ') + "<");
    EXPECT_EQ(w().ActiveControl(), &w().Txt_ITEMS(0));
    w().mnu_save.user_click();
    EXPECT_EQ(w().Lbl_EROP.Caption(), "");
    EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR").find("STOPS/EROPS"), std::string::npos);
    // Leaving the box, untouched, stores the blank record with the item in its form.
    w().Txt_AUTHOR.SetFocus();
    EXPECT_EQ(w().Lbl_EROP.Caption(), std::string(39, ' ') + "0000" + std::string(9, ' ') + "<");
    EXPECT_EQ(w().dchanged, 0);
}

TEST_F(ScreenTest, KeyPressesMarkTheRecordsChangedAndTheFleetScreenClearsTheMark) {
    Open_Demo();
    EXPECT_EQ(w().dchanged, 0);
    w().Txt_ITEMS(10).SetFocus();
    w().user_key_down('7');
    EXPECT_EQ(w().dchanged, 1);
    EXPECT_EQ(w().reced, 0);
    host.queue_answer(ui::vbCancel); // "Keep actual changes ?"
    w().Cbo_FLEET.user_choose(1);
    EXPECT_EQ(w().dchanged, 0);
    EXPECT_EQ(w().status, 0);
    EXPECT_EQ(Last_Box(), "  Keep actual changes ?   ");
}

} // namespace aced_test

namespace aced_test {

// The main record opens the aircraft file: an item at its column 1 never takes a first
// character that would mark the file as encoded.
TEST_F(ScreenTest, AnItemAtColumnOneOfTheMainRecordRefusesAnEncodingCharacter) {
    Dictionary({Def("TYPE NAME", 1, 20, 'M', 'T'), Def("MAX TAKE-OFF WEIGHT", 72, 6, 'M', 'V')});
    Open_Demo();
    const std::string main = w().Lbl_MAIN.Caption();
    host.clear_boxes();
    Type(0, "\xE9"
            "con jet");
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{
                               "   Illegal Name: a first character of code 128 or more (\xC9) "
                               "marks an encoded Aircraft File !   "}));
    EXPECT_EQ(w().Lbl_MAIN.Caption(), main);
    EXPECT_EQ(w().Txt_ITEMS(0).Text(), "GENERIC TWINJET DEMO");
    Type(0, "econ jet");
    EXPECT_EQ(w().Lbl_MAIN.Caption().substr(0, 20), "ECON JET            ");
}

// SAVE ACTUAL LIST writes without asking, and so does the first switch after it; an item
// written back in between makes the switch ask again.
TEST_F(ScreenTest, SaveActualListWritesUnaskedUntilTheNextSwitchOrEntry) {
    Open_Demo();
    const std::string air = "Aircraft\\A320-DEM-TVA.AIR";
    const auto stops_range = [&] {
        const std::vector<std::string> lines = platform::text::split_lines(Read(air)).lines;
        return std::string(shared::Cols(lines[3], 40, 43));
    };
    w().Cmd_EROPS.user_click();
    w().Txt_ITEMS(1).SetFocus();
    w().user_key_press('4');
    Type(1, "400");
    host.clear_boxes();
    w().Cmd_Save.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"   Main/Fleet/(EROPS) Records saved !   "}));
    EXPECT_EQ(stops_range(), "0400");
    // The switch right after writes once more, unasked; the main record screen is in front.
    host.clear_boxes();
    w().Cmd_MAIN.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"   Main/Fleet/(EROPS) Records saved !   "}));
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " MAIN RECORD : ");
    EXPECT_GT(w().Frame_ITEMS.z_order(), w().Frame_REC.z_order());
    // An entry there is asked about at the next switch, and declined it stays off the disk.
    w().Txt_ITEMS(10).SetFocus();
    w().user_key_press('7');
    Type(10, "70000");
    host.clear_boxes();
    host.queue_answer(ui::vbCancel);
    w().Cmd_EROPS.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"  Keep actual changes ?   "}));
    EXPECT_EQ(shared::Cols(platform::text::split_lines(Read(air)).lines[0], 72, 77), "078000");
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " STOPS/EROPS RECORD : ");
    EXPECT_TRUE(w().mnu_Fleet_New.Enabled());
}

// Moving between the screens with nothing typed asks nothing and writes nothing.
TEST_F(ScreenTest, SwitchingScreensWithNothingChangedAsksAndWritesNothing) {
    Open_Demo();
    const std::string air = Read("Aircraft\\A320-DEM-TVA.AIR");
    host.clear_boxes();
    w().Cmd_PERF.user_click();
    EXPECT_GT(w().Frame_REC.z_order(), w().Frame_ITEMS.z_order());
    w().Cmd_EROPS.user_click();
    w().Cbo_FLEET.user_choose(1);
    w().Cmd_MAIN.user_click();
    Leave(3);
    w().Cmd_EROPS.user_click();
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR"), air);
}

} // namespace aced_test

namespace aced_test {

TEST_F(ScreenTest, ANewFleetRecordOfAShortDictionaryIsStillReadBack) {
    Dictionary({Def("MAX TAKE-OFF WEIGHT", 72, 6, 'M', 'V'), Def("NOTE", 5, 2, 'F', 'T')});
    Open_Demo();
    w().Cbo_FLEET.Clear();
    Next_Dialog([](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit("TV-DEMC"); });
    w().mnu_Fleet_New.user_click();
    ASSERT_EQ(w().Cbo_FLEET.ListCount(), 1);
    EXPECT_EQ(w().Cbo_FLEET.List(0), "TV-DEMC" + std::string(28, ' ') + "1000<");
    w().mnu_save.user_click();
    host.clear_boxes();
    Open(kDemoId);
    for (const ui::MessageRequest& b : host.boxes())
        EXPECT_NE(b.style & 0x70, ui::vbCritical) << b.text;
    ASSERT_EQ(w().open_id(), kDemoId);
    ASSERT_EQ(w().Cbo_FLEET.ListCount(), 1);
    EXPECT_EQ(aircraft::FleetRecord{w().Cbo_FLEET.List(0)}.fleet_id(), "TV-DEMC");
    EXPECT_EQ(aircraft::Record_ID(w().Cbo_FLEET.List(0)), kDemoId);
}

} // namespace aced_test
