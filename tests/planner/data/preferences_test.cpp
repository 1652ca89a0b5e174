/*
 * Checks the settings file XVK.INI in both directions: lines parsed into a Preferences value, a
 * value turned into lines, and reading and saving through a program context. Reading spreads the
 * settings over the fman state, a menu check mark and the two names; saving collects them from
 * there again. Once a report window is attached, the names are taken from its text boxes. The
 * remaining cases fix what the user is told, and which values apply, when the file is damaged,
 * bare, empty or missing.
 */
#include "planner/data/preferences.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using planner::Preferences;
using planner_test::ProgramTest;

TEST(PrefParse, KeysAndValues) {
    struct Case {
        const char* line;
        Preferences want;
    };
    Preferences base;
    // Copies the defaults and applies one change, so each expected value differs from them in a
    // single field at most.
    auto with = [&](auto f) {
        Preferences p = base;
        f(p);
        return p;
    };
    // The text is split at the first "=", so a later one belongs to the value, and keys must match
    // exactly in case and blanks. Numbers use the first seven characters of the value: 00000123 is
    // cut to 0000012 and gives 12, while "  072  " just fits. Text that is no number gives 0. For
    // PS1MAX the presence of the key counts, so even FALSE turns it on.
    const Case cases[] = {
        {"[PREFERENCES]", base},
        {"PTOP=-000800", with([](Preferences& p) { p.ptop = -800; })},
        {"PROWS=64", with([](Preferences& p) { p.prows = 64; })},
        {"PROWS=  072  ", with([](Preferences& p) { p.prows = 72; })},
        {"PROWS=00000123", with([](Preferences& p) { p.prows = 12; })}, // seven characters only
        {"PFTSZ=TEN", with([](Preferences& p) { p.pftsz = 0; })},
        {"PLEFT=-1200.5", with([](Preferences& p) { p.pleft = -1200.5; })},
        {"PS1MAX=FALSE", with([](Preferences& p) { p.ps1max = true; })},
        {"PS1MAX=", with([](Preferences& p) { p.ps1max = true; })},
        {"pfont=Arial", base},
        {"PFONT = Arial", base}, // the key is "PFONT "
        {"PFONT=Courier New ", with([](Preferences& p) { p.pfont = "Courier New "; })},
        {"PILOT=J. SMITH=CAPT", with([](Preferences& p) { p.pilot = "J. SMITH=CAPT"; })},
        {"DISP=", with([](Preferences& p) { p.disp = ""; })},
        {"OTHER=1", base},
        {"NOEQUALS", base},
    };
    // Set after the table was built, so the expected values there still hold the default. The loop
    // puts "before" into them except for the DISP line, which must show that an empty value really
    // replaces the old one.
    base.disp = "before";
    for (const auto& c : cases) {
        Preferences p = base;
        PREF_Parse({c.line}, p);
        Preferences want = c.want;
        if (std::string(c.line).rfind("DISP=", 0) != 0) want.disp = "before";
        EXPECT_EQ(p.pfont, want.pfont) << c.line;
        EXPECT_EQ(p.pilot, want.pilot) << c.line;
        EXPECT_EQ(p.disp, want.disp) << c.line;
        EXPECT_EQ(p.prows, want.prows) << c.line;
        EXPECT_EQ(p.ptop, want.ptop) << c.line;
        EXPECT_EQ(p.pleft, want.pleft) << c.line;
        EXPECT_EQ(p.pftsz, want.pftsz) << c.line;
        EXPECT_EQ(p.ps1max, want.ps1max) << c.line;
    }
}

// Each line is applied as it comes, so PROWS is 50 for a moment and ends as 60.
TEST(PrefParse, LastOfTwoLinesWins) {
    Preferences p;
    PREF_Parse({"PROWS=000050", "PFONT=A", "PROWS=000060", "PFONT=B"}, p);
    EXPECT_EQ(p.prows, 60);
    EXPECT_EQ(p.pfont, "B");
}

