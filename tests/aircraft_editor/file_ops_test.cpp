// NEW Aircraft, SAVE Aircraft as, DELETE Aircraft, the encode mark and the password box.
#include "tests/aircraft_editor/editor_fixture.h"

#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/line_codec.h"

namespace aced_test {

namespace {

class FileOpsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }
    void New(const std::string& name, const std::string& id, bool ok = true) {
        Next_Dialog(
            [=](aircraft_editor::Frm_New& d) {
                d.Txt_ACNAME.Text(name);
                d.Txt_ACID.Text(id);
            },
            ok);
        w().mnu_New.user_click();
    }
    void Save_As(const std::string& name, const std::string& id, bool drop_fleet, bool ok = true) {
        Next_Dialog(
            [=](aircraft_editor::Frm_New& d) {
                d.Txt_ACNAME.Text(name);
                d.Txt_ACID.Text(id);
                d.Chk_FLEET.Value(drop_fleet ? ui::vbChecked : ui::vbUnchecked);
            },
            ok);
        w().mnu_save_as.user_click();
    }
    std::vector<std::string> Lines(const std::string& suite_path) {
        return platform::text::split_lines(Read(suite_path)).lines;
    }
    std::vector<std::string> Files(const std::string& folder) { return t.inst().list(folder); }
};

} // namespace

TEST_F(FileOpsTest, ANewAircraftGetsItsMainRecordAndTheFiveTemplates) {
    Open(kDemoId);
    const std::string main_before = w().Lbl_MAIN.Caption();
    host.clear_boxes();
    New("boeing 737-800", "B738-800-TVA");
    ASSERT_EQ(Box_Texts(), (std::vector<std::string>{
                               "CREATED NEW AIRCTAFT FOLDER, MAIN- AND PERFORMANCE RECORDS FOR \r"
                               "B738-800-TVA\r\rOpen this Aircraft in Menu to enter Data now!"}));
    const auto air = Lines("Aircraft\\B738-800-TVA.AIR");
    ASSERT_EQ(air.size(), 1u);
    EXPECT_EQ(air[0].substr(0, 35), "BOEING 737-800       B738-800-TVA M");
    EXPECT_EQ(air[0].substr(47, 12), "100010001000");
    EXPECT_EQ(air[0].back(), '<');
    EXPECT_EQ(air[0][139], ' ');
    EXPECT_EQ(Files("Aircraft\\B738-800-TVA"),
              (std::vector<std::string>{"NCR.CLI", "NCR.CRS", "NCR.DEC", "NCR.FLS", "NCR.HLD"}));
    EXPECT_EQ(Lines("Aircraft\\B738-800-TVA\\NCR.CRS").size(), 1u);
    // The open aircraft stays open and saves into its own folder.
    EXPECT_EQ(w().Lbl_ACID.Caption(), kDemoId);
    EXPECT_EQ(w().Lbl_MAIN.Caption(), main_before);
    w().mnu_save.user_click();
    EXPECT_EQ(Lines("Aircraft\\B738-800-TVA.AIR").size(), 1u);
    EXPECT_EQ(Files("Aircraft\\B738-800-TVA").size(), 5u);
    // The same ID again is refused.
    host.clear_boxes();
    New("OTHER", "B738-800-TVA");
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"OPEN - ERROR : EXISTING AIRCTAFT WITH THIS ID FOUND !"}));
}

TEST_F(FileOpsTest, CancelAndUnusableIdsCreateNothing) {
    const auto before = Files("Aircraft");
    New("FILLED NAME", "B738-800-TVA", false);
    EXPECT_EQ(Files("Aircraft"), before);
    EXPECT_TRUE(host.boxes().empty());
    New("NAME", "A32");
    EXPECT_EQ(Files("Aircraft"), before);
    for (const std::string id : {"..\\X-1-AB", "A3/0-32-AB", "C:X-1-AB", "A320\\.."}) {
        SCOPED_TRACE(id);
        host.clear_boxes();
        New("NAME", id);
        EXPECT_EQ(Box_Texts(),
                  (std::vector<std::string>{"ID : " + id + " can not name an Aircraft File !   "}));
        EXPECT_EQ(Files("Aircraft"), before);
        EXPECT_FALSE(std::filesystem::exists(t.root() / "X-1-AB.AIR"));
    }
}

