// The fuel boxes and the fuel-policy and upper-wind options of the main window: formatting and
// limits when a box is left, company and holding fuel converted to and from minutes through the
// holding table, and the wind mode the calculation reads.
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/mainwin/main_program.h"
#include "planner/mainwin/panels.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_wind.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

// The holding table's engine-count factor (not applied in the 800x600 build) times its hourly
// flow: kilograms an hour. 0 when the table is missing.
double Holding_Flow(const Program& prg) {
    const ui::ListBox& hld = prg.frm_dbg().Lst_HLD;
    if (hld.ListCount() < 2) return 0;
    const double f = prg.small_screen() ? 1 : shared::Cols_Val(hld.List(0), 32, 32);
    return f * shared::Cols_Val(hld.List(1), 25, 30);
}

// Fuel box -> its minutes box, minutes box -> its fuel box; a table without flow leaves the
// partner as it is rather than showing a division by zero.
void Fuel_To_Minutes(const Program& prg, const ui::TextBox& fuel, ui::TextBox& minutes) {
    const double flow = Holding_Flow(prg);
    if (flow == 0) return;
    minutes.Text(shared::Format(shared::Val(fuel.Text()) / flow * 60, "0"));
}

void Minutes_To_Fuel(const Program& prg, const ui::TextBox& minutes, ui::TextBox& fuel) {
    fuel.Text(shared::Format(Holding_Flow(prg) * shared::Val(minutes.Text()) / 60, "0"));
}

} // namespace

void MainProgram::wire_fuel_and_wind() {
    frm_MANAGER& m = frm_manager();
    MDL_FMAN& s = fman;

    // The least remaining fuel worth asking for: company fuel plus the final reserve. Before the
    // first calculation has set the fuel factor, the aircraft's own factor serves.
    auto floor = [&m, &s] {
        const double fac = s.fuel_fac != 0        ? s.fuel_fac
                           : s.acft_fuel_fac != 0 ? s.acft_fuel_fac
                                                  : 1;
        return shared::Val(m.Txt_FU_CFU.Text()) + s.fres_fuel / fac;
    };

    m.Txt_FU_act.on_lost_focus = [&m, &s] {
        const double v = shared::Val(m.Txt_FU_act.Text());
        if (v > 0 && v > shared::Val(m.Lbl_FULDMAX.Caption()))
            m.Txt_FU_act.Text(m.Lbl_FULDMAX.Caption());
        else
            m.Txt_FU_act.Text(shared::Format(v, s.fuel_fmt));
    };
    m.Txt_FU_rem.on_lost_focus = [&m, &s, floor] {
        const double v = shared::Val(m.Txt_FU_rem.Text());
        m.Txt_FU_rem.Text(shared::Format(v > 0 && v < floor() ? floor() : v, s.fuel_fmt));
    };
    for (ui::TextBox* t : {&m.Txt_FU_CFU, &m.Txt_FU_HFU})
        t->on_change = [t, &s] { t->Text(shared::Format(shared::Val(t->Text()), s.fuel_fmt)); };
    m.Txt_FU_CFU.on_lost_focus = [this, &m] { Fuel_To_Minutes(*this, m.Txt_FU_CFU, m.Txt_FU_CTM); };
    m.Txt_FU_HFU.on_lost_focus = [this, &m] { Fuel_To_Minutes(*this, m.Txt_FU_HFU, m.Txt_FU_HTM); };
    m.Txt_FU_CTM.on_lost_focus = [this, &m] { Minutes_To_Fuel(*this, m.Txt_FU_CTM, m.Txt_FU_CFU); };
    m.Txt_FU_HTM.on_lost_focus = [this, &m] { Minutes_To_Fuel(*this, m.Txt_FU_HTM, m.Txt_FU_HFU); };

    m.Opt_FU_act.on_click = [&m] {
        const double v = shared::Val(m.Txt_FU_act.Text());
        if (v == 0)
            m.Opt_FU_min.Value(true);
        else if (v > shared::Val(m.Lbl_FULDMAX.Caption()))
            m.Txt_FU_act.Text(shared::Format(shared::Val(m.Lbl_FULDMAX.Caption()), "0"));
    };
    m.Opt_FU_rem.on_click = [&m, floor] {
        const double v = shared::Val(m.Txt_FU_rem.Text());
        if (v == 0)
            m.Opt_FU_min.Value(true);
        else if (v < floor())
            m.Txt_FU_rem.Text(shared::Format(floor(), "0"));
    };

    m.Txt_WC.on_lost_focus = [&m, &s] {
        if (m.Txt_WC.Text().empty()) return;
        const double v = shared::Val(m.Txt_WC.Text());
        m.Txt_WC.Text(shared::Format(v, "0"));
        s.wind_mode = Fixed_Wind_Text(shared::Val(m.Txt_WC.Text()));
    };
    m.Opt_WC.on_click = [this, &m, &s] {
        s.wind_mode = Fixed_Wind_Text(shared::Val(m.Txt_WC.Text()));
        s.fix_wind = 1;
        wind_->Caption(s.wind_title);
        m.Chk_RTG.Enabled(false);
    };
    // Act. UWX and Alias UWX: winds from the grid files; the editor shows its database view.
    for (ui::OptionButton* o : {&m.Opt_DB, &m.Opt_Alias})
        o->on_click = [this, &m, &s] {
            wind_->Database_Layout();
            s.wind_mode = "D";
            s.fix_wind = 0;
            m.Chk_RTG.Enabled(false);
            wind_->Caption(s.wind_title);
        };
    // Manual winds: winds from the manual database, edited waypoint by waypoint.
    m.Opt_RTG.on_click = [this, &m, &s] {
        wind_->Waypoint_Layout();
        s.wind_db_kind = "M";
        s.wind_mode = "R";
        s.fix_wind = 0;
        m.Chk_RTG.Enabled(true);
        wind_->Refresh();
    };
}

} // namespace planner
