// Printing from the report window: the paginated flight plan, the other kinds under their head
// line, the map under its header line, "PRINT all Lists", the font check and printer faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/mainwin/calc_parts.h"
#include "planner/scenario/frm_report.h"
#include "planner/scenario/report_print.h"
#include "planner/windows/frm_pref.h"
#include "tests/planner/mainwin/mainwin_fixture.h"

namespace {

using Rows = std::vector<std::string>;
using Pages = std::vector<Rows>;

void Fill(ui::ListBox& l, const Rows& rows) {
    l.Clear();
    for (const auto& r : rows) l.AddItem(r);
}

Rows Numbered(int n, const std::string& prefix = "ROW ") {
    Rows r;
    for (int i = 0; i < n; ++i) r.push_back(prefix + std::to_string(i));
    return r;
}

const std::string kStars = "       *************************************************************";
const std::string kNotice = "       !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!";

class ReportPrint : public ::testing::Test {
protected:
    ReportPrint() : s_("report_print") {}
    void SetUp() override {
        s_.host.set_printer_fonts({"Arial", "Courier New"});
        s_.make().start();
        p().fman.info_only = 0;
        p().fman.pfont = "Courier New";
        p().fman.prows = 64;
        p().fman.ptop = -800;
        p().fman.pleft = -1000;
        rep().Load();
        Fill(rep().Lst_OS, {"TVA0052 KBOSEIDW.001 SHORT", "SECOND"});
        boxes_at_start_ = s_.host.boxes().size();
    }
    planner::MainProgram& p() { return *s_.prg; }
    planner::Frm_REPORT& rep() { return p().calc_parts().windows.report_window; }
    ui::TestHost& host() { return s_.host; }
    // The texts of the last printed document, page by page (empty lines print nothing).
    Pages Printed() const {
        Pages pages;
        if (s_.host.printed().empty()) return pages;
        for (const ui::Canvas& c : s_.host.printed().back().pages) {
            pages.emplace_back();
            for (const ui::DisplayItem& item : c.items())
                if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
                    pages.back().push_back(t->text);
        }
        return pages;
    }
    // Prints the flight plan of these rows.
    void Print_Plan(const Rows& rows, bool form_feed) {
        Fill(rep().Lst_OUT, rows);
        rep().Chk_FF.Value(form_feed ? ui::vbChecked : ui::vbUnchecked);
        rep().FLP_DO();
        rep().Cmd_PRT.user_click();
    }
    // Boxes shown since the set-up, and the last of them.
    std::size_t Boxes() const { return s_.host.boxes().size() - boxes_at_start_; }
    const ui::MessageRequest& Box() const { return s_.host.boxes().back(); }

