// The figures a dispatcher reads twice in the plan of a demo flight agree: the block time of
// the short plan, of the flight plan and of the ATC message's endurance; the sequence number of
// every view and of the file written; the arrival times under their labels.
#include <algorithm>
#include <string>
#include <vector>

#include "planner/engine/command/calc_command.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/output/atc_message.h"
#include "planner/output/segment_files.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

// The first row of `rows` holding `part`; "" when none does.
std::string Row_With(const std::vector<std::string>& rows, const std::string& part) {
    for (const std::string& r : rows)
        if (r.find(part) != std::string::npos) return r;
    return "";
}

// The five characters after `label` in `row` ("06.41" after "BLOCK ").
std::string After(const std::string& row, const std::string& label, std::size_t skip = 0) {
    const auto at = row.find(label);
    return at == std::string::npos ? "" : row.substr(at + label.size() + skip, 5);
}

} // namespace

class DemoPlanFigures : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        fs::create_directories(root_ / "Flplan" / "Segment");
        segments_ = std::make_unique<planner::Segment_Files>(prg(), ld(), win());
        out_->hooks.Seg_Save = [this](const std::string& kind) { segments_->Seg_Save(kind); };
    }
    void TearDown() override {
        segments_.reset();
        CalcTest::TearDown();
    }
    void Calculate() {
        host().queue_answer(ui::vbNo);
        planner::CALC_Start(cx(), win());
    }
    // The ATC message, as the report window's ATC button composes it.
    std::string Atc_Message() {
        planner::ICAO_FPL(prg(), {&rep(), &rep().Txt_OUT, &rep().Lst_ATC, &rep().Lst_OS,
                                  &rep().Lbl_BlockTime, &rep().Txt_Pilot});
        return rep().Txt_OUT.Text();
    }
    std::unique_ptr<planner::Segment_Files> segments_;
};

class DemoFlightBlockTime : public DemoPlanFigures,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoFlightBlockTime, ShortPlanFlightPlanAndEnduranceAgree) {
    ASSERT_TRUE(Choose_Flight(GetParam()));
    Calculate();
    const std::string flp =
        After(Row_With(Rows(rep().Lst_OUT), "MIN BLOCK FUEL"), "MIN BLOCK FUEL", 24);
    const std::string os = After(Row_With(Rows(rep().Lst_OS), "BLOCK "), "BLOCK ", 6);
    ASSERT_EQ(flp.size(), 5u);
    EXPECT_NE(flp, "00.00");
    EXPECT_EQ(os, flp);
    const std::string hhmm = flp.substr(0, 2) + flp.substr(3, 2);
    EXPECT_EQ(rep().Lbl_BlockTime.Caption(), hhmm);
    EXPECT_NE(Atc_Message().find("-E/" + hhmm + " P/TBN"), std::string::npos)
        << rep().Txt_OUT.Text();
}

INSTANTIATE_TEST_SUITE_P(Schedule, DemoFlightBlockTime,
                         ::testing::Values("0051", "0052", "0061", "0062", "0501", "0901"));

TEST_F(DemoPlanFigures, PbrPlanFilesItsOwnEndurance) {
    ASSERT_TRUE(Choose_Flight("0061"));
    m().Lbl_COMP.Caption("PBR Planning :");
    s().pbr_row = 4;
    m().Lbl_PBR.Caption(m().Lbl_DESAPT.Caption());
    m().Lbl_DESPT.Caption(dbg().Lst_Calc.List(4));
    planner::Setup_Confirm(prg()); // what the dialog's OK keeps
    Calculate();
    ASSERT_EQ(s().pbr_stage, 2);
    // The PBR short plan follows the company plan of the first stage in the list.
    std::string os;
    for (const std::string& r : Rows(rep().Lst_OS))
        if (r.find("BLOCK ") != std::string::npos) os = After(r, "BLOCK ", 6);
    ASSERT_EQ(os.size(), 5u);
    EXPECT_NE(os, "00.00");
    const std::string hhmm = os.substr(0, 2) + os.substr(3, 2);
    EXPECT_EQ(rep().Lbl_BlockTime.Caption(), hhmm);
    EXPECT_NE(Atc_Message().find("-E/" + hhmm + " "), std::string::npos);
}

