/*
 * Runs the dialog in which a waypoint, an airport and the actual flight values are chosen, and
 * hands the choice to the planning state and the main window. Entries are checked as they lose the
 * focus, and picking an airport may first lead to a route file and a fresh waypoint list. OK then
 * takes one of two ways, by whether the main window's Lbl_COMP begins with "PBR". Both ways leave
 * their result in captions of the main window, which are set before Setup_Confirm runs. An
 * incomplete choice falls back to "Actual Flight :".
 */
#include "planner/scenario/frm_inflt.h"

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "platform/ui/host.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// A field of spaces counts as blank, as the rows are laid out in fixed columns.
bool Blank(std::string_view text) {
    return shared::Trim(text).empty();
}

// The entry stays when its value is not 0 and not above the maximum; otherwise it is emptied.
// True when it stays.
bool Keep_Within(ui::TextBox& box, double maximum) {
    // With a maximum of 410, an entry of 430 is emptied and 370 stays. If the maximum itself reads
    // as 0, any positive entry is emptied.
    const double v = shared::Val(box.Text());
    if (v != 0 && v <= maximum) return true;
    box.Text("");
    return false;
}

} // namespace

Frm_INFLT::Frm_INFLT(Program& program, Loading& loading)
    : ui::Form(program.host(), "Frm_INFLT"), prg_(program), ld_(loading) {
    add(Lbl_RTG, "Lbl_RTG");
    add(Lst_RTG, "Lst_RTG");
    add(Pic_PBR, "Pic_PBR");
    add(Lbl_PBR_APT_TIT, "Lbl_PBR_APT_TIT");
    add(Lbl_PBR_APT, "Lbl_PBR_APT");
    add(Cmd_PBR_APT, "Cmd_PBR_APT");
    add(Pic_INFLT, "Pic_INFLT");
    add(Txt_OFL, "Txt_OFL");
    add(Txt_FUEL, "Txt_FUEL");
    add(Txt_ZFW_EFF, "Txt_ZFW_EFF");
    add(Cmd_IN_OK, "Cmd_IN_OK");
    add(Lbl_OFL, "Lbl_OFL");
    add(Lbl_FUEL, "Lbl_FUEL");
    add(Lbl_ZFW_EFF, "Lbl_ZFW_EFF");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Lbl_PBR_APT_TIT), static_cast<ui::Control*>(&Lbl_PBR_APT),
          static_cast<ui::Control*>(&Cmd_PBR_APT)})
        c->Container(&Pic_PBR);
    // Hiding Pic_INFLT hides these controls with it. The OK button is left on the window itself,
    // so it stays within reach while the panel is hidden.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Txt_OFL), static_cast<ui::Control*>(&Txt_FUEL),
          static_cast<ui::Control*>(&Txt_ZFW_EFF), static_cast<ui::Control*>(&Lbl_OFL),
          static_cast<ui::Control*>(&Lbl_FUEL), static_cast<ui::Control*>(&Lbl_ZFW_EFF)})
        c->Container(&Pic_INFLT);
    // Places within the window and, for the panels' controls, within their panel.
    Move(0, 0, 4800, 5520);
    Lbl_RTG.Move(120, 120, 4440, 255);
    Lst_RTG.Move(120, 420, 4440, 2400);
    // The rows are columns of text, which line up only in a fixed-width font.
    Lst_RTG.FontName("Courier New");
    Lst_RTG.FontSize(9);
    Pic_PBR.Move(120, 2940, 4440, 780);
    Lbl_PBR_APT_TIT.Move(60, 60, 2880, 255);
    Lbl_PBR_APT.Move(60, 360, 2880, 315);
    Cmd_PBR_APT.Move(3060, 240, 1320, 375);
    Pic_INFLT.Move(120, 3780, 4440, 780);
    const struct {
        ui::Label* label;
        ui::TextBox* box;
        const char* caption;
        int left;
    } entries[] = {{&Lbl_OFL, &Txt_OFL, "Actual FL :", 60},
                   {&Lbl_FUEL, &Txt_FUEL, "Actual Fuel :", 1500},
                   {&Lbl_ZFW_EFF, &Txt_ZFW_EFF, "ZFW EFF :", 2940}};
    // The three entries stand 1440 apart and are 1380 wide, which leaves a gap of 60 between them.
    for (const auto& e : entries) {
        e.label->Caption(e.caption);
        e.label->Move(e.left, 60, 1380, 255);
        e.box->Move(e.left, 360, 1380, 315);
    }
    Cmd_IN_OK.Move(3240, 4680, 1320, 375);
    Lst_RTG.ToolTipText("Waypoints of actual Route ...");
    Lbl_PBR_APT.ToolTipText("Code of Airport");
    Txt_OFL.ToolTipText("Input actual Flightlevel ...");
    Txt_FUEL.ToolTipText("Input actual Fuel (in Fuel units)");
    Txt_ZFW_EFF.ToolTipText("Input actual ZFW [optional]");
    Cmd_PBR_APT.Caption("GET &AIRPORT");
    Cmd_IN_OK.Caption("&O K");
    Cmd_IN_OK.ToolTipText("Validate and Exit ...");

    on_load = [this] { Form_Load(); };
    Lst_RTG.on_click = [this] { Lst_RTG_Click(); };
    // Enter walks from level to fuel to zero-fuel weight. Each move takes the focus away from a
    // box and so also starts that box's check.
    Txt_OFL.on_key_down = [this](int& key, int) {
        if (key == ui::vbKeyReturn) Txt_FUEL.SetFocus();
    };
    Txt_FUEL.on_key_down = [this](int& key, int) {
        if (key == ui::vbKeyReturn) Txt_ZFW_EFF.SetFocus();
    };
    Txt_ZFW_EFF.on_key_down = [this](int& key, int) {
        // Enter goes on to OK only when exactly one waypoint is selected; otherwise the focus
        // stays here.
        if (key != ui::vbKeyReturn || Lst_RTG.SelCount() != 1 || Lst_RTG.ListIndex() < 0) return;
        // The Enter only moves on: it must not press OK, which now has the focus.
        key = 0;
        Cmd_IN_OK.SetFocus();
    };
    Txt_OFL.on_lost_focus = [this] { Txt_OFL_LostFocus(); };
    Txt_FUEL.on_lost_focus = [this] { Txt_FUEL_LostFocus(); };
    Txt_ZFW_EFF.on_lost_focus = [this] { Txt_ZFW_EFF_LostFocus(); };
    Cmd_PBR_APT.on_click = [this] { Cmd_PBR_APT_Click(); };
    Cmd_IN_OK.on_click = [this] { Cmd_IN_OK_Click(); };
    // Filled by position, so the order must match the fields of InfltControls. pbr_leg is passed
    // by address, so an estimate set after construction is seen through these links too.
    links_ = {this,       &Lbl_RTG, &Lbl_PBR_APT_TIT, &Lbl_PBR_APT, &Lst_RTG,
              &Pic_INFLT, &Txt_OFL, &Txt_FUEL,        &Txt_ZFW_EFF, &pbr_leg};
}

