// The organised-track window through the test host: load, the import list, the import of the
// demo message, the set and track lists, the delete commands, the browser and the edit fields.
#include "ots_fixture.h"

#include <algorithm>

#include "platform/ui/types.h"
#include "routebuilder/tracks/nat_track_file.h"
#include "routebuilder/ui/router_program.h"

namespace routebuilder_test {
namespace {

// The import goes by the name of the page: a date of eight digits followed by NAT.html in exactly
// this spelling.
const std::string kDemoPage = "20261215NAT.html";

std::string Demo_Message() {
    // Opened in binary so that the line ends reach the import as they are in the file. If the page
    // cannot be opened, the result is an empty string and no error is raised here.
    std::ifstream in(fs::path(TRAVENOR_SOURCE_DIR) / "demo/tracks" / kDemoPage, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class OtsWindow : public OtsTest {
protected:
    void Demo() {
        At(2026, 12, 15);
        Put("Weather/OTS_IMP/" + kDemoPage, Demo_Message());
        Show();
        Choose_Import(kDemoPage);
        ots_->Cmd_OTS_INP.user_click();
    }
    void Choose_Set(const std::string& set) {
        const std::vector<std::string> rows = Rows(ots_->Lst_OTS_Type);
        const auto at = std::find(rows.begin(), rows.end(), set);
        // The ASSERT keeps the end iterator from being used as a row, but it leaves just this
        // helper; the calling test goes on.
        ASSERT_NE(at, rows.end()) << set;
        ots_->Lst_OTS_Type.user_choose(static_cast<int>(at - rows.begin()));
    }
};

TEST_F(OtsWindow, LoadingSetsTheDayAndTheFields) {
    Show();
    // The fixture's clock stands at 8 December 2003: 334 days up to the end of November plus 8
    // makes 342.
    EXPECT_EQ(ots_->Caption(), "OTS ROUTES - ACTUAL DAY OF THE YEAR IS 342");
    EXPECT_EQ(ots_->Txt_DayOY.Text(), "342");
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "2003/12/08");
    EXPECT_EQ(ots_->Txt_OTS_Date.Text(), "DEC 08");
    EXPECT_EQ(ots_->Txt_OTS_FR.Text(), "?");
    EXPECT_EQ(ots_->Width(), routebuilder::kOtsWidth);
    EXPECT_EQ(ots_->Height(), 6120);
    // Both frames start at the same height, so the stacking order decides which of them is seen.
    EXPECT_EQ(ots_->Frame_OTS_Rte.Top(), ots_->Frame_GEN.Top());
    EXPECT_GT(ots_->Frame_GEN.z_order(), ots_->Frame_OTS_Rte.z_order());
    EXPECT_EQ(ots_->ots_base, prg_->installation().folder() + "\\Flplan");
    EXPECT_FALSE(ots_->Cmd_ProcTRC.Enabled());
}

TEST_F(OtsWindow, TheDemoMessageBecomesTwoSetsOfTrackFiles) {
    Demo();
    // 15 December is day 334 + 15 = 349 in a year without a leap day. The message carries the same
    // number as its TMI, which becomes the end of the file names.
    EXPECT_EQ(ots_->Caption(), "OTS ROUTES - actual Day of Year: 349");
    EXPECT_EQ(ots_->Lbl_WPT.Caption(), "NAT");
    EXPECT_EQ(ots_->tmi_west, "349");
    EXPECT_EQ(ots_->tmi_east, "349");
    // front() is not called on an empty list, since gtest evaluates the streamed message only when
    // the expectation fails.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
    EXPECT_EQ(Files("Flplan/OTS"),
              (std::vector<std::string>{"NAT_A.W349", "NAT_B.W349", "NAT_C.W349", "NAT_Y.E349",
                                        "NAT_Z.E349"}));
    EXPECT_EQ(Rows(ots_->Lst_OTS_Type), (std::vector<std::string>{"*.W349", "*.E349"}));
    EXPECT_GT(ots_->Lst_OTS.ListCount(), 40);
    EXPECT_EQ(ots_->Txt_WPT.Text(), ""); // cleared after the import
    EXPECT_EQ(ots_->Txt_OTS_Date.Text(), "2026/12/16");
    EXPECT_EQ(ots_->Txt_OTS_FR.Text(), "01.00");
    const std::string b = Read("Flplan/OTS/NAT_B.W349");
    // Begin and end are written as year, month, day, hour and minute of two digits each:
    // 2612151130 is 15 December 2026, 11:30. The edit fields show such a time as 11.30.
    EXPECT_EQ(b.substr(0, 57), "NAT_B    20261215   2612151130 2612151900              \r\n");
    EXPECT_NE(b.find("\r\nNIL *DU\r\nN115B N117B\r\n"), std::string::npos);

    Choose_Set("*.W349");
    EXPECT_EQ(ots_->Frame_GEN.Caption(), "Edit NAT/NAR Data");
    EXPECT_EQ(Rows(ots_->Lst_OTS_T),
              (std::vector<std::string>{"NAT_A.W349", "NAT_B.W349", "NAT_C.W349"}));
    EXPECT_TRUE(ots_->Cmd_ProcTRC.Enabled());
    // The day number of the set is turned back into a date: 349 in 2026 is 15 December. The
    // highlight colour goes with a chosen set, whereas a chosen import page shows its day in the
    // normal text colour.
    EXPECT_EQ(ots_->Txt_DayOY.Text(), "349");
    EXPECT_EQ(ots_->Txt_DayOY.ForeColor(), routebuilder::kHighlight);
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "2026.12.15");
    EXPECT_EQ(ots_->Txt_OTS_Date.Text(), "DEC 15");

    ots_->Lst_OTS_T.user_choose(0);
    EXPECT_EQ(ots_->Lbl_WPT.Caption(), "NAT");
    EXPECT_EQ(ots_->Txt_OTS_ID.Text(), "A");
    EXPECT_EQ(ots_->Txt_WPT.Text(), "DOGAL 54/20 54/30 54/40 54/50 JANJO");
    EXPECT_EQ(ots_->Txt_WLS.Text(), "310 320 330 340 350 360 370 380 390");
    EXPECT_EQ(ots_->Txt_ELS.Text(), "NIL");
    EXPECT_EQ(ots_->Txt_RTSW.Text(), "NIL");
    EXPECT_EQ(ots_->Txt_NAR.Text(), "N121B N123B");
    EXPECT_EQ(ots_->Txt_OTS_FR.Text(), "11.30");
    EXPECT_EQ(ots_->Txt_OTS_TO.Text(), "19.00");
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "2026.12.15");

