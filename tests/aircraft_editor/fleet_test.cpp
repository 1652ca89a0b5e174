// The fleet commands: a new record with and without a selected one, a copy into another
// aircraft, removing a record, and the IDs the readers would take for another kind.
#include "tests/aircraft_editor/editor_fixture.h"

#include "shared/aircraft/aircraft_file.h"

namespace aced_test {

namespace {

// Drives the fleet commands of the editor window as a user would and compares the list, the shown
// record and the saved files with what should result. The fixture puts a second aircraft beside
// the demo, so that a copy has somewhere to go, and opens the demo. Menu clicks run their dialog
// and message boxes to the end before they return, so the tests queue dialog input and answers
// first and check afterwards. The list is the working state and the files change with a save,
// which is why some tests read the aircraft back from disk.
const std::string kOtherId = "B737-DEM-TVB";

class FleetTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A second aircraft: the demo under another ID.
        std::string air = t.read("Aircraft\\A320-DEM-TVA.AIR");
        // The search starts from the front again after a replacement and ends because the new ID
        // does not contain the old one. Both IDs have 12 characters, so no fixed column of the
        // records moves.
        for (std::size_t p; (p = air.find(kDemoId)) != std::string::npos;)
            air.replace(p, kDemoId.size(), kOtherId);
        t.write("Aircraft\\" + kOtherId + ".AIR", air);
        // With the default options this creates the folder and copies the files directly in it;
        // subfolders would be left out.
        std::filesystem::copy(t.root() / "Aircraft" / kDemoId, t.root() / "Aircraft" / kOtherId);
        Start();
        Open(kDemoId);
    }
    // The handler has to be queued before the click, since the dialog opens and closes within it.
    // The lambda holds its own copy of the ID. With ok false the dialog ends by Cancel after the
    // ID was typed.
    void New_Fleet(const std::string& id, bool ok = true) {
        Next_Dialog([id](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit(id); }, ok);
        w().mnu_Fleet_New.user_click();
    }
    std::vector<std::string> Fleet() {
        std::vector<std::string> v;
        for (int i = 0; i < w().Cbo_FLEET.ListCount(); ++i) v.push_back(w().Cbo_FLEET.List(i));
        return v;
    }
    // Reads the aircraft from disk, not from the window, so a record that is merely in the list
    // does not count. An aircraft that cannot be read gives an empty list, just like one without
    // fleet records.
    std::vector<std::string> Saved_Fleet_IDs(const std::string& id) {
        std::vector<std::string> v;
        aircraft::AircraftRead r =
            aircraft::Read_Aircraft(t.inst(), id, aircraft::ReadOrder::Editor);
        if (r.file)
            for (const aircraft::FleetRecord& f : r.file->fleets) v.push_back(f.fleet_id());
        return v;
    }
};

} // namespace

// The expected text is the selected record with two fields overwritten: 21 characters from offset
// 0 for the upper-cased ID, and four from offset 35, where the bias 1015 becomes 1000. All else
// must be equal. TV-DEMC sorts behind TV-DEMB, so the new record is entry 2.
TEST_F(FleetTest, ANewRecordCopiesTheSelectedOneWithItsOwnIdAndBias) {
    w().Cbo_FLEET.user_choose(1); // TV-DEMB, fuel bias 1015
    const std::string demb = w().Cbo_FLEET.List(1);
    New_Fleet("tv-demc");
    ASSERT_EQ(w().Cbo_FLEET.ListCount(), 3);
    std::string expected = demb;
    expected.replace(0, 21, "TV-DEMC              ");
    expected.replace(35, 4, "1000");
    EXPECT_EQ(w().Cbo_FLEET.List(2), expected);
    EXPECT_EQ(w().Cbo_FLEET.ListIndex(), 2);
    EXPECT_EQ(w().RC, expected);
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " FLEET RECORD : ");
    EXPECT_EQ(w().ActiveControl(), &w().Cbo_FLEET);
    EXPECT_EQ(w().dchanged, 1);
    EXPECT_EQ(w().status, 0);
    EXPECT_EQ(w().reced, 0);
}

// AA-FIRST sorts to entry 0, yet entry 2 is selected and shown. The selection goes by position, so
// a test that needs the new record itself must look at where its ID sorts.
TEST_F(FleetTest, TheLastEntryOfTheSortedListIsSelectedWhateverWasAdded) {
    w().Cbo_FLEET.user_choose(0);
    New_Fleet("AA-FIRST");
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 3);
    EXPECT_EQ(aircraft::FleetRecord{w().Cbo_FLEET.List(0)}.fleet_id(), "AA-FIRST");
    EXPECT_EQ(w().Cbo_FLEET.ListIndex(), 2);
    EXPECT_EQ(w().RC, w().Cbo_FLEET.List(2));
}

