/*
 * Puts the planner into in-flight or PBR planning and makes a calculation use only a set-up that
 * was confirmed. The two set-up commands write the mode into a caption of the main form, drop the
 * earlier confirmation, load the chosen route and fill the dialog with its rows. Confirming takes
 * a snapshot of mode, route, row and captions, plus the fuel, level and weight when in flight.
 * Before a calculation the snapshot is compared with the form and the loaded rows, then either
 * written back over the live fields or refused with a message.
 */
#include "planner/engine/inflight/inflt_setup.h"

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/engine/inflight/pbr_leg.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// Steps 1 and 2 of both commands: false when there is nothing to set up.
bool Route_Chosen(Program& prg, const char* missing) {
    frm_MANAGER& m = prg.frm_manager();
    // No selected line ends the command silently; only a current line that is not marked as
    // selected brings the message.
    if (m.Lst_COMP.ListIndex() < 0) return false;
    if (m.Lst_COMP.SelCount() == 0) {
        prg.host().MsgBox(missing, ui::vbOKOnly | ui::vbCritical, "CALCULATION ERROR !");
        return false;
    }
    return true;
}

// The dialog's PBR leg estimate works with this calculation.
void Attach_Estimate(Calc_Context& cx, const InfltControls& d) {
    // The closure holds cx by reference, so the context must outlive every call the dialog makes
    // through pbr_leg.
    if (!d.pbr_leg) return;
    *d.pbr_leg = [&cx](const std::string& row,
                       const std::string& airport) -> std::optional<std::string> {
        const std::optional<Pbr_Leg> leg = PBR_Leg(cx, row, airport);
        if (!leg) return std::nullopt;
        std::string text = Pbr_Leg_Text(airport, *leg);
        Keep_Pbr_Leg(cx, text, *leg);
        return text;
    };
}

// `last` is included, and a negative one leaves the list empty. Copying starts at row 0, so an
// index in Lst_RTG is the same index in Lst_Calc.
void Fill_Rows(const InfltControls& d, const ui::ListBox& rows, int last) {
    d.Lst_RTG->Clear();
    for (int i = 0; i <= last && i < rows.ListCount(); ++i) d.Lst_RTG->AddItem(rows.List(i));
}

// The caption's opening words are the only record of the mode: "PBR Planning :" gives "PBR", while
// "Actual Route :" gives an empty string, meaning an ordinary plan. Changing a caption's start
// changes the mode.
std::string Setup_Mode(const frm_MANAGER& m) {
    const std::string& c = m.Lbl_COMP.Caption();
    if (c.rfind("PBR", 0) == 0) return "PBR";
    if (c.rfind("Inflight", 0) == 0) return "Inflight";
    return "";
}

// The route is known by its text rather than its index, so a snapshot still matches if the same
// line moves within the list.
std::string Current_Route(const frm_MANAGER& m) {
    const int i = m.Lst_COMP.ListIndex();
    return i >= 0 && i < m.Lst_COMP.ListCount() ? m.Lst_COMP.List(i) : std::string();
}

// A row with a blank identifier matches nothing, not even another blank one. The position is
// compared too, because one identifier can stand for different places.
bool Same_Row(const std::string& row, const std::string& chosen) {
    return !shared::Trim(get(row, calc::Ident)).empty() &&
           get(row, calc::Ident) == get(chosen, calc::Ident) &&
           get(row, calc::Position) == get(chosen, calc::Position);
}

// The decision or start row still is the point the set-up chose: the same waypoint at the same
// place in the route's rows.
bool Same_Point(const Program& prg, const Planning_Setup& k) {
    // The chosen point's text must keep the column layout of a Lst_Calc row, since its identifier
    // and position are cut from it.
    const ui::ListBox& rows = prg.frm_dbg().Lst_Calc;
    const int r = static_cast<int>(k.pbr_row);
    if (r < 0 || r >= rows.ListCount()) return false;
    return Same_Row(rows.List(r), k.despt);
}

} // namespace

bool Inflight_Mode(const Program& prg) {
    return Setup_Mode(prg.frm_manager()) == "Inflight" && prg.fman.pbr_row >= 0;
}

bool Pbr_Mode(const Program& prg) {
    return Setup_Mode(prg.frm_manager()) == "PBR" && prg.fman.pbr_row >= 0;
}

// Gives the first matching row, so a point that the route passes twice is found at its earlier
// place; -1 means no match.
int Setup_Row(const Program& prg, const std::string& row_text) {
    const ui::ListBox& rows = prg.frm_dbg().Lst_Calc;
    for (int r = 0; r < rows.ListCount(); ++r)
        if (Same_Row(rows.List(r), row_text)) return r;
    return -1;
}

void Setup_Confirm(Program& prg) {
    MDL_FMAN& s = prg.fman;
    const frm_MANAGER& m = prg.frm_manager();
    Planning_Setup k;
    k.mode = Setup_Mode(m);
    if (!k.mode.empty() && s.pbr_row >= 0) {
        k.route = Current_Route(m);
        k.pbr_row = s.pbr_row;
        k.pbr = m.Lbl_PBR.Caption();
        k.despt = m.Lbl_DESPT.Caption();
        if (k.mode == "Inflight") {
            k.ifl_fuel = s.ifl_fuel;
            k.ifl_lvl = s.ifl_lvl;
            k.ifl_zfw = s.ifl_zfw;
        }
    } else {
        // The mode may already be filled in when no row is chosen. Emptying the whole record keeps
        // a later comparison from matching on the mode.
        k = Planning_Setup{};
    }
    s.setup_ok = k;
}

