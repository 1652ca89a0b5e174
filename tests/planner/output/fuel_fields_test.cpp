// The fuel-plan, weight and alternate fields of the placeholder pass.
#include <gtest/gtest.h>

#include <string>

#include "planner/data/frm_manager.h"
#include "platform/ui/menu.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

class FuelFields : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        s().fuel_fac = 1;
        s().wab_fac = 1;
        s().trip_fuel = 5000;
        s().trip_time = 330.4;
        s().cont_fuel = 250;
        s().taxi_fuel = 200;
        s().req_res = 2100;
        s().tof = 9000;
        s().tow = 64000;
        s().lw = 59000;
        s().rem_fuel = 3000;
        s().fres_fuel = 1100;
        s().fres_time = 30;
        s().alt_fuel = 900;
        s().bias_fac = 1.02;
    }
    void Alternates(const char* alt1, const char* alt2, const char* dv1, const char* dv2) {
        m().Lst_AltApt.Clear();
        for (const char* r : {alt1, alt2, dv1, dv2}) m().Lst_AltApt.AddItem(r);
    }
};

TEST_F(FuelFields, FuelPlan) {
    struct Case {
        const char* line;
        const char* want;
    };
    m().Txt_FuelLD.Text("7000");
    const Case cases[] = {
        {"*BI |", "1020|"},
        {"*TX   *DF   |", "200   5000  |"},
        // "*DT " leaves 330 minutes; 250 kg at 5000 kg per 330 minutes is 16.5: 16 minutes.
        {"*DT  *RR   *RT  |", "05.30250   00.16|"},
        {"*FR   *FT  |", "1100  00.30|"},
        {"*CF   *CT  |", "0          |"},
        {"*MB   |", "7300  |"},
        {"*AF   *AD   |", "7000  0     |"},
        {"*ER  *EF   *ET  |", "                |"},
    };
    for (const Case& c : cases) EXPECT_EQ(Filled(c.line), c.want) << c.line;
    EXPECT_EQ(s().trip_time, 330); // the trip time field leaves whole minutes
}

TEST_F(FuelFields, TimeFieldsCountAndTheirMends) {
    s().trip_time = 330;
    EXPECT_EQ(Filled("*DT  *RT  *FT  *BT  "), "05.3000.1600.3006.16");
    s().time_sum_hh = s().time_sum_mm = 0;
    // No trip: no contingency time rather than a lost line.
    s().trip_fuel = 0;
    EXPECT_EQ(Filled("*RT  *BT  "), "00.0000.00");
    // Extra fuel without a holding fuel flow: no holding time, nothing counted.
    s().ero_fuel = 600;
    s().hold_fuel = 0;
    EXPECT_EQ(Filled("*ER  *EF   *ET  *BT  "), "ERO  600        00.00");
    s().hold_fuel = 40;
    EXPECT_EQ(Filled("*ER  *EF   *ET  *BT  "), "ERO  600   00.1500.15");
    s().time_sum_hh = s().time_sum_mm = 0;
    m().Chk_FU_CFU.Value(ui::vbChecked);
    m().Txt_FU_CFU.Text("500");
    m().Txt_FU_CTM.Text("20");
    EXPECT_EQ(Filled("*CF   *CT  *BT  "), "500   00.2000.20");
}

TEST_F(FuelFields, RouteReserveLabelWithoutRR20) {
    s().trip_time = 330;
    win_->mnu_REGPref().Checked(true);
    EXPECT_EQ(Filled("RR20 *RT  "), "RR20 00.16");
    win_->mnu_REGPref().Checked(false);
    EXPECT_EQ(Filled("RR20 *RT  "), "RR   00.16");
    // Columns 3-4 whatever stands there.
    EXPECT_EQ(Filled("X *RT  RR20"), "X   .16RR20");
}

TEST_F(FuelFields, WeightsInWeightUnitsFuelInFuelUnits) {
    s().out_wt_fac = 0.45359237; // pounds
    s().out_fuel_fac = 3.0;      // gallons
    EXPECT_EQ(Filled("*TFU  *TX   |"), "19842 67    |");
    s().out_wt_fac = 1;
    s().tow = 1234567;
    m().Txt_ZFWEXP.Text("58000");
    m().Txt_ZFWMAX.Text("62500");
    m().Txt_TKOMAX.Text("77000");
    m().Txt_LNDMAX.Text("66000");
    EXPECT_EQ(Filled("*TOW  *TOM  *ZFW  *ZFM  *LW   *LM   *TIF  *RFU  |"),
              "12345677000 58000 62500 59000 66000 5000  3000  |");
}

TEST_F(FuelFields, AlternateSlots) {
    Alternates("EINN       001800 00.35 250", "EGPK       002400 00.50 310",
               "EGAA       001500 00.30 200", "EGPF       002100 00.45 290");
    const std::string line = "*ALA *DA   *TA  *FA  |*ALB *DB   *TB  *FB  |"
                             "*ALC *DC   *TC  *FC  |*ALD *DD   *TD  *FD  |*VA1    |";
    struct Case {
        bool no_alt;
        int bits;
        const char* want;
        double minutes; // counted
    };
    const Case cases[] = {
        {true, 12,
         "ALT* 900   00.15     |EINN 1800  00.35FL250|EGPK 2400  00.50FL310|"
         "EGPF 2100  00.45FL290|        |",
         65},
        {false, 8,
         "EGPK 2400  00.50FL310|EINN 1800  00.35FL250|EGAA 1500  00.30FL200|"
         "EGPF 2100  00.45FL290|        |",
         50},
        {false, 12,
         "EINN 1800  00.35FL250|EGPK 2400  00.50FL310|EGAA 1500  00.30FL200|"
         "EGPF 2100  00.45FL290|VIA EINN|",
         85},
    };
    for (const Case& c : cases) {
        s().alt_bits = static_cast<std::uint8_t>(c.bits | 3);
        if (c.no_alt)
            m().Opt_ALTno.Value(true);
        else
            m().Opt_ALT1.Value(true);
        s().time_sum_hh = s().time_sum_mm = 0;
        EXPECT_EQ(Filled(line), c.want) << c.bits;
        EXPECT_EQ(s().time_sum_hh * 60 + s().time_sum_mm, c.minutes) << c.bits;
    }
    // ALT 2 empty, DV 1 filled: slot C stays blank.
    Alternates("EINN       001800 00.35 250", "*None", "EGAA       001500 00.30 200", "*None");
    EXPECT_EQ(Filled("*ALB *DB   *TB  *FB  |*ALC *DC   *TC  *FC  |*ALD *DD   *TD  *FD  |"),
              "                     |                     |                     |");
}

} // namespace
} // namespace output_test
