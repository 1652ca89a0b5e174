// The planning modes of the calculation command: the PBR stages, the in-flight start, the
// set-ups that choose them, and a comparison in which no route gives a time. The windows'
// calls (scenario step, outputs, comparison summary) are watched through a stand-in.
#include <functional>
#include <string>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/engine/command/calc_command.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/engine/inflight/pbr_leg.h"
#include "shared/text/columns.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

class WatchedWindows : public planner::CalcWindows {
public:
    WatchedWindows(planner::Program& p, planner::Loading& l) : CalcWindows(p, l) {}

    std::function<void()> on_erops_wpt, on_out_gen;
    std::function<void(int)> on_rc_report;
    int out_gens = 0;

    void EROPS_WPT() override {
        CalcWindows::EROPS_WPT();
        if (on_erops_wpt) on_erops_wpt();
    }
    void Out_Gen() override {
        CalcWindows::Out_Gen();
        ++out_gens;
        if (on_out_gen) on_out_gen();
    }
    void RC_Report(int i) override {
        CalcWindows::RC_Report(i);
        if (on_rc_report) on_rc_report(i);
    }
};

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

} // namespace

class PlanningModes : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        ww_ = std::make_unique<WatchedWindows>(prg(), ld());
        ww_->report_window.Load();
        ASSERT_TRUE(Choose_Flight("0061"));
        host().queue_answer(ui::vbNo); // a minimum-fuel question, should one come
    }
    void TearDown() override {
        cx().Lst_ALTWARN = win().report_window.controls().Lst_ALTWARN;
        ww_.reset();
        CalcTest::TearDown();
    }
    std::unique_ptr<WatchedWindows> ww_;
};

struct PbrFuelCase {
    double remaining, pct, max, want;
};

TEST_F(PlanningModes, DecisionPointContingency) {
    const PbrFuelCase cases[] = {{40000, 5, 1500, 1500}, {40000, 5, 2500, 2000}, {0, 5, 100, 0}};
    for (const auto& c : cases) {
        s().cont_pct = c.pct;
        s().cont_max = c.max;
        EXPECT_DOUBLE_EQ(planner::Pbr_Contingency(cx(), c.remaining), c.want) << c.max;
    }
}

TEST_F(PlanningModes, PbrRunsTheRouteThreeTimesAndOutputsTwice) {
    const int k = 4; // the decision row
    m().Lbl_COMP.Caption("PBR Planning :");
    s().pbr_row = k;
    // The airport as the dialog's airport choice writes it, its leg estimated by the run.
    m().Lbl_PBR.Caption(m().Lbl_DESAPT.Caption());
    m().Lbl_DESPT.Caption(dbg().Lst_Calc.List(k));
    planner::Setup_Confirm(prg());           // what the dialog's OK keeps
    dbg().Lst_ETOP.AddItem("EIDW scenario"); // so that the waypoint step follows the first pass
    double first_trip = -1, used_at_k = -1;
    ww_->on_erops_wpt = [&] {
        first_trip = s().trip_fuel;
        used_at_k = shared::Cols_Val(dbg().Lst_Calc.List(k), 51, 56);
    };
    std::vector<int> stages;
    std::vector<std::string> main_after_stage1;
    double stage1_cont = -1, stage1_pbr = -1;
    ww_->on_out_gen = [&] {
        stages.push_back(s().pbr_stage);
        if (s().pbr_stage == 1) {
            main_after_stage1 = Rows(dbg().Lst_MAIN);
            stage1_cont = s().cont_fuel;
            stage1_pbr = s().pbr_fuel;
        }
    };
    planner::CALC_Start(cx(), *ww_);
    ASSERT_GT(first_trip, 0);
    EXPECT_EQ(stages, (std::vector<int>{1, 2}));
    EXPECT_EQ(Count(ww_->report_window.Txt_OUT.Text(), "- Calculating Route ...\r\n"), 3);
    const double r = first_trip - used_at_k;
    EXPECT_DOUBLE_EQ(stage1_pbr, std::min(r * s().cont_pct / 100, s().cont_max));
    EXPECT_DOUBLE_EQ(stage1_cont, stage1_pbr); // the first stage's contingency
    // The second stage leaves the main route as the first stage made it and keeps its rows
    // up to the decision point apart.
    EXPECT_EQ(Rows(dbg().Lst_MAIN), main_after_stage1);
    ASSERT_EQ(dbg().Lst_PBR.ListCount(), k + 1);
    for (int i = 0; i <= k; ++i) EXPECT_EQ(dbg().Lst_PBR.List(i), dbg().Lst_Calc.List(i));
    EXPECT_EQ(s().pbr_stage, 2);
    EXPECT_EQ(ww_->report_window.Caption(), "OPERATING ACTUAL ROUTE");
}

