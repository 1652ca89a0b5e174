// The line interpreter: dispatch, the target lists, FF.CFG and the placeholder pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/output/field_placeholders.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

class Interpreter : public OutputTest {};

TEST_F(Interpreter, EmptyAndBlankLinesBecomeRowsOfTheirList) {
    EXPECT_TRUE(Line("", -1));
    EXPECT_TRUE(Line("     ", 0));
    EXPECT_EQ(OS(), (std::vector<std::string>{""}));
    EXPECT_EQ(OUT(), (std::vector<std::string>{"     "}));
}

TEST_F(Interpreter, OnlyMinusOneSelectsTheShortPlan) {
    for (std::int16_t flag : {-1, 0, 1, 5}) Line("FLAG " + std::to_string(flag), flag);
    EXPECT_EQ(OS(), (std::vector<std::string>{"FLAG -1"}));
    EXPECT_EQ(OUT(), (std::vector<std::string>{"FLAG 0", "FLAG 1", "FLAG 5"}));
}

TEST_F(Interpreter, DirectivesActOnlyWhenTheLineEqualsThem) {
    s().ifl_fuel = 5000;
    s().info_only = -1;
    rep().Lst_WARN.AddItem("LOW FUEL");
    for (std::string d : {"!INFLT", "!PBR", "!WARN", "!NOTES", "!VIA", "!PROF", "!SYS"}) {
        SCOPED_TRACE(d);
        std::string lower = d;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const std::string& not_one : {d + " ", lower, d + "X"}) {
            rep().Lst_OUT.Clear();
            rep().Txt_OUT.Text("status");
            EXPECT_TRUE(Line(not_one));
            EXPECT_EQ(rep().Lst_OUT.ListCount(), 0) << not_one;
            EXPECT_EQ(rep().Txt_OUT.Text(), "status") << not_one;
        }
        rep().Lst_OUT.Clear();
        EXPECT_TRUE(Line(d));
        const bool wrote = rep().Lst_OUT.ListCount() > 0 || rep().Txt_OUT.Text() != "status";
        EXPECT_TRUE(wrote);
    }
}

TEST_F(Interpreter, UnknownDirectiveLinesWriteNothing) {
    for (const char* l : {"!", "!FOO *FLT", "! NOTES"}) EXPECT_TRUE(Line(l));
    EXPECT_TRUE(OUT().empty());
}

TEST_F(Interpreter, AClosingMarkIsDroppedOnlyAtTheEnd) {
    EXPECT_EQ(Filled("FUEL    <"), "FUEL    ");
    EXPECT_EQ(Filled("A<B"), "A<B");
    EXPECT_EQ(Filled("<"), "");
}

TEST_F(Interpreter, PageBreaksFollowTheFirstLineHoldingTheKey) {
    EXPECT_EQ(planner::FF_Check(cx(), "OFP"), -1); // the demo's own file
    No_Templates();
    EXPECT_EQ(planner::FF_Check(cx(), "OFP"), 0); // missing
    Write("FF.CFG", "");
    EXPECT_EQ(planner::FF_Check(cx(), "OFP"), 0);
    Write("FF.CFG", "ALT1\r\nALT1 !\r\nbreak OFP and WPTP !\nALT2 ! \rWPA1!");
    const std::pair<const char*, int> cases[] = {{"ALT1", 0}, {"OFP", -1},  {"WPTP", -1},
                                                 {"ALT2", 0}, {"WPA1", -1}, {"PBR", 0}};
    for (const auto& [key, want] : cases) EXPECT_EQ(planner::FF_Check(cx(), key), want) << key;
    fs::remove(Reports() / "FF.CFG");
    fs::create_directories(Reports() / "FF.CFG");
    EXPECT_EQ(planner::FF_Check(cx(), "OFP"), 0); // a folder
}

// The placeholder pass.

void Choose_Airline(planner::frm_MANAGER& m, const std::string& item) {
    m.Cbo_AIRLN.Clear();
    m.Cbo_AIRLN.AddItem(item);
    m.Cbo_AIRLN.ListIndex(0);
}

