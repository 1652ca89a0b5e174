// The output driver: times, remarks, units, route sums and the check list, the template
// families by planning mode, "/END" and END.CFG, and operator files that are damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "shared/text/columns.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

using Rows_ = std::vector<std::string>;

// A calculation row with the fields the driver reads.
std::string Calc_Row(const std::string& ident, const char* fl, const char* dist, const char* esad,
                     const char* wc, const char* tas) {
    std::string r(120, ' ');
    shared::Put_Cols(r, 1, 13, "AWY    " + ident);
    shared::Put_Cols(r, 21, 23, fl);
    shared::Put_Cols(r, 29, 33, dist);
    shared::Put_Cols(r, 63, 67, esad);
    shared::Put_Cols(r, 69, 72, wc);
    shared::Put_Cols(r, 86, 89, tas);
    return r;
}

class Driver : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        m().Cbo_Out_Units.Clear();
        for (const char* u : {"DEFAULT", "LB", "LB and GA", "KG", "TO"})
            m().Cbo_Out_Units.AddItem(u);
        m().Cbo_Out_Units.ListIndex(3);
        m().Txt_DEPTime.Text("10.00");
        m().Txt_Toff.Text("15");
        m().Txt_Tin.Text("15");
    }
    void Main_Rows(const Rows_& rows) {
        dbg().Lst_MAIN.Clear();
        for (const auto& r : rows) dbg().Lst_MAIN.AddItem(r);
    }
};

TEST_F(Driver, ArrivalAndElapsedTimesWrapIntoOneDay) {
    m().Txt_DEPTime.Text("23.30");
    s().trip_time = 120;
    out_->Out_Gen();
    EXPECT_EQ(m().Txt_DESTime.Text(), "02.00");
    EXPECT_EQ(m().Txt_EET.Text(), "02.30");
    EXPECT_EQ(s().info_only, -1);
    EXPECT_TRUE(m().Cbo_Out_Units.Enabled());
}

struct FlownCase {
    const char* id;
    double ifl_fuel, start_min; // in-flight: fuel on board, minutes from take-off to the start
    const char *eta, *eet;
};

TEST_F(Driver, AnInflightPlansTimesFollowTheTimeOverItsStartPoint) {
    // Off blocks 22.30, 30 minutes of taxi; 73 minutes still to fly from the start point.
    m().Txt_DEPTime.Text("22.30");
    s().trip_time = 73;
    const FlownCase cases[] = {
        {"from the departure", 0, 248, "00.13", "01.43"},
        {"from a start point 248 minutes out", 8000, 248, "04.21", "05.51"},
        {"from the departure's first row", 8000, 0, "00.13", "01.43"},
    };
    for (const auto& c : cases) {
        s().ifl_fuel = c.ifl_fuel;
        s().ifl_start_min = c.start_min;
        out_->Out_Gen();
        EXPECT_EQ(m().Txt_DESTime.Text(), c.eta) << c.id;
        EXPECT_EQ(m().Txt_EET.Text(), c.eet) << c.id;
    }
}

TEST_F(Driver, EachOutputHoldsOnlyItsOwnRangeWarnings) {
    // A PBR run outputs twice; the scenario calculation of each output adds its warnings.
    dbg().Lst_ETOP.AddItem("scenario line");
    m().Lbl_COMP.Caption("PBR Planning :");
    out_->hooks.EROPS_Calc = [&] {
        rep().Lst_EROWARN.AddItem("- OUT OF EROPS RANGE AT D83 5330N / CYYT-EINN");
        return true;
    };
    for (int output = 1; output <= 2; ++output) {
        out_->Out_Gen();
        EXPECT_EQ(Rows(rep().Lst_EROWARN), Rows_{"- OUT OF EROPS RANGE AT D83 5330N / CYYT-EINN"})
            << "output " << output;
    }
    out_->hooks.EROPS_Calc = nullptr;
}

