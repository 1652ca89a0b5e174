// The PBR leg estimate of the in-flight/PBR dialog, and the dialog's OK in both planning modes.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/engine/inflight/pbr_leg.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/engine2/small_tables.h"

namespace engine2_test {

namespace {

constexpr double kPbrZfw = 59000, kPbrFinal = 1000;

// A position block: latitude and longitude in 1/100000 degree.
std::string Position(double lat, double lon) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%08ld%09ld00000", std::lround(lat * 100000),
                  std::lround(lon * 100000));
    return buf;
}

// An airport record of the airport list: ident at 1-4, name, position at 50-71.
std::string Airport(const char* ident, double lat, double lon) {
    std::string r(130, ' ');
    shared::Put_Cols(r, 1, 4, ident);
    shared::Put_Cols(r, 8, 30, "PBR FIELD");
    shared::Put_Cols(r, 50, 71, Position(lat, lon));
    return r;
}

// A calculation row at a position, with wind and temperature.
std::string Decision(const char* ident, double lat, double lon) {
    std::string r(180, ' ');
    planner::put(r, planner::calc::Ident, ident);
    planner::put(r, planner::calc::WindBlock, "0027004-0045");
    planner::put(r, planner::calc::Position, Position(lat, lon));
    return r;
}

} // namespace

class PbrLeg : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        ASSERT_TRUE(Choose_Flight("0061"));
        Use_Small_Tables(prg());
        m().Lbl_FBIAS.Caption("1000");
        m().Txt_BIAS.Text("0");
        for (ui::CheckBox* c : {&m().Chk_FU_TAXI, &m().Chk_FU_CFU, &m().Chk_FU_HFU})
            c->Value(ui::vbUnchecked);
        m().Txt_ZFWEXP.Text(shared::Format(kPbrZfw, "0"));
        m().Txt_CruFL.Text("330"); // replaced by the level table's FL 200
        m().Chk_SelFL.Value(ui::vbUnchecked);
        s().fres_fuel = kPbrFinal;
        s().cont_pct = 5;
        s().cont_max = 100000;
    }

    // Fuel and time of the leg: descent, then the cruise steps from the landing weight
    // (zero-fuel weight and final reserve) on, each at the weight the steps before it left.
    struct Want {
        double fuel, time;
    };
    static Want Integrate(const std::vector<double>& steps) {
        double fuel = kDescentFuel + kPbrFinal, time = kDescentTime, wt = kPbrZfw + kPbrFinal;
        for (double p : steps) {
            const double f = p * Flow(std::floor(wt)) / kTas;
            fuel += f;
            time += p * 60 / kTas;
            wt += f;
        }
        return {fuel, time};
    }
};

struct StepCase {
    double degrees;  // decision point this far south of the airport
    int full_steps;  // cruise steps of 30 NM before the last one
    double cont_max; // of the decision-point contingency
    bool capped;     // the contingency is cont_max
};

TEST_F(PbrLeg, CruisedInStepsOf30) {
    const StepCase cases[] = {
        {1, 1, 100000, false}, // about 85 NM planned: 30 and the 25 left after the descent
        {2, 3, 100000, false}, // about 145 NM: 30, 30, 30 and the rest
        {2, 3, 50, true},      // the contingency at its maximum
    };
    const std::string airport = Airport("EGPF", 53, -6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        s().cont_max = c.cont_max;
        const std::string row = Decision("DECPT", 53 - c.degrees, -6);
        const double g = shared::GC_Calc(std::string(shared::Cols(airport, 50, 71)) +
                                         std::string(planner::get(row, planner::calc::Position)));
        const double D = g + 25;
        std::vector<double> steps(static_cast<std::size_t>(c.full_steps), 30.0);
        steps.push_back(D - kDescentDist - 30 * c.full_steps);
        ASSERT_GT(steps.back(), 0);
        ASSERT_LE(steps.back(), 30);
        const Want want = Integrate(steps);
        const double cont = c.capped ? c.cont_max : want.fuel * 5 / 100;

        const std::optional<planner::Pbr_Leg> leg = planner::PBR_Leg(cx(), row, airport);
        ASSERT_TRUE(leg.has_value());
        EXPECT_NEAR(leg->distance, D, 1e-9);
        EXPECT_NEAR(leg->time, want.time, 1e-9);
        EXPECT_NEAR(leg->fuel, want.fuel + cont, 1e-6);
        EXPECT_EQ(leg->level, 200);
        EXPECT_NEAR(s().pbr_fuel, cont, 1e-6);
        // What the second PBR stage burns of it: the leg, without its reserve and contingency.
        EXPECT_NEAR(planner::Pbr_Leg_Burn(s(), leg->fuel), want.fuel - kPbrFinal, 1e-6);
        EXPECT_EQ(s().alt_fuel, 0);
        EXPECT_EQ(s().ifl_fuel, 0);
        EXPECT_EQ(s().req_res, kPbrFinal);

        const std::string text = planner::Pbr_Leg_Text(airport, *leg);
        EXPECT_EQ(text.size(), airport.size());
        EXPECT_EQ(text.substr(0, 5), airport.substr(0, 5));
        EXPECT_EQ(shared::Cols(text, 6, 10), shared::Format(D, "000.0"));
        EXPECT_EQ(shared::Cols(text, 12, 17), shared::Format(want.fuel + cont, "000000"));
        double minutes = want.time;
        EXPECT_EQ(shared::Cols(text, 19, 23), shared::Min_HHMM(minutes));
        EXPECT_EQ(shared::Cols(text, 25, 27), "200");
        for (int col : {11, 18, 24}) EXPECT_EQ(text[col - 1], ' ') << col;
        EXPECT_EQ(shared::Cols(text, 28, 48), std::string(21, ' '));
        EXPECT_EQ(text.substr(48), airport.substr(48));
        EXPECT_TRUE(host().boxes().empty());
    }
}