TEST(PrefLines, NumbersHaveSixDigits) {
    Preferences p;
    p.pfont = "Courier New";
    p.pilot = "J. SMITH";
    p.disp = "OPS";
    p.pleft = -1000;
    p.pftsz = 10.5; // a half goes away from zero
    // The minus sign stands in front of the six digits and is not counted among them, so -1000
    // becomes -001000.
    const std::vector<std::string> want = {"[PREFERENCES]", "PFONT=Courier New", "PILOT=J. SMITH",
                                           "DISP=OPS",      "PROWS=000064",      "PTOP=-000800",
                                           "PLEFT=-001000", "PFTSZ=000011"};
    EXPECT_EQ(planner::PREF_Lines(p), want);
    p.ps1max = true;
    // PS1MAX is written only when it is on, as a ninth line at the end. That agrees with the
    // parser, which takes the bare key as on.
    EXPECT_EQ(planner::PREF_Lines(p).back(), "PS1MAX=TRUE");
    EXPECT_EQ(planner::PREF_Lines(p).size(), 9u);
}

// Uses the key order and number form of the writer, so a read followed by a save has to reproduce
// it exactly. The numbers differ from the defaults, which makes a setting that was not read show
// up.
const char* const kIni = "[PREFERENCES]\r\n"
                         "PFONT=Courier New\r\n"
                         "PILOT=J. SMITH\r\n"
                         "DISP=OPS DESK 2\r\n"
                         "PROWS=000060\r\n"
                         "PTOP=-000700\r\n"
                         "PLEFT=-001100\r\n"
                         "PFTSZ=000009\r\n"
                         "PS1MAX=TRUE\r\n";

TEST_F(ProgramTest, PreferencesReadIntoTheirPlacesAndSaveBackByteForByte) {
    write("XVK.INI", kIni);
    ASSERT_TRUE(planner::PREF_Read(prg()));
    EXPECT_EQ(prg().fman.pfont, "Courier New");
    EXPECT_EQ(prg().fman.prows, 60);
    EXPECT_EQ(prg().fman.ptop, -700);
    EXPECT_EQ(prg().fman.pleft, -1100);
    EXPECT_EQ(prg().fman.pftsz, 9);
    EXPECT_TRUE(main().mnu_ps13.Checked());
    EXPECT_EQ(prg().Pilot_Name(), "J. SMITH");
    EXPECT_EQ(prg().Disp_Name(), "OPS DESK 2");
    // The file is overwritten first, so the text compared below can only come from the save.
    write("XVK.INI", "");
    ASSERT_TRUE(planner::PREF_Save(prg()));
    EXPECT_EQ(read("XVK.INI"), kIni);

    main().mnu_ps13.Checked(false);
    ASSERT_TRUE(planner::PREF_Save(prg()));
    const std::string text = read("XVK.INI");
    EXPECT_EQ(text.find("PS1MAX"), std::string::npos);
    // PS1MAX is the last line, so turning it off must leave exactly the text before it.
    EXPECT_EQ(text, std::string(kIni).substr(0, std::string(kIni).find("PS1MAX")));
}