TEST_F(Driver, ScenarioRemark) {
    int runs = 0;
    bool calculated = true;
    out_->hooks.EROPS_Calc = [&] {
        ++runs;
        rep().Lst_EROMAP.AddItem("point");
        return calculated;
    };
    s().ero_fuel = 0;
    out_->Out_Gen();
    EXPECT_EQ(s().ero_remark, "AC TYPE NON STOPS/EROPS"); // no cruise table
    dbg().Lst_ETOCRS.AddItem("cruise table");
    out_->Out_Gen();
    EXPECT_EQ(s().ero_remark, "STOPS/EROPS NOT CALCULATED"); // no scenario
    dbg().Lst_ETOP.AddItem("scenario line");
    m().Lbl_COMP.Caption("Inflight Planning :");
    out_->Out_Gen();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(s().ero_remark, "STOPS/EROPS NOT CALCULATED");
    EXPECT_EQ(rep().Lst_EROMAP.ListCount(), 0);
    m().Lbl_COMP.Caption("Actual Route :");
    out_->Out_Gen();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rep().Lst_EROMAP.ListCount(), 1);
    EXPECT_EQ(s().ero_remark, "ADD FUEL STOPS/EROPS 0 INCLUDED");
    calculated = false; // a scenario that failed is not one calculated
    out_->Out_Gen();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(s().ero_remark, "STOPS/EROPS NOT CALCULATED");
    out_->hooks.EROPS_Calc = nullptr; // no scenario calculation in this program: no step
    out_->Out_Gen();
    EXPECT_EQ(s().ero_remark, "STOPS/EROPS NOT CALCULATED");
    EXPECT_EQ(rep().Lst_EROMAP.ListCount(), 0);
}

TEST_F(Driver, UnitTexts) {
    struct Case {
        int index;
        const char* fuel_unit; // columns 36-37 of the aircraft record
        const char* fuel_fmt;
        double wt_fac;
        const char *wt, *fuel;
    };
    const Case cases[] = {
        {0, "KG", "0.00", 1, "KG", "TO     "}, {0, "LB", "0.00", 1, "KG", "LB*1000"},
        {0, "KG", "0", 1, "KG", "KG     "},    {0, "TO", "0.00", 1000, "TO", "TO     "},
        {1, "KG", "0", 1, "LB", "LB"},         {2, "KG", "0", 1, "LB", "GA"},
        {3, "LB", "0", 1, "KG", "KG"},         {4, "KG", "0", 1, "TO", "TO"},
    };
    for (const Case& c : cases) {
        s().acft_rec = std::string(50, ' ');
        shared::Put_Cols(s().acft_rec, 36, 37, c.fuel_unit);
        shared::Put_Cols(s().acft_rec, 40, 41, "KG");
        s().out_fuel_fmt = c.fuel_fmt;
        s().out_wt_fac = c.wt_fac;
        m().Cbo_Out_Units.ListIndex(c.index);
        out_->Out_Gen();
        EXPECT_EQ(s().out_wt_unit, c.wt) << c.index << c.fuel_unit;
        EXPECT_EQ(s().out_fuel_unit, c.fuel) << c.index << c.fuel_unit;
    }
    m().Cbo_Out_Units.ListIndex(-1);
    out_->Out_Gen();
    EXPECT_EQ(s().out_fuel_unit, "TO");
}

