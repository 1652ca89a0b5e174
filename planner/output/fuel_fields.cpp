/*
 * Turns the planning state and the main window's entries into the texts of the fuel, weight and
 * alternate fields. The value functions fit Field_Token::value: amounts are brought to kg, and the
 * context's Fuel or Weight converts them to the output units. The functions that fit
 * Field_Token::after run once the text stands in the line; they add written times to the
 * block-time sums or change the line further. The alternate fields go through Slot_Of, so the
 * ident, fuel, time and level of a slot come from the same row.
 */
#include "planner/output/fuel_fields.h"

#include <string>

#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/output/field_placeholders.h"
#include "planner/output/report_context.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/hhmm.h"

namespace planner::fuel_fields {

namespace {

double Box(const ui::TextBox& t) {
    return shared::Val(t.Text());
}

// Takes the minutes by value because Min_HHMM rounds the variable it is given: computed times can
// be passed, and the planning state keeps its fractions.
std::string Time_Text(double minutes) {
    return shared::Min_HHMM(minutes);
}

bool Ticked(const ui::CheckBox& c) {
    return c.Value() == ui::vbChecked;
}

// Keeps bits 4 and 8 of the alternate option, so 13 gives 12. Below, 12 means that both alternates
// count and 8 that the second one takes slot A.
int Alt_Bits(const Report_Context& cx) {
    return cx.s().alt_bits & 12;
}

bool No_Alt_Fuel(const Report_Context& cx) {
    return cx.m().Opt_ALTno.Value();
}

// A row of Lst_AltApt that holds an alternate (an empty slot reads "*None").
bool Filled(const std::string& row) {
    return !row.empty() && row != kNone;
}

struct Slot {
    bool shown = false;
    std::string ident, fuel, time, level;
};

// An unfilled row gives empty texts, so its fields show nothing and its time adds 0 to the block
// time.
Slot From_Row(const Report_Context& cx, int index) {
    const std::string row = cx.m().Lst_AltApt.List(index);
    Slot s;
    if (!Filled(row)) return s;
    s.shown = true;
    s.ident = std::string(shared::Cols(row, 1, 5));
    s.fuel = cx.Fuel(shared::Cols_Val(row, 12, 17));
    s.time = std::string(shared::Cols(row, 19, 23));
    s.level = "FL" + std::string(shared::Cols(row, 25, 27));
    return s;
}

// Slot 0 to 3 (A to D) bound to its alternate row by the alternate option.
Slot Slot_Of(const Report_Context& cx, int slot) {
    // The rows of Lst_AltApt for slots A, B, C and D are normally 0, 1, 2, 3; with only bit 8 set
    // they are 1, 0, 2, 3; with the ALTno option A is a fixed entry and the others are 0, 1, 3.
    // That option goes before the bits.
    const bool no_alt = No_Alt_Fuel(cx);
    const bool second_only = Alt_Bits(cx) == 8;
    switch (slot) {
    case 0:
        if (no_alt) {
            Slot s;
            s.shown = true;
            s.ident = "ALT*";
            s.fuel = cx.Fuel(cx.s().alt_fuel);
            s.time = "00.15";
            return s;
        }
        return From_Row(cx, second_only ? 1 : 0);
    case 1:
        return From_Row(cx, no_alt || second_only ? 0 : 1);
    case 2:
        if (no_alt) return From_Row(cx, 1);
        // Slot C stays empty unless row 1 holds an alternate, even when row 2 is filled.
        return Filled(cx.m().Lst_AltApt.List(1)) ? From_Row(cx, 2) : Slot{};
    default:
        return From_Row(cx, 3);
    }
}

} // namespace

std::string Bias(Report_Context& cx) {
    // The factor prints in thousandths without a separator: 1.025 gives 1025.
    return cx.Num(cx.s().bias_fac * 1000, "0000");
}

std::string Taxi(Report_Context& cx) {
    return cx.Fuel(cx.s().taxi_fuel);
}

std::string Trip(Report_Context& cx) {
    return cx.Fuel(cx.s().trip_fuel);
}

std::string Trip_Time(Report_Context& cx) {
    return shared::Min_HHMM(cx.s().trip_time); // leaves trip_time at whole minutes
}

std::string Contingency(Report_Context& cx) {
    return cx.Fuel(cx.s().cont_fuel);
}

std::string Contingency_Time(Report_Context& cx) {
    const MDL_FMAN& s = cx.s();
    // No trip, no contingency time (rather than a division by zero that loses the line).
    if (s.trip_fuel == 0) return "00.00";
    // The trip's mean burn turns contingency fuel into minutes: 300 kg on a trip of 6000 kg in 100
    // minutes gives 5.
    return Time_Text(shared::Round_Even(s.cont_fuel * s.trip_time / s.trip_fuel));
}

std::string Final_Reserve(Report_Context& cx) {
    return cx.Fuel(cx.s().fres_fuel);
}

std::string Final_Reserve_Time(Report_Context& cx) {
    return shared::Min_HHMM(cx.s().fres_time); // leaves fres_time at whole minutes
}

std::string Company_Fuel(Report_Context& cx) {
    const frm_MANAGER& m = cx.m();
    // Unticked, the fuel still prints as a zero in the output pattern, while Company_Time gives an
    // empty text. Holding_Fuel and Holding_Time follow the same rule.
    if (!Ticked(m.Chk_FU_CFU)) return cx.Num(0, cx.s().out_fuel_fmt);
    return cx.Fuel(Box(m.Txt_FU_CFU) * cx.s().fuel_fac);
}

std::string Company_Time(Report_Context& cx) {
    const frm_MANAGER& m = cx.m();
    return Ticked(m.Chk_FU_CFU) ? Time_Text(Box(m.Txt_FU_CTM)) : std::string();
}

std::string Holding_Fuel(Report_Context& cx) {
    const frm_MANAGER& m = cx.m();
    if (!Ticked(m.Chk_FU_HFU)) return cx.Num(0, cx.s().out_fuel_fmt);
    return cx.Fuel(Box(m.Txt_FU_HFU) * cx.s().fuel_fac);
}

std::string Holding_Time(Report_Context& cx) {
    const frm_MANAGER& m = cx.m();
    return Ticked(m.Chk_FU_HFU) ? Time_Text(Box(m.Txt_FU_HTM)) : std::string();
}

std::string Ero_Label(Report_Context& cx) {
    return cx.s().ero_fuel > 0 ? "ERO" : "";
}

std::string Ero_Fuel(Report_Context& cx) {
    return cx.s().ero_fuel > 0 ? cx.Fuel(cx.s().ero_fuel) : "";
}

std::string Ero_Time(Report_Context& cx) {
    const MDL_FMAN& s = cx.s();
    // Without a holding fuel flow the extra fuel has no holding time: the field stays blank.
    if (s.ero_fuel <= 0 || s.hold_fuel == 0) return "";
    // hold_fuel is a flow per minute: 600 kg at 40 a minute gives 15 minutes.
    return Time_Text(s.ero_fuel / s.hold_fuel);
}

std::string Block_Fuel(Report_Context& cx) {
    const MDL_FMAN& s = cx.s();
    // Extra_Fuel subtracts these same four parts from the load, so a part added here must be
    // subtracted there too.
    return cx.Fuel(s.req_res + s.taxi_fuel + s.trip_fuel + s.ero_fuel);
}

std::string Fuel_Load(Report_Context& cx) {
    return cx.Fuel(Box(cx.m().Txt_FuelLD) * cx.s().fuel_fac);
}

std::string Extra_Fuel(Report_Context& cx) {
    const MDL_FMAN& s = cx.s();
    double extra = shared::Round_Even(Box(cx.m().Txt_FuelLD) * s.fuel_fac - s.taxi_fuel -
                                      s.req_res - s.trip_fuel - s.ero_fuel);
    // One kg or less, a shortfall included, prints as zero: a load of 9500 against a need of 10000
    // gives -500 and shows 0.
    if (extra <= 1) extra = 0;
    return cx.Fuel(extra);
}

std::string Zfw(Report_Context& cx) {
    return cx.Weight(Box(cx.m().Txt_ZFWEXP) * cx.s().wab_fac);
}

std::string Zfw_Max(Report_Context& cx) {
    return cx.Weight(Box(cx.m().Txt_ZFWMAX) * cx.s().wab_fac);
}

std::string Take_Off_Fuel(Report_Context& cx) {
    return cx.Weight(cx.s().tof);
}

std::string Fuel_Max(Report_Context& cx) {
    // The limit is read in fuel units, hence fuel_fac and not wab_fac, yet it prints in weight
    // units like the other limits.
    return cx.Weight(shared::Val(cx.m().Lbl_FULDMAX.Caption()) * cx.s().fuel_fac);
}

std::string Tow(Report_Context& cx) {
    return cx.Weight(cx.s().tow);
}

std::string Tow_Max(Report_Context& cx) {
    return cx.Weight(Box(cx.m().Txt_TKOMAX) * cx.s().wab_fac);
}

std::string Trip_Weight(Report_Context& cx) {
    return cx.Weight(cx.s().trip_fuel);
}

std::string Lw(Report_Context& cx) {
    return cx.Weight(cx.s().lw);
}

std::string Lw_Max(Report_Context& cx) {
    return cx.Weight(Box(cx.m().Txt_LNDMAX) * cx.s().wab_fac);
}

std::string Remaining_Fuel(Report_Context& cx) {
    return cx.Weight(cx.s().rem_fuel);
}

std::string Empty(Report_Context&) {
    return {};
}

std::string Slot_Ident(Report_Context& cx, int slot) {
    return Slot_Of(cx, slot).ident;
}

std::string Slot_Fuel(Report_Context& cx, int slot) {
    return Slot_Of(cx, slot).fuel;
}

std::string Slot_Time(Report_Context& cx, int slot) {
    return Slot_Of(cx, slot).time;
}

std::string Slot_Level(Report_Context& cx, int slot) {
    return Slot_Of(cx, slot).level;
}

bool Counts(Report_Context& cx, std::string& line, int col) {
    Count_Time(cx, line, col);
    return true;
}

bool Contingency_After(Report_Context& cx, std::string& line, int col) {
    Count_Time(cx, line, col);
    if (cx.nb.mnu_REGPref().Checked()) return true;
    const auto at = line.find("RR20");
    if (at == std::string::npos) return true;
    // find counts from 0 and columns from 1: offset 254 is column 255 and passes, offset 255 fails
    // the line.
    if (static_cast<int>(at) + 1 > kLastTokenColumn) return false;
    // Without the RR20 route reserve the label loses its "20" wherever it stands.
    shared::Put_Cols(line, 3, 4, "  ");
    return true;
}

bool Slot_B_Time_After(Report_Context& cx, std::string& line, int col) {
    // With both bits set and ALTno off, slot B shows row 1. With ALTno on, that row moves to slot
    // C and Slot_C_Time_After counts it, so the second alternate's time is counted at one slot
    // only.
    if (!No_Alt_Fuel(cx) && Alt_Bits(cx) == 12) Count_Time(cx, line, col);
    return true;
}

bool Slot_C_Time_After(Report_Context& cx, std::string& line, int col) {
    if (No_Alt_Fuel(cx) && Alt_Bits(cx) == 12) Count_Time(cx, line, col);
    return true;
}

bool Via_After(Report_Context& cx, std::string& line, int col) {
    if (No_Alt_Fuel(cx) || Alt_Bits(cx) != 12) return true;
    const std::string via = "VIA " + std::string(shared::Mid(cx.m().Lst_AltApt.List(0), 1, 4));
    // Names row 0 as the way to the second alternate: "VIA " and four characters fill eight
    // columns from the token's own.
    shared::Put_Cols(line, col, col + 7, via);
    return true;
}

} // namespace planner::fuel_fields
