// The loader's failures (a box without a title shows the program's name): the silent stops, the two
// landing-point boxes, the "Mismach" box, the button's closing steps after each, and that no
// half-loaded plan is ever left behind.
#include "tests/simexport/plan_fixture.h"

namespace fs_test {
namespace {

using namespace simexport;

// The one box of a mismatch: it names the file (the box shows its path) and what did not read.
void Expect_Mismatch(const std::vector<std::string>& boxes, const std::string& file,
                     const std::string& why, const std::string& what = "") {
    // Leaves this helper before boxes[0] is read from an empty list; the calling test itself goes
    // on.
    ASSERT_EQ(boxes.size(), 1u) << what;
    // Beginning and end are compared separately because the folder between them belongs to the
    // temporary installation and differs from run to run.
    const std::string head =
        "BOX OPEN FILE ERROR ..|Exclamation|OK| Mismach while loading Segment data ! \\r\\r "
        "File : ";
    const std::string tail = "/" + file + ", " + why + " ..    -> OK (default)";
    EXPECT_EQ(boxes[0].substr(0, head.size()), head) << what;
    // The length is tested first: with a box shorter than the tail the unsigned subtraction would
    // wrap round to a huge position, and compare would throw.
    EXPECT_TRUE(boxes[0].size() > tail.size() &&
                boxes[0].compare(boxes[0].size() - tail.size(), tail.size(), tail) == 0)
        << what << "\n"
        << boxes[0];
}
const char* const kNoFinal =
    "BOX XVK_FS|Exclamation|OK|no valid Final and GA avaiable in this Flightplan! -> OK "
    "(default)";
const char* const kNoAltFinal =
    "BOX XVK_FS|Exclamation|OK|no valid Final and GA avaiable for Alternate! -> OK (default)";

// Changes the first match and leaves later ones alone, so the pattern must meet the intended place
// first. A pattern that is missing fails the test and returns the text as it was; otherwise a case
// could pass on an undamaged file. The text is taken by value, so the caller's good file stays
// intact for the next case.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

class FailureTest : public PlanTest {
protected:
    // A release that loads: main route, first alternate and the single short-list line "BRF". The
    // tests damage copies of this text, and the line numbers they expect depend on its rows.
    std::string Good() { return File_Text(Release(Main_Rows(), Alt_Rows(), {}, {"BRF"})); }
    // A good plan first, then the damaged file: what is left of the plan afterwards.
    void Open_After_Good(const std::string& text) {
        Open("GOOD.RLS", Good());
        // 12 lines of the main route, the inserted departure line among them, and 5 of the
        // alternate. Without this check an empty list after the bad file would prove nothing.
        ASSERT_EQ(w().LstFPL.ListCount(), 17);
        ASSERT_TRUE(w().Cmd_EXEC.Enabled());
        // Drops the events of the good load, so that Boxes() returns just those of the damaged
        // file, also when a test calls this in a loop.
        host.clear_events();
        Open("BAD.RLS", text);
    }
    // Checks two things at once: the plan's own data is gone, and the button's closing steps still
    // ran. The window caption is compared with "BAD.RLS", so this fits loads made through
    // Open_After_Good.
    void Expect_No_Plan(const std::string& what) {
        EXPECT_EQ(w().LstFPL.ListCount(), 0) << what;
        EXPECT_EQ(w().Lst_BRF.ListCount(), 0) << what;
        EXPECT_EQ(m().Seg_Name, "") << what;
        for (int k = 0; k < kMarkCount; ++k)
            EXPECT_EQ(m().FPL_Marks.at[k], -1) << what << " mark " << k;
        EXPECT_FALSE(w().Cmd_EXEC.Enabled()) << what;
        EXPECT_FALSE(w().CmdADV.Enabled()) << what;
        EXPECT_FALSE(w().Cmd_FS2K_Pref.Enabled()) << what;
        // No airport is left that a frequency save could store lines for.
        for (const ui::Label* l : {&w().Lbl_DEPAPT, &w().Lbl_DESAPT, &w().Lbl_ALTAPT, &w().Lbl_DEP,
                                   &w().Lbl_DES, &w().Lbl_ALT})
            EXPECT_EQ(l->Caption(), "") << what << " " << l->Name();
        EXPECT_EQ(m().Alt_Choice, 0) << what;
        // The button's closing steps ran all the same.
        EXPECT_EQ(w().Caption(), m().main_title + " - BAD.RLS") << what;
        // The same text ends a successful load, so the status line alone does not tell a caller
        // that loading failed.
        EXPECT_EQ(w().Lbl_Stat.Caption(),
                  "Select initial position, title and description for FS 2002 Files..")
            << what;
        EXPECT_EQ(w().Txt_Svia.Text(), "") << what;
    }
};

TEST_F(FailureTest, SilentStops) {
    shared::Segment_File second = Release(Main_Rows(), Alt_Rows(), Alt_Rows());
    // "01000" chooses the second alternate, which is why this release carries rows for both and
    // has an [OPERATING - ALT2] head to damage.
    second.settings = "01000-SETTINGS";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"line 13", Replace(Good(), "[AIRCRAFT - SETTIGS]", "[AIRCRAFT]")},
        {"no ALT1 after the main rows", Replace(Good(), "[OPERATING - ALT1]", "[OPERATING - ALT]")},
        {"no ALT2 for the second alternate",
         Replace(File_Text(second), "[OPERATING - ALT2]", "[OPERATING - ALT3]")},
    };
    for (const auto& c : cases) {
        // Filled again for each case, because the closing steps empty the box and Expect_No_Plan
        // looks for that.
        w().Txt_Svia.Text("E5");
        Open_After_Good(c.text);
        EXPECT_TRUE(Boxes().empty()) << c.name;
        Expect_No_Plan(c.name);
    }
}

