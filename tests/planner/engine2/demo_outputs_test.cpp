// Every demo flight with a route calculated end to end leaves its simulator plan, and its ATC
// message is well formed by the ICAO field layout.
#include <fstream>
#include <sstream>

#include "planner/engine/command/calc_command.h"
#include "planner/output/atc_message.h"
#include "planner/output/sim_plan.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/output/fpl_check.h"

namespace engine2_test {

class DemoOutputs : public CalcTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoOutputs, SimulatorPlanAndWellFormedAtcMessage) {
    out_->hooks.Sim_PLN = [this] { planner::Sim_PLN(prg(), win().stops_window.Lst_EAPT); };
    ASSERT_TRUE(Choose_Flight(GetParam()));
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());

    // The demo aircraft is approved for STOPS/EROPS: the plan takes the name with "_E".
    const std::string name =
        m().Cbo_AIRLN.List(m().Cbo_AIRLN.ListIndex()).substr(0, 3) + GetParam() + "_E.PLN";
    std::ifstream in(root_ / "Flplan" / "FS2K" / name, std::ios::binary);
    ASSERT_TRUE(in.good()) << name;
    std::ostringstream plan;
    plan << in.rdbuf();
    EXPECT_EQ(plan.str().rfind("[flightplan]\r\ntitle=" + name.substr(0, name.size() - 4), 0), 0u);
    EXPECT_NE(plan.str().find("\r\nwaypoint.0="), std::string::npos);
    EXPECT_EQ(plan.str().substr(plan.str().size() - 5), ",\r\n\r\n"); // no scenario: no command

    planner::ICAO_FPL(prg(), {&rep(), &rep().Txt_OUT, &rep().Lst_ATC, &rep().Lst_OS,
                              &rep().Lbl_BlockTime, &rep().Txt_Pilot});
    EXPECT_EQ(rep().Caption(), "ATC FLIGHTPLAN");
    EXPECT_EQ(fpl_check::Check(rep().Txt_OUT.Text()), "") << rep().Txt_OUT.Text();
}

INSTANTIATE_TEST_SUITE_P(Schedule, DemoOutputs,
                         ::testing::Values("0051", "0052", "0061", "0062", "0501", "0901"));

} // namespace engine2_test
