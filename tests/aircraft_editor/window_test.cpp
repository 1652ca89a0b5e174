// The window's other doors: help, the about box, ending with pending changes, and the failures
// of NEW Aircraft and DELETE Aircraft that are told instead of passed over.
#include "tests/aircraft_editor/editor_fixture.h"

#include "aircraft_editor/frm_about_aced.h"
#include "shared/aircraft/aircraft_file.h"

namespace aced_test {

namespace {

// Each test here starts with the editor already running, so w() is usable from its first line.
class WindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }
};

} // namespace

TEST_F(WindowTest, F1AndQuickHelpOpenTheEditorsHelpFile) {
    // The whole event list is compared below, so whatever starting the editor recorded has to go
    // first.
    host.clear_events();
    w().user_key_down(ui::vbKeyF1);
    w().mnu_QHelp.user_click();
    // The key and the menu item must each leave this same event, hence the list of two equal
    // strings.
    const std::string expected = "DIALOG help|" + t.inst().suite_path("aced.chm") + " -> OK";
    EXPECT_EQ(host.events(), (std::vector<std::string>{expected, expected}));
}

TEST_F(WindowTest, TheAboutBoxNamesTheEditorAndSetsTheWorkingFolder) {
    // Queued before the click, because the handler works on the box while it is open. The cast is
    // unchecked, so the about box must be the next modal form shown.
    host.queue_modal([](ui::Form& f) {
        auto& a = static_cast<aircraft_editor::frmAboutACED&>(f);
        EXPECT_EQ(a.Name(), "frmAboutACED");
        EXPECT_EQ(a.Caption(), "Info zu XVK AIRCRAFT EDITOR");
        EXPECT_EQ(a.lblTitle.Caption(), "XVK AIRCRAFT EDITOR");
        EXPECT_EQ(a.lblVersion.Caption(), "Version 1.3.0.001");
        EXPECT_EQ(a.lblDescription.Caption(), "Aircraft Editor for Travenor 2003");
        EXPECT_EQ(a.Lbl_CR.Caption().rfind("(c) Travenor 2003-", 0), 0u);
        // The prefix has 18 characters, so a length of 22 leaves exactly four for the year,
        // whichever it is.
        EXPECT_EQ(a.Lbl_CR.Caption().size(), std::string("(c) Travenor 2003-").size() + 4);
        a.cmdSysInfo.user_click();
        a.cmdOK.user_click();
    });
    w().mnu_about.user_click();
    // The text is single-byte: \xFC is the u umlaut in Windows-1252.
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"Systeminformationen sind momentan nicht verf\xFCgbar"}));
    EXPECT_EQ(p().library().working_folder().root(), t.inst().root());
    EXPECT_FALSE(p().about().Loaded());
}

TEST(AboutAced, AWorkingFolderThatIsRefusedIsToldAndTheBoxOpens) {
    ui::TestHost host;
    aircraft_editor::frmAboutACED about(
        host, {"XVK AIRCRAFT EDITOR", 1, 3, 1}, nullptr, [] { return 2026; }, [] { return -1; });
    about.Show();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "Could not set the correct Application Path!   ");
    EXPECT_EQ(host.boxes()[0].title, "SET PATH ERROR");
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Lbl_CR.Caption(), "(c) Travenor 2003-2026");
}

TEST_F(WindowTest, ClosingWithCancelAtTheQuestionDiscardsTheChanges) {
    Open(kDemoId);
    const std::string before = Read("Aircraft\\A320-DEM-TVA.AIR");
    w().Txt_AUTHOR.Text("SOMEONE ELSE");
    // Set by hand, so that the question at closing does not depend on the text change raising the
    // flag.
    w().dchanged = 1;
    host.clear_boxes();
    // Cancel does not keep the window open: the program still ends and the aircraft file keeps its
    // old bytes.
    host.queue_answer(ui::vbCancel);
    w().Cmd_EXIT.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"  Keep actual changes ?   "}));
    EXPECT_TRUE(prg->finished());
    EXPECT_FALSE(dlg().Loaded());
    EXPECT_EQ(Read("Aircraft\\A320-DEM-TVA.AIR"), before);
}

TEST_F(WindowTest, ClosingWithOkAtTheQuestionKeepsTheChanges) {
    Open(kDemoId);
    w().Txt_AUTHOR.Text("SOMEONE ELSE");
    w().dchanged = 1;
    host.queue_answer(ui::vbOK);
    w().mnu_end.user_click();
    EXPECT_TRUE(prg->finished());
    // Read back from disk, since the window is closed by now and could not show what was saved.
    auto r = aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
    ASSERT_TRUE(r.file);
    EXPECT_EQ(r.file->author->author(), "SOMEONE ELSE");
}

TEST_F(WindowTest, ANewAircraftThatCannotBeWrittenNamesTheFile) {
    // A folder of the new ID with a folder where its climb list would go.
    std::filesystem::create_directories(t.root() / "Aircraft" / "B738-800-TVA" / "NCR.CLI");
    Next_Dialog([](aircraft_editor::Frm_New& d) {
        d.Txt_ACNAME.Text("BOEING 737-800");
        d.Txt_ACID.Text("B738-800-TVA");
    });
    w().mnu_New.user_click();
    // The full list is compared, so a second box after the failure would break the test.
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"File : NCR.CLI could not be written ..  "}));
    EXPECT_EQ(host.boxes()[0].title, "FILE ERROR ..");
}

// The folder holds another one, so even a delete that accepts empty folders fails on it.
TEST_F(WindowTest, ADeleteThatFailsSaysSo) {
    // An aircraft file that is a folder cannot be deleted as a file.
    std::filesystem::create_directories(t.root() / "Aircraft" / "B738-800-TVA.AIR" / "x");
    // The aircraft list offers only files; the chosen ID comes from the list as the user
    // would choose it.
    Next_Dialog([](aircraft_editor::Frm_New& d) {
        d.Lst_ACFT.AddItem("B738-800-TVA");
        // AddItem without an index appends, so the new ID is the last entry, at ListCount() - 1.
        d.Lst_ACFT.user_choose(d.Lst_ACFT.ListCount() - 1);
    });
    host.queue_answer(ui::vbOK);
    w().mnu_Acft_del.user_click();
    EXPECT_EQ(Last_Box(), "Could not delete File B738-800-TVA !    ");
    EXPECT_EQ(host.boxes().back().title, "DELETE FILE ...");
}

} // namespace aced_test
