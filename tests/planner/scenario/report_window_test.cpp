// The report window of the started main program: the caption dispatch, the report builders,
// the views and keys, filing the texts, the release, the mail hand-over, the output-file
// maintenance, the segment files opened from here, the default names, quick help and weather.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/mainwin/calc_parts.h"
#include "planner/scenario/frm_report.h"
#include "planner/windows/frm_mailer.h"
#include "planner/windows/frm_metar.h"
#include "platform/text/lines.h"
#include "shared/windows/frm_del_file.h"
#include "tests/planner/mainwin/mainwin_fixture.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

using test_support::Slurp;

Rows Lines(const std::string& text) {
    return platform::text::split_lines(text).lines;
}

void Fill_List(ui::ListBox& l, const Rows& rows) {
    l.Clear();
    for (const auto& r : rows) l.AddItem(r);
}

shared::UtcSeconds Noon(std::int64_t y, int m, int d) {
    return shared::Days_From_Civil(y, m, d) * shared::kSecondsPerDay + 12 * 3600;
}

class ReportWindow : public ::testing::Test {
protected:
    ReportWindow() : s_("report_window") {}
    void SetUp() override {
        s_.make().start();
        p().fman.info_only = 0;
        rep().Load();
    }
    planner::MainProgram& p() { return *s_.prg; }
    planner::Frm_REPORT& rep() { return p().calc_parts().windows.report_window; }
    ui::TestHost& host() { return s_.host; }
    fs::path Dir() { return s_.dir; }
    // A flight's output lists, as a calculation leaves them.
    void Lists() {
        Fill_List(rep().Lst_OS, {"ZZZ0400 EDDFKJFK.001", "SHORT PLAN SEQ000 RLS000", "LAST"});
        Fill_List(rep().Lst_RC, {"ZZZ0400 EDDFKJFK.001 COMPARED"});
        Fill_List(rep().Lst_OUT,
                  {"FLIGHT PLAN SEQ000 RLS000", "PIC:      DISP:          ", "CRSM"});
        Fill_List(p().frm_dbg().Lst_ETOUT, {"EEP  RESULT LINE"});
        p().fman.flt_date = Noon(2027, 2, 3);
        p().fman.pbr_row = -1; // normal planning, as a calculation leaves it
        rep().Pic_OUT.Enabled(true);
        rep().Show();
    }
    std::string Out() { return rep().Txt_OUT.Text(); }
    int Boxes() { return static_cast<int>(host().boxes().size()); }

    mainwin_test::Started s_;
};

TEST_F(ReportWindow, TheCaptionChoosesTheBuilder) {
    Lists();
    const struct {
        const char* caption;
        const char* after;
        const char* first_line;
    } cases[] = {
        {"REPORT", planner::kCaptionShort, "ZZZ0400 EDDFKJFK.001"},
        {"COMPARING SELECTED ROUTES ", planner::kCaptionCompare, "ZZZ0400 EDDFKJFK.001 COMPARED"},
        {"OPERATING FASTEST ROUTE ", planner::kCaptionShort, "ZZZ0400 EDDFKJFK.001"},
        {planner::kCaptionFlightPlan, planner::kCaptionFlightPlan, "FLIGHT PLAN SEQ000 RLS000"},
        {planner::kCaptionErops, planner::kCaptionErops, "ZZZ0400 EDDFKJFK.001"},
    };
    for (const auto& c : cases) {
        rep().Caption(c.caption);
        rep().Txt_OUT.Text("");
        rep().Caption_Dispatch();
        EXPECT_EQ(rep().Caption(), c.after) << c.caption;
        ASSERT_FALSE(Out().empty()) << c.caption;
        EXPECT_EQ(Lines(Out())[0], c.first_line) << c.caption;
    }
    // An empty source changes neither text, caption nor view.
    rep().Lst_RC.Clear();
    rep().Caption(planner::kCaptionCompare);
    rep().Txt_OUT.Text("KEPT");
    rep().CMD_SWITCH(-1);
    rep().Caption_Dispatch();
    EXPECT_EQ(Out(), "KEPT");
    EXPECT_EQ(rep().Caption(), planner::kCaptionCompare);
    EXPECT_TRUE(rep().Map_View());
}

