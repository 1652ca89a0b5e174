// Weight limits, units and the fuel frame of the loaded aircraft.
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

#include <cmath>

namespace planner {

namespace {

constexpr double kLbPerKg = 2.2046218;

// The factor turns an amount in the unit into kilograms when multiplied, and kilograms into the
// unit when divided: 2.5 in TO is 2.5 * 1000 = 2500 kg. The format sets the decimals shown.
struct Unit {
    double fac;
    const char* fmt;
};

// GA and GH are given in pounds per unit, so they are divided by the pounds in a kilogram: GA is 6
// / 2.2046218, about 2.72 kg. LT is already kilograms per unit. An unknown or blank code counts as
// kilograms.
Unit Fuel_Unit(std::string_view code) {
    if (code == "KG") return {1, "0"};
    if (code == "TO") return {1000, "0.00"};
    if (code == "LB") return {1 / kLbPerKg, "0"};
    if (code == "GA") return {6 / kLbPerKg, "0.0"};
    if (code == "GH") return {6.699219 / kLbPerKg, "0.0"};
    if (code == "LT") return {0.7188, "0"};
    return {1, "0"};
}

Unit Wab_Unit(std::string_view code) {
    if (code == "TO") return {1000, "0.00"};
    if (code == "LB") return {1 / kLbPerKg, "0"};
    return {1, "0"};
}

// Differs from Wab_Unit only in showing TO with one decimal instead of two.
Unit Perf_Unit(std::string_view code) {
    if (code == "TO") return {1000, "0.0"};
    if (code == "LB") return {1 / kLbPerKg, "0"};
    return {1, "0"};
}

double Cols_Val(const std::string& rec, int first, int last) {
    return shared::Cols_Val(rec, first, last);
}

} // namespace

// Each limit is the aircraft record's value plus the fleet record's value in the same columns, so
// the fleet record holds a difference, not a replacement: 61000 and 500 give 61500. The formats in
// the planning state must be set before the call, as FUEL_Frame does.
void ACFT_Weights(Loading& ld) {
    Program& prg = ld.prg;
    const MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    const auto sum = [&](int first, int last) {
        return Cols_Val(s.acft_rec, first, last) + Cols_Val(s.fleet_rec, first, last);
    };
    m.Lbl_DOWOPT.Caption(shared::Format(sum(60, 65), s.wab_fmt));
    m.Lbl_ZFWMAX.Caption(shared::Format(sum(66, 71), s.wab_fmt));
    m.Lbl_TKOMAX.Caption(shared::Format(sum(72, 77), s.wab_fmt));
    m.Lbl_LNDMAX.Caption(shared::Format(sum(78, 83), s.wab_fmt));
    m.Lbl_FULDMAX.Caption(shared::Format(sum(84, 89), s.fuel_fmt));
    m.Lbl_FBIAS.Caption(std::string(shared::Cols(s.fleet_rec, 36, 39)));
    prg.frm_dbg().Lbl_FLEET.Caption(std::string(shared::Trim(shared::Cols(s.fleet_rec, 1, 12))));
}

// Row 0 of the list gives a one-digit multiplier, which stays in ff_fac, and row 1 an hourly flow.
// Columns 52-55 of the aircraft record scale the result in thousandths. With 1000 there, both
// factors 1, a flow of 2400 and 30 minutes, the result is 1000 * (30 * 2400 / 60) / 1000 = 1200.
// The aircraft's fuel factor must be set first.
double HLD_Fuel(Loading& ld, double minutes) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    const ui::ListBox& hld = prg.frm_dbg().Lst_HLD;
    // Both rows are needed; with fewer the result is 0 and ff_fac keeps its earlier value.
    if (hld.ListCount() <= 1) return 0;
    s.ff_fac = shared::Cols_Val(hld.List(0), 32, 32);
    const double q = shared::Cols_Val(hld.List(1), 25, 30);
    return Cols_Val(s.acft_rec, 52, 55) * (s.acft_fuel_fac * s.ff_fac * (minutes * q / 60)) / 1000;
}

