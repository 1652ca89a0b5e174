/*
 * Checks the debug window: the legends it loads, how F12 hides it, and the dump of its check list
 * into a text file in the Service folder. The dump cases share a fixture that fills the report
 * list, the debug window and the main window's choices. A case queues the replies for the input
 * and message boxes first and clicks the button afterwards, because the click runs the whole
 * dialogue at once. The outcome is read from the temporary folder and from the boxes the test host
 * recorded. The last case checks the window's file list.
 */
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using planner_test::ProgramTest;
namespace fs = std::filesystem;

TEST_F(ProgramTest, DebugWindowLoadsItsLegendsAndHidesOnF12) {
    planner::Frm_DBG& d = dbg();
    EXPECT_EQ(d.Caption(), "DEBUG XVK ...");
    EXPECT_FALSE(d.ControlBox());
    d.Show();
    EXPECT_EQ(d.Text2.Text(), planner::kCalcRowLegend);
    EXPECT_EQ(d.Text1.Text(),
              std::string(planner::kCheckListLegend) + "\r\n" + planner::kCalcRowLegend);
    const std::string legend = planner::kCalcRowLegend;
    const struct {
        const char* word;
        std::size_t column;
    } at[] = {{"TR'ID", 1}, {"WPTID", 8}, {"Freq.", 14}, {"FL ", 20},        {"CRS", 25},
              {"GD", 29},   {"TM", 35},   {"FU ", 39},   {"GW", 44},         {"TrFU", 51},
              {"EET", 57},  {"ESAD", 63}, {"WC", 70},    {"DIRKTS-TMP", 74}, {"TAS", 86},
              {"MCH", 90},  {"FP", 95},   {"LAT", 100},  {"LON", 108},       {"MAGV", 117}};
    // Columns count from 1, so "TR'ID" found at offset 0 gives 1. A word that is missing gives
    // npos, which wraps to 0 when 1 is added and so matches no column in the table.
    for (const auto& a : at) EXPECT_EQ(legend.find(a.word) + 1, a.column) << a.word;
    int key = ui::vbKeyF11;
    d.user_key_down(key);
    EXPECT_TRUE(d.Visible());
    d.user_key_down(ui::vbKeyF12);
    EXPECT_FALSE(d.Visible());
    // F12 only hides the window. It stays loaded, and Show brings it back.
    EXPECT_TRUE(d.Loaded());
    d.Show();
    EXPECT_TRUE(d.Visible());
}

class DumpTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        fs::create_directories(dir_ / "Service");
        out_.AddItem("FLIGHTPLAN LINE 1");
        out_.AddItem("FLIGHTPLAN LINE 2");
        // The report list is handed over by address. It is a member, so it is still alive when
        // TearDown drops the context.
        prg().attach_report({&out_, nullptr, nullptr});
        dbg().Load();
        dbg().Lbl_ACFTID.Caption("B744-GE");
        dbg().Lbl_FLEET.Caption("D-ABVA");
        dbg().List1.AddItem("CHECK 1");
        dbg().List1.AddItem("ROW 1");
        main().Lst_COMP.AddItem("EDDFKJFK.001");
        main().Lst_COMP.ListIndex(0);
        main().Opt_WC.Value(true);
        // The fraction shows how the header treats the wind: -25.4 must appear there as -25.
        main().Txt_WC.Text("-25.4");
    }
    std::string header() const {
        return "B744-GE - D-ABVA : EDDFKJFK.001 - Fixwinds = -25 - Minimal fuel..";
    }
    // The part written whatever the answer about the flight plan. It repeats the header, then
    // gives both legends, the rows of List1 and a rule of 33 dashes, with CRLF line ends
    // throughout.
    std::string debug_part() const {
        return "\r\nDebug List:\r\n" + header() + "\r\n\r\n" + planner::kCheckListLegend + "\r\n" +
               planner::kCalcRowLegend + "\r\nCHECK 1\r\nROW 1\r\n" + std::string(33, '-') +
               "\r\n\r\n";
    }
    // Queues the replies before the click that consumes them. An answer of 0 queues none, for
    // cases that should not get as far as the Yes/No/Cancel question.
    void dump(std::optional<std::string> name, int answer = 0) {
        host_.queue_input(std::move(name));
        if (answer) host_.queue_answer(answer);
        dbg().Cmd_DBG_DO_Click();
    }
    ui::ListBox out_;
};

TEST_F(DumpTest, YesWritesTheFlightPlanAndTheDebugList) {
    dump("KJFK", ui::vbYes);
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].text, "Do you want to include the Flightplan Output ?   ");
    EXPECT_EQ(host_.boxes()[0].title, "Select OUTPUTS..");
    EXPECT_EQ(ui::message_buttons(host_.boxes()[0].style), ui::vbYesNoCancel);
    EXPECT_EQ(ui::message_icon(host_.boxes()[0].style), ui::vbQuestion);
    // A name without an extension gets ".txt". With Yes the header and the report's lines come
    // before the debug part, so the header stands in the file twice.
    EXPECT_EQ(read("Service/KJFK.txt"),
              header() + "\r\n\r\nFLIGHTPLAN LINE 1\r\nFLIGHTPLAN LINE 2\r\n" + debug_part());
    // The name is asked for before anything else is recorded, so it is the first event. Searching
    // backwards from position 0 makes this a test of the beginning only.
    const std::string input = host_.events().front();
    EXPECT_EQ(
        input.rfind(
            "INPUT SAVE OUTFILE|IMPUT Filename:\\rThe File will be saved on \\Service..     ", 0),
        0u)
        << input;
}

