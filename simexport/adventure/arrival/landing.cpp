/*
 * Writes the script from the final approach to the radio call after landing, for one airport per
 * call. Write_Landing sets the start values, writes the approach loop, the jump to the missed
 * approach and, if needed, the runway crossing. Write_Landed_Com then writes the welcome label
 * that the landing jumps to, with the next frequency. Labels ending in "a" keep the alternate's
 * sections apart from the destination's in the same script.
 */
#include "simexport/adventure/arrival/landing.h"

#include <cmath>

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "simexport/adventure/frame/runway_text.h"

namespace simexport {

namespace {

// The written loop runs until `final` is 6 or more; being on the ground sets 6. The block for
// final=3 tunes the tower and sets final=4, so it does not repeat in the next round.
void Landing_Approach_Loop(const Arrival_Airport& a, const Arrival_Calls& c, const std::string& pos,
                           Adv_Script& out) {
    for (const char* l : {"gosub wpinit", "fmess=1", "while final<6", "  gosub radio",
                          "  If On_ground Then", "    final=6", "  Else"})
        out.Line(l);
    // Without a position the radial step is left out of the script altogether.
    if (!pos.empty()) {
        out.Line("    if j>-1 then");
        out.Line("      h=radial(" + pos + ")");
        out.Line("    endif");
    }
    out.Line("    If final=3 Then");
    out.Line("      j=0");
    out.Line("      comnext=3");
    out.Line("      comf=" + c.atc_freq(a.twr));
    out.Line("      gosub comset");
    out.Line(";       *********************************************");
    out.Line("        checkl=7");
    out.Scroll(8, "Press Ctrl+I for FINAL checklist..", "");
    out.Line("        wait 5");
    out.Line(";       *********************************************");
    for (const char* l :
         {"      final=4", "      navtyp=5", "      rmess=0", "      kmess=2", "      fmess=2",
          "    endif", "  endif", "  gosub finchek", "  gosub finout", "  if chaton then",
          "    on navtyp gosub cht0, cht0, cht2, cht3, cht4, cht5, cht6, cht7", "  endif",
          "endwhile", ""})
        out.Line(l);
}

} // namespace

void Write_Landing(const Arrival_Airport& a, const Arrival_Calls& c, MDL_FS& m, Adv_Script& out) {
    out.Line("; ---------------------");
    out.Line(a.alternate ? ";      [LANDING - ALT]" : ";      [LANDING]");
    out.Line("; ---------------------");
    std::string pos;
    // An unset final fix, or one that is the landing leg itself, skips this block: `pos` stays
    // empty and Obs_H1 keeps the value it had on entry.
    if (a.faf > -1 && a.faf != a.landing) {
        const std::string_view r = c.Leg(a.faf);
        c.navfreq_set(shared::Fit(shared::Cols(r, 14, 19), 6),
                      shared::Fit(c.Rec(a.faf, 144, 149), 6));
        // Going through a number drops leading zeros, so 090 is written as 90.
        m.Obs_H1 = shared::Format(shared::Plain_Val(c.Rec(a.faf, 100, 102)), "0");
        out.Line("obsh1=" + m.Obs_H1);
        // Four digits of the five-digit altitude field, so 02500 gives 20.
        m.Clr_Alt = shared::Format(
            std::floor((shared::Plain_Val(c.Rec(a.faf, 124, 127)) + 5) / 100) * 10, "0");
        pos = Position_Text(r, c.rte_ofs);
        // Low altitudes come out as 0 and get no line: 00940 gives 94 + 5 = 99, floored to 0,
        // while 00950 gives 100 and so 10. Approach kinds from 11 up get no line either, though
        // Clr_Alt stays set in `m`.
        if (shared::Plain_Val(m.Clr_Alt) > 0 && m.Appr_Kind < 11) out.Line("clralt=" + m.Clr_Alt);
    }
    out.Line("o=" + m.Obs_H1);
    // The loop runs its radial step only while j>-1, so without an approach kind (below 1) the -1
    // turns it off. Kinds 1 to 10 start with 1 if there is a position and with 0 if not.
    if (m.Appr_Kind > 10)
        out.Line("j=0");
    else if (m.Appr_Kind >= 1)
        out.Line(pos.empty() ? "j=0" : "j=1");
    else
        out.Line("j=-1");
    // Without an approach kind the script starts at 3, so the tower block can run from the first
    // round; otherwise it waits until `final` becomes 3.
    out.Line(m.Appr_Kind >= 1 ? "final=2" : "final=3");
    Landing_Approach_Loop(a, c, pos, out);

    // The loop also ends on 8, which leads to the missed approach; any other end value falls
    // through to the landing.
    out.Line("if final=8 then");
    out.Line(a.alternate ? "  goto misapa" : "  goto misap");
    out.Line("endif");
    out.Line("");
    out.Line("; *********************************************");
    out.Line("checkl=8");
    out.Scroll(0, "Press Ctrl+I for AFTER LANDING checklist..", "");
    out.Line("   wait 5");
    out.Line("; *********************************************");
    out.Line("");
    out.Play(0, "w5_bye; ");
    out.Wait(0);
    out.Line("navtyp=7");
    out.Line("gosub touchdown");
    out.Line(a.alternate ? "" : "    ");
    out.Line("");
    // crosscond=1 jumps over the crossing text that may follow, straight to the label
    // Write_Landed_Com writes.
    out.Line("if crosscond=1 then");
    out.Line(a.alternate ? "  goto welcomea" : "  goto welcome");
    out.Line("endif");
    out.Line("");
    // Without a crossing the script runs on into the welcome label by itself.
    if (a.cross.empty()) return;
    out.Line("; -------------------");
    out.Line(a.alternate ? ";    [CROSS - ALT]" : ";    [CROSSDES]");
    out.Line("; -------------------");
    // Both values are set ahead of the library lines, so they are in place when those lines run.
    out.Line("crwy=" + Rwy_Number(a.cross));
    out.Line("clcr=" + Rwy_Lcr(a.cross));
    if (a.crossdes)
        for (const std::string& l : *a.crossdes) out.Line(l);
}

void Write_Landed_Com(const Arrival_Airport& a, const Arrival_Calls& c, MDL_FS& m,
                      Adv_Script& out) {
    out.Line("");
    out.Line(a.alternate ? "welcomea:" : "welcome:");
    out.Line("");
    const std::string tail = a.alternate ? " - ALT" : "";
    // Writes one heading with its tuning lines and leaves the same box number and frequency in
    // `m`.
    const auto block = [&](const char* next, const char* head, const std::string& box) {
        m.Com_Next = next;
        out.Line("; --------------------");
        out.Line(std::string(";      ") + head + tail);
        out.Line("; --------------------");
        out.Line(std::string("comnext=") + next);
        m.Com_F = c.atc_freq(box);
        out.Line("comf=" + m.Com_F);
        out.Line("gosub comset");
    };
    // The apron comes before the ground: with both set only the apron is tuned, and with both 0
    // the label stands without any tuning.
    if (shared::Plain_Val(a.apn) != 0)
        block("6", "COM-APR", a.apn);
    else if (shared::Plain_Val(a.grd) != 0)
        block("7", "COM-GRD", a.grd);
    out.Line("");
}

} // namespace simexport