// Clearing the list takes away the record that would serve as the pattern. What remains is the ID,
// the bias 1000 at offset 35 and the end mark at offset 120, after which the list can be used
// again.
TEST_F(FleetTest, WithoutASelectedRecordTheNewOneIsBlank) {
    w().Cbo_FLEET.Clear();
    New_Fleet("TV-DEMC");
    ASSERT_EQ(w().Cbo_FLEET.ListCount(), 1);
    // The last fleet definition ends at column 119: 120 blanks, then the end mark.
    std::string expected = std::string(120, ' ') + "<";
    expected.replace(0, 7, "TV-DEMC");
    expected.replace(35, 4, "1000");
    EXPECT_EQ(w().Cbo_FLEET.List(0), expected);
    EXPECT_TRUE(w().Cbo_FLEET.Enabled());
}

TEST_F(FleetTest, NoIdOrCancelAddsNothingAndReaderMarksAreRefused) {
    New_Fleet("");
    New_Fleet("TV-DEMC", false);
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    // The three IDs show that a mark is refused at the start of a longer ID and in lower case, and
    // not just as the whole ID.
    for (const char* id : {"AUTHOR-1", "stops/eropsx", "AUTHOR"}) {
        // Emptied in each pass, so that the count of one box below belongs to this ID alone.
        host.clear_boxes();
        New_Fleet(id);
        EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2) << id;
        ASSERT_EQ(host.boxes().size(), 1u) << id;
        EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
    }
    EXPECT_EQ(Last_Box(), "Fleet ID AUTHOR is not usable ..  ");
}

TEST_F(FleetTest, ACopyGoesIntoTheTargetWithItsIdAndTheCopiedBias) {
    w().Cbo_FLEET.user_choose(1);
    // Taken before the edit, so it still holds the old equipment; the comparison further down puts
    // the new one in.
    const std::string demb = w().Cbo_FLEET.List(1);
    // A pending change of the source is asked for before the target opens.
    w().Txt_ITEMS(1).SetFocus();
    w().user_key_down('X');
    w().Txt_ITEMS(1).user_edit("NEWEQ");
    w().Txt_AUTHOR.SetFocus();
    host.clear_boxes();
    // Answers the question about the pending change. That question comes before the ID dialog, and
    // OK writes the edit to the source file.
    host.queue_answer(ui::vbOK);
    Choose_In_List(kOtherId);
    Next_Dialog([](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit("tv-newb"); });
    w().mnu_fleet_to.user_click();
    ASSERT_GE(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "  Keep actual changes ?   ");
    aircraft::AircraftRead src =
        aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
    ASSERT_TRUE(src.file);
    // Entry 1 of the source is TV-DEMB, the record that was edited.
    EXPECT_EQ(src.file->fleets[1].equipment(), "NEWEQ");

    EXPECT_EQ(w().open_id(), kOtherId);
    ASSERT_EQ(w().Cbo_FLEET.ListCount(), 3);
    const aircraft::FleetRecord copy{w().Cbo_FLEET.List(2)};
    EXPECT_EQ(copy.fleet_id(), "TV-NEWB");
    EXPECT_EQ(aircraft::Record_ID(copy.text), kOtherId);
    EXPECT_EQ(copy.fuel_bias(), "1015");
    EXPECT_EQ(copy.equipment(), "NEWEQ");
    // The first 33 characters hold the two IDs checked above and are left out. Offset 6 of the
    // rest is offset 39 of the record, where the 12 characters of equipment begin; NEWEQ is padded
    // with seven blanks to fill them. The bias stays 1015 here, unlike with a new record.
    EXPECT_EQ(copy.text.substr(33), demb.substr(33).replace(6, 12, "NEWEQ       "));
    // The copy is a pending change of the target until the save below writes it.
    EXPECT_EQ(w().dchanged, 1);
    w().mnu_save.user_click();
    EXPECT_EQ(Saved_Fleet_IDs(kOtherId),
              (std::vector<std::string>{"TV-DEMA", "TV-DEMB", "TV-NEWB"}));
    EXPECT_EQ(Saved_Fleet_IDs(kDemoId), (std::vector<std::string>{"TV-DEMA", "TV-DEMB"}));
}