TEST_F(ReportWindow, RemarkLinesNamesAndBanner) {
    Lists();
    // Both remarks empty: nothing after the first row.
    rep().OS_DO();
    EXPECT_EQ(Lines(Out()), (Rows{"ZZZ0400 EDDFKJFK.001", "SHORT PLAN SEQ000 RLS000", "LAST"}));
    // Only the second, of 80 characters: an empty line and one "REM: " line of 75.
    const std::string remark = std::string(75, 'R') + "CUTIT";
    rep().Txt_Rem2.Text(remark);
    rep().OS_DO();
    EXPECT_EQ(Lines(Out()), (Rows{"ZZZ0400 EDDFKJFK.001", "", "REM: " + std::string(75, 'R'),
                                  "SHORT PLAN SEQ000 RLS000", "LAST"}));

    // Names from the 7th character after the markers; two CRSM rows carry the remarks.
    rep().Txt_Rem2.Text("");
    rep().Txt_Rem1.Text("ONE");
    rep().Txt_Pilot.Text("ABCDEFGHIJKLMNOPQRST"); // 20: cut to 15
    rep().Txt_Disp.Text("BOB");
    Fill_List(rep().Lst_OUT, {"PIC:...........................", "DISP:.................", "CRSM A",
                              "x CRSM B", "ENDS DISP:ab"});
    rep().FLP_DO();
    EXPECT_EQ(Lines(Out()),
              (Rows{"PIC:..ABCDEFGHIJKLMNO..........", "DISP:.BOB.............", "CRSM A", "",
                    "REM: ONE", "x CRSM B", "", "REM: ONE", "ENDS DISP:aB"}));
    EXPECT_EQ(rep().Lst_OUT.List(0), "PIC:...........................") << "the list keeps its row";

    // The banner while the outputs are marked information only.
    p().fman.info_only = -1;
    rep().RC_DO();
    const Rows l = Lines(Out());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[3], "       !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!");
}

TEST_F(ReportWindow, ScenarioResults) {
    Lists();
    planner::Frm_DBG& d = p().frm_dbg();
    Fill_List(d.Lst_ETOUT, {std::string(79, 'E') + "CUT"});
    Fill_List(d.Lst_EROTIMES, {std::string(70, 'T') + "CUT"});
    p().fman.dep_min = 600;
    p().frm_manager().Txt_Toff.Text("15");
    rep().ETO_DO();
    EXPECT_EQ(Lines(Out()),
              (Rows{"ZZZ0400 EDDFKJFK.001", "", "STOPS/EROPS ANALYSIS RESULTS AND AIRPORT LIST", "",
                    std::string(79, 'E'), "", "SCHEDULED OUT 10.00  ASSUMED OFF 10.15",
                    std::string(70, 'T'), "", "ZZZ0400 EDDFKJFK.001"}));
    // Without results the key changes nothing.
    d.Lst_ETOUT.Clear();
    rep().Caption("REPORT");
    rep().Txt_OUT.Text("KEPT");
    rep().Toolbar1.user_button_click(rep().Toolbar1.position_of("EROPS"));
    EXPECT_EQ(Out(), "KEPT");
    EXPECT_EQ(rep().Caption(), "REPORT");
}

