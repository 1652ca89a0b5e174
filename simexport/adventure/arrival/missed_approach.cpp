#include "simexport/adventure/arrival/missed_approach.h"

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/columns.h"
#include "simexport/adventure/frame/runway_text.h"

namespace simexport {

namespace calc = shared::calc;

namespace {

void Missed_Climb_Out(Adv_Script& out) {
    for (const char* l :
         {"xmess=1", "navtyp=6", "autopilot_approach_hold=0", "autopilot_localizer_hold=0",
          "if fstatus=1 then", "  autopilot_master=1", "  autopilot_heading_hold=1",
          "  autopilot_heading=ahdg", "  autopilot_altitude_hold=1",
          "  autopilot_altitude=clralt*100", "endif", "gosub wpinit", "; -------------------",
          "while rmess<3", "  gosub fcheck", "  if wmess then", "    if scrollit or rmess=2 then",
          "      gosub scrollair"})
        out.Line(l);
    out.Scroll(6, " - Confirmed missed Approach - Climb on runway heading ", "");
    out.Line("    endif");
    out.Line("    if rmess=2 then");
    // The name carries its own ".wav" before the target's ending.
    out.Play(6, "w0_ga.wav");
    out.Wait(6);
    out.Line("      gosub sayair0");
    out.Line("    else");
    out.Play(6, "w5_hash");
    out.Wait(6);
    for (int voice : {1, 2}) {
        const std::string v = std::to_string(voice);
        out.Line("      if sayit=" + v + " then");
        out.Line("        gosub sayair" + v);
        out.Play(8, "w" + v + "_ga");
        out.Wait(8);
        out.Line("      endif");
    }
    for (const char* l :
         {"    endif", "    wait 8,keypress", "    wmess=2", "  endif", "  gosub fout",
          "  if xmess then", "", "; *********************************************", "checkl=3"})
        out.Line(l);
    out.Scroll(0, "Press Ctrl+I for CLIMB checklist..", "");
    for (const char* l : {"   wait 5", "; *********************************************", "",
                          "    xmess=0", "  endif", "endwhile", "", "gosub chinit", "", ""})
        out.Line(l);
}

} // namespace

void Write_Missed_Approach(const Arrival_Airport& a, const Arrival_Calls& c, MDL_FS& m,
                           Adv_Script& out) {
    out.Line(a.alternate ? "misapa:" : "misap:");
    out.Line("");
    // The climb-out is flown on the runway's heading. The runway leg carries none: on an airport
    // line its record columns 100-102 hold the elevation.
    const double heading = Rwy_Heading(a.rwy);
    if (heading > 0) m.Obs_H1 = shared::Format(heading, "0");
    const std::string f = shared::Fit(shared::Cols(c.Leg(a.landing - 1), 14, 19), 6);
    if (f != "      ") {
        if (heading > 0 && shared::Plain_Val(f) < 200)
            m.Nav_Q1 = f;
        else if (shared::Plain_Val(f) >= 200)
            m.Adf_Q = f;
    }
    out.Line("navq1=" + m.Nav_Q1);
    out.Line("obsh1=" + m.Obs_H1);
    out.Line("adfq=" + m.Adf_Q);
    if (shared::Plain_Val(m.Obs_H1) != 0) {
        out.Line("h=" + m.Obs_H1);
        out.Line("o=" + m.Obs_H1);
        out.Line("ahdg=" + m.Obs_H1);
    }
    // The climb's altitude is the missed approach's own level, as the leg list carries it (else
    // its first line's restriction), never below the altitude that line's turn is made "at or
    // above": a route that ends at its landing point has none, and the line after it is the
    // alternate's. Without one the go-around altitude the loader decided stands, never the
    // transition altitude.
    double climb = 0;
    if (a.landing < a.missed_end) {
        const std::string_view first = c.Leg(a.landing + 1);
        const double turn = calc::get_plain_val(first, calc::Restriction);
        climb = calc::get_plain_val(first, calc::Level);
        if (climb == 0 || (calc::get(first, calc::RestrictionMark) == "+" && turn > climb))
            climb = turn;
    }
    if (climb == 0) climb = a.go_around;
    m.Clr_Alt = shared::Format(climb, "0");
    if (shared::Plain_Val(m.Clr_Alt) == 0) m.Clr_Alt = m.Trans_Alt;
    out.Line("clralt=" + m.Clr_Alt);
    Missed_Climb_Out(out);

    m.Com_Next = "5";
    m.Com_F = c.atc_freq(a.app);
    for (const char* l :
         {"; ----------------------", ";   Back to Approach", "; ----------------------"})
        out.Line(l);
    out.Line("comnext=" + m.Com_Next);
    out.Line("comf=" + m.Com_F);
    out.Line("gosub comset");
    out.Line("");
    out.Line("navtyp=4");
    out.Line("transalt=" + m.Trans_Alt);
    out.Line("");

    // The go-around ends at the approach's first point, which the approach legs already fly.
    int last = a.missed_end;
    if (shared::Cols(c.Leg(last), 8, 12) == shared::Cols(c.Leg(a.appr_start), 8, 12)) --last;
    c.fin_reset();
    for (int k = a.landing + 1; k <= last; ++k) c.adv_gen(k);
}

void Write_Missed_Ending(const Arrival_Calls& c, int alt_landing, MDL_FS& m, Adv_Script& out) {
    if (c.alternate_record.empty()) {
        out.Line("goto final");
        out.Line("");
        return;
    }
    for (const char* l : {"if altnstatus<2 then", "  altnstatus=2", "  goto final", "endif"})
        out.Line(l);
    m.Alt_Choice = 3;
    m.Appr_Kind = Approach_Kind_Of(c.Leg(alt_landing));
    for (const char* l :
         {"", "; *************************************", ";          A L T E R N A T E !",
          "; *************************************", ""})
        out.Line(l);
}

} // namespace simexport
