/*
 * Writes the script from the end of the clearance up to the take-off, either through crossing and
 * taxi or through the short direct start. The sections are linked by the running Com_Next: each
 * frequency change updates it together with the script, and the next section compares against it
 * to decide whether a change is needed. The crossing and taxi bodies are copied from library files
 * with the route and target filled in, so that part can fail, while the others only write lines.
 */
#include "simexport/adventure/departure/departure_sections.h"

#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "simexport/adventure/frame/atc_com.h"
#include "simexport/adventure/frame/library_copy.h"
#include "simexport/adventure/frame/runway_text.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/panel_boxes.h"
#include "simexport/app/program.h"
#include "simexport/freq/freq_text.h"

namespace simexport {

namespace {

// The title is written as it stands, so it must bring its own semicolon to be a script comment
// like the two rules. The hyphen count must not be negative, as it is cast to an unsigned size.
void Section_Head(Adv_Script& out, int hyphens, std::string_view title) {
    const std::string rule = "; " + std::string(static_cast<std::size_t>(hyphens), '-');
    out.Line(rule);
    out.Line(title);
    out.Line(rule);
}

// A COM switch: the station's number and frequency, then the library's tuning.
void Com_Switch(MDL_FS& m, std::string_view title, std::string_view next, std::string freq,
                Adv_Script& out) {
    out.Line("");
    Section_Head(out, 20, title);
    // The running value changes together with the script line, so later sections see the station
    // the script is really on.
    m.Com_Next = std::string(next);
    out.Line("comnext=" + m.Com_Next);
    // The frequency is this function's own copy, so nothing done to it here reaches the text box.
    m.Com_F = ATC_FREQ(freq);
    out.Line("comf=" + m.Com_F);
    out.Line("gosub comset");
    out.Line("");
}

} // namespace

// An empty result means success. On failure the path of the library file comes back, and the lines
// written so far remain in the output.
std::optional<std::string> Write_Crossing_Taxi(Program& prg, Adv_Script& out) {
    frm_XVK_FS& w = prg.main();
    MDL_FS& m = prg.fs;
    const platform::fs::Installation& inst = prg.installation();
    const std::string rwy = w.Txt_SRWY.Text();
    const std::string cross = w.Txt_SCross.Text();
    // The route and target as the via box shows them: a box emptied (by hand or by opening a
    // plan) gives none.
    const Via_To taxi = Split_Via(w.Txt_Svia.Text());
    auto copy = [&](const char* name, bool in_force) -> std::optional<std::string> {
        const auto lines = Read_Library(inst, name, m.Lib_Ext, m.Lib_Encoded);
        if (!lines) return inst.suite_path(Library_File(name, m.Lib_Ext));
        Copy_Markers(*lines, Lib_Markers{taxi.via, taxi.to, in_force}, out);
        return std::nullopt;
    };

    if (!cross.empty()) {
        Section_Head(out, 19, ";    [CROSSRWY]");
        out.Line("rwy=" + Rwy_Number(rwy));
        out.Line("lcr=" + Rwy_Lcr(rwy));
        out.Line("crwy=" + Rwy_Number(cross));
        out.Line("clcr=" + Rwy_Lcr(cross));
        // A failed crossing library ends the section at once, before any ground switch or taxi
        // lines.
        if (auto failed = copy("CROSS", !taxi.via.empty())) return failed;
    }
    // Only a clearance given by the apron leads to this switch. The ground frequency is rounded to
    // a whole number for the test, so "121.80" counts as 122 and is present, while an empty box
    // gives 0 and leaves the apron current.
    if (m.Com_Next == "6" && shared::Round_Even(shared::Plain_Val(w.Txt_FreqSGrd.Text())) != 0)
        Com_Switch(m, ";      COM-GRD", "7", w.Txt_FreqSGrd.Text(), out);

    out.Line("");
    Section_Head(out, 17, ";      TAXI");
    out.Line("xmess=2");
    out.Line("rwy=" + Rwy_Number(rwy));
    out.Line("lcr=" + Rwy_Lcr(rwy));
    // With a crossing the via and to texts were given there.
    return copy("TAXI", !taxi.via.empty() && cross.empty());
}

// Station 7 is recorded as well as written, so Write_Takeoff, finding something other than "3",
// adds the change to the tower. The voice draw gives 1 or 2: a random value of 0.7 makes
// int(1.4)+1, which is 2.
void Write_Direct_Start(Program& prg, Adv_Script& out) {
    out.Line("gosub setup");
    out.Line("comwset=int(2*random)+1");
    out.Line("sayit=comwset");
    out.Line("navtyp=0");
    out.Line("comnext=7");
    prg.fs.Com_Next = "7";
}

void Write_Takeoff(Program& prg, Adv_Script& out) {
    frm_XVK_FS& w = prg.main();
    MDL_FS& m = prg.fs;
    // Skipped when the clearance already came from the tower, since comnext and comf then stand as
    // that section wrote them.
    if (m.Com_Next != "3") Com_Switch(m, ";      COM-TWR", "3", w.Txt_FreqSTwr.Text(), out);

    const std::string rwy = w.Txt_SRWY.Text();
    out.Line("");
    Section_Head(out, 27, ";      LINEUP-TAKEOFF");
    out.Line("navq1=" + m.Nav_Q1);
    out.Line("obsh1=" + m.Obs_H1);
    out.Line(w.Chk_Nav2.Value() != 0 ? "navq2=" + m.Nav_Q1 : "navq2=0");
    out.Line("adfq=" + m.Adf_Q);
    out.Line("rwy=" + Rwy_Number(rwy));
    out.Line("lcr=" + Rwy_Lcr(rwy));
    out.Line("clralt=" + m.Clr_Alt);
    out.Line("transalt=" + m.Trans_Alt);
    // The autopilot heading starts from the same value as obsh1 above.
    out.Line("ahdg=" + m.Obs_H1);
    // The same speeds for every aircraft.
    out.Line("v1=130");
    out.Line("vr=140");
    out.Line("v2=150");
    out.Line("vtof=0");
    // The box picks which library routine flies the departure; the variables above are written
    // first so that they are set when it runs.
    out.Line(w.Chk_OnGround.Value() != 0 ? "gosub grounddep" : "gosub dirdep");
    out.Line("");
    out.Line("chaton=" + shared::Format(w.Chk_chatMain.Value(), "0"));
    out.Line("");
}

} // namespace simexport