TEST_F(ReportWindow, ViewsAndKeys) {
    Lists();
    int atc = 0;
    rep().links.ICAO_FPL = [&] { ++atc; };
    ui::ToolBar& tb = rep().Toolbar1;
    const ui::Canvas& map = rep().picMAP.canvas();
    auto zoom = [&] { return p().fman.map_zoom; };
    // The text view: zoom keys, buttons and keypad keys neither zoom nor draw.
    tb.user_button_click(tb.position_of("Z_UP"));
    int key = 107;
    rep().Form_KeyDown(key, 0);
    rep().cmdZoomDn.on_mouse_down(1, 0, 0, 0);
    EXPECT_EQ(zoom(), 8);
    EXPECT_TRUE(map.items().empty());
    EXPECT_EQ(rep().Lbl_Zoom.Caption(), "< 0000 NM >");
    // The MAP key brings the picture forward without drawing it.
    tb.user_button_click(tb.position_of("MAP"));
    EXPECT_TRUE(rep().Map_View());
    EXPECT_EQ(rep().Cmd_MAP.Caption(), "OUT");
    EXPECT_EQ(rep().Cmd_PRT.ToolTipText(), "Plot actual Map ..");
    EXPECT_TRUE(map.items().empty());
    // In the map view: the tool-bar keys step by 2, the keypad and buttons by their shift
    // state; each step redraws (the grid is on at load) and rewrites the scale.
    tb.user_button_click(tb.position_of("Z_UP"));
    EXPECT_EQ(zoom(), 6);
    EXPECT_EQ(rep().Lbl_Zoom.Caption(), "< 360 NM >");
    EXPECT_FALSE(map.items().empty());
    key = 107;
    rep().Form_KeyDown(key, 1);
    EXPECT_EQ(zoom(), 3);
    key = 109;
    rep().Form_KeyDown(key, 0);
    EXPECT_EQ(zoom(), 6);
    rep().cmdZoomDn.on_mouse_down(1, 2, 0, 0);
    EXPECT_EQ(zoom(), 8);
    rep().cmdZoomUp.on_mouse_down(1, 0, 0, 0);
    EXPECT_EQ(zoom(), 4);
    EXPECT_EQ(rep().Lbl_Zoom.Caption(), "< 240 NM >");
    // A layer key redraws: the grid released, an empty route and no chosen point leave the
    // picture empty. The ATC key composes behind the map, which stays in front.
    tb.user_button_click(tb.position_of("GRID"));
    EXPECT_FALSE(tb.ButtonValue(tb.position_of("GRID")));
    EXPECT_TRUE(map.items().empty());
    tb.user_button_click(tb.position_of("ATC"));
    EXPECT_EQ(atc, 1);
    EXPECT_TRUE(rep().Map_View());
    // The FMS key does nothing.
    const std::string before = Out(), caption = rep().Caption();
    tb.user_button_click(tb.position_of("FMS"));
    EXPECT_EQ(Out(), before);
    EXPECT_EQ(rep().Caption(), caption);
    // A route-list click: the map view, its centre and region, and the point drawn at the
    // picture's centre with its ident beside the symbol (a pixel beyond its right side, half
    // its height below its centre).
    std::string row(120, ' ');
    row.replace(49, 22, "05000000-0010000000000");
    row.replace(76, 5, "TESTP");
    row.replace(111, 3, "EUR");
    Fill_List(rep().LstMAP, {row});
    rep().CMD_SWITCH(0);
    rep().LstMAP.user_choose(0);
    EXPECT_TRUE(rep().Map_View());
    EXPECT_EQ(p().fman.report_map_centre, "05000000-0010000000000");
    EXPECT_EQ(p().fman.report_map_region, "EUR");
    const double cx = std::round(map.ScaleWidth() / 2), cy = std::round(map.ScaleHeight() / 2);
    bool labelled = false;
    for (const auto& item : map.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            labelled = labelled || (t->text == "TESTP" && t->x == cx + 5 && t->y == cy + 2);
    EXPECT_TRUE(labelled);
    // Activation with an empty comparison list hides the COMP key, and composes.
    rep().Hide();
    rep().Lst_RC.Clear();
    rep().Show();
    EXPECT_FALSE(tb.ButtonVisible(planner::kKeyComp));
}

TEST_F(ReportWindow, FilingTheShownReportProposesItsName) {
    Lists();
    const struct {
        const char* first_row;
        shared::UtcSeconds date;
        const char* caption;
        const char* proposed;
    } cases[] = {
        {"ZZZ0400 EDDFKJFK.001", Noon(2027, 2, 3), planner::kCaptionShort, "ZZZ0400 ED_034OS.TXT"},
        {"ZZZ0400 EDDFKJFK.001", Noon(2027, 2, 3), planner::kCaptionFlightPlan,
         "ZZZ0400 ED_034OFP.TXT"},
        {"ZZZ0400 EDDFKJFK.001", Noon(2028, 12, 31), planner::kCaptionShort,
         "ZZZ0400 ED_366OS.TXT"},
        {"AB", Noon(2027, 2, 3), planner::kCaptionCompare, "AB_034RC.TXT"},
        {"A/B:C\\D", Noon(2027, 2, 3), planner::kCaptionShort, "A_B_C_D_034OS.TXT"},
        {nullptr, Noon(2027, 2, 3), planner::kCaptionShort, "_034OS.TXT"},
    };
    for (const auto& c : cases) {
        if (c.first_row)
            Fill_List(rep().Lst_OS, {c.first_row});
        else
            rep().Lst_OS.Clear();
        p().fman.flt_date = c.date;
        rep().Caption(c.caption);
        rep().Txt_OUT.Text("TEXT\r\n");
        host().queue_file(std::nullopt);
        const auto n = host().file_dialogs().size();
        rep().Cmd__File.user_click();
        ASSERT_EQ(host().file_dialogs().size(), n + 1);
        const ui::FileDialogRequest& r = host().file_dialogs().back();
        EXPECT_EQ(r.file_name, c.proposed);
        EXPECT_EQ(r.title, "Save OUT-File ..");
        EXPECT_EQ(r.filter, "OUT-Files (*.TXT)|*.TXT");
        EXPECT_EQ(r.init_dir, p().install().suite_path("Flplan\\Outfiles\\"));
    }
    // Written whole, with one more line end.
    fs::create_directories(Dir() / "Flplan" / "Outfiles");
    const fs::path out = Dir() / "Flplan" / "Outfiles" / "SHOWN.TXT";
    host().queue_file(out.string());
    rep().Cmd__File.user_click();
    EXPECT_EQ(Slurp(out), "TEXT\r\n\r\n");
    // A folder that is missing: said, and nothing written.
    const int boxes = Boxes();
    host().queue_file((Dir() / "NONE" / "X.TXT").string());
    rep().Cmd__File.user_click();
    ASSERT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(host().boxes().back().title, "FILE ERROR ..");
    EXPECT_EQ(host().boxes().back().text.rfind("OUT-File could not be written : ", 0), 0u);
    EXPECT_FALSE(fs::exists(Dir() / "NONE"));
}

TEST_F(ReportWindow, FilingAllLists) {
    Lists();
    fs::create_directories(Dir() / "Flplan" / "Outfiles");
    const fs::path folder = Dir() / "Flplan" / "Outfiles";
    p().local_clock = shared::LocalClock([] { return shared::LocalTime{{2027, 3, 1}, 9, 0, 0}; });
    for (const char* chosen : {"ABC.TXT", "ABC"}) {
        for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
        host().queue_file((folder / chosen).string());
        rep().mnu_FileAll.user_click();
        // Today's day (1 March: 060), not the flight's (034).
        EXPECT_EQ(host().file_dialogs().back().file_name, "ZZZ0400 ED_060.TXT");
        EXPECT_EQ(host().file_dialogs().back().title, "Save OUT-File(s) ..");
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        // No ATC.TXT: the message was never composed; no ERO.TXT: no scenario map points.
        EXPECT_EQ(names, (Rows{"ABCOFP.TXT", "ABCOS.TXT", "ABCRC.TXT"})) << chosen;
    }
    EXPECT_EQ(Lines(Slurp(folder / "ABCOS.TXT"))[0], "ZZZ0400 EDDFKJFK.001");
    // The window shows the kind written last.
    EXPECT_EQ(rep().Caption(), planner::kCaptionFlightPlan);
    Fill_List(rep().Lst_ATC, {"(FPL-ZZZ0400-IS"});
    Fill_List(rep().Lst_EROMAP, {"POINT"});
    host().queue_file((folder / "DEF.TXT").string());
    rep().mnu_FileAll.user_click();
    EXPECT_TRUE(fs::exists(folder / "DEFERO.TXT"));
    // With boundary estimates kept, the message is composed afresh and filed.
    EXPECT_EQ(Slurp(folder / "DEFATC.TXT").rfind("(FPL-", 0), 0u);
}

TEST_F(ReportWindow, TheAtcKeyComposesTheMessage) {
    Lists();
    ui::ToolBar& tb = rep().Toolbar1;
    // In the map view the message is composed behind the map, which stays in front.
    rep().CMD_SWITCH(-1);
    Fill_List(rep().Lst_ATC, {"OLD ITEM"});
    tb.user_button_click(tb.position_of("ATC"));
    EXPECT_EQ(rep().Caption(), planner::kCaptionAtc);
    EXPECT_EQ(Out().rfind("(FPL-", 0), 0u);
    EXPECT_EQ(Out().substr(Out().size() - 3), ")\r\n") << "no banner: not information only";
    EXPECT_EQ(rep().Lst_ATC.ListCount(), 0) << "refilled from the rows";
    EXPECT_TRUE(rep().Map_View());
    // The caption keeps the ATC view: every activation composes it again.
    rep().Txt_OUT.Text("EDITED");
    rep().Hide();
    rep().Show();
    EXPECT_EQ(Out().rfind("(FPL-", 0), 0u);
    // Without a short plan the key changes nothing.
    rep().Lst_OS.Clear();
    rep().Caption("REPORT");
    rep().Txt_OUT.Text("KEPT");
    tb.user_button_click(tb.position_of("ATC"));
    EXPECT_EQ(Out(), "KEPT");
    EXPECT_EQ(rep().Caption(), "REPORT");
}

TEST_F(ReportWindow, ReleaseWritesTheFileOnceAndSaysWhenItCannot) {
    Lists();
    const fs::path seg = Dir() / "Flplan" / "Segment";
    // Missing folder: said, and the button stays for another try.
    fs::remove_all(seg);
    rep().Cmd_RLS.Enabled(true);
    const int boxes = Boxes();
    rep().Cmd_RLS.user_click();
    ASSERT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(host().boxes().back().text,
              "Release File could not be written : ZZZ0400_034-001.RLS   ");
    EXPECT_EQ(host().boxes().back().title, "FILE ERROR ..");
    EXPECT_TRUE(rep().Cmd_RLS.Enabled());

    fs::create_directories(seg);
    rep().Caption(planner::kCaptionFlightPlan);
    rep().Cmd_RLS.user_click();
    EXPECT_TRUE(fs::exists(seg / "ZZZ0400_034-001.RLS"));
    EXPECT_FALSE(rep().Cmd_RLS.Enabled());
    EXPECT_EQ(Lines(Out())[0], "FLIGHT PLAN SEQ000 RLS001") << "recomposed with the number";
    // The RELEASE key does nothing now.
    rep().Toolbar1.user_button_click(planner::kKeyRelease);
    EXPECT_FALSE(fs::exists(seg / "ZZZ0400_034-002.RLS"));
    EXPECT_EQ(Boxes(), boxes + 1);
}

TEST_F(ReportWindow, MailDeleteOpenNamesHelpAndWeather) {
    Lists();
    rep().OS_DO();
    p().local_clock = shared::LocalClock([] { return shared::LocalTime{{2027, 3, 1}, 9, 0, 0}; });
    std::string subject, text, modal;
    host().queue_modal([&](ui::Form& f) {
        modal = f.Name();
        auto& m = dynamic_cast<planner::Frm_MAILER&>(f);
        subject = m.Txt_SUBJ.Text();
        text = m.Txt_MAIL.Text();
        f.Hide();
    });
    rep().Cmd_MAIL.user_click();
    EXPECT_EQ(modal, "Frm_MAILER");
    EXPECT_EQ(subject, "ZZZ0400_060");
    EXPECT_EQ(text, Out());

    bool shown = false;
    host().queue_modal([&](ui::Form&) {
        shared::Frm_Del_File& d = p().del_file();
        shown = true;
        EXPECT_EQ(d.File1.Path(), p().install().suite_path("Flplan\\Outfiles"));
        Rows patterns;
        for (int i = 0; i < d.Cbo_Pattern.ListCount(); ++i)
            patterns.push_back(d.Cbo_Pattern.List(i));
        EXPECT_EQ(patterns, (Rows{"*OS.TXT", "*OFP.TXT", "*ATC.TXT", "*.*"}));
        EXPECT_EQ(d.Cbo_Pattern.ListIndex(), 0);
        EXPECT_FALSE(d.Frame1.Enabled());
        d.Command2.user_click();
    });
    rep().mnu_DelOut.user_click();
    EXPECT_TRUE(shown);

    // The open commands: a sequence file leaves the window hidden, a release file shows it.
    rep().Show();
    host().queue_file(std::nullopt);
    rep().mnu_LoadSEQ.user_click();
    EXPECT_FALSE(rep().Visible());
    host().queue_file(std::nullopt);
    rep().mnu_LoadSEG.user_click();
    EXPECT_TRUE(rep().Visible());
    EXPECT_EQ(host().file_dialogs().back().filter,
              "Segment Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT");

    // Default names: through the input box into the field and XVK.INI; a cancel keeps both.
    host().queue_input("NEW PILOT");
    rep().mnu_DefPilot.user_click();
    EXPECT_EQ(rep().Txt_Pilot.Text(), "NEW PILOT");
    EXPECT_NE(Slurp(Dir() / "XVK.INI").find("PILOT=NEW PILOT"), std::string::npos);
    const std::string ini = Slurp(Dir() / "XVK.INI");
    host().queue_input(std::nullopt);
    rep().mnu_DefDisp.user_click();
    EXPECT_EQ(Slurp(Dir() / "XVK.INI"), ini);

    // Quick help only with the help file.
    const auto helps = [&] {
        int n = 0;
        for (const auto& e : host().events()) n += e.rfind("DIALOG help|", 0) == 0;
        return n;
    };
    rep().mnu_QHelp.user_click();
    EXPECT_EQ(helps(), 0);
    std::ofstream(Dir() / "XVK2002.hlp") << "help";
    rep().mnu_QHelp.user_click();
    EXPECT_EQ(helps(), 1);

    // The weather key: the weather window shown, the report back in its text view.
    rep().CMD_SWITCH(-1);
    rep().Toolbar1.user_button_click(rep().Toolbar1.position_of("METAR"));
    EXPECT_TRUE(p().metar().Visible());
    EXPECT_FALSE(rep().Map_View());

    // Done: hidden, and the main window's output button enabled.
    p().loading().Cmd_OUT.Enabled(false);
    rep().Toolbar1.user_button_click(rep().Toolbar1.position_of("DONE"));
    EXPECT_FALSE(rep().Visible());
    EXPECT_TRUE(p().loading().Cmd_OUT.Enabled());
    EXPECT_TRUE(p().frm_manager().Toolbar1.ButtonVisible(26));
}

TEST_F(ReportWindow, DesignedPlacesAndMenus) {
    planner::Frm_REPORT& r = rep();
    EXPECT_EQ(r.Width(), 12000);
    EXPECT_EQ(r.Height(), 9000);
    EXPECT_TRUE(r.KeyPreview());
    EXPECT_EQ(r.Toolbar1.ButtonCount(), 29);
    EXPECT_EQ(r.Toolbar1.Key(24), "RELEASE");
    EXPECT_EQ(r.Toolbar1.Key(29), "DONE");
    EXPECT_TRUE(r.Toolbar1.ButtonValue(9)) << "GRID pressed at design";
    EXPECT_EQ(r.mnu_FILE.Caption(), "FILE" + std::string(11, ' '));
    EXPECT_EQ(r.mnu_PREF.Caption(), "PREFERENCES" + std::string(11, ' '));
    EXPECT_EQ(r.mnu_MESS.Caption(), "MESSAGES" + std::string(8, ' '));
    EXPECT_EQ(r.LstMAP.Container(), &r.Pic_OUT);
    EXPECT_EQ(r.Cmd_RLS.Left(), 2160);
    EXPECT_EQ(r.Cmd_RLS.Top(), 3120);
    EXPECT_EQ(r.Chk_FF.Value(), ui::vbChecked);
    EXPECT_EQ(p().fman.map_zoom, 8);
    EXPECT_EQ(r.Cmd_MAP.Caption(), "MAP");
}

} // namespace