struct HalfSetUpCase {
    const char* id;
    bool airport, decision; // Lbl_PBR and Lbl_DESPT filled
};

TEST_F(PlanningModes, APbrSetUpWithoutAirportOrDecisionPointIsRefused) {
    // The dialog left before its OK keeps the decision row of the set-up before it.
    const HalfSetUpCase cases[] = {
        {"neither", false, false},
        {"no airport (a row clicked)", false, true},
        {"no decision point", true, false},
    };
    for (const auto& c : cases) {
        m().Lbl_COMP.Caption("PBR Planning :");
        s().pbr_row = 4;
        m().Lbl_PBR.Caption(c.airport ? m().Lbl_DESAPT.Caption() : "");
        m().Lbl_DESPT.Caption(c.decision ? dbg().Lst_Calc.List(4) : "");
        planner::Setup_Confirm(prg()); // what the dialog's OK keeps
        const std::size_t before = host().boxes().size();
        ww_->out_gens = 0;
        planner::CALC_Start(cx(), *ww_);
        EXPECT_EQ(ww_->out_gens, 0) << c.id; // no plan to a blank airport
        ASSERT_EQ(host().boxes().size(), before + 1) << c.id;
        EXPECT_EQ(
            host().boxes()[0].text.rfind("No PBR Airport or Decision Point for PBR Planning !", 0),
            0u)
            << c.id;
        EXPECT_EQ(host().boxes()[0].title, "CALCULATION ERROR !");
    }
}

struct ReserveChangeCase {
    const char* id;
    bool company_fuel; // 500 ticked after the leg was estimated
    double fres, pct;  // final reserve and contingency percentage then
    bool label_kept;   // false: the label read back from a segment file, not estimated here
};

TEST_F(PlanningModes, TheSecondStageFliesTheLegsOwnBurn) {
    const int k = 4;
    const ReserveChangeCase cases[] = {
        {"unchanged", false, 1100, 5, true},
        {"company fuel", true, 1100, 5, true},
        {"final reserve", false, 1600, 5, true},
        {"contingency", false, 1100, 10, true},
        {"label read back, company fuel", true, 1100, 5, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose_Flight("0061"));
        m().Chk_FU_CFU.Value(ui::vbUnchecked);
        s().fres_fuel = 1100;
        s().cont_pct = 5;
        m().Lbl_COMP.Caption("Actual Route :");
        planner::CALC_Start(cx(), *ww_); // the plan from the departure, as a dispatcher has it
        // The dialog's OK: the leg estimated with the reserves of that moment.
        const std::string decision = dbg().Lst_Calc.List(k);
        const std::string airport = m().Lbl_DESAPT.Caption();
        const std::optional<planner::Pbr_Leg> leg = planner::PBR_Leg(cx(), decision, airport);
        ASSERT_TRUE(leg) << c.id;
        const std::string text = planner::Pbr_Leg_Text(airport, *leg);
        if (c.label_kept)
            planner::Keep_Pbr_Leg(cx(), text, *leg);
        else
            cx().pbr_label.clear();
        m().Lbl_COMP.Caption("PBR Planning :");
        s().pbr_row = k;
        m().Lbl_PBR.Caption(text);
        m().Lbl_DESPT.Caption(decision);
        planner::Setup_Confirm(prg()); // what the dialog's OK keeps
        // Then the reserves change before the calculation.
        if (c.company_fuel) {
            m().Chk_FU_CFU.Value(ui::vbChecked);
            m().Txt_FU_CFU.Text("500");
        }
        s().fres_fuel = c.fres;
        s().cont_pct = c.pct;
        // A label this program did not estimate is estimated again, for the aircraft as it is
        // now loaded: its burn, not its fuel less the reserves of now.
        const double burn =
            c.label_kept ? leg->burn : planner::PBR_Leg(cx(), decision, airport).value().burn;
        planner::CALC_Start(cx(), *ww_);
        ASSERT_EQ(s().pbr_stage, 2) << c.id;
        const double at_decision = shared::Cols_Val(dbg().Lst_PBR.List(k), 51, 56);
        EXPECT_NEAR(s().trip_fuel - at_decision, burn, 1) << c.id;
        EXPECT_GT(leg->burn, 0);
        EXPECT_LT(leg->burn, leg->fuel - 1100);
    }
    m().Chk_FU_CFU.Value(ui::vbUnchecked);
}