    // The chosen set is deleted as a whole and leaves the list of sets, the eastbound one stays,
    // and the track list ends up empty.
    ots_->Cmd_DELSET.user_click();
    EXPECT_EQ(Files("Flplan/OTS"), (std::vector<std::string>{"NAT_Y.E349", "NAT_Z.E349"}));
    EXPECT_EQ(Rows(ots_->Lst_OTS_Type), std::vector<std::string>{"*.E349"});
    EXPECT_EQ(ots_->Lst_OTS_T.ListCount(), 0);
}

TEST_F(OtsWindow, TheImportListAndItsGuards) {
    Put("Weather/OTS_IMP/20031207NAT.html",
        "North Atlantic Tracks\r\nEAST LVLS NIL\r\nTMI IS 341\r\n"
        "A X\r\nWEST LVLS 310\r\n"
        "EAST LVLS NIL\r\nNAR N-\r\n");
    // This name differs from the one before in case alone, so the test needs a file system that
    // keeps them apart.
    Put("Weather/OTS_IMP/20031207nat.html", "North Atlantic Tracks\r\nA X\r\nWEST LVLS 310\r\n"
                                            "EAST LVLS NIL\r\nNAR N-\r\n");
    Put("Weather/OTS_IMP/20031207PAC.html", "North Atlantic Tracks\r\nA X\r\nWEST LVLS 310\r\n"
                                            "EAST LVLS NIL\r\nNAR N-\r\n");
    Show();
    // The list matches without regard to case; the import takes "NAT.html" as spelt.
    EXPECT_EQ(Rows(ots_->File_OTS),
              (std::vector<std::string>{"20031207NAT.html", "20031207nat.html"}));
    ots_->Chk_All.Value(ui::vbChecked);
    EXPECT_EQ(Rows(ots_->File_OTS).size(), 3u);

    // A Pacific page disables the button; the menu still runs the import, which stops at the
    // name.
    Choose_Import("20031207PAC.html");
    EXPECT_FALSE(ots_->Cmd_OTS_INP.Enabled());
    // The menu reaches the import although the button is disabled, so the import has to look at
    // the name itself. The unchanged caption shows that it stopped, as a completed import replaces
    // it.
    ots_->mnu_NAT_IMP.user_click();
    EXPECT_EQ(ots_->Caption(), "OTS ROUTES - ACTUAL DAY OF THE YEAR IS 342");
    // A name without "NAT.html" in that case imports nothing.
    Choose_Import("20031207nat.html");
    EXPECT_TRUE(ots_->Cmd_OTS_INP.Enabled());
    // This page has no TMI, so the 341 comes from the date in its name: 334 + 7.
    EXPECT_EQ(ots_->Txt_DayOY.Text(), "341");
    EXPECT_EQ(ots_->Txt_DayOY.ForeColor(), routebuilder::kButtonText);
    ots_->Cmd_OTS_INP.user_click();
    EXPECT_TRUE(Files("Flplan/OTS").empty());
    Choose_Import("20031207NAT.html");
    ots_->Cmd_OTS_INP.user_click();
    EXPECT_EQ(Files("Flplan/OTS"), std::vector<std::string>{"NAT_A.W341"});
}

TEST_F(OtsWindow, AMessageCutBeforeItsTmiWritesNoTrackFile) {
    const std::string whole = Demo_Message();
    // The first case is everything in front of the first TMI. The ASSERT makes sure there is one,
    // as npos would pass the whole message on.
    const std::size_t tmi = whole.find("TMI IS");
    ASSERT_NE(tmi, std::string::npos);
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"the demo message cut before its first TMI", whole.substr(0, tmi)},
        {"a track and no TMI at all",
         "North Atlantic Tracks\r\nA X\r\nWEST LVLS 310\r\nEAST LVLS NIL\r\nNAR N-\r\n"},
    };
    At(2026, 12, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("Weather/OTS_IMP/" + kDemoPage, c.text);
        Show();
        Choose_Import(kDemoPage);
        const std::size_t boxes = Boxes().size();
        ots_->Cmd_OTS_INP.user_click();
        ASSERT_EQ(Boxes().size(), boxes + 1);
        EXPECT_EQ(Boxes().back(), "The NAT message " + kDemoPage +
                                      " is cut short : its tracks have no TMI, no track file is "
                                      "written !   ");
        EXPECT_TRUE(Files("Flplan/OTS").empty());
    }
}

