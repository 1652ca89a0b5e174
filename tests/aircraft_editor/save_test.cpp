// SAVE Aircraft and REC_SAVE: what is asked, which file is written in which form, and a failed
// save that keeps the changes pending.
#include "tests/aircraft_editor/editor_fixture.h"

#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/line_codec.h"
#include "shared/text/columns.h"

namespace aced_test {

namespace {

class SaveTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
        Open(kDemoId);
        host.clear_boxes();
    }
    const std::string kAir = "Aircraft\\A320-DEM-TVA.AIR";
    const std::string kLrc = "Aircraft\\A320-DEM-TVA\\LRC.CRS";
};

} // namespace

TEST_F(SaveTest, RecSaveAsksOrNotAndWritesTheFileItsFlagsName) {
    struct Case {
        int reced, dchanged, answer;
        bool asks;
        const char* written; // "AIR", "LIST" or ""
        const char* message;
    };
    const Case cases[] = {
        {0, 0, ui::vbOK, false, "", ""},
        {0, 1, ui::vbOK, true, "AIR", "   Main/Fleet/(EROPS) Records saved !   "},
        {0, 1, ui::vbCancel, true, "", ""},
        {0, 2, ui::vbOK, true, "LIST", "LONG RANGE CRUISE M76  LRC.CRS : Records saved ! "},
        {0, 2, ui::vbCancel, true, "", ""},
        {1, 0, ui::vbOK, false, "AIR", "   Main/Fleet/(EROPS) Records saved !   "},
        {1, 2, ui::vbOK, false, "LIST", "LONG RANGE CRUISE M76  LRC.CRS : Records saved ! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reced) + "/" + std::to_string(c.dchanged) + "/" +
                     std::to_string(c.answer));
        // A marker in the stores shows which file was written.
        const std::string air_before = Read(kAir), lrc_before = Read(kLrc);
        w().Txt_AUTHOR.Text("CHANGED " + std::to_string(c.reced * 10 + c.dchanged));
        w().Lst_VAL.AddItem("  1000  1000     780     450    2500     100     100");
        host.clear_boxes();
        w().reced = c.reced;
        w().dchanged = c.dchanged;
        if (c.asks) host.queue_answer(c.answer);
        w().REC_SAVE();
        const bool asked =
            !host.boxes().empty() && host.boxes()[0].text == "  Keep actual changes ?   ";
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(Read(kAir) != air_before, std::string(c.written) == "AIR");
        EXPECT_EQ(Read(kLrc) != lrc_before, std::string(c.written) == "LIST");
        if (*c.message) {
            EXPECT_EQ(Last_Box(), c.message);
        }
        if (!*c.message) {
            EXPECT_TRUE(host.boxes().size() == (c.asks ? 1u : 0u)) << Last_Box();
        }
        EXPECT_EQ(w().dchanged, 0);
        EXPECT_EQ(w().reced, c.reced);
        Fresh_Demo();
        w().Lst_PERFED.ListIndex(-1);
        w().Lst_PERFED.ListIndex(0);
        w().dchanged = 0;
        w().reced = 0;
    }
}

TEST_F(SaveTest, SaveAircraftWritesByTheMarkAndLeavesPendingLinesOut) {
    // Encoded: every file and the author record with the password.
    host.queue_input("abc");
    w().mnu_ENC.user_click();
    w().Lst_VAL.AddItem("  9999  9999     780     450    2500     100     100");
    w().dchanged = 2;
    w().mnu_save.user_click();
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR -- A320-DEM-TVA");
    EXPECT_EQ(w().dchanged, 2);
    EXPECT_TRUE(aircraft::Is_Encoded_First_Line(Read(kAir)));
    EXPECT_TRUE(aircraft::Is_Encoded_First_Line(Read(kLrc)));
    auto read = aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
    ASSERT_TRUE(read.file);
    EXPECT_EQ(read.file->author->password(), "ABC");
    EXPECT_EQ(read.file->author->author(), "TRAVENOR DEMO DATA");
    EXPECT_EQ(Read(kLrc).find(aircraft::Code_Line("  9999", true)), std::string::npos);
    // Plain again: the performance files too, and no password in the author record.
    w().mnu_ENC.user_click();
    w().mnu_save.user_click();
    EXPECT_FALSE(aircraft::Is_Encoded_First_Line(Read(kAir)));
    EXPECT_FALSE(aircraft::Is_Encoded_First_Line(Read(kLrc)));
    read = aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
    EXPECT_EQ(read.file->author->password(), "");
    EXPECT_EQ(Read(kLrc).find("  9999"), std::string::npos);
    // The pending line is written by the next REC_SAVE.
    host.queue_answer(ui::vbOK);
    w().REC_SAVE();
    EXPECT_NE(Read(kLrc).find("  9999"), std::string::npos);
}

