// The file maintenance dialog on a temporary folder, with no program behind it, as every program
// of the suite opens it: a fixed "today", file times set by the test.
#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/test_host.h"
#include "shared/time/local_clock.h"
#include "shared/windows/del_file_call.h"
#include "shared/windows/frm_del_file.h"

namespace {

namespace fs = std::filesystem;
using shared::CivilDate;
using shared::LocalTime;

// Fixture with an installation folder holding Data, a clock the test sets, and a host that records
// message boxes instead of showing them. One dialog object serves all the openings within a test,
// so state left over from an earlier opening would show.
class DelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A non-ASCII installation folder: the dialog must get the folder as suite text.
        root_ = fs::temp_directory_path() /
                ("travenor_delfile_\u00e9_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Data");
        install_ = std::make_unique<platform::fs::Installation>(root_);
        Today({2024, 3, 9});
    }
    void TearDown() override { fs::remove_all(root_); }

    void Today(CivilDate d) {
        // The date is captured by value because the clock calls this function later, after Today
        // has returned.
        clock_.set([d] { return LocalTime{d, 10, 30, 0}; });
    }
    // A file of the data folder last changed at a local time.
    void File(const std::string& name, CivilDate d, int hour = 12, int minute = 0) {
        // Names arrive as suite text, where an accented letter can be the single byte \xE9;
        // native_name turns them into the form used on disk.
        const fs::path p = root_ / "Data" / platform::fs::native_name(name);
        // The content is the file's own name, so a test can later tell a moved file from an older
        // copy. The temporary stream closes here, before the time is set; a later write would set
        // the time back to now.
        std::ofstream(p, std::ios::binary) << name;
        const auto t = static_cast<time_t>(shared::Utc_Of_Local({d, hour, minute, 0}));
        // Access and modification time get the same value; Utc_Of_Local is needed because the file
        // system keeps UTC while the tests think in local dates.
        const utimbuf times{t, t};
        ASSERT_EQ(::utime(p.c_str(), &times), 0);
    }
    // Sorted because a folder is listed in no fixed order. Subfolders such as Backup are left out.
    std::vector<std::string> Names(const fs::path& dir) {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // Opens the dialog on the data folder and runs `act` while it is shown.
    void Open(bool backups, const std::function<void(shared::Frm_Del_File&)>& act,
              std::vector<std::string> patterns = {"*.*"}) {
        // Queued before the dialog is shown, since the showing call returns only after the dialog
        // has ended. That is also why act may be captured by reference.
        host_.queue_modal([&](ui::Form&) { act(dlg_); });
        shared::Show_Del_File(dlg_, *install_, {"Data", std::move(patterns), backups});
    }
    // Makes one line "title|icon|text" for each box from seen_ on. The icon number is 64 for a
    // finished backup, 48 for a list of failures and 0 for the count of deleted files.
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> t;
        for (std::size_t i = seen_; i < host_.boxes().size(); ++i) {
            const ui::MessageRequest& b = host_.boxes()[i];
            t.push_back(b.title + "|" + std::to_string(ui::message_icon(b.style)) + "|" + b.text);
        }
        return t;
    }

    // The host keeps its boxes for the whole test, so a test with several openings moves this
    // index forward to look at just the new ones.
    std::size_t seen_ = 0;
    fs::path root_;
    // A pointer because the folder it is built on is not known until SetUp.
    std::unique_ptr<platform::fs::Installation> install_;
    ui::TestHost host_;
    shared::LocalClock clock_;
    // Must stay below host_ and clock_: members are built in the order of declaration, and the
    // dialog is given both of them.
    shared::Frm_Del_File dlg_{host_, clock_};
};

// One trial of the age rule: button 0 is a day, 1 a week and 2 a month, and moved tells whether
// the file must end up in Backup.
struct AgeCase {
    const char* what;
    CivilDate today;
    CivilDate changed;
    int hour, minute;
    int button;
    bool moved;
};