TEST_F(OtsWindow, ARefusedOrUnwritableTrackIsToldAndTheNextOneWritten) {
    // A folder with the name of the first track's file makes that file impossible to write. B has
    // levels in both directions and is refused, while C is in order. So two messages come in track
    // order, and C must still be written.
    fs::create_directories(root_ / "Flplan/OTS/NAT_A.W123");
    Put("Weather/OTS_IMP/20031207NAT.html",
        "North Atlantic Tracks\r\nEAST LVLS NIL\r\nTMI IS 123\r\n"
        "A X\r\nWEST LVLS 310\r\nEAST LVLS NIL\r\nNAR N-\r\n"
        "B Y\r\nWEST LVLS 310\r\nEAST LVLS 320\r\nNAR N-\r\n"
        "C Z\r\nWEST LVLS 330\r\nEAST LVLS NIL\r\nNAR N-\r\n");
    Show();
    Choose_Import("20031207NAT.html");
    ots_->Cmd_OTS_INP.user_click();
    const std::string a = prg_->installation().folder() + "\\Flplan\\OTS\\NAT_A.W123";
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[0].find(a), std::string::npos) << Boxes()[0];
    EXPECT_EQ(host_.boxes()[0].style, ui::vbExclamation);
    EXPECT_EQ(Boxes()[1],
              "Invalid Waypoint Data Setting !\r\r   Decide between West- and Eastbound ..!    ");
    // NAT_A.W123 in this list is the folder made above, not a track file.
    EXPECT_EQ(Files("Flplan/OTS"), (std::vector<std::string>{"NAT_A.W123", "NAT_C.W123"}));
}

TEST_F(OtsWindow, SetsAreDatedByTheirTmi) {
    // Day 360 lies ahead of 5 January, so it belongs to the year before: 360 - 334 = 26 gives 26
    // December 2026. The set without a number gets the day before 1 January 2027.
    At(2027, 1, 5);
    for (const char* n : {"NAT_A.E360", "NAT_A.WDFT", "NAT_A.E"})
        Put(std::string("Flplan/OTS/") + n, "NAT_A\r\n");
    Show();
    ots_->Form_Activate();
    EXPECT_EQ(Rows(ots_->Lst_OTS_Type), (std::vector<std::string>{"*.E", "*.E360", "*.WDFT"}));
    Choose_Set("*.E360");
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "2026.12.26");
    Choose_Set("*.WDFT");
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "2026.12.31");
    ots_->Cmd_DELSET.user_click(); // kept
    EXPECT_EQ(Files("Flplan/OTS").size(), 3u);
    Choose_Set("*.E");
    EXPECT_EQ(ots_->Lst_OTS_T.ListCount(), 0);
    EXPECT_FALSE(ots_->Cmd_ProcTRC.Enabled());
    // The last set deleted stays listed.
    fs::remove(root_ / "Flplan/OTS/NAT_A.E");
    fs::remove(root_ / "Flplan/OTS/NAT_A.WDFT");
    // The other two files were removed straight from the disk, so the window still lists their
    // sets; deleting E360 now empties the folder.
    Choose_Set("*.E360");
    ots_->Cmd_DELSET.user_click();
    EXPECT_TRUE(Files("Flplan/OTS").empty());
    EXPECT_EQ(Rows(ots_->Lst_OTS_Type).size(), 3u);
}

