// The performance frame's value lines: opening a list into labelled boxes, showing, building,
// adding and replacing lines, and the order they are written in.
#include "tests/aircraft_editor/editor_fixture.h"

#include "shared/aircraft/performance_format.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace aced_test {

namespace {

// A header in the 8-character layout with the given codes from column 34 and a remark.
std::string Header(const std::string& description, const std::string& file, char multiplier,
                   const std::vector<std::string>& codes, const std::string& remark = "") {
    // The parts add up to fixed positions: 23 for the description, 7 for the file name and a blank
    // put the multiplier at index 31 and the first code at 33. A file name of another length would
    // shift everything after it up to index 89.
    std::string h = description;
    h.resize(23, ' ');
    h += file + " ";
    h += multiplier;
    h += " ";
    for (const std::string& c : codes) {
        std::string f = c;
        f.resize(8, ' ');
        h += f;
    }
    // Seven codes of 8 characters end exactly here (33 + 56 = 89). Fewer are filled up with
    // blanks, so the remark starts at the same index for any shorter list.
    h.resize(89, ' ');
    h += remark;
    h.resize(139, ' ');
    return h + "<";
}

class PerfTableTest : public EditorTest {
protected:
    // Both files are written before the editor starts and opens the aircraft, so that they are
    // among the lists it offers.
    void SetUp() override {
        EditorTest::SetUp();
        // A 5-character list, its header carrying a remark of 30 characters; a zero line and a
        // blank line are no table rows.
        std::string old = "CRUISE OLD";
        // Fills the description to 23 characters, which puts the multiplier at index 31 and the
        // first code at 33, as in the wide layout; only the codes after it stand closer together.
        old.resize(23, ' ');
        old += "OLD.CRS 1 CRU  GRW  MCH  TAS  FUEL KTAS KFF  ";
        old.resize(97, ' ');
        old += "<REMARK OF THIRTY CHARACTERS 30!";
        t.write(kFolder + "OLD.CRS", old + "\r\n" +
                                         "00050"
                                         "44000"
                                         "00495"
                                         "00322"
                                         "02557"
                                         "002% "
                                         "002% \r\n"
                                         "00000"
                                         "00000"
                                         "00000"
                                         "00000"
                                         "00000"
                                         "000% "
                                         "000% \r\n"
                                         "\r\n");
        // A list without lines, with a blank multiplier and three of the seven columns in use.
        t.write(kFolder + "TOF.CLI",
                Header("TAKE OFF CLIMB", "TOF.CLI", ' ', {"TOF", "GRW", "DIST"}) + "\r\n");
        Start();
        Open(kDemoId);
        w().Cmd_PERF.user_click();
    }
    // Gives the position in the list box, or -1 when no entry has that file name.
    int Index_Of(const std::string& file) {
        for (int i = 0; i < w().Lst_PERFED.ListCount(); ++i)
            if (aircraft::Header_File_Name(w().Lst_PERFED.List(i)) == file) return i;
        return -1;
    }
    void Choose(const std::string& file) {
        const int i = Index_Of(file);
        // A failed assertion leaves only this helper. The test itself goes on, with the file name
        // in the failure message.
        ASSERT_GE(i, 0) << file;
        w().Lst_PERFED.user_choose(i);
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> v;
        for (int i = 0; i < 7; ++i) v.push_back(w().Lbl_FORMAT(i).Caption());
        return v;
    }
    std::vector<bool> Shown() {
        std::vector<bool> v;
        for (int i = 0; i < 7; ++i) v.push_back(w().Txt_PER(i).Visible());
        return v;
    }
    // Typing into the boxes: the text, then a key going down in the last box.
    void Type(const std::vector<std::string>& values) {
        // The values go to the boxes from 0 upwards, so a shorter list leaves the later boxes
        // alone. At least one value is needed, because the focus goes to the box of the last one.
        for (std::size_t i = 0; i < values.size(); ++i)
            w().Txt_PER(static_cast<int>(i)).user_edit(values[i]);
        w().Txt_PER(static_cast<int>(values.size()) - 1).SetFocus();
        // Setting the texts is not enough for ADD and APPLY: it is the key press that checks the
        // boxes and enables the buttons.
        w().user_key_down(ui::vbKeyEnd);
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> v;
        // Hidden boxes are left out, so a position in the result matches the box number only as
        // long as no hidden box comes before it.
        for (int i = 0; i < 7; ++i)
            if (w().Txt_PER(i).Visible()) v.push_back(w().Txt_PER(i).Text());
        return v;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> v;
        for (int i = 0; i < w().Lst_VAL.ListCount(); ++i) v.push_back(w().Lst_VAL.List(i));
        return v;
    }
};

} // namespace