void Frm_INFLT::Form_Load() {
    center_on_screen();
}

void Frm_INFLT::Lst_RTG_Click() {
    const int row = Lst_RTG.ListIndex();
    // The whole row is stored, not just the waypoint's name; Inflight_Branch writes the same
    // caption again at OK.
    if (row >= 0) prg_.frm_manager().Lbl_DESPT.Caption(Lst_RTG.List(row));
}

// cru_fl changes only when the entry stays. A rejected level empties the box but leaves the last
// accepted value in the planning state.
void Frm_INFLT::Txt_OFL_LostFocus() {
    if (Keep_Within(Txt_OFL, shared::Val(prg_.frm_manager().Lbl_CruMAX.Caption())))
        prg_.fman.cru_fl = shared::Val(Txt_OFL.Text());
}

void Frm_INFLT::Txt_FUEL_LostFocus() {
    Keep_Within(Txt_FUEL, shared::Val(prg_.frm_manager().Lbl_FULDMAX.Caption()));
}

void Frm_INFLT::Txt_ZFW_EFF_LostFocus() {
    Keep_Within(Txt_ZFW_EFF, shared::Val(prg_.frm_manager().Lbl_ZFWMAX.Caption()));
}

// Both airport captions are emptied before the picker opens, so an empty one afterwards means that
// nothing was picked. Leaving the picker without a choice therefore also drops the earlier
// airport.
void Frm_INFLT::Cmd_PBR_APT_Click() {
    frm_MANAGER& m = prg_.frm_manager();
    // Has to be set before the picker opens, as it names the field that receives the airport.
    prg_.fman.apt_target = 11;
    m.Lbl_PBR.Caption("");
    Lbl_PBR_APT.Caption("");
    if (pick_airport) pick_airport();
    if (Lbl_PBR_APT.Caption().empty()) return;
    m.Lbl_PBR.Caption(Lbl_PBR_APT.Caption());
    // The mode is read from the window's own caption, so the text set elsewhere must match this
    // one exactly.
    if (Caption() == "INFLIGHT PLANNING") Choose_Route_File();
}