TEST_F(FailureTest, NoLandingPointInTheMainPlan) {
    std::vector<std::string> rows = Main_Rows();
    // Row 9 is RW28, the landing point, and row 10 the missed approach after it. Both lose their
    // marks, so the loader finds neither a final nor a go-around.
    calc::put(rows[9], calc::AirportLeg, " ");
    calc::put(rows[10], calc::Missed, " ");
    Open_After_Good(File_Text(Release(rows, Alt_Rows())));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoFinal});
    Expect_No_Plan("main");
}

TEST_F(FailureTest, NoLandingPointInTheChosenAlternate) {
    std::vector<std::string> alt = Alt_Rows();
    calc::put(alt[4], calc::AirportLeg, " ");
    calc::put(alt[5], calc::Missed, " ");
    Open_After_Good(File_Text(Release(Main_Rows(), alt)));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoAltFinal});
    Expect_No_Plan("alternate");
    // Without an alternate chosen the same file loads.
    shared::Segment_File f = Release(Main_Rows(), alt);
    // With no alternate chosen its missing landing point does not matter. Its rows are still read,
    // so the list has the full 17 lines.
    f.settings = "00000-SETTINGS";
    Open(f);
    EXPECT_EQ(w().LstFPL.ListCount(), 17);
}

TEST_F(FailureTest, MismatchEmptiesTheNameArgument) {
    Put(inst() / "Flplan" / "Segment" / "NODOT.RLS",
        Replace(Good(), "KBOSEIDW.001", "KBOSEIDW001"));
    std::string path = p().installation().suite_path("Flplan\\Segment\\NODOT.RLS");
    // The path is passed by reference and serves as the result as well: a mismatch empties it,
    // while a successful load, as further down, leaves it unchanged.
    w().Load_FLP(path);
    EXPECT_EQ(path, "");
    Expect_Mismatch(Boxes(), "NODOT.RLS", "line 2 holds no \".\"");
    std::string good = p().installation().suite_path("Flplan\\Segment\\GOOD.RLS");
    Put(inst() / "Flplan" / "Segment" / "GOOD.RLS", Good());
    w().Load_FLP(good);
    EXPECT_EQ(good, p().installation().suite_path("Flplan\\Segment\\GOOD.RLS"));
}

