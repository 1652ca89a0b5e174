// No name and no typed value turns a record into another kind: a type name or fleet ID beginning
// "AUTHOR" or "STOPS/EROPS", or an "M" in column 35 of a STOPS/EROPS record, is refused where it
// is entered, so that the aircraft file still opens, asks no password and keeps every record.
#include "tests/aircraft_editor/editor_fixture.h"

#include "shared/aircraft/aircraft_file.h"

namespace aced_test {

namespace {

const std::string kKindsAir = "Aircraft\\" + kDemoId + ".AIR";
const std::string kAuthorWhy = "a Record beginning AUTHOR is read as the Author Record";
const std::string kStopsWhy = "a Record beginning STOPS/EROPS is read as the STOPS/EROPS Record";

class RecordKindTest : public EditorTest {
protected:
    // The demo dictionary with items on the type name, the fleet ID and the main record's mark.
    void Start_With_Name_Items() {
        Start();
        aircraft::RecordDictionary d = *p().dictionary;
        d.main_items.insert(d.main_items.begin() + 3,
                            *aircraft::Parse_Item(Def("TYPE NAME", 1, 20, 'M', 'T')));
        d.main_items.insert(d.main_items.begin() + 4,
                            *aircraft::Parse_Item(Def("RECORD KIND", 35, 1, 'M', 'T')));
        d.fleet_items.insert(d.fleet_items.begin(),
                             *aircraft::Parse_Item(Def("FLEET ID", 1, 20, 'F', 'T')));
        p().dictionary = d;
    }
    void Type(int n, const std::string& text) {
        w().Txt_ITEMS(n).SetFocus();
        w().user_key_press('X');
        w().Txt_ITEMS(n).user_edit(text);
        w().Txt_AUTHOR.SetFocus();
    }
    // The slot of the item labelled `label` on the screen in front.
    int Slot(const std::string& label) {
        for (int i = 0; i < aircraft_editor::kItemSlots; ++i)
            if (w().Txt_ITEMS(i).Visible() && w().Lbl_ITEMS(i).Caption() == label) return i;
        ADD_FAILURE() << "no item " << label;
        return 0;
    }
    // The demo aircraft as both readers take it from disk: every record of its kind, no password.
    void Expect_Demo_Records_On_Disk(const std::string& id) {
        for (aircraft::ReadOrder order :
             {aircraft::ReadOrder::Editor, aircraft::ReadOrder::Planner}) {
            const aircraft::AircraftRead r = aircraft::Read_Aircraft(t.inst(), id, order);
            ASSERT_TRUE(r.file) << r.problem->text;
            ASSERT_TRUE(r.file->main);
            EXPECT_EQ(r.file->main->aircraft_id(), id);
            EXPECT_EQ(r.file->fleets.size(), 2u);
            ASSERT_TRUE(r.file->stops);
            EXPECT_EQ(aircraft::Record_ID(r.file->stops->text), id);
            EXPECT_TRUE(r.file->passwords.empty());
        }
    }
};

} // namespace

// NEW Aircraft and SAVE AS refuse such a name with the reason and write nothing; the name beside
// it makes an aircraft that opens.
TEST_F(RecordKindTest, NewAndSaveAsRefuseANameThatReadsAsAnotherKind) {
    const struct {
        const char* name;
        std::string why;
    } refused[] = {{"author jet", kAuthorWhy},
                   {"AUTHOR", kAuthorWhy},
                   {"stops/erops twin", kStopsWhy},
                   {"STOPS/EROPS", kStopsWhy}};
    Start();
    Open(kDemoId);
    for (bool save_as : {false, true}) {
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(save_as ? "save as " : "new ") + c.name);
            host.clear_boxes();
            Next_Dialog([&](aircraft_editor::Frm_New& d) {
                d.Txt_ACNAME.Text(c.name);
                d.Txt_ACID.Text("B738-800-AUT");
            });
            (save_as ? w().mnu_save_as : w().mnu_New).user_click();
            EXPECT_EQ(Box_Texts(),
                      (std::vector<std::string>{"   Illegal Name: " + c.why + " !   "}));
            EXPECT_EQ(host.boxes().back().title, "DATA ERROR!");
            EXPECT_FALSE(Exists("Aircraft\\B738-800-AUT.AIR"));
            EXPECT_FALSE(Exists("Aircraft\\B738-800-AUT"));
            EXPECT_EQ(w().open_id(), kDemoId);
        }
    }
    // The usual names: a new aircraft and a copy that both open on their main record.
    for (bool save_as : {false, true}) {
        const std::string id = save_as ? "B738-800-CPY" : "B738-800-NEW";
        Next_Dialog([&](aircraft_editor::Frm_New& d) {
            d.Txt_ACNAME.Text("AUTO JET");
            d.Txt_ACID.Text(id);
        });
        (save_as ? w().mnu_save_as : w().mnu_New).user_click();
        host.clear_boxes();
        Open(id);
        EXPECT_TRUE(host.boxes().empty()) << Last_Box();
        EXPECT_EQ(w().open_id(), id);
        EXPECT_EQ(w().Lbl_MAIN.Caption().substr(0, 8), "AUTO JET");
        Open(kDemoId);
    }
}

