/*
 * Turns radio data into channel texts and into the script lines of one controller contact. Those
 * lines run later, in the simulator: wait for the tuning, let the pilot report, let the controller
 * answer, then set the next navigation phase. Com_Next is tested while writing, so the approach
 * parts are either in the script or absent, whereas the script's own comnext picks the station
 * wording at run time.
 */
#include "simexport/adventure/frame/atc_com.h"

#include <cmath>

#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "simexport/adventure/frame/runway_text.h"
#include "simexport/freq/freq_text.h"

namespace simexport {

namespace {

// One of `count` channels 0.05 MHz apart from `base` on.
double Channel_Of(double base, int count, double r) {
    // As r stays below 1, the step runs from 0 to count - 1. Base 123, count 260 and r 0.5 give
    // step 130, which is 129.50.
    return base + std::floor(r * count) / 20;
}

} // namespace

std::string ATC_FREQ(std::string& t) {
    // Must come before the digit test, which counts on three digits ahead of the point: t[5] is
    // then the second decimal and t[6] the third.
    t = FREQOUT(shared::Plain_Val(t));
    // A box holds two decimals; the channel's third one follows from the second.
    if (t.size() >= 7 && (t[5] == '2' || t[5] == '7')) t[6] = '5';
    return t;
}

std::string FIR_Code(std::string_view leg, int rte_ofs) {
    return std::string(shared::Cols(leg, rte_ofs + 115, rte_ofs + 118));
}

std::string FIR_Draw(std::string_view com_f, const Adv_Draw& draw) {
    std::string f;
    do {
        // The comparison is by text, so com_f must be in FREQOUT's form to be recognised. The loop
        // ends only once a draw lands on another channel, so a replaced number source has to vary.
        f = FREQOUT(Channel_Of(123, 260, draw()));
    } while (f == com_f);
    return f;
}

void Write_Adv_Com(const Adv_Com_Input& in, const Adv_Draw& draw, Adv_Script& out) {
    out.Line("");
    out.Line("; ----------------------------");
    out.Line(";     COM-Radar/Approach");
    out.Line("; ----------------------------");
    out.Line("comnext=" + in.Com_Next);
    out.Line("comf=" + in.Com_F);
    if (shared::Plain_Val(in.Com_Next) == 2) {
        out.Line("rwy=" + Rwy_Number(in.RWY));
        out.Line("lcr=" + Rwy_Lcr(in.RWY));
    }
    // Tuning loop.
    out.Line("gosub groundinit");
    out.Line("; -------------------");
    // The margin of 0.02 accepts a radio that shows two decimals: 118.12 matches 118.125, while
    // 118.10 and 118.15 stay outside.
    out.Line("while inrange(com_freq, comf-0.02, comf+0.02) != 1");
    out.Line("  gosub contact");
    out.Line("endwhile");
    // Swaps 1 and 2, so the next controller answers in the other of the two voices tested below.
    out.Line("comwset=3-comwset");
    out.Line("sayit=comwset");
    out.Line("gosub groundinit");
    out.Line("rmess=3");
    // Contact loop: the pilot reports with the level he leaves.
    out.Line("while kmess>0");
    // A kmess above 1 is brought down to 1 once tstatus is set. The report runs at 1 and sets 0,
    // which ends the loop.
    out.Line("  If tstatus And kmess > 1 Then");
    out.Line("    wait 2");
    out.Line("    kmess = 1");
    out.Line("  endif");
    out.Line("  if kmess=1 then");
    // Rounds to the nearest hundred: 12340 gives 123 and 12360 gives 124.
    out.Line("    lalt=int((plane_alt+50)/100)");
    out.Line("    if scrollit then");
    out.Scroll(6, in.Atc_Unit);
    out.Line("      on comnext gosub cot0,cot1,cot2,cot3,cot4");
    out.Line("      gosub scrollair");
    out.Scroll(6, " with you at ");
    out.Line("      gosub scrolllalt");
    out.Scroll(6, " ...", "");
    out.Line("    endif ");
    out.Spelled(4, "w0_", in.Atc_Unit);
    out.Line("    on comnext gosub com0,com1,com2,com3,com4");
    out.Wait(4);
    out.Line("    gosub sayair0");
    out.Play(4, "w0_withy");
    out.Play(4, "w0_at");
    out.Line("    gosub sayaltbk");
    out.Line("    wait 5");
    out.Line("    kmess=0");
    out.Line("  endif");
    out.Line("  gosub withyou");
    out.Line("endwhile");
    // The controller's greeting, scrolled and in either voice.
    out.Line("if scrollit then");
    out.Line("  gosub scrollhello");
    out.Line("  gosub scrollair");
    out.Scroll(2, in.Atc_Unit);
    out.Line("  on comnext gosub cot0,cot1,cot2,cot3,cot4");
    out.Line("endif ");
    // Both voices are written out because sayit has its value only when the adventure runs.
    for (const char* voice : {"1", "2"}) {
        out.Line(std::string("if sayit=") + voice + " then");
        out.Line(std::string("  gosub sayhello") + voice);
        out.Line(std::string("  gosub sayair") + voice);
        out.Spelled(2, std::string("w") + voice + "_", in.Atc_Unit);
        const std::string v(voice);
        out.Line("  on comnext gosub com" + v + "0,com" + v + "1,com" + v + "2,com" + v + "3,com" +
                 v + "4");
        out.Wait(2);
        out.Line("endif ");
    }
    if (in.Com_Next != "2") {
        out.Line("navtyp=3       ; Rout");
    } else {
        out.Line("navtyp=4       ; Approach");
        out.Line("");
        out.Line("; *********************************************");
        out.Line("checkl=6");
        out.Scroll(0, "Press Ctrl+I for APPROACH checklist..", "");
        out.Line("  WAIT 5");
        out.Line("; *********************************************");
        out.Line("");
        out.Line("gosub chinit");
        if (in.Add_Alternate) out.Line("altnstatus=1");
    }
    // The approach chatter's frequency.
    out.Line("chcomfa=" + FREQOUT(Channel_Of(118, 100, draw())));
    out.Line("");
}

} // namespace simexport
