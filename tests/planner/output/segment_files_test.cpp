// Saved flights through the main program on the demo installation: the sequence file of every
// calculation, a release written and loaded back in a fresh program byte for byte, the
// numbering of the folder's names, and files the loader refuses without changing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/mainwin/calc_parts.h"
#include "planner/scenario/frm_inflt.h"
#include "planner/scenario/frm_report.h"
#include "platform/text/lines.h"
#include "shared/segment/file_name.h"
#include "shared/segment/segment_file.h"
#include "shared/segment/stamps.h"
#include "shared/time/dates.h"
#include "shared/time/day_of_year.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/planner/demo_install_test.h"
#include "tests/planner/mainwin/mainwin_fixture.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Rows Rows_Of(const ui::ListControl& l) {
    Rows r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
    return r;
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// Everything a segment file restores, as one comparable text per control.
std::vector<std::string> Snapshot(planner::MainProgram& p, planner::Calc_Parts& c) {
    planner::frm_MANAGER& m = p.frm_manager();
    planner::Frm_DBG& d = p.frm_dbg();
    planner::Frm_REPORT& r = c.windows.report_window;
    std::vector<std::string> s;
    const auto add_rows = [&s](const char* name, const ui::ListControl& l) {
        s.push_back(std::string(name) + ":");
        for (const std::string& row : Rows_Of(l)) s.push_back(row);
    };
    for (const ui::TextBox* t :
         {&m.Txt_Pass,    &m.Txt_Bagg,   &m.Txt_BaggTOT, &m.Txt_Cargo,  &m.Txt_Mail,
          &m.Txt_ZFWEXP,  &m.Txt_ZFWMAX, &m.Txt_TKOMAX,  &m.Txt_LNDMAX, &m.Txt_FU_rem,
          &m.Txt_FU_act,  &m.Txt_FU_CFU, &m.Txt_FU_CTM,  &m.Txt_FU_HFU, &m.Txt_FU_HTM,
          &m.Txt_FU_TAXI, &m.Txt_BIAS,   &m.Txt_FU_DENS, &m.Txt_FltNr,  &r.Txt_Disp,
          &r.Txt_Pilot,   &r.Txt_Rem1,   &r.Txt_Rem2})
        s.push_back(t->Name() + "=" + t->Text());
    for (const ui::OptionButton* o : {&m.Opt_ALT1, &m.Opt_ALT2, &m.Opt_ALT12, &m.Opt_ALTno,
                                      &m.Opt_FU_min, &m.Opt_FU_eco, &m.Opt_FU_rem, &m.Opt_FU_act})
        s.push_back(o->Name() + "=" + std::to_string(o->Value()));
    for (const ui::CheckBox* k :
         {&m.Chk_TKOFF, &m.Chk_FU_CFU, &m.Chk_FU_HFU, &m.Chk_FU_TAXI, &m.Chk_FAST})
        s.push_back(k->Name() + "=" + std::to_string(k->Value()));
    s.push_back("flight=" + m.Lst_Flight.Text());
    s.push_back("route=" + m.Lst_COMP.Text());
    s.push_back("aircraft=" + m.Cbo_ACFT.Text());
    s.push_back("fleet=" + p.loading().cbo_FLEET.Text());
    s.push_back("cruise=" + p.loading().Cbo_CRUMod.Text());
    s.push_back("wind=" + p.fman.wind_mode + "/" + std::to_string(p.fman.fix_wind));
    s.push_back("header=" + p.fman.flt_header);
    add_rows("Lst_AltApt", m.Lst_AltApt);
    add_rows("Lst_EWPT", d.Lst_EWPT);
    add_rows("Lst_EROTIMES", d.Lst_EROTIMES);
    add_rows("Lst_ETOP", d.Lst_ETOP);
    add_rows("Lst_ETOUT", d.Lst_ETOUT);
    add_rows("Lst_ETOCRS", d.Lst_ETOCRS);
    add_rows("Lst_MAIN", d.Lst_MAIN);
    add_rows("Lst_ALT1", d.Lst_ALT1);
    add_rows("Lst_ALT2", d.Lst_ALT2);
    add_rows("Lst_RC", r.Lst_RC);
    add_rows("Lst_OS", r.Lst_OS);
    add_rows("Lst_OUT", r.Lst_OUT);
    add_rows("Lst_ATC", r.Lst_ATC);
    return s;
}

class SegmentFiles : public ::testing::Test {
protected:
    void SetUp() override { Begin(); }

    // A (fresh) main program on the installation, started.
    void Begin() {
        prg_.reset();
        host_ = std::make_unique<ui::TestHost>();
        ui::ProgramOptions o;
        o.install_dir = s_.dir.string();
        o.host = host_.get();
        prg_ = std::make_unique<planner::MainProgram>(o);
        prg_->start();
    }
    void TearDown() override { prg_.reset(); }