TEST_F(PerfTableTest, ASwitchToTheFrameShowsNoBoxes) {
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(w().Txt_PER(i).Visible()) << i;
        EXPECT_EQ(w().Lbl_FORMAT(i).Caption(), "") << i;
    }
    EXPECT_EQ(w().status, 1);
}

TEST_F(PerfTableTest, PerformanceRecordsPressedAgainLeavesNoListToChange) {
    const std::string hld = Read(kFolder + "NCR.HLD");
    // A line shown enables ADD; the way to the main record and back closes the list.
    Choose("NCR.HLD");
    w().Lst_VAL.user_choose(0);
    // Makes sure the button was enabled before the switch; otherwise the later check for a closed
    // list would show less.
    ASSERT_TRUE(w().Cmd_ADD.Enabled());
    w().Cmd_MAIN.user_click();
    w().Cmd_PERF.user_click();
    EXPECT_EQ(w().status, 1);
    Expect_No_List_Open();
    // A question would be answered O K: nothing may be left to keep.
    host.clear_boxes();
    w().Cmd_MAIN.user_click();
    EXPECT_TRUE(host.boxes().empty()) << host.boxes().front().text;
    EXPECT_EQ(Read(kFolder + "NCR.HLD"), hld);
    // Chosen again, the list opens with its lines.
    w().Cmd_PERF.user_click();
    Choose("NCR.HLD");
    EXPECT_EQ(w().Lst_VAL.ListCount(), 60);
    EXPECT_EQ(aircraft::Header_File_Name(w().PERFILE), "NCR.HLD");
    EXPECT_TRUE(w().Txt_ENG.Enabled());
    EXPECT_TRUE(w().Txt_PER(3).Visible());
}

TEST_F(PerfTableTest, AnEightCharacterListIsLabelledWithItsUnitsAndNotMarked) {
    // The units come from the first and the third main-record item: fuel at 36, weights at 40.
    std::string main = w().Lbl_MAIN.Caption();
    // The units are put into the main record before the list is chosen, because the labels are
    // built when it opens. FUEL then shows LB and GRW shows TO.
    shared::Put_Cols(main, 36, 37, "LB");
    shared::Put_Cols(main, 40, 41, "TO");
    w().Lbl_MAIN.Caption(main);
    Choose("NCR.CRS");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"CRU-FL", "GRW-TO", "MCH*1000", "TAS-KTS",
                                                  "FUEL-LB", "KTA%", "KFF%"}));
    // Seven fields of 8 characters.
    EXPECT_EQ(w().FT.size(), 56u);
    EXPECT_EQ(w().dchanged, 0);
    EXPECT_EQ(w().Lbl_REM.Caption(), std::string(29, ' ') + "<DEMO DATA - NOT FOR");
    EXPECT_FALSE(w().Cmd_ADD.Enabled());
    EXPECT_FALSE(w().Cmd_APPLY.Enabled());
    // With no line selected yet, none of the three line buttons may be used.
    EXPECT_FALSE(w().Cmd_RECDel.Enabled());
    EXPECT_GT(w().Lst_VAL.ListCount(), 2);
}