// A name that already has an extension is kept as it is, and No leaves out the leading header
// together with the report's lines.
TEST_F(DumpTest, NoWritesOnlyTheDebugPartUnderTheNameGiven) {
    dump("run2.dmp", ui::vbNo);
    EXPECT_EQ(read("Service/run2.dmp"), debug_part());
    EXPECT_FALSE(exists("Service/run2.dmp.txt"));
}

TEST_F(DumpTest, CancelOrNoNameWritesNothing) {
    dump("KJFK", ui::vbCancel);
    dump(std::string());
    dump(std::nullopt);
    EXPECT_TRUE(fs::is_empty(dir_ / "Service"));
}

TEST_F(DumpTest, HeaderFollowsTheFuelPolicyAndWind) {
    main().Opt_RTG.Value(true); // no fixed wind
    // With no entry selected and no fixed wind, both parts drop out and the fuel text follows
    // "D-ABVA : " directly.
    main().Lst_COMP.ListIndex(-1);
    const struct {
        ui::OptionButton* opt;
        ui::TextBox* value;
        const char* tail;
    } cases[] = {{&main().Opt_FU_eco, nullptr, "ECO fuel.."},
                 {&main().Opt_FU_rem, &main().Txt_FU_rem, "REM fuel = 12.5"},
                 {&main().Opt_FU_act, &main().Txt_FU_act, "Actual fuel = 12.5"}};
    for (const auto& c : cases) {
        c.opt->Value(true);
        if (c.value) c.value->Text("12.5");
        dump("h", ui::vbNo);
        const std::string text = read("Service/h.txt");
        EXPECT_NE(text.find("\r\nB744-GE - D-ABVA : " + std::string(c.tail) + "\r\n"),
                  std::string::npos)
            << c.tail;
    }
}

// One empty list is enough to stop the dump. First the debug list is empty while the report has
// lines, then the other way round.
TEST_F(DumpTest, NothingToDumpAsksNothing) {
    dbg().List1.Clear();
    dump("KJFK", ui::vbYes);
    out_.AddItem("x");
    dbg().List1.AddItem("y");
    out_.Clear();
    dbg().Cmd_DBG_DO_Click();
    EXPECT_TRUE(host_.boxes().empty());
    EXPECT_TRUE(fs::is_empty(dir_ / "Service"));
}

TEST_F(DumpTest, NameThatLeavesTheServiceFolderIsRefused) {
    for (const char* bad : {"..\\XVK.INI", "../escape", "sub/dump.txt", "a\\b", "..", "c:dump"}) {
        host_.clear_events();
        // Boxes add up over the loop, so each name is measured against the count just before it.
        const std::size_t boxes = host_.boxes().size();
        dump(std::string(bad));
        ASSERT_EQ(host_.boxes().size(), boxes + 1) << bad;
        EXPECT_EQ(host_.boxes().back().title, "FILE ERROR ..") << bad;
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "Service"));
    // "../escape" would land beside the Service folder, where the check for an empty folder would
    // not see it.
    EXPECT_FALSE(exists("escape.txt"));
}

TEST_F(DumpTest, MissingServiceFolderIsMade) {
    fs::remove_all(dir_ / "Service");
    dump("KJFK", ui::vbNo);
    EXPECT_EQ(read("Service/KJFK.txt"), debug_part());
}

} // namespace

namespace {

TEST_F(ProgramTest, FolderScannerListsMatchingNamesInAscendingOrder) {
    for (const char* n :
         {"20031105.12U", "20031104.18U", "20031105.00u", "MANUAL.UWB", "readme.txt"})
        write(std::string("Weather/UWX/") + n, "x");
    planner::Frm_DBG& d = dbg();
    d.Load();
    // The folder was written as Weather/UWX, so this also checks that the path is matched without
    // regard to case and accepts backslashes. The pattern wants two characters and a U after the
    // dot: "00u" fits, while "UWB" does not.
    d.File1.Path(prg().install().folder() + "\\WEATHER\\uwx");
    d.File1.Pattern("*.??U");
    d.File1.Refresh();
    ASSERT_EQ(d.File1.ListCount(), 3);
    EXPECT_EQ(d.File1.List(0), "20031104.18U");
    EXPECT_EQ(d.File1.List(1), "20031105.00u");
    EXPECT_EQ(d.File1.List(2), "20031105.12U"); // the last of a dated pattern is the newest
}

} // namespace
