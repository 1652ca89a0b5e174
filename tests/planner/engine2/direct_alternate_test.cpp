// A direct alternate leg over small tables of round numbers.
#include <cmath>
#include <string>
#include <vector>

#include "planner/engine/alternates/alt_calc.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/time/hhmm.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/engine2/small_tables.h"

namespace engine2_test {

namespace {

constexpr double kLanding = 60000, kContMin = 100;

} // namespace

class DirectAlternate : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        Use_Small_Tables(prg());
        s().cont_min = kContMin;
        s().lw = kLanding;
    }
};

struct Expect {
    double fuel, time;
};

// The direct leg worked backwards from the landing weight: the minimum contingency, the
// descent, the cruise pieces each at the weight the pieces after it (in flight order) left,
// the climb, less the cruise over the climb's distance.
Expect Integrate(const std::vector<double>& pieces) {
    double fuel = kContMin + 150, time = 8, wt = kLanding;
    for (double p : pieces) {
        const double f = p * Flow(std::floor(wt)) / kTas;
        fuel += f;
        time += p * 60 / kTas;
        wt += f;
    }
    const double k = (std::floor(wt) - 50000) / 20000;
    const double climb_fuel = 900 + 200 * k, climb_time = 10 + 2 * k, climb_dist = 40 + 10 * k;
    fuel += climb_fuel;
    time += climb_time;
    wt += climb_fuel;
    fuel -= climb_dist * Flow(std::floor(wt)) / kTas;
    time -= climb_dist * 60 / kTas;
    return {fuel, time};
}

struct PieceCase {
    double distance;
    std::vector<double> pieces;
};

TEST_F(DirectAlternate, CruisedInPiecesOf50) {
    const PieceCase cases[] = {
        {120, {50, 40}},     // 90 NM after the 30 NM descent
        {130, {50, 50}},     // exactly 50 left after the first piece: one more of 50
        {150, {50, 50, 20}}, //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        planner::ALT_DirCalc(cx(), 0, c.distance);
        const Expect want = Integrate(c.pieces);
        EXPECT_EQ(s().cru_fl, 200);
        EXPECT_NEAR(s().trip_fuel, want.fuel, 1e-6);
        EXPECT_NEAR(s().trip_time, want.time, 1e-9);
        // One piece of the whole cruise would burn less: the flow at the landing weight.
        const double whole = Integrate({c.distance - 30}).fuel;
        EXPECT_GT(std::fabs(s().trip_fuel - whole), 1e-3);
    }
}

TEST_F(DirectAlternate, OnlyTheFilledDiversionSlotIsWritten) {
    std::string row(150, ' ');
    shared::Put_Cols(row, 1, 4, "EINN");
    shared::Put_Cols(row, 6, 10, "120");
    shared::Put_Cols(row, 124, 128, "00000");
    ui::ListBox& alt = m().Lst_AltApt;
    for (int i = 0; i < 5; ++i) alt.List(i, planner::kNone);
    alt.List(2, row);
    m().Opt_ALTno.Value(true);
    s().alt_fuel = 1234;
    planner::ALT_Calc(cx(), win());
    const Expect want = Integrate({50, 40});
    const std::string got = alt.List(2);
    EXPECT_EQ(got.substr(0, 11), row.substr(0, 11));
    EXPECT_EQ(shared::Cols(got, 12, 17), shared::Format(want.fuel, "000000"));
    double minutes = want.time;
    EXPECT_EQ(shared::Cols(got, 19, 23), shared::Min_HHMM(minutes));
    EXPECT_EQ(shared::Cols(got, 25, 27), "200");
    EXPECT_EQ(got.substr(27), row.substr(27));
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(alt.List(i), planner::kNone) << i;
    EXPECT_EQ(s().alt_fuel, 0);

    // 59.7 minutes show as an hour, not as "00.60".
    shared::Put_Cols(row, 6, 10, "278.5");
    alt.List(2, row);
    planner::ALT_Calc(cx(), win());
    EXPECT_NEAR(s().trip_time, 59.7, 1e-9);
    EXPECT_EQ(shared::Cols(alt.List(2), 19, 23), "01.00");
}

struct LevelCase {
    double distance;
    std::vector<std::string> levels; // the cruise table's levels as the level list holds them
    double want;
};

TEST_F(DirectAlternate, LevelSearch) {
    const LevelCase cases[] = {
        // A 30 NM descent above a quarter of 100 NM: FL 200 x 100 / 30 / 40, whole, x 10.
        {100, {"100", "200"}, 160},
        {120, {"100", "200"}, 200},
        // The first level that fails the distance test is the one flown.
        {120, {"050", "100", "200"}, 100},
        // Every level fits: the highest.
        {1000, {"050", "100", "200"}, 200},
        // Fewer than two levels: no search, level 0.
        {120, {"200"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        Fill(dbg().Lst_CRU_FL, c.levels);
        planner::ALT_DirCalc(cx(), 0, c.distance);
        EXPECT_EQ(s().cru_fl, c.want);
    }
    // FL 230 with a 60 NM descent on a 100 NM leg: FL 90.
    Fill(dbg().Lst_CRU_FL, {"100", "230"});
    Fill(dbg().Lst_DEC, {Header(), Line({230, 0, 60, 14, 250})});
    planner::ALT_DirCalc(cx(), 0, 100);
    EXPECT_EQ(s().cru_fl, 90);
}

} // namespace engine2_test