// A name's first character opens the aircraft file, where a code of 128 or more marks an
// encoded file: such a name is refused in the dialog, with the reason, for NEW and SAVE AS.
// Later characters of that kind are kept, and the aircraft opens.
TEST_F(FileOpsTest, ANameBeginningWithACodeOf128OrMoreIsRefusedWhereItIsTyped) {
    const std::string refused =
        "   Illegal Name: a first character of code 128 or more (\xC9) marks an encoded Aircraft "
        "File !   ";
    const auto before = Files("Aircraft");
    host.clear_boxes();
    New("\xE9"
        "cureuil",
        "AS50-B3-TVAX");
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{
                               "   Illegal Name: a first character of code 128 or more (\xE9) "
                               "marks an encoded Aircraft File !   "}));
    EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
    EXPECT_EQ(Files("Aircraft"), before);

    Open(kDemoId);
    host.clear_boxes();
    Save_As(" \xC9"
            "CUREUIL",
            "AS50-B3-TVAX", false);
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{refused}));
    EXPECT_EQ(Files("Aircraft"), before);
    EXPECT_EQ(w().open_id(), kDemoId);

    host.clear_boxes();
    New("CAF\xC9 AIRCRAFT", "AS50-B3-TVAX");
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Last_Box().substr(0, 12), "CREATED NEW ");
    Open("AS50-B3-TVAX");
    EXPECT_EQ(w().open_id(), "AS50-B3-TVAX");
    EXPECT_EQ(w().Lbl_MAIN.Caption().substr(0, 13), "CAF\xC9 AIRCRAFT");
}

// The main program finds an aircraft file by a pattern of its ID, and the installation's files
// stay valid Windows file names: "*", "?", "|", "<", ">" and '"' are refused in the part where
// they are typed, and never reach a file name; so is a control character (the one name rule).
TEST_F(FileOpsTest, PatternCharactersAreRefusedInTheIdParts) {
    const std::string pattern = "   Illegal ID: no \\ / : * ? | < > or \" !   ";
    const std::string control = "   Illegal ID: no control character !   ";
    const struct {
        const char* part;
        const char* opr;
        const std::string& first; // the box for the part
    } cases[] = {{"A3*0", "TVA", pattern},  {"A32?", "TVB", pattern},  {"A3|0", "TVC", pattern},
                 {"A<20", "TVD", pattern},  {"A3>0", "TVE", pattern},  {"A3\"0", "TVF", pattern},
                 {"A3\t0", "TVG", control}, {"A\x01", "TVH", control}, {"A3\x7f", "TVI", control}};
    for (const auto& [part, opr, first] : cases) {
        SCOPED_TRACE(part);
        host.clear_boxes();
        Next_Dialog([part = part, opr = std::string(opr)](aircraft_editor::Frm_New& d) {
            d.Txt_ACNAME.user_edit("NAME");
            d.Txt_ICAO.SetFocus();
            d.Txt_ICAO.user_edit(part);
            EXPECT_EQ(d.Txt_ICAO.Text(), "");
            d.Txt_DSC.SetFocus();
            d.Txt_DSC.user_edit("X*");
            EXPECT_EQ(d.Txt_DSC.Text(), "");
            // What the user types next makes the ID.
            d.Txt_ICAO.SetFocus();
            d.Txt_ICAO.user_edit("A320");
            d.Txt_DSC.SetFocus();
            d.Txt_DSC.user_edit("X1");
            d.Txt_OPR.SetFocus();
            d.Txt_OPR.user_edit(opr);
            d.Txt_ACNAME.SetFocus();
        });
        w().mnu_New.user_click();
        const std::string id = "A320-X1-" + std::string(opr);
        EXPECT_EQ(Box_Texts(), (std::vector<std::string>{
                                   first, pattern,
                                   "CREATED NEW AIRCTAFT FOLDER, MAIN- AND PERFORMANCE RECORDS "
                                   "FOR \r" +
                                       id + "\r\rOpen this Aircraft in Menu to enter Data now!"}));
        EXPECT_TRUE(Exists("Aircraft\\" + id + ".AIR"));
    }
    for (const std::string& name : Files("Aircraft")) {
        EXPECT_EQ(name.find_first_of("*?|<>\""), std::string::npos) << name;
        for (const char c : name) EXPECT_GE(static_cast<unsigned char>(c), 32u) << name;
    }
}

