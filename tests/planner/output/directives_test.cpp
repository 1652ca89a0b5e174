// The block directives and the information-only banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/data/frm_manager.h"
#include "planner/data/report_banner.h"
#include "planner/output/block_directives.h"
#include "platform/text/lines.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

using Rows_ = std::vector<std::string>;

// Adds nothing to its base; it names the group. A test sets captions, list rows and state, sends
// one directive through Line() and compares the rows it left in OUT() or OS().
class Directives : public OutputTest {};

TEST_F(Directives, InflightHeadingOnlyInInflightPlanning) {
    // The padding after the point's name must not reach the heading.
    m().Lbl_DESPT.Caption("NATX1       ");
    Line("!INFLT");
    EXPECT_TRUE(OUT().empty());
    s().ifl_fuel = 6000;
    Line("!INFLT");
    EXPECT_EQ(OUT(), (Rows_{"", "- INFLIGHT PLANNING FROM : NATX1"}));
}

TEST_F(Directives, PbrHeadingIsWrittenInAnyPlanning) {
    m().Lbl_PBR.Caption("BIKF");
    m().Lbl_DESPT.Caption("  55N020W   X");
    // The -1 sends the rows to the short plan, so they are read from OS(). Only "55N020W" survives
    // of the caption: the blanks before it and the text after the gap are dropped.
    Line("!PBR", -1);
    EXPECT_EQ(OS(), (Rows_{"", "", "- PBR PLANNING : BIKF / DECISION POINT : 55N020W"}));
}

TEST_F(Directives, Warnings) {
    s().ero_remark = "STOPS/EROPS NOT CALCULATED";
    Line("!WARN");
    EXPECT_TRUE(OUT().empty()); // nothing to warn of: no section, the remark stays
    rep().Lst_ALTWARN.AddItem("ALT 1 LEVEL BELOW MINIMUM");
    Line("!WARN");
    EXPECT_EQ(OUT(), (Rows_{"", "WARNINGS :", "- ALT 1 LEVEL BELOW MINIMUM"}));
    EXPECT_EQ(s().ero_remark, "STOPS/EROPS NOT CALCULATED");

    // Rows add up from one directive to the next, so the list is emptied before the second section
    // is compared whole.
    rep().Lst_OUT.Clear();
    rep().Lst_ALTWARN.Clear();
    rep().Lst_EROWARN.AddItem("0420 55N030W / BIKF-EIDW");
    s().ero_fuel = 1234.4;
    Line("!WARN");
    EXPECT_EQ(OUT(), (Rows_{"", "STOPS/EROPS WARNINGS:   DIST WPT   / DIVRET-DIVFWD",
                            "- 0420 55N030W / BIKF-EIDW"}));
    EXPECT_EQ(std::string("STOPS/EROPS WARNINGS:   DIST WPT   / DIVRET-DIVFWD").size(), 50u);
    EXPECT_EQ(s().ero_remark, "ADD FUEL STOPS/EROPS 1234 INCLUDED");
    // Must follow !WARN, which has replaced the remark that !NOTES now prints; 1234.4 shows as
    // 1234.
    Line("!NOTES");
    EXPECT_EQ(OUT().back(), "- ADD FUEL STOPS/EROPS 1234 INCLUDED");
}

TEST_F(Directives, NotesEndWithTheRemark) {
    // An empty remark still gives its "- " row, but without notes there is no heading.
    s().ero_remark = "";
    Line("!NOTES");
    EXPECT_EQ(OUT(), (Rows_{"- "}));
    rep().Lst_OUT.Clear();
    rep().Lst_NOTE.AddItem("TANKERING");
    s().ero_remark = "AC TYPE NON STOPS/EROPS";
    Line("!NOTES");
    EXPECT_EQ(OUT(), (Rows_{"", "NOTES :", "- TANKERING", "- AC TYPE NON STOPS/EROPS"}));
}