TEST_F(Interpreter, OnlyTheFirstOccurrenceIsReplaced) {
    m().Lbl_DESAPT.Caption("EIDW DUBLIN");
    EXPECT_EQ(Filled("*DST *DST"), "EIDW *DST");
}

// The pass goes through the tokens in its fixed order over the line as it stands: a value that
// brings the text of a later token is filled in turn, one of an earlier token stays as text.
TEST_F(Interpreter, AValueFilledInIsReadForTheLaterTokensOnly) {
    m().Lbl_DESAPT.Caption("EIDW DUBLIN");
    s().gnd_dist = 2612.4;
    struct Case {
        const char* id;
        const char* line;
        const char* want;
    };
    const Case cases[] = {
        {"*DST", "*ACFT|", "EIDWT|"},             // *DST comes after *ACFT
        {"*FLT", "*ACFT|", "*FLTT|"},             // *FLT comes before it
        {"X*DST", "*DST *ACFT|", "EIDW X*DST|"},  // the first *DST was filled already
        {"*GD *DST", "*ACFT    |", "2612EIDW |"}, // two later tokens, each in its turn
    };
    for (const Case& c : cases) {
        dbg().Lbl_ACFTID.Caption(c.id);
        EXPECT_EQ(Filled(c.line), c.want) << c.id << " in " << c.line;
    }
}

TEST_F(Interpreter, ValueLengthTokensWriteTheirWholeValue) {
    struct Case {
        const char* id;
        const char* line;
        const char* want;
    };
    const Case cases[] = {
        {"AB", "*ACFT|", "ABCFT|"},                           // short: the token's tail stays
        {"A320-DEM-TVA", "*ACFT        |", "A320-DEM-TVA |"}, // long: over the columns after it
        {"", "*ACFT|", "*ACFT|"},                             // empty: the token stays
        {"A320-DEM-TVA", "ID *ACFT", "ID A320-"},             // cut at the line's end
    };
    for (const Case& c : cases) {
        dbg().Lbl_ACFTID.Caption(c.id);
        EXPECT_EQ(Filled(c.line), c.want) << c.id;
    }
}

TEST_F(Interpreter, AWideFieldCoversALaterToken) {
    Choose_Airline(m(), "ABC     SOME AIRLINE");
    m().Txt_FltNr.Text("45");
    m().Lbl_DESAPT.Caption("EIDW");
    EXPECT_EQ(Filled("*FLT*DST|"), "ABC0045 |");
    m().Txt_FltNr.Text("");
    EXPECT_EQ(Filled("*FLT    "), "ABC0000 ");
}

TEST_F(Interpreter, ATokenMustBeginWithinColumn255) {
    EXPECT_EQ(Filled(std::string(254, ' ') + "*CL "), std::string(254, ' ') + "NCL ");
    rep().Lst_OUT.Clear();
    s().time_sum_mm = 30;
    EXPECT_FALSE(Line("*BT   " + std::string(250, ' ') + "*CL "));
    EXPECT_TRUE(OUT().empty());
    // What the line wrote before it failed stays.
    EXPECT_EQ(rep().Lbl_BlockTime.Caption(), "0030");
    EXPECT_TRUE(Line("NEXT"));
    EXPECT_EQ(OUT(), (std::vector<std::string>{"NEXT"}));
}

TEST_F(Interpreter, ArrivalIsTakenToTenMinutesPlusTheTaxiTimes) {
    m().Txt_Toff.Text("15");
    m().Txt_Tin.Text("10");
    s().eta_min = 604;
    EXPECT_EQ(Filled("*STA "), "10.25");
    s().eta_min = 605;
    EXPECT_EQ(Filled("*STA "), "10.35");
}

TEST_F(Interpreter, MeanWindComponentIsHeadOrTail) {
    const std::pair<double, const char*> cases[] = {{12, "T012"}, {-5, "H005"}, {0, "H000"}};
    for (const auto& [wc, want] : cases) {
        s().avg_wc = wc;
        EXPECT_EQ(Filled("*WC "), want);
    }
}