// The copy keeps the aircraft's protection: encoded with its password in the author record, so
// that after a rename (save as, then delete of the original) the only copy still asks for it.
TEST_F(FileOpsTest, SaveAsKeepsTheProtectionAndSwitchesToTheCopy) {
    // An encoded aircraft with a password.
    Open(kDemoId);
    host.queue_input("pw");
    w().mnu_ENC.user_click();
    w().mnu_save.user_click();
    Open(kDemoId, "pw");
    const std::string old_air = Read("Aircraft\\A320-DEM-TVA.AIR");
    const auto fleets = w().Cbo_FLEET.ListCount();
    host.clear_boxes();
    Save_As("COPY TWINJET", "A320-DE2-TVA", false);
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DE2-TVA  [ENCODED]");
    EXPECT_EQ(w().Lbl_ACID.Caption(), "A320-DE2-TVA");
    EXPECT_EQ(w().Lbl_ACPATH.Caption(), t.inst().suite_path("Aircraft\\A320-DE2-TVA"));
    EXPECT_EQ(w().Lbl_MAIN.Caption().substr(0, 34), "COPY TWINJET         A320-DE2-TVA ");
    EXPECT_EQ(w().UPASSW, "PW");
    EXPECT_TRUE(w().mnu_ENC.Checked());
    const auto copy = Lines("Aircraft\\A320-DE2-TVA.AIR");
    EXPECT_TRUE(aircraft::Is_Encoded_First_Line(copy[0]));
    ASSERT_EQ(copy.size(), 1u + fleets + 2u); // main, fleets, STOPS/EROPS, author
    {
        auto r = aircraft::Read_Aircraft(t.inst(), "A320-DE2-TVA", aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        EXPECT_EQ(r.file->passwords, (std::vector<std::string>{"PW"}));
        EXPECT_EQ(r.file->author->author(), "TRAVENOR DEMO DATA");
        EXPECT_EQ(r.file->fleets[0].text.substr(21, 12), "A320-DEM-TVA"); // until the next save
        EXPECT_EQ(r.file->stops->text.substr(21, 12), "A320-DE2-TVA");
    }
    EXPECT_EQ(Files("Aircraft\\A320-DE2-TVA"), Files("Aircraft\\A320-DEM-TVA"));
    EXPECT_EQ(Read("Aircraft\\A320-DE2-TVA\\NCR.CRS"), Read("Aircraft\\A320-DEM-TVA\\NCR.CRS"));
    EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR"), old_air);
    // The window's protection is the copy's: a switch asks about nothing.
    host.clear_boxes();
    w().Cmd_EROPS.user_click();
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    // The next full save writes the copy whole, encoded by the mark.
    w().mnu_save.user_click();
    auto r = aircraft::Read_Aircraft(t.inst(), "A320-DE2-TVA", aircraft::ReadOrder::Editor);
    ASSERT_TRUE(r.file);
    EXPECT_TRUE(r.file->encoded);
    EXPECT_EQ(r.file->fleets[0].text.substr(21, 12), "A320-DE2-TVA");
    EXPECT_EQ(r.file->author->password(), "PW");
    // Renamed: the original goes, the only copy still asks for its password.
    host.clear_boxes();
    Choose_In_List("A320-DEM-TVA");
    host.queue_answer(ui::vbOK);
    host.queue_input("pw");
    w().mnu_Acft_del.user_click();
    EXPECT_FALSE(Exists("Aircraft\\A320-DEM-TVA.AIR"));
    host.clear_boxes();
    Open("A320-DE2-TVA", "wrong");
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"Invalid Password!    ",
                                                     "Could not open the Aircraft ...   "}));
}