    planner::MainProgram& p() { return *prg_; }
    Rows Snap() { return Snapshot(p(), calc()); }
    // A fixture file of tests/fixtures/segment, as bytes.
    static std::string Fixture(const std::string& name) {
        return Slurp(fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/segment" / name);
    }
    // Writes a file into the installation's Outfiles folder (outside the segment folder, so it
    // does not count) and loads it; the path as the open dialog would give it.
    bool Load(const std::string& name, const std::string& bytes, const std::string& kind) {
        const fs::path at = s_.dir / "Flplan" / "Outfiles" / name;
        fs::create_directories(at.parent_path());
        std::ofstream(at, std::ios::binary) << bytes;
        return seg().Load_File(at.string(), kind);
    }
    bool Load_Fixture(const std::string& name, const std::string& kind) {
        return Load(name, Fixture(name), kind);
    }
    // The prefix of the files the current flight is saved under.
    std::string Prefix() {
        return shared::Segment_Prefix(
            shared::Segment_Stem(calc().windows.report_window.Lst_OS.List(0)),
            shared::Day_Of_Year(p().fman.flt_date));
    }
    void Touch(const std::string& name) { std::ofstream(Folder() / name) << "x\r\n"; }
    std::vector<std::string> Segment_Names() {
        std::vector<std::string> n;
        for (const std::string& f : Names(Folder()))
            if (f != ".keep") n.push_back(f);
        return n;
    }
    int Boxes() { return static_cast<int>(host_->boxes().size()); }
    planner::Calc_Parts& calc() { return p().calc_parts(); }
    planner::Segment_Files& seg() { return calc().segments; }
    fs::path Folder() { return s_.dir / "Flplan" / "Segment"; }

    void Choose_Flight(const std::string& number) { mainwin_test::Choose_Flight(p(), number); }
    void Calculate() {
        host_->queue_answer(ui::vbNo);
        p().loading().Cmd_Calc.user_click();
    }

    struct Install : mainwin_test::Started {
        Install() : Started("segment_files") {
            planner_test::Lay_Out_Demo(dir);
            shared::uwx::write_grid(
                platform::fs::Place::in_own_folder(dir / "Weather" / "UWX" / "MANUAL.UWB"), 5,
                shared::uwx::realistic_field(12));
        }
    } s_;
    std::unique_ptr<ui::TestHost> host_;
    std::unique_ptr<planner::MainProgram> prg_;
};

// The sysinfo line the fixtures were written with.
const std::string kFixtureUser = std::string("TESTUSER") + '\0' + std::string(247, ' ');

TEST_F(SegmentFiles, EveryCalculationLeavesItsNumberedSequenceFile) {
    Choose_Flight("0052");
    Calculate();
    const std::string prefix = Prefix();
    EXPECT_EQ(prefix.substr(0, 8), "TVA0052_");
    EXPECT_EQ(Segment_Names(), Rows{prefix + "-001.SEQ"});
    Calculate();
    EXPECT_EQ(Segment_Names(), (Rows{prefix + "-001.SEQ", prefix + "-002.SEQ"}));
    // The lists carry the number of the file that holds them.
    EXPECT_NE(calc().windows.report_window.Lst_OUT.List(0).find("SEQ002 RLS000"), std::string::npos)
        << calc().windows.report_window.Lst_OUT.List(0);
    std::string why;
    const auto f = shared::Read_Segment(Slurp(Folder() / (prefix + "-002.SEQ")),
                                        shared::Segment_Kind::Sequence, why);
    ASSERT_TRUE(f) << why;
    EXPECT_EQ(f->header, p().fman.flt_header);
    EXPECT_EQ(f->mode.tag, "NOR:");
}

TEST_F(SegmentFiles, ASequenceFileThatCannotBeWrittenIsSaid) {
    Choose_Flight("0052");
    Calculate();
    const std::string prefix = Prefix();
    ASSERT_EQ(Segment_Names(), Rows{prefix + "-001.SEQ"});
    // A folder where the next file would go: the write of number 002 fails.
    fs::create_directories(Folder() / (prefix + "-002.SEQ") / "in the way");
    const int boxes = Boxes();
    Calculate();
    ASSERT_GT(Boxes(), boxes);
    const auto said = std::count_if(
        host_->boxes().begin() + boxes, host_->boxes().end(), [&](const ui::MessageRequest& b) {
            return b.text == "Sequence File could not be written : " + prefix + "-002.SEQ   " &&
                   b.title == "FILE ERROR ..";
        });
    EXPECT_EQ(said, 1);
    // The plan carries no number of a file that does not exist.
    EXPECT_EQ(calc().windows.report_window.Lst_OUT.List(0).find("SEQ002"), std::string::npos);
    // Without the folder nothing is kept and nothing said, as before.
    fs::remove_all(Folder());
    const int before = Boxes();
    Calculate();
    for (int i = before; i < Boxes(); ++i)
        EXPECT_EQ(host_->boxes()[static_cast<std::size_t>(i)].text.find("could not be written"),
                  std::string::npos);
}

TEST_F(SegmentFiles, AReleaseLoadsBackInAFreshProgramByteForByte) {
    Choose_Flight("0052");
    Calculate();
    p().frm_manager().Chk_TKOFF.Value(ui::vbChecked);
    calc().windows.report_window.Txt_Rem1.Text("CHECK NAT TRACKS");
    const auto first = seg().Seg_Save("RLS");
    ASSERT_TRUE(first);
    const Rows saved = Snap();
    const std::string bytes = Slurp(Folder() / *first);

    Begin();
    host_->queue_file((Folder() / *first).string());
    p().Toolbar1_ButtonClick(3);
    EXPECT_EQ(Boxes(), 0) << host_->boxes().back().text;
    EXPECT_EQ(Snap(), saved);
    EXPECT_TRUE(calc().windows.report_window.Visible());
    EXPECT_TRUE(calc().windows.report_window.Cmd_RLS.Enabled());
    EXPECT_TRUE(p().loading().Cmd_OUT.Enabled());
    EXPECT_EQ(p().fman.seg_no[0], 1);

    // Saved again: the same file but for its release number.
    const auto second = seg().Seg_Save("RLS");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->substr(second->size() - 8), "-002.RLS");
    std::string why;
    auto expected = shared::Read_Segment(bytes, shared::Segment_Kind::Release, why);
    ASSERT_TRUE(expected) << why;
    shared::Stamp_Comparison_Rows(expected->outputs->comparison, 1, 2);
    for (auto& r : expected->outputs->short_list) shared::Stamp_Output_Row(r, 1, 2);
    for (auto& r : expected->outputs->flight_plan) shared::Stamp_Output_Row(r, 1, 2);
    EXPECT_EQ(Slurp(Folder() / *second),
              platform::text::join_crlf(shared::Segment_Lines(*expected, false)));
    EXPECT_NE(Slurp(Folder() / *second), bytes);
}