// Age counts in calendar days, not hours. With the clock at 10:30 on 9 March, a file of 8 March
// 00:01 stays and one of 7 March 23:59 moves, although they are two minutes apart. A week means
// more than 7 days: the 1st stays on the 8th and moves on the 9th.
TEST_F(DelFileTest, BackupMovesFilesOlderThanTheButtonsAge) {
    // A month lasts up to and including the same day of the next month: 15 January stays on 15
    // February and moves on the 16th. Where that day does not exist the last day of the month
    // stands in, so 31 January stays on 28 or 29 February and moves on 1 March.
    const AgeCase cases[] = {
        {"day: yesterday early", {2024, 3, 9}, {2024, 3, 8}, 0, 1, 0, false},
        {"day: yesterday late", {2024, 3, 9}, {2024, 3, 8}, 23, 59, 0, false},
        {"day: the day before, 23:59", {2024, 3, 9}, {2024, 3, 7}, 23, 59, 0, true},
        {"week: the 1st on the 9th", {2024, 3, 9}, {2024, 3, 1}, 8, 0, 1, true},
        {"week: the 1st on the 8th", {2024, 3, 8}, {2024, 3, 1}, 8, 0, 1, false},
        {"month: 31 Jan on 29 Feb of a leap year", {2024, 2, 29}, {2024, 1, 31}, 8, 0, 2, false},
        {"month: 31 Jan on 1 Mar of a leap year", {2024, 3, 1}, {2024, 1, 31}, 8, 0, 2, true},
        {"month: 31 Jan on 28 Feb", {2023, 2, 28}, {2023, 1, 31}, 8, 0, 2, false},
        {"month: 31 Jan on 1 Mar", {2023, 3, 1}, {2023, 1, 31}, 8, 0, 2, true},
        {"month: 15 Jan on 15 Feb", {2023, 2, 15}, {2023, 1, 15}, 8, 0, 2, false},
        {"month: 15 Jan on 16 Feb", {2023, 2, 16}, {2023, 1, 15}, 8, 0, 2, true},
        {"month: 10 Dec on 11 Jan", {2024, 1, 11}, {2023, 12, 10}, 8, 0, 2, true},
    };
    fs::create_directories(root_ / "Data" / "Backup");
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(root_ / "Data"))
            if (e.is_regular_file()) fs::remove(e.path());
        // Backup is emptied for each case, or the A.SEQ moved by an earlier one would make this
        // one look moved.
        fs::remove_all(root_ / "Data" / "Backup");
        fs::create_directories(root_ / "Data" / "Backup");
        Today(c.today);
        File("A.SEQ", c.changed, c.hour, c.minute);
        seen_ = host_.boxes().size(); // the boxes from here on
        Open(true, [&](shared::Frm_Del_File& d) {
            d.Cmd_Backup(c.button).user_click();
            // Command2 closes the dialog and so lets Open return.
            d.Command2.user_click();
        });
        EXPECT_EQ(fs::exists(root_ / "Data" / "Backup" / "A.SEQ"), c.moved);
        EXPECT_EQ(fs::exists(root_ / "Data" / "A.SEQ"), !c.moved);
        // The message comes even when no file was old enough, with a count of 0; the trailing
        // blanks are part of the text.
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{"BACKUP FILES..|64|Backup of " +
                                                        std::string(c.moved ? "1" : "0") +
                                                        " Files completed!   "});
    }
}

// The first pattern, *.SEQ, is the one in force on opening. C.RLS is old enough but not listed, so
// it stays; NEW.SEQ is listed but dated today.
TEST_F(DelFileTest, BackupTakesEveryListedFileAndReplacesTheOlderCopy) {
    File("A.SEQ", {2024, 1, 1});
    File("B.SEQ", {2024, 1, 2});
    File("C.RLS", {2024, 1, 3});
    File("NEW.SEQ", {2024, 3, 9});
    fs::create_directories(root_ / "Data" / "Backup");
    // Put there in advance so that the move meets a file of the same name.
    std::ofstream(root_ / "Data" / "Backup" / "A.SEQ") << "older copy";
    Open(true,
         [&](shared::Frm_Del_File& d) {
             d.File1.user_select(0, true); // selected or not, all listed files count
             d.Cmd_Backup(0).user_click();
             EXPECT_EQ(d.File1.ListCount(), 1); // NEW.SEQ stays listed
             d.Command2.user_click();
         },
         {"*.SEQ", "*.*"});
    EXPECT_EQ(Names(root_ / "Data"), std::vector<std::string>({"C.RLS", "NEW.SEQ"}));
    EXPECT_EQ(Names(root_ / "Data" / "Backup"), std::vector<std::string>({"A.SEQ", "B.SEQ"}));
    std::ifstream in(root_ / "Data" / "Backup" / "A.SEQ");
    std::string text;
    std::getline(in, text);
    // File() writes the name as content, so this text proves that the moved file took the place of
    // the older copy.
    EXPECT_EQ(text, "A.SEQ");
    EXPECT_EQ(host_.boxes().back().text, "Backup of 2 Files completed!   ");
}

