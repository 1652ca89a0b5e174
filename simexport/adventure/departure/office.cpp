/*
 * Writes the opening of the flight script: the welcome, the cockpit checklist prompt and the loop
 * in which the pilot is told to report for clearance. The loop is steered by kmess and fmess, and
 * its frequency comes from Office_Freq, which uses the delivery box or else draws a free one.
 * Adv_Office supplies the form's texts and the random source, so the writing itself depends on its
 * arguments alone.
 */
#include "simexport/adventure/departure/office.h"

#include <cmath>

#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/adventure/frame/airport_name.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/freq/freq_text.h"

namespace simexport {

namespace {

// Frequencies compared to the kHz.
long Office_kHz(double f) {
    // Rounding to whole kHz lets equal frequencies match even when the parsed and the computed
    // value differ in their last binary digits.
    return std::lround(f * 1000);
}

} // namespace

std::string Office_Freq(const Office_Input& in, const Adv_Draw& draw) {
    if (shared::Plain_Val(in.Dlv) > 0) {
        std::string dlv = in.Dlv;
        return ATC_FREQ(dlv);
    }
    // Boxes that are empty or zero are left out, so they block nothing in the draw.
    std::vector<long> taken;
    for (const std::string* box : {&in.Apn, &in.Grd, &in.Twr}) {
        const double f = shared::Plain_Val(*box);
        if (f != 0) taken.push_back(Office_kHz(f));
    }
    for (;;) {
        // A draw from 0 up to but not including 1 gives one of 80 steps of 0.05, from 118.00 to
        // 121.95. A draw of 0.5 makes 40 / 20 = 2, hence 120.00.
        const double v = 118 + std::floor(draw() * 80) / 20;
        bool free = true;
        for (long t : taken) free = free && t != Office_kHz(v);
        // At most three of the 80 values can be taken, so a repeat is rare, but the loop relies on
        // draw giving different values from call to call.
        if (free) return FREQOUT(v);
    }
}

void Write_Office(const Office_Input& in, const Adv_Draw& draw, Adv_Script& out) {
    // Welcome and cockpit prompt.
    out.Line("if scrollit then");
    out.Scroll(2, "Welcome to this ATC-controlled flight from ");
    out.Scroll(2, Record_Name(in.DEPAPT) + " to " + Record_Name(in.DESAPT), "");
    out.Line("endif");
    out.Play(0, "w5_hash");
    out.Play(0, "w2_welft");
    out.Spelled(0, "w2_", shared::Cols(in.DEPAPT, 1, 4));
    out.Wait(0);
    out.Play(0, "w2_to");
    out.Spelled(0, "w2_", shared::Cols(in.DESAPT, 1, 4));
    out.Wait(0);
    out.Line("wait 3,keypress");
    out.Line("");
    out.Line("gosub setup");
    out.Line("");
    out.Line("; ************************************");
    out.Line("checkl=10");
    out.Scroll(0, "Press Ctrl+I for COCKPIT checklist..", "");
    out.Line("   wait 5");
    out.Line("; ************************************");
    out.Line("");
    // The office: the clearance is asked for on the delivery frequency.
    out.Line("; -------------------");
    out.Line(";      [OFFICE]");
    out.Line("; -------------------");
    out.Line("comnext=4");
    out.Line("comf=" + Office_Freq(in, draw));
    out.Line("comwset=int(2*random)+1");
    // sayit selects which of the two controller voices below is heard.
    out.Line("sayit=comwset");
    out.Line("gosub groundinit");
    out.Line("; -------------------");
    // Leaving takes both a radio within 0.02 of comf and a kmess that is not above 0, so tuning
    // alone does not end the loop while a call is pending.
    out.Line("while inrange(com_freq, comf-0.02,comf+0.02) != 1  or  kmess>0");
    out.Line("  if kmess=1 and inrange(com_freq, comf-0.02,comf+0.02) = 1 then");
    out.Line("    if scrollit then");
    out.Line("      gosub scrollair");
    out.Scroll(6, "- For CLEARANCE !", "");
    out.Line("    endif");
    out.Line("    gosub sayair0");
    out.Play(4, "w0_forcl");
    out.Line("    wait 5,keypress");
    // With the radio in tune, this is what lets the loop finish after the pilot's call.
    out.Line("    kmess=0");
    out.Line("  endif");
    // A separate test and not an elseif, so the controller's part can follow the pilot's call in
    // the same pass.
    out.Line("  if fmess then");
    out.Line("    gosub comset");
    for (const char* voice : {"1", "2"}) {
        const std::string v(voice);
        out.Line("    if sayit=" + v + " then");
        out.Line("      gosub sayair" + v);
        out.Play(6, "w" + v + "_rep");
        out.Play(6, "w" + v + "_wrdy");
        out.Play(6, "w" + v + "_forcl");
        out.Line("    endif");
    }
    out.Line("    if scrollit then");
    out.Line("      gosub scrollair");
    out.Scroll(6, " -- report when ready for CLEARANCE ! ", "");
    out.Line("    endif");
    out.Line("    wait 5,keypress");
    // A kmess of 2 holds the loop open after the controller has spoken, and clearing fmess stops
    // the message from repeating. The pilot's branch answers only to kmess=1.
    out.Line("    kmess=2");
    out.Line("    fmess=0");
    out.Line("  else");
    out.Line("    gosub tuning");
    out.Line("  endif");
    out.Line("endwhile");
    out.Line("navtyp=-2");
    out.Line("");
    out.Line("; -------------------");
}

void frm_XVK_FS::Adv_Office(Adv_Script& out) {
    // The texts are matched to the fields by position, so this order must follow the declaration
    // of Office_Input. All are strings, and a swap would still compile.
    const Office_Input in{Lbl_DEPAPT.Caption(), Lbl_DESAPT.Caption(), Txt_FreqSDlv.Text(),
                          Txt_FreqSApn.Text(),  Txt_FreqSGrd.Text(),  Txt_FreqSTwr.Text()};
    // The lambda captures this form and is used only while Write_Office runs.
    Write_Office(
        in, [this] { return prg_.random.Rnd(); }, out);
}

} // namespace simexport
