/*
 * Fills the tokens of a report template line with values of the current flight. A fixed table
 * gives each token its fill mode, width, value function and optional follow-up step; Fill_Fields
 * goes through it once per line, writes each value with Put_Field and then runs the follow-up,
 * which can end the pass. Count_Time adds times already printed to the sums in the planning state,
 * and Block_Time prints their total. The table's order therefore matters: a time has to be counted
 * before "*BT " is filled.
 */
#include "planner/output/field_placeholders.h"

#include <array>
#include <bitset>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/output/fuel_fields.h"
#include "planner/output/report_context.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

// The selected item of a list, empty without one.
std::string Selected_Item(const ui::ListControl& l) {
    return l.List(l.ListIndex());
}

std::string Left(std::string_view text, int n) {
    return std::string(shared::Mid(text, 1, n));
}

std::string Fuel_Unit(Report_Context& cx) {
    return cx.s().out_fuel_unit;
}

std::string Weight_Unit(Report_Context& cx) {
    return Left(cx.s().out_wt_unit, 2);
}

std::string Flight(Report_Context& cx) {
    return Flight_Ident(cx.m());
}

std::string Date(Report_Context& cx) {
    return cx.m().Txt_DATE.Text();
}

std::string Aircraft(Report_Context& cx) {
    return cx.dbg().Lbl_ACFTID.Caption();
}

std::string Fleet(Report_Context& cx) {
    return cx.dbg().Lbl_FLEET.Caption();
}

std::string Routing(Report_Context& cx) {
    // The route the tables were loaded from, which the list's cursor need not be on.
    return cx.s().rte_name;
}

std::string Sequence(Report_Context& cx) {
    // The prefix and three digits make up the six columns that the table gives this field.
    return "SEQ" + cx.Num(cx.s().seg_no[1], "000");
}

std::string Release(Report_Context& cx) {
    return "RLS" + cx.Num(cx.s().seg_no[0], "000");
}

std::string Destination(Report_Context& cx) {
    return Left(cx.m().Lbl_DESAPT.Caption(), 4);
}

// The PBR airport, or in in-flight planning the point flown from: the label of the target airport
// would print the destination there.
std::string Pbr_Point(Report_Context& cx) {
    if (cx.s().ifl_fuel > 0)
        return std::string(shared::RTrim(shared::Mid(cx.m().Lbl_DESPT.Caption(), 8, 5)));
    return Left(cx.m().Lbl_PBR.Caption(), 4);
}

std::string Block_Time(Report_Context& cx) {
    const MDL_FMAN& s = cx.s();
    // The minutes are summed without carrying, so whole hours are moved over here. With 9 hours
    // and 135 minutes the carry is 2, leaving 11 hours and 15 minutes. Dividing the minutes by 100
    // only places them after the point: the result reads 11.15 and is not a decimal number of
    // hours.
    const double carry = std::trunc(s.time_sum_mm / 60);
    const double hours = s.time_sum_hh + carry;
    const double minutes = s.time_sum_mm - 60 * carry;
    return cx.Num(hours + minutes / 100, "00.00");
}

bool Block_Time_Label(Report_Context& cx, std::string& line, int col) {
    // Takes the time back from the filled line and skips the separator in its third column, so
    // "11.15" becomes "1115". Without the label the pass goes on all the same.
    if (ui::Label* l = cx.rep().Lbl_BlockTime)
        l->Caption(std::string(shared::Mid(line, col, 2)) +
                   std::string(shared::Mid(line, col + 3, 2)));
    return true;
}

std::string Ground_Distance(Report_Context& cx) {
    return cx.Num(cx.s().gnd_dist, "###0");
}

std::string Great_Circle_Pct(Report_Context& cx) {
    return cx.Num(cx.s().gc_pct, "0");
}

std::string Wind_Component(Report_Context& cx) {
    const double wc = cx.s().avg_wc;
    // The letter carries the sign, so the number is printed without one: -25 gives "H025". A
    // component of exactly zero gets the H.
    return (wc > 0 ? "T" : "H") + cx.Num(std::fabs(wc), "000");
}

std::string Esad(Report_Context& cx) {
    return cx.Num(cx.s().esad_sum, "0");
}

std::string Cruise_Table(Report_Context& cx) {
    const ui::ComboBox* c = cx.Cbo_CRUMod();
    // Without the list the value is empty, and the blanked field simply stays blank.
    return c ? std::string(shared::Mid(Selected_Item(*c), 24, 3)) : std::string();
}

std::string Climb_Label(Report_Context&) {
    return "NCL";
}

std::string Departure_Time(Report_Context& cx) {
    return Left(cx.m().Txt_DEPTime.Text(), 5);
}