// Adds up in the weight unit of the aircraft. Only the 80 kg per passenger needs converting, as
// the other amounts are entered in that unit: in LB a passenger counts 80 / 0.4536, about 176.4.
void ZFW_Calc(Loading& ld) {
    Program& prg = ld.prg;
    const MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    // A factor not yet set is 0 and would divide by zero below, so it is taken as kilograms.
    const double wab = s.wab_fac != 0 ? s.wab_fac : 1;
    const double zfw = shared::Val(m.Lbl_DOWOPT.Caption()) +
                       shared::Val(m.Txt_Pass.Text()) * (80 / wab) +
                       shared::Val(m.Txt_BaggTOT.Text()) + shared::Val(m.Txt_Cargo.Text()) +
                       shared::Val(m.Txt_Mail.Text());
    ld.Lbl_ZFWEXP.Caption(shared::Format(zfw, s.wab_fmt));
}

// The steps depend on each other: units come first, then the limits shown in them, then the
// reserve, the default load, and last the zero-fuel weight, which is read back from the boxes
// filled just before.
void FUEL_Frame(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    const std::string& rec = s.acft_rec;
    const std::string fuel_code(shared::Cols(rec, 36, 37));
    const std::string wab_code(shared::Cols(rec, 38, 39));

    const Unit fuel = Fuel_Unit(fuel_code);
    m.Frame_FUEL.Caption("FUEL CALCULATION (all in " + fuel_code + ")");
    s.acft_fuel_fac = fuel.fac;
    s.fuel_fmt = fuel.fmt;
    const Unit wab = Wab_Unit(wab_code);
    s.wab_fac = wab.fac;
    s.wab_fmt = wab.fmt;
    const Unit perf = Perf_Unit(shared::Cols(rec, 40, 41));
    s.perf_fac = perf.fac;
    s.perf_fmt = perf.fmt;

    ACFT_Weights(ld);
    m.Frame_WaB.Caption("WEIGHT / BALLANCE        (All weights in " + wab_code + ")");
    m.Frame_WaB.Enabled(true);

    m.Lbl_CruMAX.Caption(shared::Format(Cols_Val(rec, 132, 134), "0"));
    m.Lbl_PassMAX.Caption(shared::Format(Cols_Val(rec, 137, 139), "0"));
    m.Frame_FUEL.Enabled(true);

    s.cont_pct = Cols_Val(rec, 113, 114);
    // A record with no percentage, or with 0, gets 5 percent.
    if (s.cont_pct == 0) s.cont_pct = 5;
    // The record gives these amounts in the aircraft's fuel unit; the planning state keeps them in
    // kilograms.
    s.cont_max = s.acft_fuel_fac * Cols_Val(rec, 120, 124);
    s.cont_min = s.acft_fuel_fac * Cols_Val(rec, 115, 119);
    s.fres_fuel = s.acft_fuel_fac * Cols_Val(rec, 125, 129);
    s.fres_time = Cols_Val(rec, 130, 131);
    s.clb_spd = Cols_Val(rec, 95, 97);

    s.leg_fuel = HLD_Fuel(ld, s.fres_time);
    // The larger of the record's reserve and the fuel computed for the reserve time counts: 1000
    // kg in the record and 1200 kg computed give 1200. When the list is too short, HLD_Fuel
    // returns 0 and the record's amount stands.
    if (s.leg_fuel > s.fres_fuel) s.fres_fuel = s.leg_fuel;

    // The default load is half the seats, rounded down: 189 gives 94.
    const double pass = std::floor(shared::Val(m.Lbl_PassMAX.Caption()) / 2);
    m.Txt_Pass.Text(shared::Format(pass, "0"));
    m.Txt_Bagg.Text("25");
    // Baggage is 25 kg for each passenger, turned into the weight unit: 94 * 25 = 2350 kg, or 2.35
    // in TO.
    m.Txt_BaggTOT.Text(shared::Format(pass * 25 / s.wab_fac, s.wab_fmt));
    m.Txt_Cargo.Text(shared::Format(shared::Val(m.Txt_Cargo.Text()), s.wab_fmt));
    m.Txt_Mail.Text(shared::Format(shared::Val(m.Txt_Mail.Text()), s.wab_fmt));

    ZFW_Calc(ld);
    m.Txt_ZFWEXP.Text(ld.Lbl_ZFWEXP.Caption());
    m.Txt_ZFWMAX.Text(m.Lbl_ZFWMAX.Caption());
    m.Txt_TKOMAX.Text(m.Lbl_TKOMAX.Caption());
    m.Txt_LNDMAX.Text(m.Lbl_LNDMAX.Caption());

    m.Txt_FU_CTM.Text("30");
    m.Txt_FU_HTM.Text("30");
    const ui::ListBox& hld = prg.frm_dbg().Lst_HLD;
    const double f = shared::Cols_Val(hld.List(0), 32, 32);
    const double q = shared::Cols_Val(hld.List(1), 25, 30);
    // No fuel factor is applied here, unlike in HLD_Fuel, so the amount stays in the aircraft's
    // fuel unit like the box that shows it. The minutes are read from the box, which therefore has
    // to be filled first.
    m.Txt_FU_HFU.Text(shared::Format(f * shared::Val(m.Txt_FU_HTM.Text()) * q / 60, s.fuel_fmt));
    m.Txt_FU_CFU.Text(m.Txt_FU_HFU.Text());

    m.Txt_FU_TAXI.Text(shared::Format(Cols_Val(rec, 105, 109), s.fuel_fmt));
    m.Chk_FU_TAXI.Value(1);
}