// The fixture's bytes with the departure they were planned for in the line after the cruise
// mode, which the fixtures, written as older files are, leave empty.
std::string Planned_For(const std::string& bytes, const std::string& departure) {
    auto lines = platform::text::split_lines(bytes).lines;
    EXPECT_EQ(lines.at(24), "");
    lines.at(24) = departure;
    return platform::text::join_crlf(lines);
}

// The hand-written fixtures loaded, then saved from the state they restored: the same bytes,
// plain or encoded as the data set is, and the day they were planned for.
TEST_F(SegmentFiles, TheRestoredStateWritesTheFixtureBack) {
    for (const auto& [name, encoded] : {std::pair<std::string, bool>{"TVA0052_351-001.RLS", false},
                                        {"TVA0052_351-002.RLS", true}}) {
        Begin();
        p().fman.utc_now = planner_test::kNow;
        for (const std::string& f : Segment_Names()) fs::remove(Folder() / f);
        ASSERT_TRUE(Load_Fixture(name, "RLS")) << name;
        // The sequence number the lists carry is that of the folder's newest sequence file.
        Touch(Prefix() + "-001.SEQ");
        p().fman.sysinfo_text = kFixtureUser;
        p().fman.enc_flag = encoded ? -1 : 0;
        const auto written = seg().Seg_Save("RLS");
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, Prefix() + "-001.RLS");
        EXPECT_EQ(Slurp(Folder() / *written), Planned_For(Fixture(name), "2026.12.17 22.30"))
            << name;
    }
    // A sequence file of the same state stops after its mode block.
    fs::remove(Folder() / (Prefix() + "-001.RLS"));
    p().fman.enc_flag = 0;
    const auto seq = seg().Seg_Save("SEQ");
    ASSERT_TRUE(seq);
    EXPECT_EQ(*seq, Prefix() + "-002.SEQ");
    std::string s = Planned_For(Fixture("TVA0052_351-003.SEQ"), "2026.12.17 22.30"),
                got = Slurp(Folder() / *seq);
    EXPECT_EQ(got, s);
}