TEST_F(PlanningModes, TheStopsEropsRunAfterAPbrRunStartsFromItsFirstStage) {
    const int k = 4;
    m().Lbl_COMP.Caption("PBR Planning :");
    s().pbr_row = k;
    m().Lbl_PBR.Caption(m().Lbl_DESAPT.Caption());
    m().Lbl_DESPT.Caption(dbg().Lst_Calc.List(k));
    planner::Setup_Confirm(prg());           // what the dialog's OK keeps
    dbg().Lst_ETOP.AddItem("EIDW scenario"); // so that the waypoint step follows the first pass
    std::vector<int> first_pass_stages;
    ww_->on_erops_wpt = [&] { first_pass_stages.push_back(s().pbr_stage); };
    std::vector<double> stage1_pbr;
    ww_->on_out_gen = [&] {
        if (s().pbr_stage == 1) stage1_pbr.push_back(s().pbr_fuel);
        s().ero_fuel = 300; // the scenario asks for extra fuel: a second run
    };
    planner::CALC_Start(cx(), *ww_);
    EXPECT_EQ(first_pass_stages, (std::vector<int>{0, 0}));
    ASSERT_EQ(stage1_pbr.size(), 2u);
    // The second run's decision-point contingency is that of the whole remaining route again,
    // a little more for the heavier aircraft, not that of the PBR leg alone.
    EXPECT_GE(stage1_pbr[1], stage1_pbr[0]);
    EXPECT_LT(stage1_pbr[1], stage1_pbr[0] * 1.05);
}

TEST_F(PlanningModes, InflightStartsAfterTheChosenRow) {
    const int k = 3;
    m().Lbl_COMP.Caption("Inflight Planning :");
    s().pbr_row = k;
    s().ifl_fuel = 30000;
    s().pbr_fuel = 777;
    m().Lbl_DESPT.Caption(dbg().Lst_Calc.List(k));
    planner::Setup_Confirm(prg()); // what the dialog's OK keeps
    planner::CALC_Start(cx(), *ww_);
    EXPECT_EQ(s().pass_first, k + 1);
    EXPECT_EQ(s().tof, 30000); // one pass with the fuel found on board
    EXPECT_EQ(s().pbr_fuel, 0);
    EXPECT_EQ(ww_->out_gens, 1);
}

TEST_F(PlanningModes, InflightWithoutFuelOnBoardIsRefused) {
    m().Lbl_COMP.Caption("Inflight Planning :");
    s().pbr_row = 3;
    s().ifl_fuel = 0;
    planner::Setup_Confirm(prg()); // what the dialog's OK keeps
    host().clear_events();
    planner::CALC_Start(cx(), *ww_);
    EXPECT_EQ(ww_->out_gens, 0); // no plan under the in-flight caption
    ASSERT_FALSE(host().boxes().empty());
    EXPECT_EQ(host().boxes().back().text.rfind("No Actual Fuel for Inflight Planning !", 0), 0u);
    EXPECT_EQ(host().boxes().back().title, "CALCULATION ERROR !");
}

