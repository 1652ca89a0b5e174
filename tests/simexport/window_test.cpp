// The window: tab strip, keys, help, About, the F12 dialog, the plan loader's door, the end.
#include "tests/simexport/fs_fixture.h"

#include "shared/windows/frm_about.h"

namespace fs_test {
namespace {

// Drives the main window as a user would, through clicks, key presses and tab choices, then checks
// the window's own state and the requests that the host recorded. SetUp prepares the folders,
// registry and user settings and calls Start last, so each test in this fixture begins with a
// running program. Replies to dialogs are queued on the host before the action that opens them.
// The final test builds on FsTest directly because it needs another registry before the start.
class WindowTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        ps = Folder("PS13", {"PS.exe"});
        drive = Folder("DriveC");
        Registry({}, "", drive);
        User_Ini({{"PS_PATH", ps}, {"FS2002_PATH", Folder("FS8", {"FS2002.exe"})}});
        Start();
    }
    // The panel in front: the highest z-order of the three.
    std::string Front() {
        // The strict comparison keeps the earlier panel on a tie, so Picture1 wins if all three
        // z-orders are equal.
        const ui::PictureBox* best = &w().Picture1;
        for (const ui::PictureBox* p : {&w().Picture2, &w().Picture3})
            if (p->z_order() > best->z_order()) best = p;
        return best->Name();
    }
    std::string ps, drive;
};

TEST_F(WindowTest, TabStripBringsItsPanelToTheFront) {
    EXPECT_EQ(w().TabStrip1.SelectedItem(), 1);
    EXPECT_EQ(w().TabStrip1.tab(1).caption, " FS&200(X) - FS X GPS");
    EXPECT_EQ(w().TabStrip1.tab(3).tooltip, "Customized FS-ATC-Adventure Output");
    struct Tab {
        int index;
        const char* panel;
        const char* status;
    };
    // Tab 1 comes last because it is already selected at the start; here it is chosen after tab 3
    // and so is a real change. Tab numbers do not match panel numbers: tab 3 shows Picture1 and
    // tab 1 shows Picture3.
    const Tab tabs[] = {
        {2, "Picture2", "Check Items for common Output Files.."},
        {3, "Picture1", "Enter customized values for the FS Adventures .."},
        {1, "Picture3", "Select initial position, title and description for FS 2002 Files.."}};
    for (const Tab& t : tabs) {
        w().TabStrip1.user_choose(t.index);
        EXPECT_EQ(Front(), t.panel);
        EXPECT_EQ(w().Lbl_Stat.Caption(), t.status);
    }
    // The panels share a position, so z-order decides which one covers the others.
    EXPECT_EQ(w().Picture2.Left(), w().Picture1.Left());
    EXPECT_EQ(w().Picture3.Top(), w().Picture1.Top());
}

TEST_F(WindowTest, AnyKeyClearsTheStatusLineAndEnterReachesNoControl) {
    // The text at startup says "FS 2000-4", while choosing tab 1 later gives "FS 2002".
    EXPECT_EQ(w().Lbl_Stat.Caption(),
              "Select initial position, title and description for FS 2000-4 Files..");
    // Focus goes to a text box first, so that there is a control which could receive the Enter
    // key.
    w().Txt_Pos.SetFocus();
    ASSERT_TRUE(w().Txt_Pos.has_focus());
    w().user_key_down(ui::vbKeyLeft);
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
    // No key has the code -1, so finding it unchanged at the end proves that the handler never
    // ran.
    int typed = -1;
    w().Txt_Pos.on_key_press = [&typed](int& k) { typed = k; };
    const ui::KeyTyped t = w().user_key_down(13);
    EXPECT_EQ(t.out, 0);
    EXPECT_EQ(w().user_key_press(13), 0);
    EXPECT_EQ(typed, -1);
}

TEST_F(WindowTest, F12AsksForAPs13RouteFile) {
    w().user_key_down(ui::vbKeyF12, ui::vbShiftMask);
    ASSERT_EQ(host.file_dialogs().size(), 1u);
    const ui::FileDialogRequest& r = host.file_dialogs()[0];
    EXPECT_EQ(r.title, "Open PS13 File ..");
    // The start folder comes from the PS_PATH setting written in SetUp, with ROUTES appended.
    EXPECT_EQ(r.init_dir, ps + "\\ROUTES");
    EXPECT_EQ(r.filter, "Route-Files (*.ROU)|*.ROU");
    EXPECT_EQ(r.filter_index, 1);
}

TEST_F(WindowTest, LoadFlightplanRunsTheButtonsHandler) {
    w().CmdLoad.user_click();
    w().mnu_Fpload.user_click();
    // Button and menu item must each open one dialog, and the loop holds both to the same request.
    ASSERT_EQ(host.file_dialogs().size(), 2u);
    for (const ui::FileDialogRequest& r : host.file_dialogs()) {
        EXPECT_EQ(r.title, "Open Segment File ..");
        EXPECT_EQ(r.init_dir, p().installation().suite_path("Flplan\\Segment"));
        EXPECT_EQ(r.filter, "Segment-Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT");
    }
    // No file was queued for these two dialogs, so the caption keeps the plain main title.
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
    EXPECT_EQ(w().Caption(), m().main_title);
    // A chosen file: the loader reads nothing yet, the caption names the file.
    host.queue_file(p().installation().suite_path("Flplan\\Segment\\EIDWKBOS.RLS"));
    w().CmdLoad.user_click();
    EXPECT_EQ(w().Caption(), m().main_title + " - EIDWKBOS.RLS");
    EXPECT_EQ(w().Lbl_Stat.Caption(),
              "Select initial position, title and description for FS 2002 Files..");
    EXPECT_EQ(w().LstFPL.ListCount(), 0);
}