TEST_F(SegmentFiles, TheRestoredControlsAndLists) {
    ASSERT_TRUE(Load_Fixture("TVA0052_351-001.RLS", "RLS"));
    planner::frm_MANAGER& m = p().frm_manager();
    planner::Frm_REPORT& r = calc().windows.report_window;
    EXPECT_EQ(m.Lst_Flight.Text().substr(0, 10), "TVA   0052");
    EXPECT_EQ(m.Lst_COMP.Text(), "KBOSEIDW.001");
    EXPECT_EQ(m.Cbo_ACFT.Text(), "A320-DEM-TVA");
    EXPECT_TRUE(m.Opt_ALT1.Value());
    EXPECT_EQ(m.Chk_TKOFF.Value(), ui::vbChecked);
    EXPECT_TRUE(m.Opt_FU_min.Value());
    EXPECT_EQ(m.Chk_FU_TAXI.Value(), ui::vbChecked);
    EXPECT_EQ(m.Txt_Pass.Text(), "90");
    EXPECT_EQ(m.Txt_FU_DENS.Text(), "n.c.");
    EXPECT_EQ(p().fman.fix_wind, 1);
    EXPECT_EQ(p().fman.wind_mode, " 000");
    EXPECT_EQ(p().frm_dbg().Lst_ETOUT.ListCount(), 2);
    EXPECT_EQ(Rows_Of(p().frm_dbg().Lst_Calc), Rows_Of(p().frm_dbg().Lst_MAIN));
    EXPECT_EQ(p().frm_dbg().Lst_MAIN.ListCount(), 6);
    EXPECT_EQ(r.Lst_OS.ListCount(), 8);
    EXPECT_EQ(r.Lst_ATC.ListCount(), 2);
    EXPECT_EQ(r.Txt_Pilot.Text(), "J. HARTLEY");
    EXPECT_EQ(r.Txt_Disp.Text(), "M. OKAFOR");
    EXPECT_EQ(r.Txt_Rem1.Text(), "CHECK NAT TRACKS BEFORE DEPARTURE");
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(p().fman.pbr_row, -1);

    // The same flight as a sequence file: entries and modes, and empty output lists.
    r.Txt_OUT.Text("OLD");
    ASSERT_TRUE(Load_Fixture("TVA0052_351-003.SEQ", "SEQ"));
    EXPECT_EQ(r.Lst_OS.ListCount(), 0);
    EXPECT_EQ(r.Lst_OUT.ListCount(), 0);
    EXPECT_EQ(r.Lst_RC.ListCount(), 0);
    EXPECT_EQ(r.Txt_OUT.Text(), "");
    EXPECT_EQ(p().frm_dbg().Lst_ETOUT.ListCount(), 2);
    EXPECT_EQ(p().fman.seg_no[0], 3) << "the number of the name, for a sequence file too";
}

// Builds a file of the fixture with a change, through the layer.
std::string Changed(const std::string& bytes, shared::Segment_Kind kind,
                    const std::function<void(shared::Segment_File&)>& change) {
    std::string why;
    auto f = shared::Read_Segment(bytes, kind, why);
    EXPECT_TRUE(f) << why;
    if (!f) return {};
    change(*f);
    return platform::text::join_crlf(shared::Segment_Lines(*f, false));
}