    mainwin_test::Started s_;
    std::size_t boxes_at_start_ = 0;
};

std::string Head(int page) {
    return "COMPANY FLIGHTPLAN : TVA0052 KB" + std::string(30, ' ') + " - PAGE  " +
           std::to_string(page);
}

TEST_F(ReportPrint, FlightPlanPages) {
    const Rows plain = Numbered(200);
    Rows feed_at_5 = Numbered(200);
    feed_at_5[5] = "[FF]";
    Rows feed_last = Numbered(3);
    feed_last.push_back("[FF]");
    const struct {
        const char* name;
        Rows rows;
        bool form_feed;
        double prows;
        std::vector<int> printed_rows; // per page, without head and empty line
    } cases[] = {
        // 58 counted rows on the first page, 57 on every later one.
        {"by count", plain, true, 64, {58, 57, 57, 28}},
        // "[FF]" is counted but never printed; without Form Feed only the count breaks.
        {"feed off", feed_at_5, false, 64, {57, 57, 57, 28}},
        {"feed on", feed_at_5, true, 64, {5, 57, 57, 57, 23}},
        // "[FF]" as the last row: a last page of head, empty line and foot.
        {"feed last", feed_last, true, 64, {3, 0}},
        // Settings outside the dialog's ranges: every page holds at least one row.
        {"rows 0", Numbered(3), true, 0, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        p().fman.prows = c.prows;
        Print_Plan(c.rows, c.form_feed);
        const Pages pages = Printed();
        ASSERT_EQ(pages.size(), c.printed_rows.size()) << c.name;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            ASSERT_FALSE(pages[i].empty()) << c.name;
            EXPECT_EQ(pages[i][0], Head(static_cast<int>(i) + 1)) << c.name;
            EXPECT_EQ(static_cast<int>(pages[i].size()) - 1, c.printed_rows[i])
                << c.name << " page " << i + 1;
            for (const std::string& t : pages[i]) EXPECT_EQ(t.find("[FF]"), std::string::npos);
        }
    }
    // The first page's first rows, and the first row of the second page.
    p().fman.prows = 64;
    Print_Plan(plain, true);
    EXPECT_EQ(Printed()[0][1], "ROW 0");
    EXPECT_EQ(Printed()[1][1], "ROW 58");
    EXPECT_EQ(host().events().back(), "PRINT COMPANY FLIGHTPLAN : TVA0052 KB|4");
}

TEST_F(ReportPrint, PageHeadsBoldFirstFootsAndBorders) {
    p().fman.prows = 10; // 4 counted rows a page: page 1 holds 4, the others 3
    p().fman.info_only = -1;
    Print_Plan(Numbered(31), false);
    const auto& pages = host().printed().back().pages;
    ASSERT_EQ(pages.size(), 10u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& head = std::get<ui::TextItem>(pages[i].items().front().shape);
        EXPECT_EQ(head.text, Head(static_cast<int>(i) + 1));
        EXPECT_EQ(head.font.bold, i == 0) << "only the first head is bold";
        EXPECT_EQ(head.font.size, 10);
        EXPECT_EQ(head.font.name, "Courier New");
        // Borders: the text starts 800 twips down and 1000 in.
        EXPECT_EQ(pages[i].to_twips_x(head.x), 1000);
        EXPECT_EQ(pages[i].to_twips_y(head.y), 800);
        const Rows texts = Printed()[i];
        const Rows foot(texts.end() - 3, texts.end());
        EXPECT_EQ(foot, (Rows{kStars, kNotice, kStars})) << "page " << i + 1;
    }
    EXPECT_EQ(Head(10).substr(61), " - PAGE  10");
    EXPECT_EQ(Head(10).size(), 72u);
    // A positive border from the settings file prints as none.
    p().fman.ptop = 400;
    rep().Cmd_PRT.user_click();
    const auto& head = std::get<ui::TextItem>(host().printed().back().pages[0].items()[0].shape);
    EXPECT_EQ(host().printed().back().pages[0].to_twips_y(head.y), 0);
    // Without the information-only mark no foot.
    p().fman.info_only = 0;
    rep().Cmd_PRT.user_click();
    EXPECT_EQ(Printed()[0].back(), "ROW 3");
}

TEST_F(ReportPrint, TheFlightPlanComesFromItsListOtherKindsFromTheBox) {
    rep().Txt_Pilot.Text("J. SMITH");
    rep().Txt_Rem2.Text("DEICING");
    Fill(rep().Lst_OUT, {"PIC:            END", "CRSM  FL350", "[FF]", "LAST"});
    rep().FLP_DO();
    rep().Txt_OUT.Text(rep().Txt_OUT.Text() + "TYPED BY THE USER\r\n");
    rep().Cmd_PRT.user_click();
    EXPECT_EQ(Printed(), (Pages{{Head(1), "PIC:  J. SMITH  END", "CRSM  FL350", "REM: DEICING"},
                                {Head(2), "LAST"}}));
    // The short plan prints the box, edits included, under its head line.
    rep().OS_DO();
    rep().Txt_OUT.Text("EDITED SHORT\r\nPLAN\r\n");
    rep().Cmd_PRT.user_click();
    EXPECT_EQ(Printed(), (Pages{{"SHORT: TVA0052 KB", "EDITED SHORT", "PLAN"}}));
    const struct {
        const char* caption;
        const char* head;
    } heads[] = {{"COMPARING ROUTE LIST", "ROUTE COMPARISON : TVA0052 KB"},
                 {"COMPARING SELECTED ROUTES ", "ROUTE COMPARISON : TVA0052 KB"},
                 {planner::kCaptionAtc, "ATC FLIGHTPLAN : TVA0052 KB"},
                 {planner::kCaptionErops, "STOPS / EROPS : TVA0052 KB"},
                 {"OPERATING FASTEST ROUTE ", "SHORT: TVA0052 KB"}};
    for (const auto& h : heads) {
        rep().Caption(h.caption);
        rep().Cmd_PRT.user_click();
        EXPECT_EQ(Printed().at(0).at(0), h.head) << h.caption;
    }
    // An empty box prints nothing; an empty short plan gives an empty name in the heads.
    const auto jobs = host().printed().size();
    rep().Txt_OUT.Text("");
    rep().Cmd_PRT.user_click();
    EXPECT_EQ(host().printed().size(), jobs);
    rep().Lst_OS.Clear();
    rep().Txt_OUT.Text("X\r\n");
    rep().Caption(planner::kCaptionFlightPlan);
    rep().Cmd_PRT.user_click();
    EXPECT_EQ(Printed().at(0).at(0), "COMPANY FLIGHTPLAN : " + std::string(40, ' ') + " - PAGE  1");
    EXPECT_EQ(planner::Print_Head_Line("REPORT", ""), "SHORT: ");
}

TEST_F(ReportPrint, TheMapUnderItsHeaderLine) {
    planner::frm_MANAGER& m = p().frm_manager();
    planner::Frm_DBG& d = p().frm_dbg();
    const struct {
        const char* airline;
        const char* number;
        const char* date;
        const char* acft;
        const char* fleet;
        const char* route; // selected route file, or none
        int seq, rls;
        std::string header;
    } cases[] = {
        {"TVA  TRAVENOR", "52", "27.03.20", "A320-214", "TV-DEMA", "KBOSEIDW.001", 7, 0,
         "TVA0052   27.03.20     A320-214      TV-DEMA     KBOS-EIDW.001  SEQ007 RLS000  "},
        // Long fields are overwritten by the later ones; no route chosen reads empty, so the
        // route field writes only its "-".
        {"TVAX", "1234", "2020-03-27X", "AIRCRAFT-ID-LONGER", "FLEET-ID-IS-LONGER", nullptr, 255,
         12, "TVAX1234  2020-03-     AIRCRAFT-ID-LOFLEET-ID-IS--ONGER         SEQ255 RLS012  "},
    };
    for (const auto& c : cases) {
        m.Cbo_AIRLN.Clear();
        m.Cbo_AIRLN.AddItem(c.airline);
        m.Cbo_AIRLN.ListIndex(0);
        m.Txt_FltNr.Text(c.number);
        m.Txt_DATE.Text(c.date);
        d.Lbl_ACFTID.Caption(c.acft);
        d.Lbl_FLEET.Caption(c.fleet);
        // The map is of the route the tables were loaded from.
        p().fman.rte_name = c.route ? c.route : "";
        // The release number is the first of the two, the sequence number the second.
        p().fman.seg_no = {static_cast<std::uint8_t>(c.rls), static_cast<std::uint8_t>(c.seq)};
        const std::string header = planner::Map_Header_Line(p());
        EXPECT_EQ(header.size(), 79u);
        EXPECT_EQ(header, c.header) << c.airline;
    }
    // A drawn picture, printed in the map view at 350, 350 printer pixels.
    rep().picMAP.canvas().Line(10, 10, 200, 100);
    rep().CMD_SWITCH(-1);
    ASSERT_TRUE(rep().Map_View());
    rep().Cmd_PRT.user_click();
    const ui::Canvas& page = host().printed().back().pages.at(0);
    EXPECT_EQ(Printed(),
              (Pages{{" ", " ", std::string(14, ' ') + "C A L C U L A T E D  R O U T E :", " ",
                      std::string(14, ' ') + planner::Map_Header_Line(p()), " "}}));
    const auto& title = std::get<ui::TextItem>(page.items()[2].shape);
    const auto& header = std::get<ui::TextItem>(page.items()[4].shape);
    EXPECT_TRUE(title.font.bold);
    EXPECT_FALSE(header.font.bold);
    const auto& pic = std::get<ui::PictureItem>(page.items().back().shape);
    EXPECT_DOUBLE_EQ(page.items().back().scale.width, page.width_twips() / page.twips_per_pixel())
        << "device pixels";
    EXPECT_DOUBLE_EQ(pic.x, 350);
    // At 600 dpi the six lines reach below 350 pixels: the opaque picture starts under them.
    EXPECT_GT(pic.y, 350);
    EXPECT_GE(pic.y * page.twips_per_pixel(), header.y + 200) << "below the 10-point header";
    EXPECT_EQ(pic.items->size(), rep().picMAP.canvas().items().size());
    // At 300 dpi they end above it, and the picture stands at 350, 350.
    host().set_page({11906, 16838, 4.8});
    rep().Cmd_PRT.user_click();
    const ui::Canvas& coarse = host().printed().back().pages.at(0);
    const auto& at = std::get<ui::PictureItem>(coarse.items().back().shape);
    EXPECT_DOUBLE_EQ(at.x, 350);
    EXPECT_DOUBLE_EQ(at.y, 350);
}

TEST_F(ReportPrint, AllListsEachAJobOfItsOwn) {
    Fill(rep().Lst_OUT, {"PLAN ROW"});
    Fill(rep().Lst_EROMAP, {}); // no scenario: no STOPS/EROPS print
    Fill(rep().Lst_ATC, {"EGGX0100"});
    rep().mnu_PrintAll.user_click();
    std::vector<std::string> jobs;
    for (const auto& j : host().printed()) jobs.push_back(j.name);
    EXPECT_EQ(jobs, (Rows{"SHORT: TVA0052 KB", "COMPANY FLIGHTPLAN : TVA0052 KB",
                          "ATC FLIGHTPLAN : TVA0052 KB"}));
    EXPECT_EQ(host().printed().back().pages.size(), 1u);
    EXPECT_EQ(Printed()[0].at(1).rfind("(FPL-", 0), 0u) << "the message composed afresh";
    // Without a usable font: the message once for each kind with content, nothing printed.
    p().fman.pfont = "Lost Font";
    Fill(rep().Lst_ATC, {"EGGX0100"}); // the message of these rows had no estimates
    const auto boxes = Boxes();
    rep().mnu_PrintAll.user_click();
    EXPECT_EQ(host().printed().size(), 3u);
    ASSERT_EQ(Boxes(), boxes + 3);
    EXPECT_EQ(Box().text, "Could not find Printer and Font !   \r\rSetup in Preferences Menu..  ");
}

TEST_F(ReportPrint, FontCheckSwitchesOffUntilANewFontIsChosen) {
    rep().OS_DO();
    p().fman.pfont = "Courier";
    rep().Cmd_PRT.user_click();
    EXPECT_TRUE(host().printed().empty());
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(Box().title, "FILE OPEN ERROR ...");
    EXPECT_EQ(p().fman.pfont, "");
    const auto off = [this] {
        return !rep().Cmd_PRT.Enabled() && !rep().mnu_PrintAll.Enabled() &&
               !rep().Toolbar1.ButtonVisible(2) && !rep().Toolbar1.ButtonVisible(3);
    };
    EXPECT_TRUE(off());
    // The preferences' font dialog: cancelled, then the same (empty) name, change nothing.
    planner::Frm_PREF& pref = p().printer_prefs();
    pref.Load();
    host().queue_answer(ui::vbCancel);
    host().queue_font("Arial");
    pref.Cmd_PFONT.user_click();
    pref.Cmd_PFONT.user_click(); // the font it was opened with: none
    EXPECT_TRUE(off());
    host().queue_font("Arial");
    pref.Cmd_PFONT.user_click();
    EXPECT_EQ(p().fman.pfont, "Arial");
    EXPECT_EQ(pref.Lbl_PFONT.Caption(), "Arial");
    EXPECT_TRUE(rep().Cmd_PRT.Enabled() && rep().mnu_PrintAll.Enabled() &&
                rep().Toolbar1.ButtonVisible(2) && rep().Toolbar1.ButtonVisible(3));
    rep().Cmd_PRT.Enabled(false);
    host().queue_font("Arial");
    pref.Cmd_PFONT.user_click();
    EXPECT_FALSE(rep().Cmd_PRT.Enabled()) << "the font already set leaves the controls";
    pref.Unload();
    rep().Cmd_PRT.Enabled(true);
    rep().Toolbar1.user_button_click(3);
    EXPECT_EQ(host().printed().size(), 1u);
}

TEST_F(ReportPrint, APrintThePrinterRefusesIsSaid) {
    rep().OS_DO();
    host().fail_prints(true);
    rep().Cmd_PRT.user_click();
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(Box().text, "Printer Error - Output not printed !   ");
    EXPECT_EQ(Box().title, "PRINT ERROR ..");
    const auto& events = host().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "PRINT SHORT: TVA0052 KB|1 -> failed"),
              events.end());
}

TEST_F(ReportPrint, ALongFlightPlanPrintsEveryRow) {
    // 500 rows a page: the printer's own page breaks come first.
    for (const double prows : {64.0, 500.0}) {
        p().fman.prows = prows;
        Print_Plan(Numbered(2000), false);
        std::size_t rows = 0;
        for (const Rows& page : Printed()) {
            EXPECT_GT(page.size(), 1u) << prows;
            for (const std::string& t : page) rows += t.rfind("ROW ", 0) == 0;
        }
        EXPECT_EQ(rows, 2000u) << prows;
    }
    // 58 rows, then 34 pages of 57 and a last one of 4.
    p().fman.prows = 64;
    Print_Plan(Numbered(2000), false);
    EXPECT_EQ(Printed().size(), 36u);
}

} // namespace