bool Setup_Use_Confirmed(Program& prg) {
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    const std::string mode = Setup_Mode(m);
    if (mode.empty()) return true;
    const Planning_Setup& k = s.setup_ok;
    const auto blank = [](const std::string& t) {
        return t.find_first_not_of(' ') == std::string::npos;
    };
    // PBR needs an airport that is not all blanks; in flight needs fuel above zero. Both need the
    // same mode, route and point.
    const bool usable = k.mode == mode && k.route == Current_Route(m) && Same_Point(prg, k) &&
                        (mode == "PBR" ? !blank(k.pbr) : k.ifl_fuel > 0);
    // Tested before `usable`, so a cleared start point wins over any snapshot.
    if (mode == "Inflight" && s.pbr_row < 0) {
        // The set-up of the dialog cleared the start point: a departure is planned.
        m.Lbl_COMP.Caption("Actual Route :");
        return true;
    }
    if (usable) {
        s.pbr_row = k.pbr_row;
        m.Lbl_PBR.Caption(k.pbr);
        m.Lbl_DESPT.Caption(k.despt);
        if (mode == "Inflight") {
            s.ifl_fuel = k.ifl_fuel;
            s.ifl_lvl = k.ifl_lvl;
            s.ifl_zfw = k.ifl_zfw;
        }
        return true;
    }
    if (mode == "Inflight") {
        // Fuel_Calc takes its airborne branch whenever ifl_fuel is above zero, so a refused figure
        // must not stay behind.
        s.ifl_fuel = 0;
        prg.host().MsgBox("No Actual Fuel for Inflight Planning !   \r\rEnter Actual FL and "
                          "Actual Fuel in the INFLIGHT window ..",
                          ui::vbOKOnly | ui::vbCritical, "CALCULATION ERROR !");
        return false;
    }
    prg.host().MsgBox("No PBR Airport or Decision Point for PBR Planning !   \r\rSelect the "
                      "Decision Waypoint and the PBR Airport in the PBR window ..",
                      ui::vbOKOnly | ui::vbCritical, "CALCULATION ERROR !");
    return false;
}

void INFLT_Setup(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    frm_MANAGER& m = prg.frm_manager();
    if (!Route_Chosen(prg, "Select Route for Inflight Planning !   ")) return;
    m.Lbl_COMP.Caption("Inflight Planning :");
    nb.Lbl_PBRTIT().Caption("IFLT to :");
    nb.Lbl_DESPT_TIT().Caption("From :");
    // Row 0 is a valid start point, so -1 stands for none chosen.
    prg.fman.pbr_row = -1;
    // A set-up begun again counts only once its OK confirms it.
    prg.fman.setup_ok = Planning_Setup{};
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
    RTE_Load(cx.ld, static_cast<std::int16_t>(m.Lst_COMP.ListIndex()));
    const InfltControls& d = nb.inflt();
    Attach_Estimate(cx, d);
    d.Frm_INFLT->Caption("INFLIGHT PLANNING");
    d.Lbl_RTG->Caption("Select Waypoint to calculate from :");
    d.Lbl_PBR_APT_TIT->Caption("Inflight to :");
    d.Lbl_PBR_APT->Caption(m.Lbl_DESAPT.Caption());
    d.Pic_INFLT->Visible(true);
    const ui::ListBox& rows = prg.frm_dbg().Lst_Calc;
    // The last two rows are not offered as a start: with 10 rows, `last` is 7 and rows 0 to 7 are
    // listed.
    Fill_Rows(d, rows, rows.ListCount() - 3);
    d.Frm_INFLT->Show();
}

void PBR_Setup(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    frm_MANAGER& m = prg.frm_manager();
    if (!Route_Chosen(prg, "Select Route for PBR Planning !   ")) return;
    m.Lbl_COMP.Caption("PBR Planning :");
    nb.Lbl_PBRTIT().Caption("PBR to :");
    nb.Lbl_DESPT_TIT().Caption("Decision :");
    // A set-up begun again counts only once its OK confirms it: until then the calculation is
    // refused, never planned from the old decision row with what the dialog shows.
    prg.fman.setup_ok = Planning_Setup{};
    RTE_Load(cx.ld, static_cast<std::int16_t>(m.Lst_COMP.ListIndex()));
    const InfltControls& d = nb.inflt();
    Attach_Estimate(cx, d);
    d.Frm_INFLT->Caption("PBR - PLANNING");
    d.Lbl_RTG->Caption("Select Decision Waypoint:");
    d.Lbl_PBR_APT_TIT->Caption("PBR Airport :");
    d.Lbl_PBR_APT->Caption("");
    d.Pic_INFLT->Visible(false);
    d.Frm_INFLT->Show();
    // Decision points run up to and including the row at iaf_idx: a value of 12 lists 13 rows.
    Fill_Rows(d, prg.frm_dbg().Lst_Calc, static_cast<int>(prg.fman.iaf_idx));
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
}

} // namespace planner