TEST_F(OtsWindow, AVanishedTrackFileLeavesTheFieldsEmpty) {
    Put("Flplan/OTS/NAT_A.W349", "NAT_A\r\n");
    Show();
    ots_->Txt_WPT.Text("old");
    // T_Edit is called directly with a name that has no file. The old text must go, or the fields
    // would show data that does not belong to this track.
    ots_->T_Edit("NAT_B.W349");
    EXPECT_EQ(ots_->Txt_WPT.Text(), "");
    EXPECT_EQ(ots_->Txt_OTS_FR.Text(), "");
    ots_->T_Edit("NAT_A.W349");
    EXPECT_EQ(ots_->Txt_OTS_ID.Text(), "A");
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "");
}

TEST_F(OtsWindow, DeletingTheTruncsAsksFirst) {
    Put("Flplan/Trunc/N!EGDOGAL_CYJANJ.WNAT_A", "x");
    Put("Flplan/Trunc/O@EIDWDOGAL.1", "x");
    Show();
    host_.queue_answer(ui::vbCancel);
    ots_->Cmd_DELTRC.user_click();
    EXPECT_EQ(Files("Flplan/Trunc").size(), 2u);
    host_.queue_answer(ui::vbOK);
    ots_->mnu_NAT_TRC.user_click();
    EXPECT_EQ(Files("Flplan/Trunc"), std::vector<std::string>{"O@EIDWDOGAL.1"});
    EXPECT_EQ(Boxes()[0], "This will Delete all OTS-Trunc Route-Files!   ");
    EXPECT_EQ(host_.boxes()[0].style, ui::vbOKCancel | ui::vbExclamation);
}

TEST_F(OtsWindow, TheXvkFolderTakesTheTrackFiles) {
    // The folder is made before the window is shown, for the base folder is already set once
    // loading is done. The test makes xvk alone and not its OTS subfolder.
    fs::create_directories(root_ / "xvk");
    Put("Weather/OTS_IMP/20031207NAT.html",
        "North Atlantic Tracks\r\nEAST LVLS NIL\r\nTMI IS 341\r\nA X\r\nWEST LVLS 310\r\n"
        "EAST LVLS NIL\r\nNAR N-\r\n");
    Show();
    Choose_Import("20031207NAT.html");
    ots_->Cmd_OTS_INP.user_click();
    EXPECT_EQ(Files("xvk/OTS"), std::vector<std::string>{"NAT_A.W341"});
    EXPECT_EQ(Rows(ots_->Lst_OTS_Type), std::vector<std::string>{"*.W341"});
}

TEST_F(OtsWindow, TheDoubleClickOpensThePageInTheBrowser) {
    Put("Weather/OTS_IMP/20031207NAT.html", "x");
    Show();
    ots_->browser_cmd = "firefox --new-window";
    Choose_Import("20031207NAT.html");
    ots_->File_OTS.user_dbl_click();
    ASSERT_EQ(host_.started().size(), 1u);
    EXPECT_EQ(host_.started()[0],
              "firefox --new-window " + (root_ / "Weather/OTS_IMP/20031207NAT.html").string());
    // Without a browser command a message appears and nothing is started, so the count of started
    // commands stays at 1.
    ots_->browser_cmd.clear();
    ots_->File_OTS.user_dbl_click();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(host_.started().size(), 1u);
}

