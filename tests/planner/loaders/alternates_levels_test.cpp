// Default alternates, cruising-level rules and the level profile.
#include "tests/planner/loaders/install_fixture.h"

namespace loaders_test {

// The destination label chooses the file: ALT_LoadDefault is given no airport code, so a test sets
// the caption first and loads afterwards.
class AltTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        planner::MAINPAGE(ld());
    }
    // The code at the start of the caption names the file: "EIDW   DUB" reads
    // Flplan/Airports/EIDW.ALT.
    void Load_For(const std::string& des) {
        m().Lbl_DESAPT.Caption(des);
        planner::ALT_LoadDefault(ld());
    }
};

TEST_F(AltTest, DemoDefaultsFillTheSlots) {
    Load_For("EIDW   DUB");
    // The expected rows are taken from the file itself; slots 3 to 5 have to read "*None".
    const auto file = Read("Flplan/Airports/EIDW.ALT");
    EXPECT_EQ(Rows(m().Lst_AltApt),
              (std::vector<std::string>{file[0], file[1], "*None", "*None", "*None"}));
    EXPECT_EQ(m().Lst_AltApt.List(0).substr(0, 5), "EINN*");
    EXPECT_EQ(m().Opt_ALT12.Caption(), "Higher");
    EXPECT_EQ(dbg().Lst_ALT1.ListCount(), 0);
    EXPECT_TRUE(m().Opt_ALT1.Value());
    EXPECT_TRUE(m().Cmd_AltSetLoad.Enabled());
    EXPECT_TRUE(m().Opt_ALT12.Enabled());
}

// The file holds five slots, the flag line, the row count of the first route table with its rows,
// then the same for the second table. A count of 3 gives 3 stored rows plus 2 reserved blank ones,
// so 5; a count of -2 gives an empty table without reserved rows.
TEST_F(AltTest, StoredRoutesGetTheirReservedRows) {
    std::vector<std::string> lines = {kEinn, "*None", "*None", "*None", "*None", "1",
                                      "3",   "r1",    "r2",    "r3",    "-2"};
    Write("Flplan/Airports/XAAA.ALT", lines);
    Load_For("XAAA");
    ASSERT_EQ(dbg().Lst_ALT1.ListCount(), 5);
    EXPECT_EQ(dbg().Lst_ALT1.List(2), "r3");
    EXPECT_EQ(dbg().Lst_ALT1.List(3), std::string(204, ' '));
    EXPECT_EQ(dbg().Lst_ALT1.List(4), std::string(204, ' '));
    EXPECT_EQ(dbg().Lst_ALT2.ListCount(), 0);
    EXPECT_EQ(m().Opt_ALT12.Caption(), "2nd via 1st");

    // The same lines written encoded must load to the same result, so the load has to tell the two
    // forms apart itself.
    Write("Flplan/Airports/XAAB.ALT", lines, true);
    Load_For("XAAB");
    EXPECT_EQ(m().Lst_AltApt.List(0), kEinn);
    EXPECT_EQ(dbg().Lst_ALT1.ListCount(), 5);
}