TEST_F(Interpreter, BlockTimeFromTheTimeSums) {
    struct Case {
        double hh, mm;
        char sep;
        const char* field;
        const char* label;
    };
    const Case cases[] = {
        {0, 0, '.', "00.00", "0000"},   {0, 59, '.', "00.59", "0059"},
        {0, 60, '.', "01.00", "0100"},  {5, 130, '.', "07.10", "0710"},
        {5, 130, ',', "07,10", "0710"}, {123, 0, '.', "123.0", "12.0"},
    };
    for (const Case& c : cases) {
        s().time_sum_hh = c.hh;
        s().time_sum_mm = c.mm;
        out_->Decimal_Separator(c.sep);
        EXPECT_EQ(Filled("*BT  |"), std::string(c.field) + "|");
        EXPECT_EQ(rep().Lbl_BlockTime.Caption(), c.label);
    }
}

TEST_F(Interpreter, TimeFieldsAddToTheSums) {
    planner::Count_Time(cx(), "T 01.45", 3);
    planner::Count_Time(cx(), "T  .  ", 3);
    planner::Count_Time(cx(), "T 00.3", 3);
    EXPECT_EQ(s().time_sum_hh, 1);
    EXPECT_EQ(s().time_sum_mm, 48);
}

TEST_F(Interpreter, IdentificationAndRouteFields) {
    Choose_Airline(m(), "TVA     TRAVENOR AIRWAYS");
    m().Txt_FltNr.Text("52");
    m().Txt_DATE.Text("26.12.17");
    dbg().Lbl_FLEET.Caption("A320");
    m().Lbl_PBR.Caption("BIKF REYKJAVIK");
    m().Txt_DEPTime.Text("07.45xx");
    s().seg_no = {7, 12};
    s().gnd_dist = 2612.4;
    s().gc_pct = 101.6;
    s().esad_sum = 2701.5;
    s().out_fuel_unit = "KG     ";
    s().out_wt_unit = "KG";
    EXPECT_EQ(Filled("*FLT    *DATE   *FLE|"), "TVA0052 26.12.17A320|");
    EXPECT_EQ(Filled("*SEQ  *RLS  *PST *STD "), "SEQ012RLS007BIKF 07.45");
    EXPECT_EQ(Filled("*GD  *GC *ES  *CL |"), "2612 102 2702 NCL |");
    EXPECT_EQ(Filled("*F     |*W |"), "KG     |KG |");
    s().out_fuel_unit = "LB";
    EXPECT_EQ(Filled("*F |"), "LB |");
}

struct PointCase {
    const char* id;
    double ifl_fuel;  // above 0: an in-flight plan, flown from the row in Lbl_DESPT
    const char* line; // the template's four columns, text at once after them
    const char* want;
};

TEST_F(Interpreter, ThePbrPointKeepsItsFourColumnsInEveryMode) {
    m().Lbl_PBR.Caption("EINN SHANNON");
    m().Lbl_DESAPT.Caption("KBOS BOSTON");
    std::string start(60, ' ');
    start.replace(7, 5, "5430N");
    m().Lbl_DESPT.Caption(start);
    const PointCase cases[] = {
        {"PBR airport", 0, "PBR *PSTDEST *DST", "PBR EINNDEST KBOS"},
        {"PBR airport, blank after", 0, "PBR *PST DEST", "PBR EINN DEST"},
        {"in-flight start point", 9000, "IFLT *PST DEST *DST", "IFLT 5430 DEST KBOS"},
        {"in-flight start point, text at once", 9000, "IFLT *PSTDEST", "IFLT 5430DEST"},
    };
    for (const auto& c : cases) {
        s().ifl_fuel = c.ifl_fuel;
        EXPECT_EQ(Filled(c.line), c.want) << c.id;
    }
}

} // namespace
} // namespace output_test