TEST_F(DelFileTest, BackupDoesNothingWithoutBackupOrFiles) {
    File("A.SEQ", {2024, 1, 1});
    // Backups not offered: no Backup folder made, the frame off, the button does nothing.
    Open(false, [&](shared::Frm_Del_File& d) {
        EXPECT_FALSE(d.Frame1.Enabled());
        d.Cmd_Backup(2).user_click();
        d.Command2.user_click();
    });
    EXPECT_FALSE(fs::exists(root_ / "Data" / "Backup"));
    EXPECT_TRUE(Box_Texts().empty());
    // An empty list: nothing, no message.
    Open(true,
         [&](shared::Frm_Del_File& d) {
             EXPECT_TRUE(d.Frame1.Enabled());
             // Switches to the second pattern, which matches nothing, so the list is empty
             // although the folder still holds A.SEQ.
             d.Cbo_Pattern.user_choose(1);
             ASSERT_EQ(d.File1.ListCount(), 0);
             d.Cmd_Backup(2).user_click();
             d.Command2.user_click();
         },
         {"*.*", "*.NONE"});
    // An empty list is silent, unlike a list whose files are all too young, which reports a backup
    // of 0 files.
    EXPECT_TRUE(Box_Texts().empty());
    EXPECT_TRUE(fs::exists(root_ / "Data" / "A.SEQ"));
}

TEST_F(DelFileTest, DeleteTakesTheSelectedFilesOnly) {
    // One name has a blank and one the byte \xE9, so deleting has to turn the listed text back
    // into the exact name on disk.
    for (const char* n : {"A.TXT", "B.TXT", "C TXT.TXT", "D\xE9.TXT", "E.TXT"})
        File(n, {2024, 3, 1});
    Open(false, [&](shared::Frm_Del_File& d) {
        ASSERT_EQ(d.File1.ListCount(), 5);
        d.Command1.user_click(); // nothing selected: no message, the list refreshed
        EXPECT_TRUE(Box_Texts().empty());
        // Takes B.TXT, "C TXT.TXT" and the accented name, leaving the first and the last so that
        // both ends of the list are checked afterwards.
        for (int i : {1, 2, 3}) d.File1.user_select(i, true);
        d.Command1.user_click();
        EXPECT_EQ(d.File1.ListCount(), 2);
        EXPECT_EQ(d.File1.List(0), "A.TXT");
        EXPECT_EQ(d.File1.List(1), "E.TXT");
        d.Command2.user_click();
    });
    EXPECT_EQ(Box_Texts(), std::vector<std::string>{"DELETE FILES|0|3 Files deleted!"});
    EXPECT_EQ(Names(root_ / "Data"), std::vector<std::string>({"A.TXT", "E.TXT"}));
    // An empty folder: nothing to take, no message.
    fs::remove(root_ / "Data" / "A.TXT");
    fs::remove(root_ / "Data" / "E.TXT");
    seen_ = host_.boxes().size(); // the boxes from here on
    Open(false, [&](shared::Frm_Del_File& d) {
        // Selecting all in an empty list must not count as a selection that the delete button then
        // reports.
        d.Command3.user_click();
        d.Command1.user_click();
        d.Command2.user_click();
    });
    EXPECT_TRUE(Box_Texts().empty());
}