TEST_F(SegmentFiles, LoaderCases) {
    planner::Frm_REPORT& r = calc().windows.report_window;
    planner::frm_MANAGER& m = p().frm_manager();
    const std::string rls = Fixture("TVA0052_351-001.RLS");
    const auto kRel = shared::Segment_Kind::Release;

    // Named 007: the release counter becomes 7.
    ASSERT_TRUE(Load("TVA0052_351-007.SEQ", Fixture("TVA0052_351-003.SEQ"), "SEQ"));
    EXPECT_EQ(p().fman.seg_no[0], 7);

    // A release ending after its outputs keeps the names in the window.
    r.Txt_Pilot.Text("KEPT PILOT");
    auto lines = platform::text::split_lines(rls).lines;
    while (lines.back() != "[END OF OUTPUT - LISTS]") lines.pop_back();
    ASSERT_TRUE(Load("TVA0052_351-001.RLS", platform::text::join_crlf(lines), "RLS"));
    EXPECT_EQ(r.Txt_Pilot.Text(), "KEPT PILOT");

    // A header that matches no schedule item: the selection stays, the load goes on.
    const int flight = m.Lst_Flight.ListIndex();
    ASSERT_TRUE(Load("TVA0052_351-001.RLS",
                     Changed(rls, kRel, [](auto& f) { f.header = "XXX   9999 NOWHERE"; }), "RLS"));
    EXPECT_EQ(m.Lst_Flight.ListIndex(), flight);
    EXPECT_EQ(p().fman.flt_header, "XXX   9999 NOWHERE");
    EXPECT_EQ(m.Lst_COMP.Text(), "KBOSEIDW.001");

    // Flags "00000-SETTINGS": the group stays but for "Higher", take-off alternate unticked.
    m.Opt_ALT2.Value(true);
    ASSERT_TRUE(Load("TVA0052_351-001.RLS",
                     Changed(rls, kRel, [](auto& f) { f.settings = "00000-SETTINGS"; }), "RLS"));
    EXPECT_TRUE(m.Opt_ALT2.Value());
    EXPECT_EQ(m.Chk_TKOFF.Value(), ui::vbUnchecked);
    m.Opt_ALT12.Value(true);
    ASSERT_TRUE(Load("TVA0052_351-001.RLS",
                     Changed(rls, kRel, [](auto& f) { f.settings = "00000-SETTINGS"; }), "RLS"));
    EXPECT_FALSE(m.Opt_ALT12.Value());

    // Encoded or not by the file's own first byte, whatever the data set is.
    p().fman.enc_flag = -1;
    ASSERT_TRUE(Load_Fixture("TVA0052_351-001.RLS", "RLS"));
    const Rows plain = Snap();
    p().fman.enc_flag = 0;
    ASSERT_TRUE(Load_Fixture("TVA0052_351-002.RLS", "RLS"));
    EXPECT_EQ(Snap(), plain);

    // PBR and in-flight blocks.
    ASSERT_TRUE(Load("TVA0052_351-001.RLS",
                     Changed(rls, kRel,
                             [](auto& f) {
                                 f.mode = {"PBR:", {"3", "EINN SHANNON", "BGR"}};
                             }),
                     "RLS"));
    EXPECT_EQ(p().fman.pbr_row, 3);
    EXPECT_EQ(m.Lbl_PBR.Caption(), "EINN SHANNON");
    EXPECT_EQ(m.Lbl_DESPT.Caption(), "BGR");
    p().fman.acft_fuel_fac = 0.45359237;
    ASSERT_TRUE(Load("TVA0052_351-001.RLS",
                     Changed(rls, kRel,
                             [](auto& f) {
                                 f.mode = {"INF:", {"350", "20000", "52000", "YQX"}};
                             }),
                     "RLS"));
    EXPECT_EQ(p().fman.pbr_row, -1);
    EXPECT_NEAR(p().fman.ifl_fuel, 20000 * 0.45359237, 1e-6) << "kilograms";
    EXPECT_EQ(calc().windows.inflt_window.Txt_ZFW_EFF.Text(), "52000");
    EXPECT_EQ(m.Lbl_DESPT.Caption(), "YQX");
    EXPECT_EQ(Boxes(), 0);
}