TEST_F(Driver, CheckListAndRouteSums) {
    Main_Rows({Calc_Row("BOS", "000", "  100", "  110", "  10", " 400"),
               Calc_Row("YQX", "350", "  200", "  250", " -50", " 450"),
               Calc_Row("EIDW", "370", "  100", "  100", "   0", " 420"),
               Calc_Row("ZZZ", "999", "  999", "  999", " 999", " 999"), "TOC ROW", "TOD ROW"});
    s().missed_idx = 2;
    out_->Out_Gen();
    const Rows_ l = Rows(dbg().List1);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[1], dbg().Lst_MAIN.List(0));
    EXPECT_EQ(l[6], "TOC and TOD:");
    EXPECT_EQ(l[7], "TOC ROW");
    EXPECT_EQ(l[8], "TOD ROW");
    for (int i : {0, 2, 4}) EXPECT_EQ(l[i].size(), 100u);
    // A still-air distance above the ground distance: the row's own TAS.
    EXPECT_EQ(std::string(shared::Cols(l[0], 1, 16)), "AWY    BOS    **");
    EXPECT_EQ(std::string(shared::Cols(l[0], 20, 34)), "0110.0   0100.0");
    EXPECT_EQ(std::string(shared::Cols(l[0], 86, 90)), " 400!");
    // A headwind row shows its own TAS and "!".
    EXPECT_EQ(std::string(shared::Cols(l[2], 51, 54)), "-125");
    EXPECT_EQ(std::string(shared::Cols(l[2], 70, 78)), "-0030 -50");
    EXPECT_EQ(std::string(shared::Cols(l[2], 86, 90)), " 450!");
    EXPECT_EQ(std::string(shared::Cols(l[2], 95, 100)), "-9000 ");
    EXPECT_EQ(s().esad_sum, 460);
    EXPECT_EQ(s().avg_wc, -22.5); // (1000 - 10000) / 400
    EXPECT_EQ(s().max_fl, 370);

    // Wind with a still-air distance below the ground distance recomputes the TAS.
    Main_Rows({Calc_Row("BOS", "100", "  120", "  100", "  20", " 400"), "TOC", "TOD"});
    s().missed_idx = 0;
    out_->Out_Gen();
    EXPECT_EQ(std::string(shared::Cols(dbg().List1.List(0), 86, 91)), "100.00");
}

TEST_F(Driver, MeanWindIsZeroWithoutStillAirDistance) {
    Main_Rows({Calc_Row("A", "100", "  100", "    0", "  30", " 400"),
               Calc_Row("B", "100", "    0", "  100", "  30", " 400"), "TOC", "TOD"});
    s().missed_idx = 0;
    out_->Out_Gen();
    EXPECT_EQ(s().avg_wc, 0);
    // An ESAD with no distance (a damaged table) gives no mean rather than a division by zero.
    dbg().Lst_MAIN.RemoveItem(0);
    out_->Out_Gen();
    EXPECT_EQ(s().avg_wc, 0);
    // A walk index beyond the table stops at its last row.
    s().missed_idx = 40;
    out_->Out_Gen();
    EXPECT_EQ(dbg().List1.ListCount(), 2 * 3 + 3);
}

TEST_F(Driver, TemplatesAndTheClosingLine) {
    No_Templates();
    Write("Company.OS", "OS ONE\r\nOS TWO\r\nX/ENDX\r\nNEVER\r\n");
    Write("Company.FLP", "FLP\n");
    Write("Company.WPT", "WPT");
    Write("END.CFG", "NOT THIS I\r\nCLOSE ONE   C\r\nCLOSE TWO C\r\nc\r\n");
    out_->Out_Gen();
    EXPECT_EQ(OS(), (Rows_{"OS ONE", "OS TWO"}));
    EXPECT_EQ(OUT(), (Rows_{"FLP", "WPT", "CLOSE ONE   "}));
    Write("END.CFG", "NONE FOR THIS MODE I\r\n");
    out_->Out_Gen();
    EXPECT_EQ(OUT(), (Rows_{"FLP", "WPT"}));
}

TEST_F(Driver, ModeFamilies) {
    No_Templates();
    for (const char* f : {"Company", "Inflight", "PBR"}) {
        Write(std::string(f) + ".OS", std::string(f) + " OS\r\n");
        Write(std::string(f) + ".FLP", std::string(f) + " FLP\r\n");
    }
    Write("END.CFG", "END C\r\nEND I\r\nEND P\r\n");
    s().ifl_fuel = 4000;
    out_->Out_Gen();
    EXPECT_EQ(OS(), (Rows_{"Inflight OS"}));
    EXPECT_EQ(OUT(), (Rows_{"Inflight FLP", "END "}));
    // A PBR calculation: the company plan of the first stage, then the PBR plan.
    s().ifl_fuel = 0;
    s().pbr_stage = 1;
    out_->Out_Gen();
    s().pbr_stage = 2;
    out_->Out_Gen();
    EXPECT_EQ(OS(), (Rows_{"Company OS", "PBR OS"}));
    EXPECT_EQ(OUT(), (Rows_{"Company FLP", "END ", "PBR FLP", "END "}));
}