TEST_F(AltTest, MissingOrShortFilesGiveEmptySlots) {
    // A row left from before shows that a load without a file empties the slots instead of keeping
    // them.
    m().Lst_AltApt.List(0, kEinn);
    Load_For("*None");
    EXPECT_EQ(Rows(m().Lst_AltApt), std::vector<std::string>(5, "*None"));
    EXPECT_TRUE(m().Opt_ALTno.Value());
    EXPECT_FALSE(m().Cmd_AltSetLoad.Enabled());
    EXPECT_FALSE(m().Cmd_AltSetSave.Enabled());

    Write("Flplan/Airports/XAAC.ALT", {kEinn, "*None"}); // cut short
    Load_For("XAAC");
    EXPECT_EQ(Rows(m().Lst_AltApt),
              (std::vector<std::string>{kEinn, "*None", "*None", "*None", "*None"}));
    // With the flag line missing the caption is the one an unset flag gives, and the cut file
    // raises no message.
    EXPECT_EQ(m().Opt_ALT12.Caption(), "Higher");
    EXPECT_EQ(dbg().Lst_ALT1.ListCount(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AltTest, CountsThatAreNoNumbersLeaveTheTablesEmpty) {
    struct Case {
        std::vector<std::string> tail; // from the flag line on
        const char* caption;
        int alt1, alt2;
    };
    // A count that is no number uses up its own line and no rows. In the first case "x" gives 0
    // rows, then "2" is read as the second count: s1, s2 and 2 reserved rows make 4.
    const Case cases[] = {
        {{"", "x", "2", "s1", "s2"}, "Higher", 0, 4},
        {{"abc", "1", "r1", "-1"}, "Higher", 3, 0},
        {{"2", "", ""}, "2nd via 1st", 0, 0},
        {{"1"}, "2nd via 1st", 0, 0}, // the counts are missing
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {kEinn, "*None", "*None", "*None", "*None"};
        lines.insert(lines.end(), c.tail.begin(), c.tail.end());
        Write("Flplan/Airports/XAAD.ALT", lines);
        Load_For("XAAD");
        SCOPED_TRACE(c.tail[0]);
        EXPECT_EQ(m().Opt_ALT12.Caption(), c.caption);
        EXPECT_EQ(dbg().Lst_ALT1.ListCount(), c.alt1);
        EXPECT_EQ(dbg().Lst_ALT2.ListCount(), c.alt2);
        EXPECT_EQ(m().Lst_AltApt.ListCount(), 5);
    }
}

// SetUp comes from AltTest, so the main page has run before rules or a profile are loaded.
class LevelTest : public AltTest {};

TEST_F(LevelTest, RuleFilesAndTheirFallbacks) {
    struct Case {
        const char* asked;
        const char* taken;
        const char* head; // first characters of crt_head
    };
    for (const Case& c :
         {Case{"EU", "EU", "EU-RULE"}, Case{"CA", "CA", "CA-RULE"}, Case{"XO", "AO", "AO-RULE"},
          Case{"XX", "AA", "AA-RULE"}, Case{"..", "AA", "AA-RULE"}}) {
        // Load_CRT writes the code of the rules it took back into its argument, hence a fresh copy
        // for each case.
        std::string code = c.asked;
        planner::Load_CRT(ld(), code);
        EXPECT_EQ(code, c.taken) << c.asked;
        EXPECT_EQ(s().crt_head.substr(0, 7), c.head) << c.asked;
        EXPECT_EQ(dbg().Lst_ODD.ListCount(), 46) << c.asked;
    }
    // Neither the file nor its fallback: the rules loaded before stay.
    fs::remove(root_ / "NAVDB/CRT/AA.CRT");
    std::string code = "ZQ";
    planner::Load_CRT(ld(), code);
    // The code turns to the fallback's although its file is gone. The header still reads AA-RULE
    // because the last case of the loop had loaded AA.
    EXPECT_EQ(code, "AA");
    EXPECT_EQ(s().crt_head.substr(0, 7), "AA-RULE");
    EXPECT_EQ(dbg().Lst_ODD.ListCount(), 46);
}

TEST_F(LevelTest, MetricFileAndRangeStartingAt360) {
    // A line starting "3600" is stored from 000, while "360 " with a blank in column 4 stays as
    // written. The empty line gives no row, so five lines after the header make four rules.
    Write("NAVDB/CRT/ZM.CRT", {"ZM-RULE  M METRIC LEVELS", "000 179    1010", "3600179    1070",
                               "360 179    1130", "", "180 359    1100"});
    std::string code = "ZM";
    planner::Load_CRT(ld(), code);
    EXPECT_EQ(code, "ZM");
    EXPECT_EQ(s().crt_head.substr(9, 1), "M");
    EXPECT_EQ(Rows(dbg().Lst_ODD),
              (std::vector<std::string>{"000 179    1010", "0000179    1070", "360 179    1130",
                                        "180 359    1100"}));
    EXPECT_EQ(dbg().Lst_EVEN.ListCount(), 0);
}

TEST_F(LevelTest, LevelProfileEntries) {
    for (const char* p : {"P1", "P2", "P3", "P4"})
        m().Cbo_FLProf.AddItem("DCT    " + std::string(p) + "         ");
    struct Step {
        int selected;
        const char* level;
        const char* items; // columns 14-17 of the four items, joined by "|"
        const char* summary;
    };
    // The steps build on each other. The first level fills the four items and marks the selected
    // P3; 370 on P4 then changes P4 alone; level 0 blanks P4 with its mark and drops it from the
    // summary.
    for (const Step& st : {Step{2, "350", "350 |350 |350<|350 ", " - P3/350"},
                           Step{3, "370", "350 |350 |350<|370<", " - P3/350 - P4/370"},
                           Step{3, "0", "350 |350 |350<|    ", " - P3/350"}}) {
        m().Cbo_FLProf.ListIndex(st.selected);
        m().Txt_CruFL.Text(st.level);
        planner::FLProf_Set(ld());
        std::string items;
        for (int i = 0; i < 4; ++i) items += (i ? "|" : "") + m().Cbo_FLProf.List(i).substr(13, 4);
        EXPECT_EQ(items, st.items) << st.level;
        EXPECT_EQ(m().Txt_FLProf.Text(), st.summary) << st.level;
        // Level and mark are written into the item's own columns, so its width of 18 must not
        // change.
        EXPECT_EQ(m().Cbo_FLProf.List(0).size(), 18u);
    }
    // The profile box blanks levels and marks.
    m().Chk_SelFL.Value(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m().Cbo_FLProf.List(i).substr(13, 4), "    ");
}

// No item is selected here: the first level still fills the items, but without a mark there is
// nothing for the summary to show.
TEST_F(LevelTest, FirstEntryWithoutSelectionMarksNothing) {
    for (const char* p : {"P1", "P2"})
        m().Cbo_FLProf.AddItem("DCT    " + std::string(p) + "         ");
    m().Txt_CruFL.Text("310");
    planner::FLProf_Set(ld());
    EXPECT_EQ(m().Cbo_FLProf.List(0).substr(13, 4), "310 ");
    EXPECT_EQ(m().Cbo_FLProf.List(1).substr(13, 4), "310 ");
    EXPECT_EQ(m().Txt_FLProf.Text(), "");
}

} // namespace loaders_test