// A value still being typed (a menu command takes no focus) is in the copy, also when no value
// list is open, so that SAVE AS runs no REC_SAVE.
TEST_F(FileOpsTest, SaveAsTakesTheValueBeingTyped) {
    Open(kDemoId);
    w().Cmd_PERF.user_click();
    w().Cmd_MAIN.user_click();
    ASSERT_EQ(w().Lst_VAL.ListCount(), 0);
    ASSERT_EQ(w().Lbl_ITEMS(10).Caption(), "MAX TAKE-OFF WEIGHT");
    w().Txt_ITEMS(10).SetFocus();
    w().user_key_press('7');
    w().Txt_ITEMS(10).user_edit("71000");
    Save_As("COPY TWINJET", "A320-DE2-TVA", false);
    const auto r = aircraft::Read_Aircraft(t.inst(), "A320-DE2-TVA", aircraft::ReadOrder::Editor);
    ASSERT_TRUE(r.file);
    EXPECT_EQ(r.file->main->max_takeoff_weight(), 71000);
    EXPECT_EQ(aircraft::MainRecord{w().Lbl_MAIN.Caption()}.max_takeoff_weight(), 71000);
}

// Without the encode mark the copy is written plain and without author record.
TEST_F(FileOpsTest, SaveAsOfAPlainAircraftWritesPlainWithoutAuthor) {
    Open(kDemoId);
    const auto fleets = w().Cbo_FLEET.ListCount();
    Save_As("COPY TWINJET", "A320-DE2-TVA", false);
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DE2-TVA");
    const auto copy = Lines("Aircraft\\A320-DE2-TVA.AIR");
    EXPECT_FALSE(aircraft::Is_Encoded_First_Line(copy[0]));
    ASSERT_EQ(copy.size(), 1u + fleets + 1u); // main, fleets, STOPS/EROPS, no author
    EXPECT_EQ(copy[1].substr(21, 12), "A320-DEM-TVA");
    EXPECT_EQ(copy.back().substr(0, 33), "STOPS/EROPS          A320-DE2-TVA");
}

TEST_F(FileOpsTest, SaveAsWithDeleteFleetListAndTheRefusals) {
    Open(kDemoId);
    host.clear_boxes();
    Save_As("NO FLEET", "A320-NF-TVA", true);
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 0);
    EXPECT_EQ(Lines("Aircraft\\A320-NF-TVA.AIR").size(), 2u); // main and STOPS/EROPS
    EXPECT_EQ(Lines("Aircraft\\A320-DEM-TVA.AIR").size(),
              platform::text::split_lines(aircraft_test::Read_Bytes(aircraft_test::Demo().resolve(
                                              "Aircraft\\A320-DEM-TVA.AIR")))
                  .lines.size());
    // An existing aircraft, and a folder without its aircraft file, are refused alike.
    std::filesystem::create_directories(t.root() / "Aircraft" / "A320-XX-TVA");
    for (const std::string id : {"A320-DEM-TVA", "A320-XX-TVA"}) {
        SCOPED_TRACE(id);
        host.clear_boxes();
        Save_As("NAME", id, false);
        ASSERT_EQ(host.boxes().size(), 1u);
        EXPECT_EQ(host.boxes()[0].text, "OPEN - ERROR : EXISTING AIRCTAFT WITH THIS ID FOUND !");
        EXPECT_EQ(host.boxes()[0].title, "SAVE AIRCRAFT AS ...");
        EXPECT_EQ(w().Lbl_ACID.Caption(), "A320-NF-TVA");
    }
    // Cancel with filled boxes copies nothing.
    const auto before = Files("Aircraft");
    Save_As("NAME", "A320-CC-TVA", false, false);
    EXPECT_EQ(Files("Aircraft"), before);
    host.clear_boxes();
    Save_As("NAME", "..\\X", false);
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"ID : ..\\X can not name an Aircraft File !   "}));
    EXPECT_EQ(Files("Aircraft"), before);
}