// In-flight planning to another airport: the route file to it, chosen in the route list.
void Frm_INFLT::Choose_Route_File() {
    frm_MANAGER& m = prg_.frm_manager();
    Pic_INFLT.Visible(false);
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Open;
    r.title = "Open Flightplan ..";
    r.init_dir = prg_.install().folder() + "\\Flplan\\Flightplans";
    r.filter = "Flightplans (*.*)|????" + Lbl_PBR_APT.Caption().substr(0, 4) + ".*";
    r.filter_index = 1;
    const std::optional<std::string> chosen = prg_.host().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    // Only the name: the route list names files of the route folder.
    const std::size_t cut = chosen->find_last_of("\\/");
    const std::string name = cut == std::string::npos ? *chosen : chosen->substr(cut + 1);
    if (name.empty()) return;
    // The entries belonged to the earlier route, so they are emptied once a new file has been
    // chosen.
    Txt_OFL.Text("");
    Txt_FUEL.Text("");
    Txt_ZFW_EFF.Text("");
    bool found = false;
    for (int i = 0; i < m.Lst_COMP.ListCount(); ++i) {
        const bool same = m.Lst_COMP.List(i) == name;
        found = found || same;
        // Sets every row, not just the match, so that earlier selections are cleared and only the
        // chosen name stays selected.
        m.Lst_COMP.Selected(i, same);
    }
    if (!found) {
        m.Lst_COMP.AddItem(name);
        m.Lst_COMP.Selected(m.Lst_COMP.NewIndex(), true);
    }
    const ui::ListBox& rows = prg_.frm_dbg().Lst_Calc;
    Lst_RTG.Clear();
    // The last two rows of Lst_Calc are left out. With two rows or fewer the limit is 0 or
    // negative and the list stays empty. Copying in order keeps the row numbers equal in both
    // lists, which Pbr_Branch relies on.
    for (int i = 0; i < rows.ListCount() - 2; ++i) Lst_RTG.AddItem(rows.List(i));
    Pic_INFLT.Visible(true);
}

bool Frm_INFLT::Pbr_Branch(int row) {
    frm_MANAGER& m = prg_.frm_manager();
    const std::string airport = Lbl_PBR_APT.Caption();
    // The set-up reloads the route, so the rows carry no winds yet: the leg is estimated from
    // the decision row's position, which every row with one has.
    if (airport.empty() || row < 0 || Blank(get(Lst_RTG.List(row), Field{100, 104}))) return true;
    // Stored before the estimate is asked for, so the plain airport stands when there is no
    // estimate function.
    m.Lbl_PBR.Caption(airport);
    const std::string decision = prg_.frm_dbg().Lst_Calc.List(row);
    // Taken from Lst_Calc by the row number of Lst_RTG, so both lists must still describe the same
    // route.
    m.Lbl_DESPT.Caption(decision);
    if (pbr_leg) {
        const std::optional<std::string> text = pbr_leg(decision, airport);
        if (!text) return false;
        // The estimate's text replaces the plain airport code. After a refusal this line and the
        // "PBR Planning :" caption are skipped.
        m.Lbl_PBR.Caption(*text);
    }
    m.Lbl_COMP.Caption("PBR Planning :");
    return true;
}

void Frm_INFLT::Inflight_Branch(int row) {
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    const double fuel = shared::Val(Txt_FUEL.Text());
    const double level = shared::Val(Txt_OFL.Text());
    // Fuel, level and a selected row are all required; the zero-fuel weight is optional and is
    // passed on as entered.
    if (fuel > 0 && level > 0 && row >= 0) {
        // The fuel is entered in fuel units; the calculation holds kilograms. The aircraft's own
        // factor: the plan's one is set only when a calculation starts, and is 0 before the
        // first.
        s.ifl_fuel = s.acft_fuel_fac * fuel;
        s.ifl_lvl = level;
        s.ifl_zfw = shared::Val(Txt_ZFW_EFF.Text());
        m.Lbl_PBR.Caption(Lbl_PBR_APT.Caption());
        m.Lbl_DESPT.Caption(Lst_RTG.List(row));
        // Removes the rows of an earlier PBR plan, which do not belong to in-flight planning.
        prg_.frm_dbg().Lst_PBR.Clear();
        m.Lbl_COMP.Caption("Inflight Planning :");
        ld_.Cmd_Calc.Caption("&CALCULATION");
    } else {
        // The emptied airport is the signal to Cmd_IN_OK_Click, which then resets the main caption
        // to "Actual Flight :".
        Lbl_PBR_APT.Caption("");
    }
}

void Frm_INFLT::Cmd_IN_OK_Click() {
    frm_MANAGER& m = prg_.frm_manager();
    const int row = Lst_RTG.ListIndex();
    // Recorded before either way is taken, and -1 when no row is selected; a refused PBR choice
    // leaves it set as well.
    prg_.fman.pbr_row = row;
    // rfind with position 0 tests only the start of the caption, so "PBR" further on in the text
    // does not count.
    if (m.Lbl_COMP.Caption().rfind("PBR", 0) == 0) {
        // A decision point too close for the descent: the dialog stays for another choice.
        if (!Pbr_Branch(row)) return;
    } else {
        Inflight_Branch(row);
    }
    // Checked after both ways, as either may end without a usable choice. It overrides the
    // planning caption when the airport is missing, no row is selected or columns 100-104 of the
    // row are blank.
    if (Lbl_PBR_APT.Caption().empty() || row < 0 || Blank(get(Lst_RTG.List(row), Field{100, 104})))
        m.Lbl_COMP.Caption("Actual Flight :");
    // What the OK leaves is the set-up the calculation plans.
    Setup_Confirm(prg_);
    // The window is hidden, not destroyed, so its entries can still be read afterwards.
    Hide();
}

} // namespace planner