// Undoes what the frame shows and empties the cruise modes, but the unit factors and formats keep
// their last values.
void FUEL_Clear(Loading& ld) {
    Program& prg = ld.prg;
    frm_MANAGER& m = prg.frm_manager();
    prg.fman.fres_fuel = 0;
    m.Frame_WaB.Enabled(false);
    m.Frame_FUEL.Enabled(false);
    m.Lbl_PassMAX.Caption("");
    m.Lbl_FBIAS.Caption("");
    for (ui::TextBox* t :
         {&m.Txt_Pass, &m.Txt_Bagg, &m.Txt_BaggTOT, &m.Txt_Cargo, &m.Txt_Mail, &m.Txt_ZFWEXP,
          &m.Txt_ZFWMAX, &m.Txt_TKOMAX, &m.Txt_LNDMAX, &m.Txt_FU_rem, &m.Txt_FU_act, &m.Txt_FU_CFU,
          &m.Txt_FU_CTM, &m.Txt_FU_HFU, &m.Txt_FU_HTM, &m.Txt_FU_TAXI, &m.Txt_BIAS})
        t->Text("");
    m.Chk_FU_CFU.Value(0);
    m.Chk_FU_HFU.Value(0);
    m.Chk_FU_TAXI.Value(0);
    m.Txt_FU_DENS.Text("n.c.");
    m.Txt_FU_DENS.Enabled(false);
    ld.Cbo_CRUMod.Clear();
}

// Needs the factors and formats FUEL_Frame stored. The fixed choices replace them for output only.
void Out_Units(Loading& ld) {
    Program& prg = ld.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    s.fuel_fac = s.acft_fuel_fac;
    switch (m.Cbo_Out_Units.ListIndex()) {
    case 1:
        s.out_wt_fac = 1 / kLbPerKg;
        s.out_wt_fmt = "0";
        s.out_fuel_fac = 1 / kLbPerKg;
        s.out_fuel_fmt = "0";
        break;
    case 2:
        s.out_wt_fac = 1 / kLbPerKg;
        s.out_wt_fmt = "0";
        s.out_fuel_fac = 6 / kLbPerKg;
        s.out_fuel_fmt = "0.0";
        break;
    case 3:
        s.out_wt_fac = 1;
        s.out_wt_fmt = "0";
        s.out_fuel_fac = 1;
        s.out_fuel_fmt = "0";
        break;
    case 4:
        s.out_wt_fac = 1000;
        s.out_wt_fmt = "0.00";
        s.out_fuel_fac = 1000;
        s.out_fuel_fmt = "0.00";
        break;
    // The aircraft's own units are used when no fixed choice applies, including when nothing is
    // selected.
    default:
        s.out_wt_fac = s.perf_fac;
        s.out_wt_fmt = s.perf_fmt;
        s.out_fuel_fac = s.fuel_fac;
        s.out_fuel_fmt = s.fuel_fmt;
        m.Txt_FuelLD.Text("");
        // Fuel amounts of six digits are put out in thousands of the unit, unless it is TO
        // already. For LB with a limit of 120000 the factor becomes about 453.59, so 120000 prints
        // as 120.00.
        if (shared::Val(m.Lbl_FULDMAX.Caption()) > 99999 &&
            shared::Cols(s.acft_rec, 36, 37) != "TO") {
            s.out_fuel_fac = 1000 * s.fuel_fac;
            s.out_fuel_fmt = "0.00";
        }
        break;
    }
}

} // namespace planner
