// The "Path Preferences" entries: the folder taken from a chosen program file, and the picker.
#include "tests/simexport/fs_fixture.h"

#include "shared/settings/ini_items.h"

namespace fs_test {
namespace {

// Counts the "Init_Load: " entries of a log, searching on from one character past the last hit.
// Callers compare with an earlier count, since the log may already hold such entries.
int Init_Load_Runs(const std::string& log) {
    int n = 0;
    for (std::size_t at = log.find("Init_Load: "); at != std::string::npos;
         at = log.find("Init_Load: ", at + 1))
        ++n;
    return n;
}

struct EntryCase {
    const char* name;
    // A pointer to member, so the table can be built before a window exists; it is applied to the
    // window of the case being run.
    ui::Menu simexport::frm_XVK_FS::*entry;
    const char* key;
    const char* chosen; // under the stand-in folder "Chosen"; "-" cancels
    // Decides two results: true means the folder is stored and the entry checked, false means the
    // key ends up empty and the entry unchecked.
    bool expect_folder;
    bool runs_init_load;
};

TEST_F(FsTest, ProgramFileEntries) {
    using W = simexport::frm_XVK_FS;
    const EntryCase cases[] = {
        {"FS9.exe", &W::mnu_fs2k4, "FS2004_PATH", "fs9.exe", true, false},
        {"FS9 spelt otherwise", &W::mnu_fs2k4, "FS2004_PATH", "Fs9.EXE", true, false},
        {"APLC32 exactly", &W::mnu_Aplc32, "APLC32_PATH", "APLC32.exe", true, true},
        {"APLC32 in lower case", &W::mnu_Aplc32, "APLC32_PATH", "aplc32.exe", false, false},
        {"unrelated file for EFIS", &W::mnu_efis, "EFIS_PATH", "NOTEPAD.exe", false, false},
        {"PS.EXE", &W::mnu_PS13, "PS_PATH", "PS.EXE", true, true},
        {"FS X with fsx.exe", &W::mnu_fsx, "FSX_PATH", "fsx.exe", true, false},
        {"FS X spelt FSX.EXE", &W::mnu_fsx, "FSX_PATH", "FSX.EXE", false, false},
        {"FS 98", &W::mnu_fs98, "FS98_PATH", "FltSim98.exe", true, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        sfs::remove_all(inst(), ec);
        sfs::remove_all(top_ / "sims", ec);
        Registry({});
        // An old value is in place before the start, so the empty text expected for a refused file
        // shows that the click cleared the key: aplc32.exe turns "stale" into "".
        User_Ini({{c.key, "stale"}});
        const std::string folder = Folder("Chosen", {c.chosen});
        Start();
        // Taken after Start, so that entries logged by the start are not put down to the click.
        const int runs = Init_Load_Runs(Log());
        // The answer must be queued before the click, because the click opens the dialog and takes
        // it from there.
        host.queue_file(folder + "\\" + c.chosen);
        (w().*c.entry).user_click();
        const std::string stored = shared::settings::GET_INI_ITEM(
            platform::fs::Installation(inst()), "XVK_FS.ini", "USER", c.key);
        EXPECT_EQ(stored, c.expect_folder ? folder : "");
        EXPECT_EQ((w().*c.entry).Checked(), c.expect_folder);
        EXPECT_EQ(Init_Load_Runs(Log()) - runs, c.runs_init_load ? 1 : 0);
        // Ends this case's program before the next round deletes the installation folder and
        // starts another.
        prg.reset();
    }
}

// Cancelling differs from choosing a wrong file: the stored "kept" survives, where a refused file
// would empty the key.
TEST_F(FsTest, ProgramFileEntryDialogAndCancel) {
    Registry({});
    User_Ini({{"FSX_PATH", "kept"}});
    Start();
    w().mnu_fsx.user_click(); // nothing queued: cancelled
    ASSERT_EQ(host.file_dialogs().size(), 1u);
    const ui::FileDialogRequest& r = host.file_dialogs()[0];
    EXPECT_EQ(r.title, "Search in FS X - Path: FSX.EXE");
    EXPECT_EQ(r.file_name, "fsx.exe");
    EXPECT_EQ(r.filter, "EXE-Files (*.exe)|*.exe");
    EXPECT_EQ(r.init_dir, p().installation().folder());
    EXPECT_EQ(shared::settings::GET_INI_ITEM(p().installation(), "XVK_FS.ini", "USER", "FSX_PATH"),
              "kept");
    host.queue_file(std::nullopt);
    w().mnu_Aplc32.user_click();
    EXPECT_EQ(host.file_dialogs()[1].filter, "Program-Files (*.EXE)|*.EXE");
    EXPECT_EQ(host.file_dialogs()[1].title, "Search in APLC 32 - Path: APLC32.exe");
}

TEST_F(FsTest, EntryWhoseValueCannotBeStoredSaysSo) {
    Registry({});
    const std::string folder = Folder("PS", {"PS.exe"});
    Start();
    // The settings file turns into a folder: nothing can be written any more.
    sfs::remove(inst() / "XVK_FS.ini");
    // The file has to be removed first, as create_directories fails where a regular file has that
    // name. Both steps follow Start, so the program itself starts on a writable settings file.
    sfs::create_directories(inst() / "XVK_FS.ini");
    host.queue_file(folder + "\\PS.exe");
    w().mnu_PS13.user_click();
    ASSERT_FALSE(host.boxes().empty());
    EXPECT_EQ(host.boxes().back().title, "FILE ERROR ..");
    EXPECT_EQ(ui::message_icon(host.boxes().back().style), ui::vbExclamation);
    EXPECT_FALSE(w().mnu_PS13.Checked());
    EXPECT_EQ(m().PS_PATH, "");
}

class PickerTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        docs = Folder("Docs");
        sfs::create_directories(sfs::path(docs) / "Flights A");
        sfs::create_directories(sfs::path(docs) / "Flights B" / "Inner");
        Registry({}, docs);
        Start();
    }
    simexport::Frm_USER_PATH& picker() { return p().user_path(); }
    std::string docs;
};

TEST_F(PickerTest, OkStaysDisabledUntilAFolderIsClicked) {
    // Both flags start at the opposite of what is expected, so the test fails if the queued script
    // does not run.
    bool ok_before = true, ok_after = false;
    std::string caption;
    // The script runs while the picker is open, inside the menu click further down. It must
    // therefore be queued first, and it can fill these locals by reference.
    host.queue_modal([&](ui::Form&) {
        caption = picker().Caption();
        ok_before = picker().Cmd_OK.Enabled();
        picker().Cmd_OK.user_click(); // disabled: nothing happens
        picker().Dir1.ListIndex(1);
        picker().Dir1.user_click();
        ok_after = picker().Cmd_OK.Enabled();
        picker().Cmd_OK.user_click();
    });
    const std::string before = Log();
    w().mnu_userpath.user_click();
    EXPECT_EQ(caption, "Select User Path for FS 2004 Flights and Plans..");
    EXPECT_FALSE(ok_before);
    EXPECT_TRUE(ok_after);
    EXPECT_EQ(m().USER_PATH_9, docs + "\\Flights B");
    EXPECT_EQ(
        shared::settings::GET_INI_ITEM(p().installation(), "XVK_FS.ini", "USER", "USER_PATH_9"),
        docs + "\\Flights B");
    EXPECT_TRUE(w().mnu_userpath.Checked());
    EXPECT_FALSE(picker().Loaded());
    EXPECT_GT(Log().size(), before.size()); // Init_Load ran
}

TEST_F(PickerTest, DoubleClickTakesTheFolderShown) {
    host.queue_modal([&](ui::Form&) {
        picker().Dir1.ListIndex(1);
        picker().Dir1.user_click();
        // The double click opens Flights B, and OK then takes the opened folder itself, not the
        // Inner folder below it.
        picker().Dir1.user_dbl_click();
        picker().Cmd_OK.user_click();
    });
    w().mnu_userpath_x.user_click();
    EXPECT_EQ(m().USER_PATH_X, docs + "\\Flights B");
    EXPECT_TRUE(w().mnu_userpath_x.Checked());
    EXPECT_TRUE(w().Chk_USRFSX.Visible());
}

// A folder is clicked before the window is closed, so a choice was there to take. Closing drops
// it: the key stays empty and the entry unchecked, yet Init_Load still runs.
TEST_F(PickerTest, CloseBoxIsNoChoiceButInitLoadRuns) {
    User_Ini({});
    host.queue_modal([&](ui::Form&) {
        picker().Dir1.ListIndex(0);
        picker().Dir1.user_click();
        picker().user_close();
    });
    const std::string before = Log();
    w().mnu_userpath.user_click();
    EXPECT_EQ(
        shared::settings::GET_INI_ITEM(p().installation(), "XVK_FS.ini", "USER", "USER_PATH_9"),
        "");
    EXPECT_FALSE(w().mnu_userpath.Checked());
    EXPECT_NE(Log().substr(before.size()).find("Init_Load: "), std::string::npos);
}

} // namespace
} // namespace fs_test