// A damaged settings file is named once, at its first damaged line; its settings lines are read.
TEST_F(ProgramTest, ADamagedPreferencesFileIsNamedAtItsFirstDamagedLine) {
    struct Case {
        const char* what;
        std::string text;
        int first_damaged; // 0: no box
        double prows;
    };
    const std::vector<Case> cases = {
        {"sound", kIni, 0, 60},
        {"comments and blank lines", std::string("; mine\r\n\r\n") + kIni, 0, 60},
        {"random bytes", std::string("\x8f\x02\xe1\x00\x13\r\n\x7f\x05\xc4", 10), 1, 64},
        {"a line of bytes among the settings",
         "[PREFERENCES]\r\nPROWS=000061\r\n\x01\x02\x03garbage\r\nPTOP=-000700\r\n", 3, 61},
        {"a line without a key", "[PREFERENCES]\r\nPROWS=000062\r\n=000070\r\n", 3, 62},
        {"words without a key", "[PREFERENCES]\r\nthis is no setting\r\nPROWS=000063\r\n", 2, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the host, so the boxes of the case before would spoil the count.
        host_.clear_boxes();
        write("XVK.INI", c.text);
        ASSERT_TRUE(planner::PREF_Read(prg()));
        EXPECT_EQ(prg().fman.prows, c.prows);
        if (c.first_damaged == 0) {
            EXPECT_TRUE(host_.boxes().empty());
        } else {
            ASSERT_EQ(host_.boxes().size(), 1u);
            EXPECT_EQ(host_.boxes()[0].text, "File : XVK.INI, line " +
                                                 std::to_string(c.first_damaged) +
                                                 " is damaged : damaged lines are not read ..  ");
            EXPECT_EQ(host_.boxes()[0].title, "FILE ERROR ..");
        }
    }
}

TEST_F(ProgramTest, OnlyTheHeaderKeepsTheDefaultsAndTakesTheUserName) {
    write("xvk.ini", "[PREFERENCES]\n"); // found without regard to case, LF line ends
    // Reading begins from the defaults and not from the current state, so this old value must be
    // gone afterwards.
    prg().fman.pfont = "left over";
    ASSERT_TRUE(planner::PREF_Read(prg()));
    EXPECT_EQ(prg().fman.pfont, "");
    EXPECT_EQ(prg().fman.prows, 64);
    EXPECT_EQ(prg().fman.ptop, -800);
    EXPECT_EQ(prg().fman.pleft, -1000);
    EXPECT_EQ(prg().fman.pftsz, 10);
    EXPECT_FALSE(main().mnu_ps13.Checked());
    // With no names in the file, both fall back to the user name that the fixture gave the
    // request.
    EXPECT_EQ(prg().Pilot_Name(), "dispatch1");
    EXPECT_EQ(prg().Disp_Name(), "dispatch1");
    EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(ProgramTest, UserNameBeginningWithNulLeavesTheNamesEmpty) {
    write("XVK.INI", "[PREFERENCES]\r\nPILOT=\r\n");
    prg().request().set_user_name("");
    ASSERT_TRUE(planner::PREF_Read(prg()));
    EXPECT_EQ(prg().Pilot_Name(), "");
    EXPECT_EQ(prg().Disp_Name(), "");
}

// The fixture writes no XVK.INI, so the start finds none. It must stop with one critical box, end
// the program and never show the main window.
TEST_F(ProgramTest, MissingPreferencesFileEndsTheStartUp) {
    prg().start();
    ASSERT_EQ(host_.boxes().size(), 1u);
    // The folder is no installation without it: the box names the folder.
    EXPECT_EQ(host_.boxes()[0].text,
              "Incomplete Installation : File XVK.INI not found !   \r" + prg().install().folder());
    EXPECT_EQ(host_.boxes()[0].title, "FILE OPEN ERROR ...");
    EXPECT_EQ(ui::message_icon(host_.boxes()[0].style), ui::vbCritical);
    EXPECT_TRUE(host_.ended());
    EXPECT_FALSE(main().Visible());
}

// The names are read before there is a report window to show them, so the context holds them and
// fills the text boxes when they are attached. From then on the boxes count: a save writes what
// they contain.
TEST_F(ProgramTest, NamesGoToTheReportWindowOnceItAttaches) {
    write("XVK.INI", kIni);
    ASSERT_TRUE(planner::PREF_Read(prg()));
    ui::TextBox pilot, disp;
    prg().attach_report({nullptr, &pilot, &disp});
    EXPECT_EQ(pilot.Text(), "J. SMITH");
    EXPECT_EQ(disp.Text(), "OPS DESK 2");
    pilot.Text("A. N. OTHER"); // the report window's name item changed it
    ASSERT_TRUE(planner::PREF_Save(prg()));
    EXPECT_NE(read("XVK.INI").find("\r\nPILOT=A. N. OTHER\r\n"), std::string::npos);
}

} // namespace

namespace {

using planner_test::ProgramTest;

// The values are the same as for a file with only the header, but here the user is told. Saving
// then writes a full file in which both names are the user name.
TEST_F(ProgramTest, EmptyPreferencesFileKeepsTheDefaults) {
    write("XVK.INI", "");
    host_.clear_boxes();
    ASSERT_TRUE(planner::PREF_Read(prg()));
    EXPECT_EQ(prg().fman.prows, 64);
    EXPECT_EQ(prg().fman.pftsz, 10);
    EXPECT_EQ(prg().Pilot_Name(), "dispatch1");
    // The names it may have held are not read without a word.
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].text,
              "File : XVK.INI is empty : the default settings are used ..  ");
    ASSERT_TRUE(planner::PREF_Save(prg()));
    EXPECT_EQ(read("XVK.INI"), "[PREFERENCES]\r\nPFONT=\r\nPILOT=dispatch1\r\nDISP=dispatch1\r\n"
                               "PROWS=000064\r\nPTOP=-000800\r\nPLEFT=-001000\r\nPFTSZ=000010\r\n");
}

} // namespace