TEST_F(PbrLeg, TimeFieldIsHoursAndMinutes) {
    planner::Pbr_Leg leg{85.07, 1234, 59.7, 200};
    const std::string text = planner::Pbr_Leg_Text(Airport("EGPF", 53, -6), leg);
    EXPECT_EQ(shared::Cols(text, 6, 27), "085.1 001234 01.00 200");
}

TEST_F(PbrLeg, DecisionPointTooCloseForTheDescent) {
    // 25 NM planned against a 30 NM descent.
    const std::string airport = Airport("EGPF", 53, -6);
    EXPECT_FALSE(planner::PBR_Leg(cx(), Decision("DECPT", 53, -6), airport).has_value());
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].text,
              "Descent Distance to short!   \r\n\r\nSelect other Decision Point !   ");
    EXPECT_EQ(host().boxes()[0].title, "XVK"); // the program's own title
}

// The dialog after PBR_Setup, with the decision rows and the airport of the case.
class PbrDialog : public PbrLeg {
protected:
    void Set_Up_Pbr() {
        planner::PBR_Setup(cx(), win());
        ASSERT_EQ(m().Lbl_COMP.Caption(), "PBR Planning :");
        ASSERT_GT(dlg().Lst_RTG.ListCount(), 4);
        // The route's rows with winds, and one row close to the airport.
        for (int i = 0; i < 3; ++i) {
            const std::string row = Decision(i == 2 ? "CLOSE" : "DECPT", 53 - (i == 2 ? 0 : 2), -6);
            dbg().Lst_Calc.List(i, row);
            dlg().Lst_RTG.List(i, row);
        }
        std::string no_wind = dbg().Lst_Calc.List(3);
        planner::put(no_wind, planner::calc::WindBlock, std::string(12, ' '));
        planner::put(no_wind, planner::calc::Position, Position(51, -6));
        dbg().Lst_Calc.List(3, no_wind);
        dlg().Lst_RTG.List(3, no_wind);
        std::string nowhere = dbg().Lst_Calc.List(4);
        planner::put(nowhere, planner::calc::Position, std::string(22, ' '));
        dbg().Lst_Calc.List(4, nowhere);
        dlg().Lst_RTG.List(4, nowhere);
    }
    planner::Frm_INFLT& dlg() { return win().inflt_window; }
};

struct OkCase {
    const char* name;
    bool airport;
    int row;
    const char* comp; // Lbl_COMP afterwards
    bool estimate;    // Lbl_PBR holds the leg
    bool stays_open;
};

TEST_F(PbrDialog, OkRecordsTheDecisionPoint) {
    const OkCase cases[] = {
        {"estimate", true, 0, "PBR Planning :", true, false},
        {"no airport", false, 0, "Actual Flight :", false, false},
        {"no row", true, -1, "Actual Flight :", false, false},
        // The set-up reloads the route, so no row has its winds yet: the position serves.
        {"no wind at the row", true, 3, "PBR Planning :", true, false},
        {"no position", true, 4, "Actual Flight :", false, false},
        {"too close", true, 2, "PBR Planning :", false, true},
    };
    const std::string airport = Airport("EGPF", 53, -6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Up_Pbr();
        if (c.airport) dlg().Lbl_PBR_APT.Caption(airport);
        dlg().Lst_RTG.ListIndex(c.row);
        host().clear_events();
        dlg().Cmd_IN_OK_Click();
        EXPECT_EQ(s().pbr_row, c.row);
        EXPECT_EQ(m().Lbl_COMP.Caption(), c.comp);
        const std::string pbr = m().Lbl_PBR.Caption();
        if (c.estimate) {
            EXPECT_EQ(pbr.substr(0, 5), airport.substr(0, 5));
            EXPECT_EQ(shared::Cols(pbr, 25, 27), "200");
            EXPECT_EQ(m().Lbl_DESPT.Caption(), dbg().Lst_Calc.List(c.row));
        } else {
            EXPECT_NE(shared::Cols(pbr, 25, 27), "200");
        }
        EXPECT_EQ(dlg().Visible(), c.stays_open);
        EXPECT_EQ(!host().boxes().empty() &&
                      host().boxes().back().text.rfind("Descent Distance to short!", 0) == 0,
                  c.stays_open);
    }
}