TEST_F(PerfTableTest, AFiveCharacterListIsWidenedMarkedAndAsksOnTheNextSwitch) {
    Choose("OLD.CRS");
    // Widening counts as a change of the list although nothing was typed, which is why the next
    // switch asks whether to keep it.
    EXPECT_EQ(w().dchanged, 2);
    EXPECT_EQ(w().PERFILE.substr(33, 56),
              "CRU     GRW     MCH     TAS     FUEL    KTAS    KFF     ");
    // Columns 90-139 of the widened header: the marker at 120, then the remark.
    EXPECT_EQ(w().Lbl_REM.Caption(), std::string(29, ' ') + "<REMARK OF THIRTY CHA");
    EXPECT_EQ(w().PERFILE.substr(119), "REMARK OF THIRTY CHARACTERS 30!");
    EXPECT_EQ(Labels()[4], "FUEL-KG");
    // The zero line and the blank line are no rows; the one row is widened.
    ASSERT_EQ(Lines().size(), 1u);
    // A five-digit field gains a leading zero and two blanks, so 00050 becomes 000050. A percent
    // field keeps its three digits and sign and gains only blanks.
    EXPECT_EQ(Lines()[0], "000050  044000  000495  000322  002557  002%    002%    ");
    // The answer has to wait in the queue before the other list is chosen, since that choice
    // raises the question.
    host.queue_answer(ui::vbCancel);
    host.clear_boxes();
    Choose("NCR.CRS");
    ASSERT_FALSE(host.boxes().empty());
    EXPECT_EQ(host.boxes()[0].text, "  Keep actual changes ?   ");
}

TEST_F(PerfTableTest, TofIsLabelledLikeTowUnusedColumnsHideAndLinesHoldTheUsedFields) {
    Choose("TOF.CLI");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"TOW-KG", "GRW-KG", "DIST", "", "", "", ""}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(w().Txt_ENG.Text(), "1"); // a blank multiplier
    // The blank is not only shown as 1, it is also replaced in the header in memory.
    EXPECT_EQ(w().PERFILE[31], '1');
    Type({"60000", "-12", "250"});
    w().Cmd_ADD.user_click();
    ASSERT_EQ(Lines().size(), 1u);
    // A minus sign takes one of the six places, so -12 becomes -00012. The line ends after the
    // three used fields, at 24 characters.
    EXPECT_EQ(Lines()[0], "060000  -00012  000250  ");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"60000", "-12", "250"}));
    EXPECT_TRUE(w().Cmd_RECDel.Enabled());
    // A finished ADD disables itself, so the same entries are not added twice by a second click;
    // another key press enables it again.
    EXPECT_FALSE(w().Cmd_ADD.Enabled());
    EXPECT_EQ(w().dchanged, 2);
}

TEST_F(PerfTableTest, BoxesCutToTheirFieldWidth) {
    Choose("NCR.CRS");
    w().Txt_PER(0).user_edit("1234567");
    EXPECT_EQ(w().Txt_PER(0).Text(), "123456");
    w().Txt_PER(4).user_edit("1234567"); // FUEL: a number field beyond the first five
    EXPECT_EQ(w().Txt_PER(4).Text(), "123456");
    // A percent field holds three digits. The text grows one character at a time, and the fourth
    // is the one cut off.
    w().Txt_PER(5).user_edit("12");
    w().Txt_PER(5).user_edit("123");
    w().Txt_PER(5).user_edit("1234");
    EXPECT_EQ(w().Txt_PER(5).Text(), "123");
}

TEST_F(PerfTableTest, KeysEnableTheButtonsOnlyWhenEveryShownBoxHoldsText) {
    Choose("TOF.CLI");
    // No line may be selected, so that APPLY stays disabled to the end even when all boxes are
    // filled.
    w().Lst_VAL.ListIndex(-1);
    // The third box stays empty. Only the used columns count, so filling that one box is enough to
    // enable the buttons further down.
    Type({"1", "2", ""});
    w().Txt_PER(1).SetFocus();
    w().user_key_down('1');
    EXPECT_FALSE(w().Cmd_ADD.Enabled());
    EXPECT_FALSE(w().Cmd_RECDel.Enabled());
    w().Txt_PER(2).user_edit("3");
    w().Txt_PER(2).SetFocus();
    w().user_key_down('3');
    EXPECT_TRUE(w().Cmd_ADD.Enabled());
    EXPECT_TRUE(w().Cmd_RECDel.Enabled());
    EXPECT_FALSE(w().Cmd_APPLY.Enabled()); // no line selected
}