TEST_F(FileOpsTest, AFailingSaveAsLeavesTheOpenAircraftAsItWas) {
    Open(kDemoId);
    // The new aircraft folder cannot be made: a link to nothing stands in its place.
    std::filesystem::create_symlink(t.root() / "nowhere", t.root() / "Aircraft" / "A320-FA-TVA");
    const std::string main = w().Lbl_MAIN.Caption();
    const std::string caption = w().Caption();
    const std::string path = w().Lbl_ACPATH.Caption();
    const auto fleets = w().Cbo_FLEET.ListCount();
    host.clear_boxes();
    Save_As("NEW NAME", "A320-FA-TVA", true);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "File : A320-FA-TVA could not be written ..  ");
    EXPECT_EQ(w().Lbl_MAIN.Caption(), main);
    EXPECT_EQ(w().Caption(), caption);
    EXPECT_EQ(w().Lbl_ACPATH.Caption(), path);
    EXPECT_EQ(w().Lbl_ACID.Caption(), kDemoId);
    EXPECT_EQ(w().open_id(), kDemoId);
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), fleets);
    // The half-made copy is gone again, and nothing was made through the link.
    EXPECT_FALSE(Exists("Aircraft\\A320-FA-TVA.AIR"));
    EXPECT_FALSE(std::filesystem::exists(t.root() / "nowhere"));
}

TEST_F(FileOpsTest, DeleteRefusesTheOpenAircraftAndDeletesAnother) {
    New("OTHER", "B738-800-TVA");
    Open(kDemoId);
    for (bool cancel : {false, true}) {
        host.clear_boxes();
        Choose_In_List(kDemoId, !cancel);
        w().mnu_Acft_del.user_click();
        EXPECT_EQ(Box_Texts(),
                  (std::vector<std::string>{"Cannot Delete open File A320-DEM-TVA !    "}));
        EXPECT_EQ(host.boxes()[0].title, "DELETE FILE ...");
        EXPECT_TRUE(Exists("Aircraft\\A320-DEM-TVA.AIR"));
    }
    host.clear_boxes();
    Choose_In_List("B738-800-TVA");
    host.queue_answer(ui::vbCancel);
    w().mnu_Acft_del.user_click();
    EXPECT_TRUE(Exists("Aircraft\\B738-800-TVA.AIR"));
    Choose_In_List("B738-800-TVA");
    host.queue_answer(ui::vbOK);
    w().mnu_Acft_del.user_click();
    EXPECT_EQ(host.boxes().back().text, "Delete File B738-800-TVA ?    ");
    EXPECT_FALSE(Exists("Aircraft\\B738-800-TVA.AIR"));
    EXPECT_FALSE(Exists("Aircraft\\B738-800-TVA"));
    EXPECT_EQ(w().Lbl_ACID.Caption(), kDemoId);
}

TEST_F(FileOpsTest, TheEncodeToggleAndThePasswordBox) {
    Open(kDemoId);
    host.clear_events();
    host.queue_input("abc");
    w().mnu_ENC.user_click();
    EXPECT_TRUE(w().mnu_ENC.Checked());
    EXPECT_EQ(w().UPASSW, "ABC");
    EXPECT_EQ(w().Txt_PW.Text(), ""); // the toggle leaves the box
    EXPECT_EQ(host.events().back(),
              "INPUT AIRCRAFT PASSWORD| Enter or confirm your password for this aircraft! "
              "(max.30 characters)   -> ***");
    EXPECT_EQ(w().dchanged, 1); // a list is open: the aircraft counts as changed
    w().mnu_ENC.user_click();   // off: the password goes
    EXPECT_EQ(w().UPASSW, "");
    w().mnu_ENC.user_click(); // on again: proposes the empty password
    EXPECT_EQ(host.events().back().substr(host.events().back().size() - 13), "->  (default)");
    EXPECT_EQ(w().UPASSW, "");
    w().mnu_ENC.user_click();
    // Cancel keeps the password as it was (typed into the box meanwhile).
    w().UPASSW = "ABC";
    host.queue_input(std::nullopt);
    w().mnu_ENC.user_click();
    EXPECT_EQ(w().UPASSW, "ABC");
    // A longer answer than 30 is refused.
    w().mnu_ENC.user_click();
    w().UPASSW = "ABC";
    host.clear_boxes();
    host.queue_input(std::string(31, 'a'));
    w().mnu_ENC.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"PASSWORD to long :  Max. Length = 30 !   "}));
    EXPECT_EQ(w().UPASSW, "ABC");
    EXPECT_TRUE(w().mnu_ENC.Checked());
    // The box: upper-cased, at most 30 characters, nothing marked changed.
    w().dchanged = 0;
    w().Txt_PW.user_edit("xyz");
    EXPECT_EQ(w().UPASSW, "XYZ");
    w().Txt_PW.user_edit(std::string(35, 'q'));
    EXPECT_EQ(w().Txt_PW.Text().size(), 30u);
    EXPECT_EQ(w().UPASSW, std::string(30, 'Q'));
    EXPECT_EQ(w().dchanged, 0);
    // Saved encoded, the password opens typed in lower case.
    w().mnu_save.user_click();
    Open(kDemoId, std::string(30, 'q'));
    EXPECT_EQ(w().Lbl_ACID.Caption(), kDemoId);
}