TEST_F(WindowTest, HelpAndAbout) {
    w().mnu_HELP.user_click();
    w().user_key_down(ui::vbKeyF1);
    const std::string help =
        "DIALOG help|" + p().installation().suite_path("xvk_fs_help.chm") + " -> OK";
    // The whole event text must match, once for the menu item and once for F1.
    EXPECT_EQ(std::count(host.events().begin(), host.events().end(), help), 2);
    std::string shown, title;
    // The callback has to be queued before the click, since it acts while the modal form is
    // showing. It copies the title there and then presses OK to dismiss the form.
    host.queue_modal([&](ui::Form& f) {
        shown = f.Name();
        title = p().about().lblTitle.Caption();
        p().about().cmdOK.user_click();
    });
    w().mnuAbout.user_click();
    EXPECT_EQ(shown, "frmAbout");
    EXPECT_EQ(title, "The XVK PC Flight Simulation Support Tool");
    EXPECT_FALSE(w().mnu_CUST_HELP.Visible());
}

TEST_F(WindowTest, CopyBoxesSetTheCustomFlightsButton) {
    // The steps form one sequence, each starting from the boxes the previous one left: FS X ticked
    // gives disabled, FS2002 cleared enabled, FS X cleared disabled, FS2004 ticked enabled.
    w().Chk_USRFSX.Value(ui::vbChecked);
    EXPECT_FALSE(w().Cmd_FS_FLT.Enabled());
    // Clearing the ticked FS2002 box enables it as ticking does, whatever the FS X box shows.
    ASSERT_EQ(w().Chk_USR2002.Value(), ui::vbChecked);
    w().Chk_USR2002.Value(ui::vbUnchecked);
    EXPECT_TRUE(w().Cmd_FS_FLT.Enabled());
    w().Chk_USRFSX.Value(ui::vbUnchecked);
    EXPECT_FALSE(w().Cmd_FS_FLT.Enabled());
    w().Chk_USR2004.Value(ui::vbChecked);
    EXPECT_TRUE(w().Cmd_FS_FLT.Enabled());
}

TEST_F(WindowTest, EndDeletesTheTemporaryFilesWhereTheyExist) {
    const std::string aplc = Folder("APLC32", {"APLC32.exe", "tmp.txt", "tmp.adv"});
    Put(sfs::path(drive) / "tmp.ADV", "x");
    Put(sfs::path(drive) / "tmp.apl", "x");
    // The path is set on the running program, after Start, and before the click that uses it.
    m().APLC32_PATH = aplc;
    w().Cmd_End.user_click();
    EXPECT_FALSE(sfs::exists(sfs::path(drive) / "tmp.ADV"));
    EXPECT_FALSE(sfs::exists(sfs::path(drive) / "tmp.apl"));
    EXPECT_FALSE(sfs::exists(sfs::path(aplc) / "tmp.txt"));
    EXPECT_FALSE(sfs::exists(sfs::path(aplc) / "tmp.adv"));
    // Only the temporary names go; another file in the same folder must survive.
    EXPECT_TRUE(sfs::exists(sfs::path(aplc) / "APLC32.exe"));
    EXPECT_FALSE(p().atc().Loaded());
    EXPECT_TRUE(prg->finished());
    EXPECT_TRUE(host.boxes().empty());
}

TEST_F(WindowTest, EndWithoutAplc32FolderLooksOnlyOnDriveC) {
    // The temporary names in the installation folder are not the adventure's: "" + "\tmp.txt".
    Put(inst() / "tmp.txt", "keep");
    // Only one of the two drive files exists here, so ending must also cope with a missing
    // tmp.ADV.
    Put(sfs::path(drive) / "tmp.apl", "x");
    w().mnuEnd.user_click();
    EXPECT_FALSE(sfs::exists(sfs::path(drive) / "tmp.apl"));
    EXPECT_EQ(Read(inst() / "tmp.txt"), "keep");
    EXPECT_TRUE(prg->finished());
}

// WindowTest would already have registered a drive folder and started the program, hence the plain
// FsTest.
TEST_F(FsTest, EndWithoutDriveCFolderDeletesNothing) {
    Registry({});
    // This folder is literally named "C:" inside the installation folder, and its file would be
    // lost if an unset drive were resolved to that place.
    Put(inst() / "C:" / "tmp.ADV", "keep");
    Start();
    w().user_close();
    EXPECT_EQ(Read(inst() / "C:" / "tmp.ADV"), "keep");
    EXPECT_TRUE(prg->finished());
}

} // namespace
} // namespace fs_test