TEST_F(SaveTest, SaveActualListWithNothingChangedWritesTheAircraftFile) {
    std::filesystem::remove(t.root() / "Aircraft" / "A320-DEM-TVA.AIR");
    w().Cmd_Save.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"   Main/Fleet/(EROPS) Records saved !   "}));
    EXPECT_EQ(host.boxes()[0].style & 0x70, ui::vbExclamation);
    EXPECT_TRUE(Exists(kAir));
    EXPECT_EQ(w().reced, 1);
}

TEST_F(SaveTest, AFailedSaveKeepsTheChangesAndSaysSo) {
    // A folder where the aircraft file was: nothing can be renamed over it.
    const std::string old_list = Read(kLrc);
    std::filesystem::remove(t.root() / "Aircraft" / "A320-DEM-TVA.AIR");
    std::filesystem::create_directories(t.root() / "Aircraft" / "A320-DEM-TVA.AIR");
    w().dchanged = 1;
    host.queue_answer(ui::vbOK);
    w().REC_SAVE();
    EXPECT_EQ(Last_Box(), "File : A320-DEM-TVA.AIR could not be written ..  ");
    for (const std::string& b : Box_Texts()) EXPECT_EQ(b.find("saved"), std::string::npos) << b;
    EXPECT_EQ(w().dchanged, 1);
    // A list that cannot be written likewise.
    std::filesystem::remove(t.root() / "Aircraft" / "A320-DEM-TVA" / "LRC.CRS");
    std::filesystem::create_directories(t.root() / "Aircraft" / "A320-DEM-TVA" / "LRC.CRS");
    host.clear_boxes();
    w().dchanged = 2;
    host.queue_answer(ui::vbOK);
    w().REC_SAVE();
    EXPECT_EQ(Last_Box(), "File : LRC.CRS could not be written ..  ");
    EXPECT_EQ(w().dchanged, 2);
    host.clear_boxes();
    w().mnu_save.user_click();
    EXPECT_EQ(Last_Box(), "File : LRC.CRS could not be written ..  ");
}

TEST_F(SaveTest, AHeaderNamingAFileOutsideTheFolderIsNeverWritten) {
    // The header of one list names ..\X.CRS: it opens as a list without value lines.
    const std::string lines = Read(kLrc);
    std::string header = lines.substr(0, lines.find("\r\n"));
    header.replace(23, 7, "..\\X.CR");
    t.write(kLrc, header + "\r\n");
    Open(kDemoId);
    host.clear_boxes();
    ASSERT_EQ(w().Lst_PERFED.List(0), header);
    EXPECT_EQ(w().PERFILE, header);
    EXPECT_EQ(w().Lst_VAL.ListCount(), 0);
    w().dchanged = 2;
    w().reced = 1;
    w().REC_SAVE();
    // Told by the name of the file the list came from, not by the one its header names.
    EXPECT_EQ(Last_Box(), "File : LRC.CRS holds no Performance Header ..  ");
    EXPECT_EQ(w().dchanged, 2);
    host.clear_boxes();
    w().mnu_save.user_click();
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"File : LRC.CRS holds no Performance Header ..  "}));
    EXPECT_FALSE(Exists("Aircraft\\X.CR"));
    EXPECT_FALSE(Exists("X.CR"));
}