TEST_F(PlanningModes, OrdinaryCalculationClearsTheModes) {
    m().Lbl_COMP.Caption("Actual Route :");
    s().pbr_row = 3;
    s().ifl_fuel = 30000;
    m().Lbl_PBR.Caption("EGPF");
    m().Lbl_DESPT.Caption("ROW");
    planner::CALC_Start(cx(), *ww_);
    EXPECT_EQ(s().pbr_row, -1);
    EXPECT_EQ(s().ifl_fuel, 0);
    EXPECT_LE(s().pass_first, 1); // from the departure on (the backward pass takes 0 as 1)
    EXPECT_EQ(m().Lbl_PBR.Caption(), "");
    EXPECT_EQ(m().Lbl_DESPT.Caption(), "");
}

TEST_F(PlanningModes, SetUpsOfferTheRoutesRows) {
    // No selected route: the message, and the captions stay.
    m().Lst_COMP.Selected(0, false);
    const std::string caption = m().Lbl_COMP.Caption();
    host().clear_events();
    planner::INFLT_Setup(cx(), *ww_);
    planner::PBR_Setup(cx(), *ww_);
    ASSERT_EQ(host().boxes().size(), 2u);
    EXPECT_EQ(host().boxes()[0].text, "Select Route for Inflight Planning !   ");
    EXPECT_EQ(host().boxes()[1].text, "Select Route for PBR Planning !   ");
    EXPECT_EQ(host().boxes()[1].title, "CALCULATION ERROR !");
    EXPECT_EQ(m().Lbl_COMP.Caption(), caption);

    m().Lst_COMP.Selected(0, true);
    planner::Frm_INFLT& d = ww_->inflt_window;
    planner::INFLT_Setup(cx(), *ww_);
    EXPECT_EQ(m().Lbl_COMP.Caption(), "Inflight Planning :");
    EXPECT_EQ(d.Caption(), "INFLIGHT PLANNING");
    EXPECT_EQ(d.Lst_RTG.ListCount(), dbg().Lst_Calc.ListCount() - 2);
    EXPECT_TRUE(d.Pic_INFLT.Visible());
    EXPECT_EQ(s().pbr_row, -1);

    planner::PBR_Setup(cx(), *ww_);
    EXPECT_EQ(m().Lbl_COMP.Caption(), "PBR Planning :");
    EXPECT_EQ(d.Caption(), "PBR - PLANNING");
    EXPECT_EQ(d.Lst_RTG.ListCount(), s().iaf_idx + 1);
    EXPECT_FALSE(d.Pic_INFLT.Visible());
    EXPECT_EQ(d.Lbl_PBR_APT.Caption(), "");

    // In-flight planning set up and the dialog closed without OK: an ordinary calculation.
    planner::INFLT_Setup(cx(), *ww_);
    d.Hide();
    planner::CALC_Start(cx(), *ww_);
    EXPECT_LE(s().pass_first, 1);
    EXPECT_EQ(s().pbr_row, -1);
}

TEST_F(PlanningModes, ComparisonWithoutATimeCalculatesNoFastestRoute) {
    ASSERT_TRUE(Choose_Flight("0051"));
    m().Lst_COMP.Selected(1, true);
    ASSERT_TRUE(m().Chk_FAST.Enabled());
    m().Chk_FAST.Value(ui::vbChecked);
    // Every compared route takes a day or more.
    ww_->on_rc_report = [&](int) { s().trip_time = 1440; };
    const int current = m().Lst_COMP.ListIndex();
    host().clear_events();
    planner::CALC_Start(cx(), *ww_);
    EXPECT_EQ(ww_->out_gens, 0);
    EXPECT_EQ(ww_->report_window.Caption(), "COMPARING SELECTED ROUTES ");
    EXPECT_EQ(m().Lst_COMP.ListIndex(), current);
    bool said = false;
    for (const auto& b : host().boxes())
        said = said || b.text.find("no fastest route") != std::string::npos;
    EXPECT_TRUE(said);
}

} // namespace engine2_test