// A file is planned again for the day it was made for: the departure it records, or in an older
// file the day of the year of its name, in the year nearest the day it is loaded, at its
// header's departure time; an older file whose name carries no day is said, with the date the
// flight is then planned for.
TEST_F(SegmentFiles, ALoadedFileKeepsItsFlightsDay) {
    const auto at = [](int y, int mo, int d, int h) {
        return shared::Days_From_Civil(y, mo, d) * shared::kSecondsPerDay + h * 3600;
    };
    const struct {
        const char* what;
        const char* name;
        std::int64_t now;
        const char* date; // the date box after the load
        bool said;
        const char* planned_for = ""; // the departure the file records, "" for an older file
        const char* time = "22.30";   // the departure time box after the load
    } cases[] = {
        {"its recorded day, years ahead", "TVA0052_365-009.SEQ", at(2026, 12, 15, 12), "29.12.31",
         false, "2029.12.31 22.30"},
        {"its recorded day and time over its name's", "TVA0052_351-003.SEQ", at(2026, 12, 16, 12),
         "26.12.18", false, "2026.12.18 06.15", "06.15"},
        {"its recorded day, renamed by hand", "BOSTON_DUBLIN.SEQ", at(2026, 12, 20, 9), "26.12.17",
         false, "2026.12.17 22.30"},
        {"loaded the day before", "TVA0052_351-003.SEQ", at(2026, 12, 16, 12), "26.12.17", false},
        {"loaded days after", "TVA0052_351-003.SEQ", at(2026, 12, 20, 9), "26.12.17", false},
        {"loaded in the new year", "TVA0052_351-003.SEQ", at(2027, 1, 5, 9), "26.12.17", false},
        {"made for the new year", "TVA0052_002-003.SEQ", at(2026, 12, 30, 9), "27.01.02", false},
        {"the last day of a leap year", "TVA0052_366-003.SEQ", at(2025, 1, 3, 9), "24.12.31",
         false},
        {"a name without its day", "TVA0052-003.SEQ", at(2026, 12, 20, 9), "26.12.20", true},
        {"a name renamed by hand", "BOSTON_DUBLIN.SEQ", at(2026, 12, 20, 9), "26.12.20", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        p().fman.utc_now = c.now;
        planner::frm_MANAGER& m = p().frm_manager();
        ASSERT_TRUE(
            Load(c.name, Planned_For(Fixture("TVA0052_351-003.SEQ"), c.planned_for), "SEQ"));
        EXPECT_EQ(m.Txt_DATE.Text(), c.date);
        EXPECT_EQ(m.Txt_DEPTime.Text(), c.time);
        ASSERT_EQ(Boxes(), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(host_->boxes()[0].text, " Segment-File " + std::string(c.name) +
                                                  " : the file holds no day of the flight, it is "
                                                  "planned for " +
                                                  c.date +
                                                  " !   \r\r Check the date before release.   ");
            EXPECT_EQ(host_->boxes()[0].title, "SEGMENT FILE WARNING");
        }
    }
}

// Planned again on a later day, the flight keeps the file's day on its pages (the departure has
// passed: the calculation asks, and No plans that day), and its release goes under that day.
TEST_F(SegmentFiles, APlanReloadedOnALaterDayIsThatDaysPlan) {
    p().fman.utc_now = shared::Days_From_Civil(2026, 12, 19) * shared::kSecondsPerDay + 9 * 3600;
    ASSERT_TRUE(Load_Fixture("TVA0052_351-003.SEQ", "SEQ"));
    Calculate();
    ASSERT_EQ(Boxes(), 1);
    EXPECT_EQ(host_->boxes()[0].title, "DEPARTURE TIME MISMATCH..");
    const Rows page = Rows_Of(calc().windows.report_window.Lst_OUT);
    ASSERT_FALSE(page.empty());
    const auto dated = std::find_if(page.begin(), page.end(), [](const std::string& r) {
        return r.rfind("FLIGHT ", 0) == 0 && r.find(" DATE ") != std::string::npos;
    });
    ASSERT_NE(dated, page.end());
    EXPECT_NE(dated->find("DATE  26.12.17"), std::string::npos) << *dated;
    EXPECT_NE(dated->find("STD 22.30"), std::string::npos) << *dated;
    const auto release = seg().Seg_Save("RLS");
    ASSERT_TRUE(release);
    EXPECT_EQ(release->substr(0, 12), "TVA0052_351-");
}

// Files refused: the message, and nothing of the window or lists changed.
// The calculation button names what its next press runs: the scenario a loaded file brought,
// or the normal calculation when the file brought none.
TEST_F(SegmentFiles, TheCalculationButtonFollowsTheLoadedScenario) {
    const std::string rls = Fixture("TVA0052_351-001.RLS");
    const auto kRel = shared::Segment_Kind::Release;
    const std::vector<std::string> scenario{"KBOS        S  S", "CYQX         E  E",
                                            "EIDW        S  S"};
    const struct {
        const char* kind;
        std::vector<std::string> scn;
        const char* caption;
        int image;
    } cases[] = {
        {"RLS", scenario, "&CALCULATION: STOPS/EROPS", 20},
        {"RLS", {}, "&CALCULATION", 18},
        {"SEQ", scenario, "&CALCULATION: STOPS/EROPS", 20},
    };
    for (const auto& c : cases) {
        const std::string kind = c.kind;
        const std::string bytes =
            kind == "RLS" ? Changed(rls, kRel, [&](auto& f) { f.erops_scn = c.scn; })
                          : Changed(Fixture("TVA0052_351-003.SEQ"), shared::Segment_Kind::Sequence,
                                    [&](auto& f) { f.erops_scn = c.scn; });
        ASSERT_TRUE(Load("TVA0052_351-001." + kind, bytes, kind)) << kind;
        EXPECT_EQ(p().frm_dbg().Lst_ETOP.ListCount(), static_cast<int>(c.scn.size()));
        EXPECT_EQ(p().loading().Cmd_Calc.Caption(), c.caption) << kind;
        EXPECT_EQ(p().frm_manager().Toolbar1.ButtonImage(25), c.image) << kind;
    }
}

TEST_F(SegmentFiles, ARefusedFileChangesNothing) {
    ASSERT_TRUE(Load_Fixture("TVA0052_351-001.RLS", "RLS"));
    calc().windows.report_window.Txt_Rem2.Text("TYPED");
    const Rows before = Snap();
    const std::string rls = Fixture("TVA0052_351-001.RLS");
    const std::string seq = Fixture("TVA0052_351-003.SEQ");
    const auto kRel = shared::Segment_Kind::Release;
    std::string cr_only;
    for (const auto& l : platform::text::split_lines(rls).lines) cr_only += l + "\r";
    const struct {
        const char* what;
        std::string name, bytes, kind;
    } cases[] = {
        {"a sequence file through a release entry", "TVA0052_351-003.SEQ", seq, "RLS"},
        {"cut short", "TVA0052_351-001.RLS", rls.substr(0, rls.size() / 2), "RLS"},
        {"CR-only line ends", "TVA0052_351-001.RLS", cr_only, "RLS"},
        {"a PBR row beyond the route", "TVA0052_351-001.RLS",
         Changed(rls, kRel,
                 [](auto& f) {
                     f.mode = {"PBR:", {"40", "EINN", "BGR"}};
                 }),
         "RLS"},
        {"a non-numeric in-flight fuel", "TVA0052_351-001.RLS",
         Changed(rls, kRel,
                 [](auto& f) {
                     f.mode = {"INF:", {"350", "LOTS", "5", "YQX"}};
                 }),
         "RLS"},
        {"a number above 255 in the name", "TVA0052_351-300.RLS", rls, "RLS"},
        {"a departure that is no date", "TVA0052_351-001.RLS",
         Changed(rls, kRel, [](auto& f) { f.planned_for = "2026.02.30 22.30"; }), "RLS"},
        {"a departure of no time", "TVA0052_351-001.RLS",
         Changed(rls, kRel, [](auto& f) { f.planned_for = "2026.12.17 24.00"; }), "RLS"},
        {"an empty file", "TVA0052_351-001.RLS", "", "RLS"},
    };
    for (const auto& c : cases) {
        const int boxes = Boxes();
        EXPECT_FALSE(Load(c.name, c.bytes, c.kind)) << c.what;
        ASSERT_EQ(Boxes(), boxes + 1) << c.what;
        // The box names the file it refuses.
        EXPECT_EQ(
            host_->boxes().back().text.rfind(
                " Opening Segment-File Error !   \r\r File : " + std::string(c.name) + ", ", 0),
            0u)
            << host_->boxes().back().text;
        EXPECT_EQ(host_->boxes().back().title, "OPEN FILE ERROR!");
        EXPECT_EQ(Snap(), before) << c.what;
    }
    // A file that cannot be read.
    EXPECT_FALSE(seg().Load_File((s_.dir / "Flplan" / "Segment" / "NONE-001.RLS").string(), "RLS"));
    EXPECT_EQ(Snap(), before);
}

TEST_F(SegmentFiles, ARouteThatIsGoneIsNamedAndTheFileNotLoaded) {
    ASSERT_TRUE(Load_Fixture("TVA0052_351-001.RLS", "RLS"));
    const Rows before = Snap();
    const std::string rls = Fixture("TVA0052_351-001.RLS");
    const auto kRel = shared::Segment_Kind::Release;
    for (const char* route : {"KBOSEIDW.009", "..\\Outfiles\\KBOSEIDW.001"}) {
        SCOPED_TRACE(route);
        const int boxes = Boxes();
        EXPECT_FALSE(Load("TVA0052_351-004.RLS",
                          Changed(rls, kRel, [&](auto& f) { f.route = route; }), "RLS"));
        ASSERT_EQ(Boxes(), boxes + 1);
        EXPECT_EQ(host_->boxes().back().text, " Segment-File TVA0052_351-004.RLS : Route " +
                                                  std::string(route) +
                                                  " not found, the file is not loaded !   ");
        EXPECT_EQ(Snap(), before);
    }
}

TEST_F(SegmentFiles, LoadEntriesThatDoNotGiveThePlansWeightAreSaidAndNotReleased) {
    const std::string rls = Fixture("TVA0052_351-001.RLS");
    const auto kRel = shared::Segment_Kind::Release;
    struct Case {
        const char* what;
        std::function<void(shared::Segment_File&)> change;
        bool warned;
    };
    const Case cases[] = {
        {"as written", [](auto&) {}, false},
        {"passengers edited to 1", [](auto& f) { f.load[0] = "1"; }, true},
        {"cargo edited", [](auto& f) { f.load[3] = "9000"; }, true},
        {"load and weight edited together",
         [](auto& f) {
             f.load[3] = std::to_string(std::stoi(f.load[3]) + 500);
             f.load[5] = std::to_string(std::stoi(f.load[5]) + 500);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_TRUE(Load("TVA0052_351-001.RLS", Changed(rls, kRel, c.change), "RLS"));
        EXPECT_EQ(Boxes(), c.warned ? 1 : 0);
        EXPECT_EQ(calc().windows.report_window.Cmd_RLS.Enabled(), !c.warned);
        if (c.warned) {
            EXPECT_EQ(host_->boxes().back().title, "SEGMENT FILE WARNING");
            EXPECT_NE(host_->boxes().back().text.find(
                          " Segment-File TVA0052_351-001.RLS : the load entries (PAX " +
                          p().frm_manager().Txt_Pass.Text() + ") give a ZFW of "),
                      std::string::npos)
                << host_->boxes().back().text;
        }
    }
}

// The numbers from the folder's names, on the state of the loaded fixture.
TEST_F(SegmentFiles, NumbersFromTheFolder) {
    ASSERT_TRUE(Load_Fixture("TVA0052_351-001.RLS", "RLS"));
    planner::Frm_REPORT& r = calc().windows.report_window;
    const std::string x = Prefix();
    // An empty folder: 001 for either kind.
    EXPECT_EQ(seg().Seg_Save("SEQ"), x + "-001.SEQ");
    for (const char* n : {"-002.SEQ", "-003.SEQ", "-004.SEQ"}) Touch(x + n);
    EXPECT_EQ(seg().Seg_Save("RLS"), x + "-001.RLS");
    EXPECT_NE(r.Lst_OUT.List(0).find("SEQ004 RLS001"), std::string::npos) << r.Lst_OUT.List(0);
    EXPECT_EQ(r.Lst_RC.List(0).substr(60, 14), "SEQ004  RLS001");
    EXPECT_EQ(seg().Seg_Save("SEQ"), x + "-005.SEQ");
    // An "RLT" name counts whatever stands before its dash.
    Touch(x + "Z-009.RLT");
    EXPECT_EQ(seg().Seg_Save("RLS"), x + "-010.RLS");

    // PBR after loading a file numbered 004: 005 whatever release files exist.
    Touch(x + "-020.RLS");
    ASSERT_TRUE(Load("TVA0052_351-004.RLS",
                     Changed(Fixture("TVA0052_351-001.RLS"), shared::Segment_Kind::Release,
                             [](auto& f) {
                                 f.mode = {"PBR:", {"3", "EINN", "BGR"}};
                             }),
                     "RLS"));
    p().fman.ifl_fuel = 5000; // in-flight too: still a PBR release
    EXPECT_EQ(seg().Seg_Save("RLS"), x + "-005.PBR");
    std::string why;
    const auto pbr = shared::Read_Segment(Slurp(Folder() / (x + "-005.PBR")),
                                          shared::Segment_Kind::Release, why);
    ASSERT_TRUE(pbr) << why;
    EXPECT_EQ(pbr->mode.tag, "PBR:");

    // In-flight releases of one day after new calculations: the second takes the next number.
    p().fman.pbr_row = -1;
    p().fman.seg_no[0] = 0;
    EXPECT_EQ(seg().Seg_Save("RLS"), x + "-021.IFT");
    p().fman.seg_no[0] = 0;
    EXPECT_EQ(seg().Seg_Save("RLS"), x + "-022.IFT");
    EXPECT_TRUE(fs::exists(Folder() / (x + "-021.IFT")));
    // A file of the next number written in other letters stands there too.
    std::string lower = x + "-023.IFT";
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Touch(lower);
    p().fman.seg_no[0] = 0;
    EXPECT_EQ(seg().Seg_Save("RLS"), x + "-024.IFT");
    EXPECT_EQ(Slurp(Folder() / lower), "x\r\n");
}

TEST_F(SegmentFiles, ASaveThatCannotBeWrittenChangesNothing) {
    ASSERT_TRUE(Load_Fixture("TVA0052_351-001.RLS", "RLS"));
    const Rows before = Snap();
    const auto seg_no = p().fman.seg_no;
    fs::remove_all(Folder());
    EXPECT_FALSE(seg().Seg_Save("RLS"));
    fs::create_directories(Folder());
    Touch(Prefix() + "-255.SEQ");
    EXPECT_FALSE(seg().Seg_Save("SEQ")) << "the number would pass 255";
    EXPECT_EQ(Snap(), before);
    EXPECT_EQ(p().fman.seg_no, seg_no);
}

// A release far beyond any release's size is refused unread, and the box says why.
TEST_F(SegmentFiles, AnOversizedFileIsRefusedAndSaid) {
    const Rows before = Snap();
    const std::string rls = Fixture("TVA0052_351-001.RLS");
    EXPECT_FALSE(
        Load("TVA0052_351-001.RLS", rls + std::string(shared::kMaxSegmentFileBytes, ' '), "RLS"));
    ASSERT_FALSE(host_->boxes().empty());
    EXPECT_EQ(
        host_->boxes().back().text,
        " Opening Segment-File Error : the file is too large (more than 1 MB) !   \r\r File : "
        "TVA0052_351-001.RLS ..   ");
    EXPECT_EQ(Snap(), before);
    EXPECT_TRUE(Load("TVA0052_351-001.RLS", rls, "RLS"));
}

} // namespace
