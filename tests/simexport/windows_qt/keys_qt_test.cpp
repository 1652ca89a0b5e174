// The export utility's key handlers that swallow or change keys, driven through real Qt key
// events on the Qt windows: Enter in the multi-line title and description boxes breaks no line
// and moves the focus on, a via box refuses the quotation mark, the copier takes no Enter, and
// Alt+C reaches "&CUSTOM FLIGHTS" after a load beside the FS X user folder.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/copier/frm_fsgps_pref.h"
#include "tests/simexport/hand_flight.h"
#include "tests/simexport/windows_qt/fs_qt_test.h"

namespace {

namespace fs = std::filesystem;

class FsKeysQt : public fs_qt_test::FsQtTest {
protected:
    FsKeysQt() : FsQtTest("keys_xvk_fs_") {}
    void SetUp() override {
        FsQtTest::SetUp();
        const fs::path fs2002 = dir_ / "Sims" / "FS2002";
        fs::create_directories(fs2002 / "flights" / "myflts");
        std::ofstream(fs2002 / "FS2002.exe") << "stand-in\n";
        // The FS2000/2 compiler on drive C:, so the adventure panel is open.
        fs::create_directories(dir_ / "DriveC");
        std::ofstream(dir_ / "DriveC" / "APLC.exe") << "stand-in\n";
        std::ofstream(dir_ / "registry.ini")
            << "[Simulators]\nFS2002=" << fs2002.string()
            << "\n[Folders]\nDriveC=" << (dir_ / "DriveC").string() << "\n";
        fs::create_directories(dir_ / "Flplan" / "Segment");
        std::ofstream(dir_ / "Flplan" / "Segment" / "HAND.RLS", std::ios::binary)
            << fs_test::File_Text(
                   fs_test::Release(fs_test::Main_Rows(), fs_test::Alt_Rows(), {}, {"TVA 0052"}));
        Start_Program();
    }
    // Starts the utility again with a documents folder that holds the FS X user folder.
    void Restart_With_Fsx_Folder() {
        Stop_Program();
        const fs::path docs = dir_ / "Sims" / "Documents";
        fs::create_directories(docs / "Flight Simulator X Files");
        std::ofstream(dir_ / "registry.ini")
            << "[Simulators]\nFS2002=" << (dir_ / "Sims" / "FS2002").string()
            << "\n[Folders]\nDocuments=" << docs.string() << "\n";
        Start_Program();
    }
};

TEST_F(FsKeysQt, EnterInTheDescriptionBoxesBreaksNoLineAndMovesTheFocusOn) {
    simexport::frm_XVK_FS& w = p().main();
    std::string path = p().installation().suite_path("Flplan\\Segment\\HAND.RLS");
    w.Load_FLP(path);
    ASSERT_TRUE(w.Cmd_FS2K_Pref.Enabled());
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        ui::TextBox& box = w.Txt_PLN_Desc(i);
        ASSERT_TRUE(box.MultiLine());
        auto* edit = qobject_cast<QPlainTextEdit*>(Focused(w, box));
        ASSERT_NE(edit, nullptr);
        const std::string before = box.Text();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "AB");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(box.Text(), before + "AB");
        EXPECT_FALSE(edit->toPlainText().contains(QLatin1Char('\n')));
        ui::Control* next = i <= 5 ? static_cast<ui::Control*>(&w.Txt_PLN_Desc(i + 1))
                                   : static_cast<ui::Control*>(&w.Cmd_FS2K_Pref);
        EXPECT_EQ(w.ActiveControl(), next);
    }
    // The description written from the boxes holds no line break either.
    EXPECT_EQ(w.Txt_PLN_Desc(0).Text().find_first_of("\r\n"), std::string::npos);
}

TEST_F(FsKeysQt, AViaBoxRefusesTheQuotationMarkAndSaysSo) {
    simexport::frm_XVK_FS& w = p().main();
    ASSERT_TRUE(w.Picture1.Enabled());
    w.TabStrip1.user_choose(3);
    QWidget* edit = Focused(w, w.Txt_Svia);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "K\"");
    EXPECT_EQ(w.Txt_Svia.Text(), "K");
    EXPECT_EQ(w.Lbl_Stat.Caption(),
              "The character \" is not taken: the adventure script cannot hold it ..");
    // The next key clears the status line; other characters pass as typed.
    QTest::keyClicks(edit, "1/G7");
    EXPECT_EQ(w.Txt_Svia.Text(), "K1/G7");
    EXPECT_EQ(w.Lbl_Stat.Caption(), "");
}

TEST_F(FsKeysQt, TheCopierTakesNoEnter) {
    p().main().Txt_Sel_Flightplan.Text("TVA52 - EIDW to KBOS.PLN");
    p().main().Cmd_FS_FLT.user_click();
    simexport::Frm_FSGPS_PREF& c = p().fsgps_pref();
    ASSERT_TRUE(c.Visible());
    // Enter on "ALL &DONE" would close the copier.
    auto* done = qobject_cast<QPushButton*>(Focused(c, c.Cmd_OK2));
    ASSERT_NE(done, nullptr);
    QTest::keyClick(done, Qt::Key_Return);
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(c.ActiveControl(), &c.Cmd_OK2);
    c.Unload();
}

TEST_F(FsKeysQt, AltCOpensTheCopierAfterALoadBesideTheFsxFolder) {
    Restart_With_Fsx_Folder();
    simexport::frm_XVK_FS& w = p().main();
    std::string path = p().installation().suite_path("Flplan\\Segment\\HAND.RLS");
    w.Load_FLP(path);
    ASSERT_TRUE(w.Cmd_FS2K_Pref.Enabled());
    ASSERT_EQ(w.Chk_USRFSX.Value(), ui::vbChecked);
    QWidget* list = Focused(w, w.LstFPL);
    ASSERT_NE(list, nullptr);
    list->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
    // Through the window, as a key from the keyboard comes, so that the shortcut is looked up.
    QTest::keyClick(list->window()->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    for (int i = 0; i < 50 && !p().fsgps_pref().Visible(); ++i) QTest::qWait(20);
    EXPECT_TRUE(p().fsgps_pref().Visible());
    p().fsgps_pref().Unload();
}

} // namespace