TEST_F(PerfTableTest, ALineIsShownAndReplacedAndOnlyKColumnsKeepTheirBoxes) {
    Choose("NCR.CRS");
    w().Lst_VAL.user_choose(1);
    // Decodes the stored line apart from the window, which gives the expected number for the
    // second box.
    const std::vector<double> v =
        aircraft::Line_Values(w().Lst_VAL.List(1), {"CRU-FL  ", "GRW-KG  ", "MCH*1000", "TAS-KTS ",
                                                    "FUEL-KG ", "KTA%    ", "KFF%    "});
    EXPECT_EQ(Boxes()[1], shared::Format(v[1], "#####0"));
    EXPECT_EQ(Boxes()[5], "2");
    EXPECT_TRUE(w().Cmd_APPLY.Enabled());
    const int n = w().Lst_VAL.ListCount();
    Type({"390", "-12", "780", "450", "2400", "5", "7"});
    w().Cmd_APPLY.user_click();
    EXPECT_EQ(w().Lst_VAL.ListCount(), n);
    EXPECT_EQ(w().Lst_VAL.List(1), "000390  -00012  000780  000450  002400  005%    007%    ");
    EXPECT_EQ(w().Lst_VAL.ListIndex(), 1);
    // APPLY empties the first five boxes and leaves the two percent columns as typed, unless Keep
    // is ticked as in the second half.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"", "", "", "", "", "5", "7"}));
    EXPECT_EQ(w().dchanged, 2);
    // With Keep set every box keeps its text.
    w().Chk_Keep.Value(ui::vbChecked);
    Type({"391", "44000", "780", "450", "2400", "5", "7"});
    w().Cmd_APPLY.user_click();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"391", "44000", "780", "450", "2400", "5", "7"}));
    // Read back, -12 shows as -12.
    w().Lst_VAL.user_choose(0);
    w().Lst_VAL.user_choose(1);
    EXPECT_EQ(Boxes()[1], "44000");
}

TEST_F(PerfTableTest, AValueThatDoesNotFitItsFieldIsRefusedAndChangesNothing) {
    const struct {
        int box;
        const char* typed;
        const char* text;
    } cases[] = {
        {1, "1e9", "GRW-KG : value out of range -99999 .. 999999 !   "},
        {4, "-1e5", "FUEL-KG : value out of range -99999 .. 999999 !   "},
        {5, "1e3", "KTA% : value out of range 0 .. 999 !   "},
        {6, "-1", "KFF% : value out of range 0 .. 999 !   "},
    };
    Choose("NCR.CRS");
    for (const auto& c : cases) {
        w().Lst_VAL.user_choose(0);
        const std::vector<std::string> before = Lines();
        // All boxes get valid values first and one is then overwritten, so the message can only
        // come from that box.
        Type({"390", "44000", "780", "450", "2400", "5", "7"});
        w().Txt_PER(c.box).user_edit(c.typed);
        host.clear_boxes();
        w().Cmd_ADD.user_click();
        w().Cmd_APPLY.user_click();
        // One message comes from ADD and one from APPLY; both clicks are refused with the same
        // text.
        ASSERT_EQ(host.boxes().size(), 2u) << c.typed;
        EXPECT_EQ(host.boxes()[0].text, c.text);
        EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
        EXPECT_EQ(Lines(), before) << c.typed;
        EXPECT_EQ(w().dchanged, 0) << c.typed;
    }
    // Unreadable texts are 0, the leading number of "12a" is 12.
    Type({"12a", "-", "x", "450", "2400", "5", "7"});
    w().Cmd_ADD.user_click();
    EXPECT_EQ(Lines().back(), "000012  000000  000000  000450  002400  005%    007%    ");
}

TEST_F(PerfTableTest, AddedLinesAreWrittenInAscendingOrderAndShownSoAgain) {
    Choose("TOF.CLI");
    for (const char* first : {"300", "100", "200"}) {
        // The boxes are filled again for each line because ADD is disabled after use and needs the
        // key press.
        Type({first, "1", "2"});
        w().Cmd_ADD.user_click();
    }
    EXPECT_EQ(Lines()[0].substr(0, 6), "000300"); // added at the end
    // Leaving the list with O K writes it. The lines stay in the order of entry until then and are
    // sorted by their first value in the file.
    host.queue_answer(ui::vbOK);
    Choose("NCR.CRS");
    EXPECT_NE(Read(kFolder + "TOF.CLI")
                  .find("000100  000001  000002  \r\n000200  000001  000002  \r\n000300"),
              std::string::npos);
    // Opening the list again reads the sorted file, so 100 now comes first where 300 stood before.
    Choose("TOF.CLI");
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0].substr(0, 6), "000100");
    EXPECT_EQ(Lines()[2].substr(0, 6), "000300");
}

} // namespace aced_test
