// The leg parts of the adventure script: each writes one block of lines for a leg (waypoint,
// approach start, radios, vectors, the waypoint loop, outbound, turn and climb to an altitude).
#include <cmath>

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/trim.h"
#include "simexport/adventure/frame/runway_text.h"
#include "simexport/adventure/legs/leg_fields.h"
#include "simexport/adventure/legs/leg_writer.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/freq/freq_text.h"
#include "simexport/plan/plan_levels.h"

namespace simexport {

namespace calc = shared::calc;

namespace {

std::string Whole(double v) {
    return shared::Format(v, "0");
}

std::string Ident_Of(std::string_view L) {
    return std::string(shared::RTrim(Leg_Text(L, calc::Ident)));
}

// "1" for a left turn, "2" for a right one, "0" without.
std::string Turn_Digit(std::string_view L) {
    const std::string t = Leg_Text(L, calc::Turn);
    return t == "L" ? "1" : t == "R" ? "2" : "0";
}

// The leg's altitude constraint, rounded, and whether it is "at or above".
std::string Constraint(std::string_view L) {
    return Rounded_Level(calc::get_plain_val(L, calc::Restriction));
}
bool At_Or_Above(std::string_view L) {
    return Leg_Text(L, calc::RestrictionMark) == "+";
}

// The leg's heading digits as they stand; "0" when they give none, so "o=" always has a value.
std::string Heading_Text(std::string_view L) {
    return calc::get_plain_val(L, calc::PointCourse) != 0 ? Leg_Text(L, calc::PointCourse)
                                                          : std::string("0");
}

void Block_Head(Adv_Script& out, std::string_view title) {
    out.Line("");
    out.Line("; -------------------------");
    out.Line(title);
    out.Line("; -------------------------");
}

void Loop_End(Adv_Script& out) {
    out.Line("  gosub fcheck");
    out.Line("  gosub fout");
    out.Line("endwhile");
    out.Line("");
}

} // namespace

std::string Leg_Position(std::string_view L) {
    return Leg_Text(L, calc::LatDegrees) + "." + Leg_Text(L, calc::LatFraction) + "," +
           Leg_Text(L, calc::LonDegrees) + "." + Leg_Text(L, calc::LonFraction);
}

std::string Rounded_Level(double v) {
    return Whole(std::floor((v + 5) / 10) * 10);
}

std::string Line_Level(std::string_view L) {
    if (calc::get(L, calc::LevelKind) == "S") return Whole(Cleared_Level(L));
    return Rounded_Level(calc::get_plain_val(L, calc::Level));
}

void Leg_Writer::Runway_Lines() {
    const std::string rwy = alternate() ? w_.Txt_ARWY.Text() : w_.Txt_DRWY.Text();
    out_.Line("rwy=" + Rwy_Number(rwy));
    out_.Line("lcr=" + Rwy_Lcr(rwy));
}

void Leg_Writer::Ind_WPT(std::string_view L) {
    Block_Head(out_, ";        WAYPOINT");
    m_.Obs_H1 = Whole(calc::get_plain_val(L, calc::Course));
    m_.Aid_Freq = Leg_Text(L, calc::FafNavaid);
    m_.Leg_Freq = Leg_Text(L, calc::Freq);
    NavfreqSet();
    const double level = calc::get_plain_val(L, calc::Level);
    if (level != 0) m_.Clr_Alt = Line_Level(L);
    out_.Line("clralt=" + m_.Clr_Alt);
    const double com = shared::Plain_Val(m_.Com_Next);
    if (com == 2 || com == 5) Runway_Lines();
}

void Leg_Writer::NavfreqSet() {
    m_.Adf_Q = "0";
    m_.Nav_Q2 = m_.Nav_Q1;
    const double leg = shared::Plain_Val(m_.Leg_Freq);
    const double aid = shared::Plain_Val(m_.Aid_Freq);
    if (Blank_Text(m_.Leg_Freq) || leg >= 200) {
        // An NDB on the leg, or nothing: NAV1 takes the aid's VOR when there is one.
        if (leg >= 200) m_.Adf_Q = m_.Leg_Freq;
        m_.Nav_Q1 = !Blank_Text(m_.Aid_Freq) && aid < 200 ? m_.Aid_Freq : "0";
        m_.Obs_H1 = "0";
    } else {
        m_.Nav_Q1 = m_.Leg_Freq;
        if (aid >= 200)
            m_.Adf_Q = m_.Aid_Freq;
        else if (!Blank_Text(m_.Aid_Freq))
            m_.Nav_Q2 = m_.Aid_Freq;
    }
    out_.Line("navq1=" + m_.Nav_Q1);
    out_.Line("obsh1=" + m_.Obs_H1);
    out_.Line(w_.Chk_Nav2.Value() != 0 ? "navq2=" + m_.Nav_Q2 : "navq2=0");
    out_.Line("adfq=" + m_.Adf_Q);
}

void Leg_Writer::Ind_Final(std::string_view L) {
    const bool alt = alternate();
    const std::string F = w_.LstFPL.List(m_.FPL_Marks[alt ? kMarkAltFaf : kMarkFaf]);
    Block_Head(out_, ";   INITIONAL/FINAL-FIX");
    m_.Aid_Freq = Leg_Text(F, calc::FafNavaid);
    m_.Leg_Freq = Leg_Text(F, calc::Freq);
    // An airport line holds its longest runway where a fix holds its course.
    const double course =
        Leg_Text(F, calc::AirportMark) == "APT" ? 0 : calc::get_plain_val(F, calc::PointCourse);
    m_.Obs_H1 = Whole(course);
    NavfreqSet();
    // The approach is flown on the fix's course, else on the runway's heading, as the landing
    // section sets it: never on 0 with NAV1 tuned to the approach's aid.
    if (shared::Plain_Val(m_.Obs_H1) == 0)
        m_.Obs_H1 = Whole(course != 0 ? course
                                      : Rwy_Heading(alt ? w_.Txt_ARWY.Text() : w_.Txt_DRWY.Text()));
    out_.Line("obsh1=" + m_.Obs_H1);
    // An approach is never cleared above the transition altitude its controller gave: without
    // a level of its own the cruise level held from the legs must not stand.
    const double level = calc::get_plain_val(L, calc::Level);
    const double transition = shared::Plain_Val(m_.Trans_Alt);
    if (level != 0)
        m_.Clr_Alt = Line_Level(L);
    else if (transition > 0 && transition < shared::Plain_Val(m_.Clr_Alt))
        m_.Clr_Alt = Rounded_Level(transition);
    out_.Line("clralt=" + m_.Clr_Alt);
    out_.Line("om=" + (alt ? m_.OM_Alt : m_.OM_Main));
    out_.Line("k=" + m_.Nav_Q1);
    out_.Line("r=" + Whole(m_.Appr_Kind));
    out_.Line("ldis=4");
    out_.Line("gosub mancont");

    // The chatter's tower and the station after it: apron, ground or the tower again.
    const ui::TextBox& twr = alt ? w_.Txt_FreqATwr : w_.Txt_FreqDTwr;
    const ui::TextBox& apn = alt ? w_.Txt_FreqAApn : w_.Txt_FreqDApn;
    const ui::TextBox& grd = alt ? w_.Txt_FreqAGrd : w_.Txt_FreqDGrd;
    out_.Line("chcomft=" + FREQOUT(shared::Plain_Val(twr.Text())));
    const double apron = shared::Plain_Val(apn.Text());
    const double ground = shared::Plain_Val(grd.Text());
    const ui::TextBox& next = apron != 0 && ground == 0 ? apn : ground != 0 ? grd : twr;
    const char* nx = &next == &apn ? "6" : &next == &grd ? "7" : "3";
    out_.Line("chcomfg=" + FREQOUT(shared::Plain_Val(next.Text())));
    out_.Line(std::string("chcomnx=") + nx);
}

void Leg_Writer::Vector_DO(std::string_view L) {
    const std::string P = Leg_Position(L);
    out_.Line("o=0");
    out_.Line("j=0");
    out_.Line("; -------------------");
    out_.Line(";   VECTOR: " + Ident_Of(L));
    out_.Line("while ground_distance(" + P + ")>2*velocity/100");
    out_.Line("  h=radial(" + P + ")");
    Loop_End(out_);
}

void Leg_Writer::Waypoint_DO(std::string_view L) {
    const std::string P = Leg_Position(L);
    const std::string I = Ident_Of(L);
    out_.Line("o=0");
    out_.Line("j=0");
    out_.Line("; -------------------");
    out_.Line("while ground_distance(" + P + ")>2*velocity/100");
    out_.Line("  h=radial(" + P + ")");
    if (!Vector_Leg(L) && w_.Chk_Jump.Value() != 0) {
        out_.Line("  If jump = 1 Then");
        out_.Line("    jump = 2");
        out_.Line(out_.fs2k() ? "    Set_Position " + P + ",100*clralt"
                              : "    setposition " + P + ",ftom(100*clralt)");
        out_.Line("    wait 5");
        out_.Line("  endif");
    }
    out_.Line("  gosub fcheck");
    out_.Line("  If wmess = 1 Then");
    out_.Line("    gosub expect");
    out_.Line("    If scrollit Then");
    const std::string X =
        Leg_Text(L, calc::ScrollFreqMark) == "D" ? Leg_Text(L, calc::IdentFreqBlock) : "";
    out_.Scroll(6, X + I, "");
    out_.Line("    endif");
    out_.Line("    If rmess = 2 Then");
    out_.Spelled(6, "w0_", I);
    out_.Line("    else");
    out_.Line("      If sayit = 1 Then");
    out_.Spelled(8, "w1_", I);
    out_.Line("      endif");
    out_.Line("      If sayit = 2 Then");
    out_.Spelled(8, "w2_", I);
    out_.Line("      endif");
    out_.Line("    endif");
    out_.Line("    wait 4, KeyPress");
    out_.Line("    wmess = 2");
    out_.Line("  endif");
    out_.Line("  gosub fout");
    out_.Line("endwhile");
    out_.Line("");
}

void Leg_Writer::Outbound_DO(std::string_view L) {
    const std::string P = Leg_Position(L);
    Block_Head(out_, ";   Outbound - WAYPOINT");
    m_.Obs_H1 = Whole(calc::get_plain_val(L, calc::PointCourse));
    out_.Line("navq1=" + m_.Nav_Q1);
    out_.Line("obsh1=" + m_.Obs_H1);
    out_.Line("o=" + Heading_Text(L));
    out_.Line("j=" + Turn_Digit(L));
    const std::string leave = "while ground_distance(" + P + ")<1.5*velocity/60";
    if (calc::get_plain_val(L, calc::OutboundAlt) == 0) {
        out_.Line("clralt=" + m_.Clr_Alt);
        out_.Line("gosub wpinit");
        out_.Line("; -------------------");
        out_.Line(leave);
    } else if (At_Or_Above(L)) {
        out_.Line("clralt=" + m_.Clr_Alt);
        out_.Line("gosub wpinit");
        out_.Line("; -------------------");
        out_.Line(leave + " or plane_alt/100<" + Constraint(L) + "-3");
    } else {
        out_.Line("clralt=" + Constraint(L));
        out_.Line("gosub wpinit");
        out_.Line("; -------------------");
        out_.Line(leave + " or inrange(plane_alt/100,clralt-3,clralt+3)=0");
    }
    Loop_End(out_);
}

void Leg_Writer::Turn_HDG(std::string_view L) {
    // A turn without a heading has nothing to turn to: only its altitude is flown, as a
    // heading-to-altitude leg flies it.
    if (calc::get_plain_val(L, calc::PointCourse) == 0) {
        Rest_Alt(L);
        return;
    }
    Block_Head(out_, ";        TURN - HDG");
    out_.Line("o=" + Leg_Text(L, calc::PointCourse));
    out_.Line("j=" + Turn_Digit(L));
    if (calc::get_plain_val(L, calc::Restriction) == 0) {
        out_.Line("clralt=" + m_.Clr_Alt);
        out_.Line("; -------------------");
        out_.Line("while inrange(plane_heading + 10, o, o + 20) = 0");
    } else if (At_Or_Above(L)) {
        out_.Line("clralt=" + m_.Clr_Alt);
        out_.Line("; -------------------");
        out_.Line("while plane_alt/100<" + Constraint(L) +
                  "-3 or inrange(plane_heading+10,o,o+20)=0");
    } else {
        out_.Line("clralt=" + Constraint(L));
        out_.Line("; -------------------");
        out_.Line("while inrange(plane_alt/100,clralt-3,clralt+3)=0 and "
                  "inrange(plane_heading+10,o,o+20)=0");
    }
    Loop_End(out_);
}

void Leg_Writer::Rest_Alt(std::string_view L) {
    Block_Head(out_, ";        HDG to ALT");
    out_.Line("o=" + Heading_Text(L));
    out_.Line("j=0");
    // Without a constraint there is no altitude to hold: no loop, and so no loop end either.
    if (calc::get_plain_val(L, calc::Restriction) == 0) return;
    if (At_Or_Above(L)) {
        out_.Line("clralt=" + m_.Clr_Alt);
        out_.Line("; -------------------");
        out_.Line("while plane_alt/100<clralt-3");
    } else {
        out_.Line("clralt=" + Constraint(L));
        out_.Line("; -------------------");
        out_.Line("while inrange(plane_alt/100,clralt-3,clralt+3)=0");
    }
    Loop_End(out_);
}

} // namespace simexport