// An empty file in the aircraft folder is listed without header; SAVE names the file it cannot
// rewrite and writes the rest.
TEST_F(SaveTest, SaveNamesAnEmptyFileOfTheFolder) {
    t.write(kFolder + "EMPTY.TXT", "");
    Open(kDemoId);
    host.clear_boxes();
    w().mnu_save.user_click();
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"File : EMPTY.TXT holds no Performance Header ..  "}));
    EXPECT_EQ(host.boxes()[0].title, "FILE ERROR ..");
    EXPECT_EQ(Read(kFolder + "EMPTY.TXT"), "");
    EXPECT_EQ(Read(kLrc).substr(0, 17), "LONG RANGE CRUISE");
}

// Files of the aircraft folder that are no performance lists (notes, empty files, a copy whose
// header names another list) are passed over by SAVE Aircraft, each named by its own name and
// left as it is, and the save writes the rest; a list opened from one writes no file.
TEST_F(SaveTest, FilesThatAreNoListsArePassedOverAndNamedByTheirOwnName) {
    const std::string ncr = Read(kFolder + "NCR.CRS");
    const struct {
        const char* file;
        std::string data;
    } foreign[] = {
        {"notes.txt", "Some notes about the craft and its cruise tables\r\nsecond line\r\n"},
        {"EMPTY1.TXT", ""},
        {"EMPTY2.TXT", ""},
        {"HCR.CRS", ncr}, // a copy under another name: its header names NCR.CRS
    };
    for (const auto& f : foreign) t.write(kFolder + f.file, f.data);
    Open(kDemoId);
    w().Txt_ITEMS(10).SetFocus();
    w().user_key_press('7');
    w().Txt_ITEMS(10).user_edit("71000");
    host.clear_boxes();
    w().mnu_save.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{
                               "File : EMPTY1.TXT holds no Performance Header ..  ",
                               "File : EMPTY2.TXT holds no Performance Header ..  ",
                               "File : HCR.CRS holds no Performance Header ..  ",
                               "File : notes.txt holds no Performance Header ..  ",
                           }));
    for (const auto& f : foreign) EXPECT_EQ(Read(kFolder + f.file), f.data) << f.file;
    EXPECT_EQ(shared::Cols(platform::text::split_lines(Read(kAir)).lines[0], 72, 77), "071000");
    EXPECT_EQ(Read(kFolder + "NCR.CRS"), ncr);
    EXPECT_FALSE(Exists(kFolder + "craft c"));
    EXPECT_FALSE(Exists(kFolder + "craft"));
    // The notes chosen as a list and a line added: kept, it is told and nothing is written.
    int row = -1;
    for (int i = 0; i < w().Lst_PERFED.ListCount(); ++i)
        if (w().Lst_PERFED.List(i).rfind("Some notes", 0) == 0) row = i;
    ASSERT_GE(row, 0);
    w().Cmd_PERF.user_click();
    w().Lst_PERFED.user_choose(row);
    w().dchanged = 2;
    host.clear_boxes();
    host.queue_answer(ui::vbOK);
    w().REC_SAVE();
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"  Keep actual changes ?   ",
                                        "File : notes.txt holds no Performance Header ..  "}));
    EXPECT_EQ(Read(kFolder + "notes.txt"), foreign[0].data);
    EXPECT_EQ(t.inst().list("Aircraft\\" + kDemoId).size(), 12u);
}

