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

TEST_F(DamagedPlan, CruiseTableCutShortPlansNothingAndSaysWhy) {
    const std::string cru = "Aircraft/A320-DEM-TVA/NCR.CRS";
    const auto whole = Read(cru);
    struct Case {
        const char* what;
        std::size_t lines; // kept
        bool cut_line;     // the last line kept is cut inside
    };
    const Case cases[] = {
        {"a line cut short", whole.size() / 2, true},
        {"cut inside the last level block", whole.size() - 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = whole;
        lines.resize(c.lines);
        if (c.cut_line) lines.back().resize(20);
        Write(cru, lines);
        // The aircraft is loaded again when the flight is set up.
        m().Cbo_ACFT.ListIndex(-1);
        const std::size_t before = host().boxes().size();
        Set_Up_Flight();
        EXPECT_EQ(dbg().Lst_CRU.ListCount(), 0);
        // The choice names the file it refuses.
        ASSERT_GT(host().boxes().size(), before);
        for (std::size_t i = before; i < host().boxes().size(); ++i)
            EXPECT_EQ(host().boxes()[i].text.rfind("File : NCR.CRS, ", 0), 0u)
                << host().boxes()[i].text;
        Calculate();
        // The file refused is the cause, not the tables it emptied after it.
        EXPECT_EQ(Calc_Error(), "The cruise mode's file NCR.CRS was refused when the cruise mode "
                                "was chosen: no plan without its tables.     ");
        EXPECT_EQ(rep().Lst_NOTE.ListCount(), 0);
    }
}

TEST_F(DamagedPlan, ALevelAboveACruiseTableCutAtABlockIsAWarningOfThePlan) {
    const std::string cru = "Aircraft/A320-DEM-TVA/NCR.CRS";
    auto lines = Read(cru);
    // Cut after the FL330 block: a whole table, only lower than the levels flown.
    lines.erase(
        std::remove_if(lines.begin() + 1, lines.end(),
                       [](const std::string& l) { return shared::Cols_Val(l, 1, 6) > 330; }),
        lines.end());
    Write(cru, lines);
    m().Cbo_ACFT.ListIndex(-1);
    Set_Up_Flight();
    Calculate();
    ASSERT_EQ(Calc_Error(), "");
    std::vector<std::string> above;
    for (const auto& w : Rows(rep().Lst_WARN))
        if (w.rfind("Cruise Level FL", 0) == 0) above.push_back(w);
    ASSERT_FALSE(above.empty());
    EXPECT_EQ(above[0].substr(18), " above FL330, the highest level of the Cruise Table NCR.CRS!");
    // Once among the plan's warnings, and not again among its level warnings.
    for (const auto& w : Rows(rep().Lst_ALTWARN))
        EXPECT_EQ(w.find("Cruise Table"), std::string::npos);
    std::size_t printed = 0;
    for (const auto& r : Rows(rep().Lst_OUT)) printed += r.find(above[0]) != std::string::npos;
    EXPECT_EQ(printed, 1u);
}

// A rule file that gives no level for a leg, as cut short or emptied: the levels there are flown
// as planned, not at a level the file happens to end at, and the plan says so.
TEST_F(DamagedPlan, ARuleFileThatGivesNoLevelForALegSaysSoInThePlan) {
    Set_Up_Flight();
    Calculate();
    ASSERT_EQ(Calc_Error(), "");
    const double trip = s().trip_fuel;
    const auto rules = Read("NAVDB/CRT/CA.CRT");
    ASSERT_GT(rules.size(), 4u);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no rule for it!"},
        {"a header only", {rules[0]}, "no rule for it!"},
        {"three rules", {rules[0], rules[1], rules[2], rules[3]}, "the rules end at FL050!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("NAVDB/CRT/CA.CRT", c.lines);
        Set_Up_Flight();
        Calculate();
        ASSERT_EQ(Calc_Error(), "");
        std::vector<std::string> said;
        for (const auto& w : Rows(rep().Lst_ALTWARN))
            if (w.rfind("Cruising-Level Rules : ", 0) == 0) said.push_back(w);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(" at YSJ (track "), std::string::npos) << said[0];
        const std::string reason = c.reason;
        EXPECT_EQ(said[0].substr(said[0].size() - reason.size()), reason) << said[0];
        // No descent to the last rule's level: the trip stays near the whole file's.
        EXPECT_NEAR(s().trip_fuel, trip, trip * 0.03);
    }
}

} // namespace engine2_test