std::string Arrival_Time(Report_Context& cx) {
    const frm_MANAGER& m = cx.m();
    // Only eta_min is rounded to the nearest ten minutes, with a five going up; the two entered
    // times are added afterwards as they are. An eta_min of 125 with 15 and 8 gives 130 + 23 = 153
    // minutes.
    double t = 10 * std::trunc((cx.s().eta_min + 5) / 10) + shared::Val(m.Txt_Toff.Text()) +
               shared::Val(m.Txt_Tin.Text());
    return shared::Min_HHMM(t);
}

using F = Fill;
namespace ff = fuel_fields;

// The fixed order of the pass.
constexpr std::array<Field_Token, 65> kTokens = {{
    {"*F ", F::ValueLength, 0, Fuel_Unit, nullptr},
    {"*W ", F::NoBlank, 2, Weight_Unit, nullptr},
    {"*FLT", F::Blanked, 8, Flight, nullptr},
    {"*DATE", F::ValueLength, 0, Date, nullptr},
    {"*ACFT", F::ValueLength, 0, Aircraft, nullptr},
    {"*FLE", F::ValueLength, 0, Fleet, nullptr},
    {"*RTG", F::ValueLength, 0, Routing, nullptr},
    {"*SEQ", F::NoBlank, 6, Sequence, nullptr},
    {"*RLS", F::NoBlank, 6, Release, nullptr},
    {"*BI ", F::NoBlank, 4, ff::Bias, nullptr},
    {"*ZFW", F::Blanked, 6, ff::Zfw, nullptr},
    {"*ZFM", F::Blanked, 6, ff::Zfw_Max, nullptr},
    {"*TX ", F::Blanked, 6, ff::Taxi, nullptr},
    {"*TFU", F::Blanked, 6, ff::Take_Off_Fuel, nullptr},
    {"*TFM", F::Blanked, 6, ff::Fuel_Max, nullptr},
    {"*DST", F::Blanked, 4, Destination, nullptr},
    // Four columns in every mode: a template's text may follow the token's four at once.
    {"*PST", F::Blanked, 4, Pbr_Point, nullptr},
    {"*DF ", F::Blanked, 6, ff::Trip, nullptr},
    {"*DT ", F::Blanked, 5, ff::Trip_Time, ff::Counts},
    {"*TOW", F::Blanked, 6, ff::Tow, nullptr},
    {"*TOM", F::Blanked, 6, ff::Tow_Max, nullptr},
    {"*RR ", F::Blanked, 6, ff::Contingency, nullptr},
    {"*RT ", F::Blanked, 5, ff::Contingency_Time, ff::Contingency_After},
    {"*TIF", F::Blanked, 6, ff::Trip_Weight, nullptr},
    {"*ALA", F::Blanked, 5, ff::Ident<0>, nullptr},
    {"*DA ", F::Blanked, 6, ff::Fuel<0>, nullptr},
    {"*TA ", F::Blanked, 5, ff::Time<0>, ff::Counts},
    {"*FA ", F::Blanked, 5, ff::Level<0>, nullptr},
    {"*LW ", F::Blanked, 6, ff::Lw, nullptr},
    {"*LM ", F::Blanked, 6, ff::Lw_Max, nullptr},
    {"*FR ", F::Blanked, 6, ff::Final_Reserve, nullptr},
    {"*FT ", F::Blanked, 5, ff::Final_Reserve_Time, ff::Counts},
    {"*RFU", F::Blanked, 6, ff::Remaining_Fuel, nullptr},
    {"*CF ", F::Blanked, 6, ff::Company_Fuel, nullptr},
    {"*CT ", F::Blanked, 5, ff::Company_Time, ff::Counts},
    {"*HF ", F::Blanked, 6, ff::Holding_Fuel, nullptr},
    {"*HT ", F::Blanked, 5, ff::Holding_Time, ff::Counts},
    {"*ALB", F::Blanked, 5, ff::Ident<1>, nullptr},
    {"*DB ", F::Blanked, 6, ff::Fuel<1>, nullptr},
    {"*TB ", F::Blanked, 5, ff::Time<1>, ff::Slot_B_Time_After},
    {"*FB ", F::Blanked, 5, ff::Level<1>, nullptr},
    {"*VA1", F::Blanked, 5, ff::Empty, ff::Via_After},
    {"*ER ", F::Blanked, 5, ff::Ero_Label, nullptr},
    {"*EF ", F::Blanked, 6, ff::Ero_Fuel, nullptr},
    {"*ET ", F::Blanked, 5, ff::Ero_Time, ff::Counts},
    {"*ALC", F::Blanked, 5, ff::Ident<2>, nullptr},
    {"*DC ", F::Blanked, 6, ff::Fuel<2>, nullptr},
    {"*TC ", F::Blanked, 5, ff::Time<2>, ff::Slot_C_Time_After},
    {"*FC ", F::Blanked, 5, ff::Level<2>, nullptr},
    {"*MB ", F::Blanked, 6, ff::Block_Fuel, nullptr},
    {"*BT ", F::Blanked, 5, Block_Time, Block_Time_Label},
    {"*ALD ", F::Blanked, 5, ff::Ident<3>, nullptr},
    {"*DD ", F::Blanked, 6, ff::Fuel<3>, nullptr},
    {"*TD ", F::Blanked, 5, ff::Time<3>, nullptr},
    {"*FD ", F::Blanked, 5, ff::Level<3>, nullptr},
    {"*AF ", F::Blanked, 6, ff::Fuel_Load, nullptr},
    {"*AD ", F::Blanked, 6, ff::Extra_Fuel, nullptr},
    {"*GD ", F::Blanked, 4, Ground_Distance, nullptr},
    {"*GC ", F::Blanked, 3, Great_Circle_Pct, nullptr},
    {"*WC ", F::Blanked, 4, Wind_Component, nullptr},
    {"*ES ", F::Blanked, 4, Esad, nullptr},
    {"*CR ", F::Blanked, 3, Cruise_Table, nullptr},
    {"*CL ", F::Blanked, 3, Climb_Label, nullptr},
    {"*STD", F::Blanked, 5, Departure_Time, nullptr},
    {"*STA", F::Blanked, 5, Arrival_Time, nullptr},
}};

} // namespace