TEST_F(FailureTest, DamagedFilesEndInTheMismatchBox) {
    const std::string good = Good();
    std::string cr_only = good;
    for (std::size_t p; (p = cr_only.find("\r\n")) != std::string::npos;) cr_only.erase(p + 1, 1);
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"line 2 without a dot", Replace(good, "KBOSEIDW.001", "KBOSEIDW001"),
         "line 2 holds no \".\""},
        {"count no number", Replace(good, "[OPERATING - MAIN]\r\n13", "[OPERATING - MAIN]\r\nXIII"),
         "line 51: count \"XIII\" is not a number of rows"},
        {"negative count", Replace(good, "[OPERATING - MAIN]\r\n13", "[OPERATING - MAIN]\r\n-13"),
         "line 51: count \"-13\" is not a number of rows"},
        {"huge count", Replace(good, "[OPERATING - MAIN]\r\n13", "[OPERATING - MAIN]\r\n99999999"),
         "line 51: count 99999999 runs past the end"},
        {"alternate count no number",
         Replace(good, "[OPERATING - ALT1]\r\n8", "[OPERATING - ALT1]\r\n8.5"),
         "line 66: count \"8.5\" is not a number of rows"},
        {"short list count", Replace(good, "[SHORT - LIST]\r\n1", "[SHORT - LIST]\r\n2x"),
         "line 80: count \"2x\" is not a number of rows"},
        {"no short list", Replace(good, "[SHORT - LIST]", "[SHORT - LOST]"),
         "line 86: the file ends early"},
        {"TOC row without a number", Replace(good, "00003", "0000X"),
         "the main route's TOC or TOD row holds no row number"},
        {"TOD beyond the legs", Replace(good, "00005", "00099"),
         "the main route's TOC or TOD lies beyond its legs"},
        {"CR-only line ends", cr_only, "line 1: a CR inside the line"},
        {"empty file", "", "the file is empty"},
        {"bytes in the departure's record", Replace(good, "\r\nKBOS   ", "\r\nKBOS \x01 "),
         "line 5: the departure airport's line is no airport record"},
        {"destination record cut short", Replace(good, "\r\nEIDW   ", "\r\nEIDW\r\n"),
         "line 6: the destination airport's line is no airport record"},
    };
    for (const auto& c : cases) {
        Open_After_Good(c.text);
        Expect_Mismatch(Boxes(), "BAD.RLS", c.why, c.name);
        Expect_No_Plan(c.name);
    }
}

// "&Save Frequencies" after a load that failed past its airport lines: the boxes still show the
// good plan's frequencies, and nothing is stored for the failed file's departure.
TEST_F(FailureTest, SaveFrequenciesAfterAFailedLoadStoresNothingForItsAirport) {
    // Two changes work together: the new departure code would be recognisable in the frequency
    // list, and the missing short-list head makes the load fail after the airport lines have been
    // read.
    const std::string bad =
        Replace(Replace(Good(), "\r\nKBOS   ", "\r\nLFPG   "), "[SHORT - LIST]", "[SHORT - LOST]");
    Open_After_Good(bad);
    Expect_Mismatch(Boxes(), "BAD.RLS", "line 86: the file ends early");
    // The frequencies a user typed for the good plan are still in the boxes.
    w().Txt_FreqSTwr.Text("118.700");
    w().Txt_FreqDTwr.Text("118.600");
    w().Txt_FreqSGrd.Text("121.900");
    w().Txt_FreqATwr.Text("118.500");
    // Calls the handler directly, so its own check for a loaded plan is what has to stop the save,
    // whatever state the button is in.
    w().Cmd_SaveAPT_Click();
    for (const ui::ListRow& r : w().Lst_AptFreq.rows())
        EXPECT_NE(r.text.substr(0, 4), "LFPG") << r.text;
    // Nothing was stored, and the status line says so.
    EXPECT_EQ(w().Lbl_Stat.Caption(), "No flight plan loaded: Airport Data not saved !");
}