// A password typed while the encode mark is off protects the aircraft: the mark goes on with
// it, and whatever writes the aircraft file next writes it encoded with that password; declined,
// the aircraft stays as it was.
// The mark a typed password set goes off again when the password is cleared; one the user set
// stays. Cleared letter by letter as a user does.
TEST_F(FileOpsTest, APasswordTypedAndClearedWithTheMarkOffLeavesItOff) {
    for (const bool set_by_user : {false, true}) {
        SCOPED_TRACE(set_by_user ? "mark set by the user" : "mark set by the password");
        Fresh_Demo();
        Open(kDemoId);
        ASSERT_FALSE(w().mnu_ENC.Checked());
        if (set_by_user) {
            host.queue_input("");
            w().mnu_ENC.user_click();
        }
        w().Txt_PW.SetFocus();
        for (const char* typed : {"a", "ab", "a", ""}) w().Txt_PW.user_edit(typed);
        EXPECT_EQ(w().UPASSW, "");
        EXPECT_EQ(w().mnu_ENC.Checked(), set_by_user);
        w().Txt_PW.user_edit("x");
        EXPECT_TRUE(w().mnu_ENC.Checked());
    }
}

TEST_F(FileOpsTest, APasswordTypedWithTheMarkOffProtectsTheAircraft) {
    const struct {
        const char* what;
        bool kept; // written, or the question declined
    } cases[] = {{"SAVE Aircraft", true},
                 {"switch, kept", true},
                 {"switch, declined", false},
                 {"E&XIT, kept", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Demo();
        Open(kDemoId);
        ASSERT_FALSE(w().mnu_ENC.Checked());
        w().Txt_PW.SetFocus();
        w().Txt_PW.user_edit("abc");
        EXPECT_TRUE(w().mnu_ENC.Checked());
        EXPECT_EQ(w().UPASSW, "ABC");
        const std::string what = c.what;
        host.clear_boxes();
        if (what == "SAVE Aircraft") {
            w().mnu_save.user_click();
        } else if (what == "E&XIT, kept") {
            host.queue_answer(ui::vbOK);
            w().Cmd_EXIT.user_click();
        } else {
            host.queue_answer(c.kept ? ui::vbOK : ui::vbCancel);
            w().Cmd_EROPS.user_click();
            EXPECT_EQ(Box_Texts().at(0), "  Keep actual changes ?   ");
        }
        const auto r = aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        EXPECT_EQ(r.file->encoded, c.kept);
        EXPECT_EQ(r.file->passwords,
                  c.kept ? std::vector<std::string>{"ABC"} : std::vector<std::string>{});
        if (!c.kept) {
            EXPECT_FALSE(w().mnu_ENC.Checked());
            EXPECT_EQ(w().UPASSW, "");
        }
        if (what == "E&XIT, kept") {
            continue; // the program has ended
        }
        host.clear_boxes();
        Open(kDemoId, "abc");
        EXPECT_EQ(w().open_id(), kDemoId);
        EXPECT_TRUE(Box_Texts().empty()) << Last_Box();
    }
}

} // namespace aced_test