void Put_Field(std::string& line, int col, Fill fill, int width, std::string_view value) {
    // Only as many columns as the value has are overwritten. A two-character unit on "*F "
    // replaces the star and the letter and leaves the blank after them.
    if (fill == Fill::ValueLength) {
        shared::Put_Cols(line, col, col + static_cast<int>(value.size()) - 1, value);
        return;
    }
    // The whole width is cleared first, which can reach past the token: "*TX " has four characters
    // but its field six. Without this a shorter value could leave part of the token standing.
    if (fill == Fill::Blanked)
        shared::Put_Cols(line, col, col + width - 1, std::string(width, ' '));
    shared::Put_Cols(line, col, col + width - 1, value);
}

void Count_Time(Report_Context& cx, std::string_view line, int col) {
    // Reads the time from the line, hours in the first two columns and minutes in the fourth and
    // fifth, so the field must be filled before the call. "01.45" adds 1 and 45 to separate sums;
    // Block_Time does the carrying.
    cx.s().time_sum_hh += shared::Val(shared::Mid(line, col, 2));
    cx.s().time_sum_mm += shared::Val(shared::Mid(line, col + 3, 2));
}

namespace {

using Token_Set = std::bitset<kTokens.size()>;

// The tokens that stand in a line. Each begins with "*": only those whose second character
// follows a "*" of the line are compared there.
Token_Set Tokens_In(std::string_view line) {
    // Built once, at the first call: for each possible second character, the table positions of
    // the tokens that have it. 'W', for example, leads to "*W " and "*WC ". The cast to unsigned
    // char keeps the index from going negative.
    static const auto by_second = [] {
        std::array<std::vector<std::size_t>, 256> b;
        for (std::size_t k = 0; k < kTokens.size(); ++k)
            b[static_cast<unsigned char>(kTokens[k].token[1])].push_back(k);
        return b;
    }();
    Token_Set in;
    // A star in the last column has nothing after it to look up. The trailing blank of a token
    // counts in the comparison: it keeps "*F " apart from "*FLT", and "*F" at the very end of a
    // line is not recognised.
    for (auto at = line.find('*'); at != std::string_view::npos && at + 1 < line.size();
         at = line.find('*', at + 1))
        for (const std::size_t k : by_second[static_cast<unsigned char>(line[at + 1])])
            if (line.substr(at, kTokens[k].token.size()) == kTokens[k].token) in.set(k);
    return in;
}

} // namespace

bool Fill_Fields(Report_Context& cx, std::string& line) {
    // The tokens in the table's order, each at its first place in the line as it stands: the
    // line is looked at again after each fill, which may have changed what stands in it.
    Token_Set in = Tokens_In(line);
    // The index only moves forward, so a token is filled at most once per call and a second copy
    // of it in the line stays. The table decides the order, not the column: a "*DT " to the right
    // of "*BT " is still filled first.
    for (std::size_t k = 0; k < kTokens.size() && in.any(); ++k) {
        if (!in[k]) continue;
        const Field_Token& t = kTokens[k];
        const auto at = line.find(t.token);
        if (at == std::string::npos) continue;
        const int col = static_cast<int>(at) + 1;
        // Ends the whole pass, not just this token. Fields filled so far stay in the line, and
        // tokens later in the table are left even where they stand further to the left.
        if (col > kLastTokenColumn) return false;
        Put_Field(line, col, t.fill, t.width, t.value(cx));
        // The follow-up runs after the fill because it may read the printed value at this column.
        // If it returns false, the remaining tokens are left unfilled and the caller gets false.
        if (t.after && !t.after(cx, line, col)) return false;
        in = Tokens_In(line);
    }
    return true;
}

} // namespace planner