TEST_F(DemoPlanFigures, EveryViewShowsTheNumberOfTheSequenceFileWritten) {
    ASSERT_TRUE(Choose_Flight("0052"));
    for (const char* want : {"SEQ001", "SEQ002"}) {
        Calculate();
        EXPECT_EQ(segments_->Last_Name().substr(segments_->Last_Name().size() - 8),
                  std::string("-") + (want + 3) + ".SEQ");
        EXPECT_NE(rep().Lst_OS.List(1).find(want), std::string::npos) << rep().Lst_OS.List(1);
        EXPECT_NE(rep().Lst_OUT.List(0).find(want), std::string::npos) << rep().Lst_OUT.List(0);
        const std::string& text = rep().Txt_OUT.Text();
        EXPECT_NE(text.find("SHORT FLIGHT PLAN"), std::string::npos);
        EXPECT_NE(text.find(want), std::string::npos) << text;
    }
}

TEST_F(DemoPlanFigures, ArrivalTimesOfTva0052UnderTheirLabels) {
    ASSERT_TRUE(Choose_Flight("0052"));
    // The schedule: STD 22.30, STA 04.35, taxi 15 minutes out and 15 in.
    EXPECT_EQ(m().Txt_DEPTime.Text(), "22.30");
    EXPECT_EQ(m().Txt_DESTime.Text(), "04.35");
    EXPECT_EQ(m().Lbl_STA.Caption(), "STA [hh.mm]");
    EXPECT_EQ(m().Txt_Toff.Text(), "15");
    EXPECT_EQ(m().Txt_Tin.Text(), "15");
    Calculate();
    // Without winds the trip takes 6 hours 12 minutes.
    ASSERT_EQ(After(Row_With(Rows(rep().Lst_OUT), "TRIP TO EIDW"), "TRIP TO EIDW", 26), "06.12");
    // Estimated arrival: 22.30 + 0.15 taxi out + 6.12 trip + 0.15 taxi in = 05.12.
    EXPECT_EQ(m().Txt_DESTime.Text(), "05.12");
    EXPECT_EQ(m().Lbl_STA.Caption(), "ETA [hh.mm]");
    // The plan's ETA: 22.30 + 6.12 = 04.42, to the nearest ten minutes 04.40, and the 30 taxi
    // minutes: 05.10.
    EXPECT_EQ(After(rep().Lst_OS.List(5), "ETA      "), "05.10");
    EXPECT_EQ(After(rep().Lst_OUT.List(2), "ETA "), "05.10");
    // A flight chosen again shows its scheduled arrival under the scheduled caption.
    ASSERT_TRUE(Choose_Flight("0051"));
    ASSERT_TRUE(Choose_Flight("0052"));
    EXPECT_EQ(m().Txt_DESTime.Text(), "04.35");
    EXPECT_EQ(m().Lbl_STA.Caption(), "STA [hh.mm]");
}

TEST_F(DemoPlanFigures, TheRouteLogsLastRowIsTheTripWithItsApproachAllowance) {
    ASSERT_TRUE(Choose_Flight("0052"));
    Calculate();
    const auto out = Rows(rep().Lst_OUT);
    std::size_t closing = 0;
    while (closing < out.size() && out[closing].rfind("       EIDW ", 0) != 0) ++closing;
    ASSERT_LT(closing + 2, out.size());
    const std::string& last_leg = out[closing - 1];
    // The trip ends where the go-around G28 begins, after the approach I28 to EIDW.
    ASSERT_EQ(last_leg.rfind("G28    *Proc", 0), 0u) << last_leg;
    // Log columns: TME 37-40, EET 42-46, FUEL 48-53.
    EXPECT_EQ(shared::Cols(out[closing], 37, 40), "0.00");
    const double leg_fuel = shared::Cols_Val(last_leg, 48, 53);
    const double trip_fuel = shared::Cols_Val(out[closing], 48, 53);
    EXPECT_EQ(trip_fuel, shared::Round_Even(s().trip_fuel));
    ASSERT_GT(s().trip_add, 0);
    EXPECT_NEAR(trip_fuel - leg_fuel, s().trip_add, 1.0);
    // The flight plan says so once, above the log (the PBR log's last row has no allowance,
    // and the waypoint template serves both).
    const std::string note = "THE ROUTE LOG'S LAST ROW IS THE TRIP TO EIDW: FUEL WITH 10 MIN "
                             "APPROACH ALLOWANCE,";
    EXPECT_EQ(std::count(out.begin(), out.end(), note), 1);
    const auto at = std::find(out.begin(), out.end(), note);
    const auto log = std::find_if(out.begin(), out.end(), [](const std::string& r) {
        return r.rfind("FLIGHTPLAN:", 0) == 0;
    });
    EXPECT_LT(at, log);
}

} // namespace engine2_test