TEST_F(FailureTest, FileCutShortAnywhereLeavesNoPlan) {
    const std::string good = Good();
    const std::size_t brf = good.find("[SHORT - LIST]\r\n1\r\nBRF\r\n");
    ASSERT_NE(brf, std::string::npos);
    // Position of the line end after "BRF". A cut there would leave a complete file, so the loop
    // stops short of it and the last Open shows that this much loads.
    const std::size_t whole = brf + std::string("[SHORT - LIST]\r\n1\r\nBRF").size();
    int cuts = 0;
    for (std::size_t p = good.find("\r\n"); p != std::string::npos && p < whole;
         p = good.find("\r\n", p + 2)) {
        // Keeps the two characters of the line end, so the shortened file consists of whole lines
        // and fails for what is missing, not for a broken last line.
        Open_After_Good(good.substr(0, p + 2));
        ASSERT_EQ(Boxes().size(), 1u) << "cut after " << p;
        Expect_No_Plan("cut after " + std::to_string(p));
        ++cuts;
    }
    EXPECT_GT(cuts, 60);
    Open("WHOLE.RLS", good.substr(0, whole + 2));
    EXPECT_EQ(w().LstFPL.ListCount(), 17);
}

// Runs with an alternate section of no rows and of one. "BRF" must still arrive as the single
// short-list line, which it would not if the loader took a row too many or too few from the
// section before.
TEST_F(FailureTest, CountedSectionBelowTwoRowsReadsExactlyItsRows) {
    for (const std::vector<std::string>& alt :
         {std::vector<std::string>{}, std::vector<std::string>{Marker(true, 0)}}) {
        shared::Segment_File f = Release(Main_Rows(), alt, {}, {"BRF"});
        f.settings = "00000-SETTINGS";
        host.clear_events();
        Open(f);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(w().LstFPL.ListCount(), 12);
        // Holds for the single marker row too: a section below two rows sets neither mark.
        EXPECT_EQ(Mark(kMarkAltToc), -1);
        EXPECT_EQ(Mark(kMarkAltTod), -1);
        ASSERT_EQ(w().Lst_BRF.ListCount(), 1);
        EXPECT_EQ(w().Lst_BRF.List(0), "BRF");
        // The main route below two rows has no landing point.
        shared::Segment_File g = Release({Marker(false, 0)}, alt);
        host.clear_events();
        Open(g);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNoFinal});
        EXPECT_EQ(w().LstFPL.ListCount(), 0);
    }
}

TEST_F(FailureTest, CancellingTheDialogChangesNothing) {
    Open("GOOD.RLS", Good());
    const std::string caption = w().Caption();
    // The status line is the exception to the test's name: cancelling empties it, while the plan,
    // the caption and Txt_Svia stay. After a failed load Txt_Svia would be empty.
    w().Lbl_Stat.Caption("x");
    w().Txt_Svia.Text("E5");
    w().CmdLoad.user_click(); // nothing queued: the dialog is cancelled
    EXPECT_EQ(w().LstFPL.ListCount(), 17);
    EXPECT_EQ(w().Caption(), caption);
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
    EXPECT_EQ(w().Txt_Svia.Text(), "E5");
    EXPECT_EQ(m().Seg_Name, "KBOSEIDW");
}

// A release far beyond any release's size is refused unread, and the box says why; no plan
// is left of it.
TEST_F(FailureTest, AnOversizedReleaseIsRefusedAndSaid) {
    w().Txt_Svia.Text("E5");
    // A valid plan followed by as many blanks as the limit allows bytes, so the file exceeds the
    // limit by the length of the plan, and its size is what gets it refused.
    Open_After_Good(Good() + std::string(shared::kMaxSegmentFileBytes, ' '));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("BAD.RLS is too large for a Segment file (more than 1 MB) !"),
              std::string::npos)
        << Boxes()[0];
    Expect_No_Plan("oversized");
}

} // namespace
} // namespace fs_test