TEST_F(OtsWindow, TheEditFields) {
    Show();
    // Times are read as plain numbers and shown with at least two digits before the point and two
    // after it: 1130 becomes 1130.00, and 7.5 becomes 07.50, not half past seven.
    struct Case {
        ui::TextBox* box;
        std::string typed, shown;
    } cases[] = {
        {&ots_->Txt_OTS_FR, "1130", "1130.00"},
        {&ots_->Txt_OTS_FR, "?", "00.00"},
        {&ots_->Txt_OTS_TO, "7.5", "07.50"},
        {&ots_->Txt_ELS, "31", "NIL"},
        {&ots_->Txt_WLS, "310", "310"},
        {&ots_->Txt_RTSW, "", "NIL"},
        {&ots_->Txt_NAR, "N1", ""},
    };
    for (const Case& c : cases) {
        c.box->user_edit(c.typed);
        int key = ui::vbKeyReturn;
        // Return goes to the handler of those boxes that have one; for the others the edit alone
        // must give the shown text.
        if (c.box->on_key_down) c.box->on_key_down(key, 0);
        EXPECT_EQ(c.box->Text(), c.shown) << c.box->Name() << " " << c.typed;
    }
    ots_->Txt_OTS_ID.user_edit("ab");
    EXPECT_EQ(ots_->Txt_OTS_ID.Text(), "A");

    // The date box when the focus leaves it (local date 8 December 2003).
    struct DateCase {
        std::string typed, date_to, date;
    } dates[] = {
        {"2004.02.29", "2004.02.29", "FEB 29"},
        {"12.31.2005", "12.31.2005", "DEC 08"}, // a year at the end: today
        {"1.2.3", "1.2.3", "DEC 30"},           // no year: the zero date
        {"20040229", "2003/12/08", "unchanged"},
    };
    for (const DateCase& d : dates) {
        // The marker shows whether this box is written at all: 20040229 has no separators, so the
        // typed text gives way to today's date and the marker stays. The DEC 30 for 1.2.3 is the
        // zero date of Visual Basic, 30 December 1899.
        ots_->Txt_OTS_Date.Text("unchanged");
        ots_->Txt_OTS_DateTo.user_edit(d.typed);
        ots_->Txt_OTS_FR.SetFocus();
        EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), d.date_to) << d.typed;
        EXPECT_EQ(ots_->Txt_OTS_Date.Text(), d.date) << d.typed;
    }
    ots_->Txt_OTS_DateTo.user_dbl_click();
    EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), "12/08");
    EXPECT_EQ(ots_->Txt_OTS_Date.Text(), "Dec 08");
}

} // namespace
} // namespace routebuilder_test

namespace routebuilder_test {
namespace {

class RouterTracks : public OtsTest {};

TEST_F(RouterTracks, TheProgramKeepsTheWindowWithTheRegistrysBrowserAndTheFixedClock) {
    // Written before the program is built, because the browser command is expected right after
    // construction.
    Put("registry.ini", "[Browser]\r\nCommand=firefox --new-window\r\n");
    ui::TestHost host;
    ui::ProgramOptions o;
    o.install_dir = root_.string();
    o.host = &host;
    // Noon on 15 December 2026: days times seconds per day, plus 43200. The library's UTC clock
    // must return this very value, so a fixed local time is passed on without a time-zone shift.
    o.local_time = shared::Days_From_Civil(2026, 12, 15) * shared::kSecondsPerDay + 43200;
    routebuilder::RouterProgram fixed(o);
    EXPECT_EQ(fixed.library().utc_seconds(), *o.local_time);
    EXPECT_EQ(fixed.form("Frm_OTS"), &fixed.frm_ots());
    EXPECT_EQ(fixed.frm_ots().browser_cmd, "firefox --new-window");
    // Without a fixed time the second program runs on the system clock, so a lower bound is tested
    // in place of an exact value.
    o.local_time.reset();
    routebuilder::RouterProgram system(o);
    EXPECT_GT(system.library().utc_seconds(), shared::Days_From_Civil(2020, 1, 1) * 86400);
}

} // namespace
} // namespace routebuilder_test

namespace routebuilder_test {
namespace {

// A page far beyond any track message's size is refused unread, the box says why, and no
// track file is written; the same message at its own size imports.
TEST_F(OtsWindow, AnOversizedPageIsRefusedAndSaid) {
    At(2026, 12, 15);
    // 4u << 20 is 4,194,304 blanks, so with the message in front the page passes 4 MB. The message
    // itself is whole, which leaves the size as the one reason for the refusal.
    Put("Weather/OTS_IMP/" + kDemoPage, Demo_Message() + std::string(4u << 20, ' '));
    Show();
    Choose_Import(kDemoPage);
    const std::size_t boxes = Boxes().size();
    ots_->Cmd_OTS_INP.user_click();
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back(), "The page " + kDemoPage +
                                  " is too large for a track message (more than 4 MB) : no "
                                  "track file is written !   ");
    EXPECT_TRUE(Files("Flplan/OTS").empty());
    // The page is replaced under the same name and imported without being chosen again; the
    // refusal must therefore leave the choice in place.
    Put("Weather/OTS_IMP/" + kDemoPage, Demo_Message());
    ots_->Cmd_OTS_INP.user_click();
    EXPECT_FALSE(Files("Flplan/OTS").empty());
}

} // namespace
} // namespace routebuilder_test