TEST_F(Driver, TimeSumsRestartForEachTemplate) {
    No_Templates();
    s().time_sum_mm = 50;
    Write("Company.OS", "*BT  \r\n");
    Write("Company.FLP", "*BT  \r\n");
    out_->Out_Gen();
    EXPECT_EQ(OS(), (Rows_{"00.00"}));
    EXPECT_EQ(OUT(), (Rows_{"00.00"}));
}

TEST_F(Driver, DamagedOperatorFilesAddNoHalfRows) {
    No_Templates();
    // Odd but textual: a byte of the code page, CR-only line ends, empty lines, a long line.
    Write("Company.OS", std::string("A\xE9"
                                    "B\r") +
                            "\n\r\r\n" + std::string(10000, 'x') + "\r" + std::string(300, ' ') +
                            "*STD\r\nLAST");
    fs::create_directories(Reports() / "Company.FLP"); // a folder, not a template
    Write("END.CFG", "");
    Write("FF.CFG", std::string("\0\0!", 3));
    out_->Out_Gen();
    const Rows_ os = OS();
    ASSERT_EQ(os.size(), 5u);
    EXPECT_EQ(os[0], "A\xE9"
                     "B");
    EXPECT_EQ(os[1], "");
    EXPECT_EQ(os[2], "");
    EXPECT_EQ(os[3].size(), 10000u);
    EXPECT_EQ(os[4], "LAST"); // the line with a token beyond column 255 is dropped
    EXPECT_TRUE(OUT().empty());
    EXPECT_TRUE(host().boxes().empty());
    Write("Company.OS", "/END\r\nNEVER\r\n");
    out_->Out_Gen();
    EXPECT_TRUE(OS().empty());
}

// A template holding what no text holds (control bytes, a line longer than any template's) is
// named with its line, an emptied one as empty, and no plan text is made of either; the other
// templates are read.
TEST_F(Driver, ATemplateOfNoTextIsNamedAndGivesNothing) {
    std::string random(1500, '\0');
    unsigned x = 12345;
    for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
    const auto bytes = [](const char* text, std::size_t size) { return std::string(text, size); };
    const struct {
        const char* what;
        std::string bytes;
        int line; // the line named, 0 for none, -1 for the whole file
    } cases[] = {
        {"NUL bytes", bytes("FLIGHT *FLT\r\nFUEL \0\0\0\0 *DF\r\n", 28), 2},
        {"an end-of-file byte", "OS ONE\r\nOS TWO\r\n\x1A\r\n", 3},
        {"a line of 100,000 characters", "OS ONE\r\n" + std::string(100000, 'X') + "\r\n", 2},
        {"random bytes", random, 1},
        {"emptied", "", -1},
        {"a tab, odd but text", "OS\tONE\r\n", 0},
        {"damage after the end mark, never read", bytes("OS ONE\r\n/END\r\n\0\0\r\n", 18), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        No_Templates();
        Write("Company.OS", c.bytes);
        Write("Company.FLP", "FLP\r\n");
        host().clear_boxes();
        out_->Out_Gen();
        EXPECT_EQ(OUT(), Rows_{"FLP"});
        if (c.line == 0) {
            EXPECT_TRUE(host().boxes().empty());
            EXPECT_FALSE(OS().empty());
            continue;
        }
        EXPECT_TRUE(OS().empty()) << "plan text made of a damaged template";
        ASSERT_EQ(host().boxes().size(), 1u);
        EXPECT_EQ(host().boxes()[0].text,
                  "File : Company.OS" +
                      (c.line > 0 ? ", line " + std::to_string(c.line) + " is damaged"
                                  : std::string(" is empty")) +
                      " : no plan text is made of it ..  ");
        EXPECT_EQ(host().boxes()[0].title, "FILE ERROR ..");
    }
}

} // namespace
} // namespace output_test
