// A flight planned on damaged files either comes out as with the file missing, carries a
// warning, or ends with the calculation's error box: never a plan with silently wrong fuel.
#include <algorithm>
#include <fstream>

#include "planner/engine/command/calc_command.h"
#include "shared/text/columns.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

constexpr const char* kAltFile = "Flplan/Airports/EIDW.ALT";

bool Has(const std::vector<std::string>& rows, const std::string& text) {
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

} // namespace

class DamagedPlan : public CalcTest {
protected:
    void Write(const std::string& rel, const std::vector<std::string>& lines) {
        std::ofstream out(root_ / rel, std::ios::binary | std::ios::trunc);
        for (const auto& l : lines) out << l << "\r\n";
    }
    std::vector<std::string> Read(const std::string& rel) {
        std::ifstream in(root_ / rel, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
    // Boston - Dublin set up afresh, so its default alternates are loaded again.
    void Set_Up_Flight() {
        m().Lst_Flight.ListIndex(-1);
        ASSERT_TRUE(Choose_Flight("0052"));
    }
    void Calculate() {
        host().clear_events();
        host().queue_answer(ui::vbNo);
        planner::CALC_Start(cx(), win());
    }
    // The calculation's error box, "" when there was none.
    std::string Calc_Error() {
        for (const auto& b : host().boxes())
            if (b.title == "CALCULATION ERROR..") return b.text;
        return "";
    }
};

TEST_F(DamagedPlan, AlternatesFilesThatNameNoAlternatePlanAsWithoutTheFile) {
    const auto demo = Read(kAltFile);
    fs::remove(root_ / kAltFile);
    Set_Up_Flight();
    Calculate();
    ASSERT_EQ(Calc_Error(), "");
    const double tof_without = s().tof;
    const double alt_without = s().alt_fuel;
    ASSERT_GT(alt_without, 0); // 15 minutes of holding

    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"an empty file", {}},
        {"five empty slots", {"*None", "*None", "*None", "*None", "*None", "0", "-2", "-2"}},
        {"a path in the first slot",
         {"..\\..\\..\\evil", "*None", "*None", "*None", "*None", "0", "-2", "-2"}},
        {"an absolute path", {"/etc/evil", "*None", "*None", "*None", "*None", "0", "-2", "-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(kAltFile, c.lines);
        Set_Up_Flight();
        EXPECT_TRUE(m().Opt_ALTno.Value());
        Calculate();
        EXPECT_EQ(Calc_Error(), "");
        EXPECT_DOUBLE_EQ(s().tof, tof_without);
        EXPECT_DOUBLE_EQ(s().alt_fuel, alt_without);
        EXPECT_TRUE(Has(Rows(rep().Lst_NOTE), "FLIGHT PLANNED WITHOUT ALTERNATE:"));
        EXPECT_FALSE(Has(Rows(rep().Lst_NOTE), "CALCULATED 1ST ALTERNATE ONLY"));
        for (const auto& r : Rows(m().Lst_AltApt)) EXPECT_EQ(r, planner::kNone);
    }

    // The undamaged file plans its alternate: more fuel than holding alone, and no warning.
    Write(kAltFile, demo);
    Set_Up_Flight();
    ASSERT_TRUE(m().Opt_ALT1.Value());
    Calculate();
    EXPECT_GT(s().alt_fuel, alt_without);
    EXPECT_GT(s().tof, tof_without);
    for (const auto& w : Rows(rep().Lst_WARN))
        EXPECT_EQ(w.find("Alternate chosen"), std::string::npos) << w;
}

TEST_F(DamagedPlan, OptionOnAnEmptySlotIsWarned) {
    const auto demo = Read(kAltFile);
    struct Case {
        const char* what;
        int empty_slot;
        ui::OptionButton planner::frm_MANAGER::*option;
        const char* warning;
    };
    const Case cases[] = {
        {"1st only, first slot refused", 0, &planner::frm_MANAGER::Opt_ALT1,
         "1st Alternate chosen but empty : No Alternate Fuel planned!"},
        {"2nd only, second slot empty", 1, &planner::frm_MANAGER::Opt_ALT2,
         "2nd Alternate chosen but empty : No Alternate Fuel planned!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = demo;
        lines[static_cast<std::size_t>(c.empty_slot)] = c.empty_slot == 0 ? "C:\\evil" : "*None";
        Write(kAltFile, lines);
        Set_Up_Flight();
        (m().*c.option).Value(true);
        Calculate();
        EXPECT_EQ(Calc_Error(), "");
        EXPECT_EQ(s().alt_fuel, 0);
        EXPECT_TRUE(Has(Rows(rep().Lst_WARN), c.warning));
    }
}

TEST_F(DamagedPlan, RuleFileCutShortEndsTheCalculation) {
    Set_Up_Flight();
    Calculate();
    ASSERT_EQ(Calc_Error(), "");
    const auto planned = Rows(dbg().Lst_MAIN);

    auto rules = Read("NAVDB/CRT/US.CRT");
    rules.back().resize(13); // cut inside the level of the last rule
    Write("NAVDB/CRT/US.CRT", rules);
    for (int run = 0; run < 2; ++run) { // the second run does not fly the rules of the first
        SCOPED_TRACE(run);
        Calculate();
        EXPECT_EQ(Calc_Error(), "File : NAVDB\\CRT\\US.CRT, line " + std::to_string(rules.size()) +
                                    " is cut short : Cruising-Level Rules not loaded ..     ");
        EXPECT_EQ(Rows(dbg().Lst_MAIN), planned);
    }
}

TEST_F(DamagedPlan, CruiseTableCutShortPlansNothing) {
    const std::string cru = "Aircraft/A320-DEM-TVA/NCR.CRS";
    auto lines = Read(cru);
    lines.resize(lines.size() / 2);
    lines.back().resize(20);
    Write(cru, lines);
    // The aircraft is loaded again when the flight is set up.
    m().Cbo_ACFT.ListIndex(-1);
    Set_Up_Flight();
    EXPECT_EQ(dbg().Lst_CRU.ListCount(), 0);
    Calculate();
    EXPECT_NE(Calc_Error(), "");
    EXPECT_EQ(rep().Lst_NOTE.ListCount(), 0);
}

} // namespace engine2_test