TEST_F(DelFileTest, FailuresAreNamedAndTheRestIsHandled) {
    for (const char* n : {"A.TXT", "B.TXT", "C.TXT"}) File(n, {2024, 1, 1});
    // The folder bears the name of the file to be moved and is not empty, so it can neither be
    // replaced by the file nor simply be removed first.
    fs::create_directories(root_ / "Data" / "Backup" / "B.TXT" / "inside"); // a folder in the way
    std::ofstream(root_ / "Data" / "Backup" / "C.TXT") << "older copy";
    Open(true, [&](shared::Frm_Del_File& d) {
        ASSERT_EQ(d.File1.ListCount(), 3);
        // The list still shows C.TXT, so the move is tried and fails. The older copy in Backup
        // must survive this, which means it may not be deleted before the new file is known to be
        // there.
        fs::remove(root_ / "Data" / "C.TXT"); // removed after listing
        d.Cmd_Backup(0).user_click();
        d.Command2.user_click();
    });
    // Failures come in a box of their own before the count, with the names parted by carriage
    // returns; the count covers just the files really moved, here A.TXT.
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{
                  "BACKUP FILES..|48|Files not moved into Backup :\r   B.TXT\r   C.TXT   ",
                  "BACKUP FILES..|64|Backup of 1 Files completed!   "}));
    EXPECT_TRUE(fs::exists(root_ / "Data" / "Backup" / "A.TXT"));
    EXPECT_TRUE(fs::exists(root_ / "Data" / "B.TXT"));
    std::ifstream in(root_ / "Data" / "Backup" / "C.TXT"); // the older copy is kept
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "older copy");

    seen_ = host_.boxes().size(); // the boxes from here on
    // A.TXT has been moved and C.TXT removed, so with this file the folder again holds two, B.TXT
    // and D.TXT.
    File("D.TXT", {2024, 1, 1});
    Open(false, [&](shared::Frm_Del_File& d) {
        d.Command3.user_click(); // B.TXT and D.TXT
        // Removed between selecting and deleting: the file is reported as not deleted although it
        // is gone, and the refreshed list no longer shows it.
        fs::remove(root_ / "Data" / "B.TXT");
        d.Command1.user_click();
        EXPECT_EQ(d.File1.ListCount(), 0);
        d.Command2.user_click();
    });
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"DELETE FILES|48|Files not deleted :\r   B.TXT   ",
                                        "DELETE FILES|0|1 Files deleted!"}));
}

// The frame follows the folder chosen in the dialog, not just the setting it was opened with: it
// goes on where a Backup subfolder exists and off where there is none.
TEST_F(DelFileTest, FolderChangesSetTheBackupFrame) {
    fs::create_directories(root_ / "Other" / "Backup");
    fs::create_directories(root_ / "Plain");
    Open(false, [&](shared::Frm_Del_File& d) {
        EXPECT_FALSE(d.Frame1.Enabled());
        d.Dir1.Path(install_->suite_path("Other"));
        EXPECT_TRUE(d.Frame1.Enabled());
        // The file list must follow the folder list, or the buttons would work on files of the
        // former folder.
        EXPECT_EQ(d.File1.Path(), d.Dir1.Path());
        d.Dir1.Path(install_->suite_path("Plain"));
        EXPECT_FALSE(d.Frame1.Enabled());
        d.Command2.user_click();
    });
}

TEST_F(DelFileTest, SelectAllTogglesAndAClickResetsIt) {
    File("A.TXT", {2024, 3, 1});
    File("B.TXT", {2024, 3, 1});
    Open(false, [&](shared::Frm_Del_File& d) {
        EXPECT_EQ(d.Command3.Caption(), "Select &All Files");
        d.Command3.user_click();
        EXPECT_TRUE(d.File1.Selected(0) && d.File1.Selected(1));
        EXPECT_EQ(d.Command3.Caption(), "Unselect &All Files");
        // A click in the list may change the selection, so the button goes back to selecting. The
        // next press therefore selects all again, and the one after it clears them.
        d.File1.user_click();
        EXPECT_EQ(d.Command3.Caption(), "Select &All Files");
        d.Command3.user_click();
        d.Command3.user_click();
        EXPECT_FALSE(d.File1.Selected(0) || d.File1.Selected(1));
        EXPECT_EQ(d.Command3.Caption(), "Select &All Files");
        // Leaves the caption at "Unselect" on closing, so that the next opening proves it is set
        // anew.
        d.Command3.user_click();
        d.user_key_down(ui::vbKeyEscape); // Esc anywhere unloads
    });
    EXPECT_FALSE(dlg_.Loaded());
    // The next use starts fresh.
    Open(false, [&](shared::Frm_Del_File& d) {
        EXPECT_EQ(d.Command3.Caption(), "Select &All Files");
        EXPECT_EQ(d.Cbo_Pattern.ListIndex(), 0);
        EXPECT_EQ(d.Cbo_Pattern.Text(), "*.*");
        d.Command2.user_click();
    });
    EXPECT_FALSE(dlg_.Loaded());
    EXPECT_EQ(dlg_.Caption(), "Select Files to delete..");
}

} // namespace