// After SAVE Aircraft nothing saved is asked about again: neither a switch nor E&XIT asks;
// value lines not yet kept are still asked about and written.
TEST_F(SaveTest, AfterSaveAircraftNoQuestionAboutSavedData) {
    const struct {
        const char* what;
        bool list_line; // a value line added to the open list, not yet kept
        bool exit;      // E&XIT, else a switch of screen
    } cases[] = {{"records, switch", false, false},
                 {"value line, switch", true, false},
                 {"records, E&XIT", false, true}}; // last: the program ends
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Demo();
        prg.reset();
        Start();
        Open(kDemoId);
        if (c.list_line) {
            ASSERT_EQ(w().PERFILE.substr(23, 7), "LRC.CRS");
            w().Lst_VAL.AddItem("  9999  9999     780     450    2500     100     100");
            w().dchanged = 2;
        } else {
            w().Txt_ITEMS(10).SetFocus();
            w().user_key_press('7');
            w().Txt_ITEMS(10).user_edit("71000");
        }
        w().mnu_save.user_click();
        host.clear_boxes();
        if (c.list_line) host.queue_answer(ui::vbOK);
        if (c.exit) {
            w().Cmd_EXIT.user_click();
        } else {
            w().Cmd_MAIN.user_click();
        }
        if (c.list_line) {
            ASSERT_FALSE(Box_Texts().empty());
            EXPECT_EQ(Box_Texts()[0], "  Keep actual changes ?   ");
            EXPECT_NE(Read(kLrc).find("  9999"), std::string::npos);
        } else {
            EXPECT_TRUE(Box_Texts().empty()) << Last_Box();
            EXPECT_EQ(shared::Cols(platform::text::split_lines(Read(kAir)).lines[0], 72, 77),
                      "071000");
        }
    }
}

// After SAVE ACTUAL LIST, a change made before the next command (a value typed into the box
// that keeps the focus, a password, the encode mark) is asked about, and declined it stays off
// the disk; a command that takes no focus (a menu) is no way around the question.
TEST_F(SaveTest, AChangeAfterSaveActualListIsAskedAbout) {
    const struct {
        const char* what;
        bool end; // End from the menu, else OPEN Aircraft from the menu
    } cases[] = {{"value typed, OPEN", false},
                 {"password typed, OPEN", false},
                 {"encode mark, OPEN", false},
                 {"line deleted, OPEN", false},
                 {"value typed, End", true}}; // last: the program ends
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Demo();
        prg.reset();
        Start();
        Open(kDemoId);
        const std::string what = c.what;
        if (what.rfind("line", 0) == 0) {
            w().Cmd_PERF.user_click();
            w().Lst_PERFED.user_choose(0);
            w().Lst_VAL.user_choose(0);
        }
        w().Cmd_Save.user_click();
        const std::string lrc = Read(kLrc);
        if (what.rfind("value", 0) == 0) {
            w().Txt_ITEMS(10).SetFocus();
            w().user_key_press('7');
            w().Txt_ITEMS(10).user_edit("71000");
        } else if (what.rfind("password", 0) == 0) {
            w().Txt_PW.SetFocus();
            w().Txt_PW.user_edit("abc");
        } else if (what.rfind("line", 0) == 0) {
            w().Cmd_RECDel.user_click();
        } else {
            host.queue_input("abc");
            w().mnu_ENC.user_click();
        }
        const std::string saved = Read(kAir);
        host.clear_boxes();
        host.queue_answer(ui::vbCancel); // "Keep actual changes ?"
        if (c.end) {
            w().mnu_end.user_click();
        } else {
            Choose_In_List(kDemoId);
            w().mnu_load.user_click();
        }
        ASSERT_FALSE(Box_Texts().empty());
        EXPECT_EQ(Box_Texts()[0], "  Keep actual changes ?   ");
        EXPECT_EQ(Read(kAir), saved);
        EXPECT_EQ(Read(kLrc), lrc);
        const auto r = aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        EXPECT_EQ(r.file->main->max_takeoff_weight(), 78000);
        EXPECT_FALSE(r.file->encoded);
        EXPECT_TRUE(r.file->passwords.empty());
    }
}

TEST_F(SaveTest, AnOlderLayoutFirstListIsWidenedButNotMarkedChanged) {
    std::string old = "LONG RANGE CRUISE M76  LRC.CRS 1 CRU  GRW  MCH  TAS  FUEL KTA% KFF%";
    t.write(kLrc, old + "\r\n  290  60000  78  450 2500  100  100\r\n");
    Open(kDemoId);
    EXPECT_EQ(w().dchanged, 0);
    EXPECT_NE(w().PERFILE, old);
    EXPECT_EQ(w().Lst_VAL.ListCount(), 1);
    // Chosen again by the user, the widened list counts as changed.
    w().Lst_PERFED.ListIndex(1);
    w().Lst_PERFED.ListIndex(0);
    EXPECT_EQ(w().dchanged, 2);
}

} // namespace aced_test