struct InflightCase {
    const char* name;
    const char* fuel;
    const char* level;
    const char* zfw;
    const char* comp;
    double ifl_zfw;
};

TEST_F(PbrDialog, InflightOk) {
    const InflightCase cases[] = {
        {"entries", "9000", "350", "60000", "Inflight Planning :", 60000},
        {"no effective zero-fuel weight", "9000", "350", "", "Inflight Planning :", 0},
        {"no fuel", "0", "350", "", "Actual Flight :", -1},
        {"no level", "9000", "", "", "Actual Flight :", -1},
        {"level 0", "9000", "0", "", "Actual Flight :", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s().ifl_zfw = -1;
        s().ifl_fuel = 0;
        planner::INFLT_Setup(cx(), win());
        ASSERT_EQ(dlg().Lbl_PBR_APT.Caption(), m().Lbl_DESAPT.Caption());
        dbg().Lst_PBR.AddItem("stage 2 row");
        dlg().Txt_FUEL.Text(c.fuel);
        dlg().Txt_OFL.Text(c.level);
        dlg().Txt_ZFW_EFF.Text(c.zfw);
        int row = 1;
        while (row < dlg().Lst_RTG.ListCount() &&
               shared::Trim(planner::get(dlg().Lst_RTG.List(row), planner::calc::Lat)).empty())
            ++row;
        ASSERT_LT(row, dlg().Lst_RTG.ListCount());
        dlg().Lst_RTG.ListIndex(row);
        dlg().Cmd_IN_OK_Click();
        EXPECT_EQ(m().Lbl_COMP.Caption(), c.comp);
        EXPECT_EQ(s().pbr_row, row);
        EXPECT_FALSE(dlg().Visible());
        // The entries stay for the outputs that read them.
        EXPECT_EQ(dlg().Txt_FUEL.Text(), c.fuel);
        if (c.ifl_zfw >= 0) {
            EXPECT_EQ(s().ifl_fuel, s().fuel_fac * 9000);
            EXPECT_EQ(s().ifl_zfw, c.ifl_zfw);
            EXPECT_EQ(m().Lbl_PBR.Caption(), m().Lbl_DESAPT.Caption());
            EXPECT_EQ(m().Lbl_DESPT.Caption(), dlg().Lst_RTG.List(row));
            EXPECT_EQ(dbg().Lst_PBR.ListCount(), 0);
        } else {
            EXPECT_EQ(s().ifl_fuel, 0);
            EXPECT_EQ(dlg().Lbl_PBR_APT.Caption(), "");
        }
    }
}

TEST_F(PbrDialog, AirportChoice) {
    const std::string record = Airport("EGPF", 53, -6);
    std::string picked = record;
    dlg().pick_airport = [&] {
        EXPECT_EQ(s().apt_target, 11);
        dlg().Lbl_PBR_APT.Caption(picked);
    };
    // PBR planning: the record becomes the PBR label, no route file is asked for.
    planner::PBR_Setup(cx(), win());
    m().Lbl_PBR.Caption("old");
    dlg().Cmd_PBR_APT_Click();
    EXPECT_EQ(m().Lbl_PBR.Caption(), record);
    EXPECT_TRUE(host().file_dialogs().empty());
    // The picker left without a choice: both fields stay empty.
    picked.clear();
    dlg().Cmd_PBR_APT_Click();
    EXPECT_EQ(m().Lbl_PBR.Caption(), "");
    EXPECT_EQ(dlg().Lbl_PBR_APT.Caption(), "");

    // In-flight planning to another airport: its route file is chosen in the route list.
    picked = m().Lbl_DESAPT.Caption();
    const std::string dest = picked.substr(0, 4);
    planner::INFLT_Setup(cx(), win());
    ASSERT_GE(m().Lst_COMP.ListCount(), 2);
    const std::string second = m().Lst_COMP.List(1);
    dlg().Txt_FUEL.Text("9000");
    host().queue_file((root_ / "Flplan" / "Flightplans" / second).string());
    dlg().Cmd_PBR_APT_Click();
    ASSERT_EQ(host().file_dialogs().size(), 1u);
    EXPECT_EQ(host().file_dialogs()[0].title, "Open Flightplan ..");
    EXPECT_EQ(host().file_dialogs()[0].filter, "Flightplans (*.*)|????" + dest + ".*");
    for (int i = 0; i < m().Lst_COMP.ListCount(); ++i)
        EXPECT_EQ(m().Lst_COMP.Selected(i), i == 1) << i;
    EXPECT_EQ(dlg().Txt_FUEL.Text(), "");
    EXPECT_TRUE(dlg().Pic_INFLT.Visible());
    EXPECT_EQ(dlg().Lst_RTG.ListCount(), dbg().Lst_Calc.ListCount() - 2);
    // Cancelled: the in-flight panel stays hidden.
    dlg().Cmd_PBR_APT_Click();
    EXPECT_FALSE(dlg().Pic_INFLT.Visible());
}

struct EntryCase {
    const char* text;
    bool stays;
};

TEST_F(PbrDialog, EntriesWithinTheAircraftsLimits) {
    planner::INFLT_Setup(cx(), win());
    m().Lbl_CruMAX.Caption("390");
    m().Lbl_FULDMAX.Caption("18000");
    m().Lbl_ZFWMAX.Caption("62000");
    const EntryCase levels[] = {
        {"0", false}, {"391", false}, {"390", true}, {"350", true}, {"", false}};
    for (const auto& c : levels) {
        s().cru_fl = 1;
        dlg().Txt_OFL.Text(c.text);
        dlg().Txt_OFL_LostFocus();
        EXPECT_EQ(dlg().Txt_OFL.Text(), c.stays ? c.text : "") << c.text;
        EXPECT_EQ(s().cru_fl, c.stays ? std::stod(c.text) : 1) << c.text;
    }
    const EntryCase fuels[] = {{"0", false}, {"18001", false}, {"18000", true}};
    for (const auto& c : fuels) {
        dlg().Txt_FUEL.Text(c.text);
        dlg().Txt_FUEL_LostFocus();
        EXPECT_EQ(dlg().Txt_FUEL.Text(), c.stays ? c.text : "") << c.text;
    }
    const EntryCase weights[] = {{"62001", false}, {"61000", true}};
    for (const auto& c : weights) {
        dlg().Txt_ZFW_EFF.Text(c.text);
        dlg().Txt_ZFW_EFF_LostFocus();
        EXPECT_EQ(dlg().Txt_ZFW_EFF.Text(), c.stays ? c.text : "") << c.text;
    }
}

TEST_F(PbrDialog, TheCloseBoxDiscardsTheDialog) {
    planner::INFLT_Setup(cx(), win());
    ASSERT_TRUE(dlg().Visible());
    m().Lbl_CruMAX.Caption("390");
    s().pbr_row = -1;
    s().ifl_fuel = 0;
    const std::string comp = m().Lbl_COMP.Caption();
    // What the dialog's own events wrote stays: the start row of a list click, the level of a
    // level entry.
    dlg().Lst_RTG.user_choose(1);
    dlg().Txt_OFL.Text("350");
    dlg().Txt_OFL_LostFocus();
    dlg().Txt_FUEL.Text("9000");
    dlg().user_close();
    EXPECT_FALSE(dlg().Visible());
    EXPECT_FALSE(dlg().Loaded());
    EXPECT_EQ(m().Lbl_COMP.Caption(), comp);
    EXPECT_EQ(m().Lbl_DESPT.Caption(), dbg().Lst_Calc.List(1));
    EXPECT_EQ(s().cru_fl, 350);
    EXPECT_EQ(s().pbr_row, -1);
    EXPECT_EQ(s().ifl_fuel, 0);
    // The next set-up starts with empty entries.
    planner::INFLT_Setup(cx(), win());
    EXPECT_EQ(dlg().Txt_FUEL.Text(), "");
}

TEST_F(PbrDialog, TheEntriesCarryTheirCaptionsInsideTheWindow) {
    planner::INFLT_Setup(cx(), win());
    EXPECT_EQ(dlg().Lbl_OFL.Caption(), "Actual FL :");
    EXPECT_EQ(dlg().Lbl_FUEL.Caption(), "Actual Fuel :");
    EXPECT_EQ(dlg().Lbl_ZFW_EFF.Caption(), "ZFW EFF :");
    // Every control lies inside its container, and the containers inside the window.
    for (ui::Control* c : dlg().ui::Form::controls()) {
        const int w = c->Container() ? c->Container()->Width() : dlg().Width();
        const int h = c->Container() ? c->Container()->Height() : dlg().Height();
        EXPECT_GT(c->Width(), 0) << c->Name();
        EXPECT_LE(c->Left() + c->Width(), w) << c->Name();
        EXPECT_LE(c->Top() + c->Height(), h) << c->Name();
    }
}

} // namespace engine2_test