// On the record screens, a type name, fleet ID or record mark that would read back as another
// kind is refused and the record kept; the aircraft then saves and opens with every record and
// no password question, and the usual value typed beside it is on disk.
TEST_F(RecordKindTest, RecordScreensRefuseAValueThatReadsAsAnotherKind) {
    const struct {
        const char* screen;
        const char* label;
        const char* typed;
        std::string why;
    } cases[] = {
        {"main", "TYPE NAME", "AUTHOR X", kAuthorWhy},
        {"main", "TYPE NAME", "stops/erops jet", kStopsWhy},
        {"main", "RECORD KIND", "F", "the Main Record needs its M in column 35"},
        {"fleet", "FLEET ID", "AUTHOR", kAuthorWhy},
        {"fleet", "FLEET ID", "STOPS/EROPS 2", kStopsWhy},
        {"stops", "APPROVED [Y/N]", "m", "an M in column 35 marks the Main Record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.label + " " + c.typed);
        Fresh_Demo();
        Start_With_Name_Items();
        Open(kDemoId);
        const std::string screen = c.screen;
        if (screen == "fleet") w().Cbo_FLEET.user_choose(1);
        if (screen == "stops") w().Cmd_EROPS.user_click();
        const std::string record = w().RC;
        const int n = Slot(c.label);
        const std::string shown = w().Txt_ITEMS(n).Text();
        host.clear_boxes();
        Type(n, c.typed);
        EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"   Illegal " + std::string(c.label) +
                                                         ": " + c.why + " !   "}));
        EXPECT_EQ(w().RC, record);
        EXPECT_EQ(w().Txt_ITEMS(n).Text(), shown);
        // The usual edit beside it.
        if (screen == "main") {
            Type(Slot("MAX TAKE-OFF WEIGHT"), "71000");
        } else if (screen == "fleet") {
            Type(Slot("SELCAL"), "CDEF");
        } else {
            Type(Slot("STOPS RANGE [NM]"), "420");
        }
        host.clear_boxes();
        w().mnu_save.user_click();
        EXPECT_TRUE(host.boxes().empty()) << Last_Box();
        ASSERT_NO_FATAL_FAILURE(Expect_Demo_Records_On_Disk(kDemoId));
        const aircraft::AircraftFile a =
            *aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor).file;
        if (screen == "main") {
            EXPECT_EQ(a.main->max_takeoff_weight(), 71000);
        } else if (screen == "fleet") {
            EXPECT_EQ(a.fleets[1].selcal(), "CDEF");
        } else {
            EXPECT_EQ(a.stops->stops_value(), 420);
        }
        host.clear_boxes();
        Open(kDemoId);
        EXPECT_EQ(w().open_id(), kDemoId);
        for (const std::string& e : host.events())
            EXPECT_EQ(e.find("USER PASSWORD"), std::string::npos) << e;
        prg.reset();
    }
}

// A STOPS/EROPS record made on its screen carries its mark in the copy that SAVE AS writes before
// any full save: the copy opens with it as its STOPS/EROPS record, not as a fleet record.
TEST_F(RecordKindTest, ACopyKeepsANewStopsRecordAsOne) {
    std::string air = Read(kKindsAir);
    const std::size_t s = air.find("STOPS/EROPS");
    air.erase(s, air.find('\n', s) + 1 - s);
    t.write(kKindsAir, air);
    Start();
    Open(kDemoId);
    ASSERT_EQ(w().Lbl_EROP.Caption(), "");
    w().Cmd_EROPS.user_click();
    Type(1, "350");
    // No value list open: save as runs no REC_SAVE.
    host.queue_answer(ui::vbOK); // "Keep actual changes ?"
    w().Cmd_PERF.user_click();
    Next_Dialog([](aircraft_editor::Frm_New& d) {
        d.Txt_ACNAME.Text("COPY");
        d.Txt_ACID.Text("A320-CPY-TVA");
    });
    w().mnu_save_as.user_click();
    const aircraft::AircraftRead r =
        aircraft::Read_Aircraft(t.inst(), "A320-CPY-TVA", aircraft::ReadOrder::Editor);
    ASSERT_TRUE(r.file);
    ASSERT_TRUE(r.file->stops);
    EXPECT_EQ(r.file->stops->stops_value(), 350);
    EXPECT_EQ(aircraft::Record_ID(r.file->stops->text), "A320-CPY-TVA");
    EXPECT_EQ(r.file->fleets.size(), 2u);
}

} // namespace aced_test