// A text of `n` characters of "x" with "/" at the given columns.
std::string Marked(int n, std::initializer_list<int> cols, char mark = '/') {
    // Columns count from 1, string positions from 0.
    std::string t(static_cast<std::size_t>(n), 'x');
    for (int c : cols) t[static_cast<std::size_t>(c - 1)] = mark;
    return t;
}

TEST_F(Directives, ViaTextIsWrappedAtSeventyCharacters) {
    struct Case {
        std::string text;
        Rows_ rows;
    };
    // The "/" at 30 is too early to break at, so 71 characters split into 60 and 11.
    const std::string t71 = Marked(71, {30, 60});
    // The "/" at 54 is passed over as well and the row runs on to the one at 80, so a row can
    // exceed 70 characters; 60 remain.
    const std::string t140 = Marked(140, {54, 80});
    const Case cases[] = {
        {"", {""}},
        {"   " + Marked(70, {}), {Marked(70, {})}},
        {t71, {t71.substr(0, 60), t71.substr(60)}},
        {t140, {t140.substr(0, 80), t140.substr(80)}},
        {Marked(150, {}), {Marked(70, {}), Marked(70, {}), Marked(10, {})}}, // no "/": cut at 70
    };
    for (const Case& c : cases) {
        rep().Lst_OUT.Clear();
        m().Txt_via.Text(c.text);
        Line("!VIA");
        EXPECT_EQ(OUT(), c.rows) << c.text;
    }
}

TEST_F(Directives, ProfileIsWrappedAfterADashFromColumnSixty) {
    // Thirteen copies of 8 characters make 104, with a "-" at columns 7, 15 and so on to 55 and
    // 63.
    std::string p;
    while (p.size() < 100) p += "FL350 - ";
    // The two leading blanks are dropped before columns are counted; otherwise the break would
    // fall at 65.
    s().fl_profile = "  " + p;
    Line("!PROF");
    const Rows_ rows = OUT();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], p.substr(0, 63)); // the "-" at column 63 is the first from column 60
    EXPECT_EQ(rows[1], p.substr(63));
    // The rest is not trimmed: it keeps the blank that followed the "-".
    EXPECT_EQ(rows[1].front(), ' ');
}

TEST_F(Directives, ShortPlanTextEndsWithTheBanner) {
    // The banner must read the same under either decimal separator.
    for (char sep : {'.', ','}) {
        out_->Decimal_Separator(sep);
        rep().Lst_OS.Clear();
        s().info_only = -1;
        Line("!SYS");
        const auto lines = platform::text::split_lines(rep().Txt_OUT.Text()).lines;
        EXPECT_EQ(lines, (Rows_{"", planner::kBannerStars, planner::kBannerNotice,
                                planner::kBannerStars}));
        for (const auto& l : {planner::kBannerStars, planner::kBannerNotice})
            EXPECT_EQ(std::string(l).size(), 68u);
    }
    rep().Lst_OS.AddItem("TVA0052 KBOSEIDW");
    Line("!SYS");
    // 16 characters of plan and two line ends make 20: a blank line parts the plan from the
    // banner.
    EXPECT_EQ(rep().Txt_OUT.Text().substr(0, 20), "TVA0052 KBOSEIDW\r\n\r\n");
    EXPECT_EQ(rep().Txt_OUT.Text().substr(rep().Txt_OUT.Text().size() - 2), "\r\n");

    // Lst_OS still holds a row, so an output in either PBR stage would replace this text.
    rep().Txt_OUT.Text("first stage");
    s().pbr_stage = 1;
    Line("!SYS");
    EXPECT_EQ(rep().Txt_OUT.Text(), "first stage");
    s().pbr_stage = 2;
    s().info_only = 0;
    Line("!SYS");
    EXPECT_EQ(rep().Txt_OUT.Text(), "first stage");
}

} // namespace
} // namespace output_test