// The value still being typed into the fleet screen (a menu command takes no focus) goes into
// the copy when it is kept, and stays out of both aircraft when it is declined.
TEST_F(FleetTest, ACopyTakesTheValueBeingTypedWhenItIsKept) {
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer == ui::vbOK ? "kept" : "declined");
        // The pass before ends with the other aircraft open, so the source has to be opened again.
        Open(kDemoId);
        w().Cbo_FLEET.user_choose(1);
        ASSERT_EQ(w().Lbl_ITEMS(2).Caption(), "SELCAL");
        const std::string old_selcal = aircraft::FleetRecord{w().Cbo_FLEET.List(1)}.selcal();
        w().Txt_ITEMS(2).SetFocus();
        // The key press and the edit together stand for typing. The focus stays in the box, so
        // leaving it cannot be what stores the value.
        w().user_key_press('X');
        w().Txt_ITEMS(2).user_edit("cdef");
        host.queue_answer(answer); // "Keep actual changes ?"
        Choose_In_List(kOtherId);
        const std::string fleet_id = answer == ui::vbOK ? "TV-KEPT" : "TV-DECL";
        Next_Dialog([&](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit(fleet_id); });
        w().mnu_fleet_to.user_click();
        ASSERT_EQ(w().open_id(), kOtherId);
        w().mnu_save.user_click();
        const std::string selcal = answer == ui::vbOK ? "CDEF" : old_selcal;
        const aircraft::AircraftRead target =
            aircraft::Read_Aircraft(t.inst(), kOtherId, aircraft::ReadOrder::Editor);
        ASSERT_TRUE(target.file);
        // The copy is looked up by ID because its place differs: TV-DECL sorts before TV-DEMA,
        // TV-KEPT after TV-DEMB. The flag makes a missing copy fail, where the loop alone would
        // pass without checking anything.
        bool found = false;
        for (const aircraft::FleetRecord& f : target.file->fleets) {
            if (f.fleet_id() != fleet_id) continue;
            found = true;
            EXPECT_EQ(f.selcal(), selcal);
        }
        EXPECT_TRUE(found);
        const aircraft::AircraftRead source =
            aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
        ASSERT_TRUE(source.file);
        EXPECT_EQ(source.file->fleets[1].selcal(), selcal);
    }
}

// An empty ID ends the copy after the switch to the target. The source does not come back; the
// target shows its two records and its main record.
TEST_F(FleetTest, ACopyWithoutIdLeavesTheTargetOpenOnItsMainRecord) {
    w().Cbo_FLEET.user_choose(1);
    Choose_In_List(kOtherId);
    Next_Dialog([](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit(""); });
    w().mnu_fleet_to.user_click();
    EXPECT_EQ(w().open_id(), kOtherId);
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " MAIN RECORD : ");
    EXPECT_EQ(w().RC, w().Lbl_MAIN.Caption());
}

// The ID is refused after the target was opened, so the window stays there with an unchanged list
// and nothing pending to save.
TEST_F(FleetTest, ACopyUnderAReaderMarkIsRefused) {
    w().Cbo_FLEET.user_choose(1);
    Choose_In_List(kOtherId);
    Next_Dialog([](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit("STOPS/EROPS 2"); });
    host.clear_boxes();
    w().mnu_fleet_to.user_click();
    EXPECT_EQ(w().open_id(), kOtherId);
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    EXPECT_EQ(Last_Box(), "Fleet ID STOPS/EROPS 2 is not usable ..  ");
    EXPECT_EQ(w().dchanged, 0);
}

TEST_F(FleetTest, DeleteAsksRemovesAndSavesWithoutTheRecord) {
    // The performance screen in front: nothing is asked or removed.
    w().Cmd_PERF.user_click();
    host.clear_boxes();
    w().mnu_Fleet_Del.user_click();
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    w().Cmd_MAIN.user_click();
    host.queue_answer(ui::vbCancel);
    w().mnu_Fleet_Del.user_click();
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    EXPECT_EQ(Last_Box(), "Remove Selected Record from Fleet-List ?");

    host.clear_boxes();
    w().Cbo_FLEET.user_choose(0);
    // One answer to the removal and one to keeping the change: a confirmed removal goes straight
    // on to the save question.
    host.queue_answer(ui::vbOK);
    host.queue_answer(ui::vbOK);
    w().mnu_Fleet_Del.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"Remove Selected Record from Fleet-List ?",
                                                     "  Keep actual changes ?   ",
                                                     "   Main/Fleet/(EROPS) Records saved !   "}));
    EXPECT_EQ(Saved_Fleet_IDs(kDemoId), (std::vector<std::string>{"TV-DEMB"}));
    // TV-DEMB has moved up to entry 0 and is selected and shown at once.
    EXPECT_EQ(w().Cbo_FLEET.ListIndex(), 0);
    EXPECT_EQ(w().RC, w().Cbo_FLEET.List(0));
    EXPECT_EQ(w().dchanged, 0);
}

TEST_F(FleetTest, AfterTheLastRecordIsRemovedTheMainRecordIsShown) {
    for (int i = 0; i < 2; ++i) {
        // Two answers for each of the two removals, in the order in which they are asked. No
        // record is chosen in between, as the remaining one becomes selected by itself.
        host.queue_answer(ui::vbOK);
        host.queue_answer(ui::vbOK);
        w().mnu_Fleet_Del.user_click();
    }
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 0);
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " MAIN RECORD : ");
    EXPECT_EQ(w().RC, w().Lbl_MAIN.Caption());
    // Leaving a box writes into the main record, not into a removed fleet entry.
    w().Txt_ITEMS(10).user_edit("77000");
    w().Txt_AUTHOR.SetFocus();
    // The label is decoded as a main record, so the weight must have landed in its own columns.
    EXPECT_EQ(aircraft::MainRecord{w().Lbl_MAIN.Caption()}.max_takeoff_weight(), 77000);
    EXPECT_TRUE(Saved_Fleet_IDs(kDemoId).empty());
}

} // namespace aced_test
