/*
 * Writes the script's clearance dialogue and decides which station the pilot has to call for it.
 * Adv_Clearance gathers the form's boxes and the writer's running values into a Clearance_Input,
 * Write_Clearance turns that into script lines, and the station it returns goes back into the
 * running values. The later taxi and take-off sections read Com_Next from there to decide whether
 * a frequency change is due. Inside the script, fmess starts the controller's part and rmess=2 the
 * pilot's read-back, while passes with neither go to tuning.
 */
#include "simexport/adventure/departure/clearance.h"

#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/adventure/frame/atc_com.h"
#include "simexport/adventure/frame/runway_text.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

namespace {

// A box whose text evaluates to zero counts as no station. With an empty apron box and "121.80"
// for ground the result is station 7. The tower is the last resort and is taken without a test.
First_Station Clearance_Station(const Clearance_Input& in) {
    First_Station st;
    std::string f;
    if (shared::Plain_Val(in.Apn) != 0) {
        st.Com_Next = "6";
        f = in.Apn;
    } else if (shared::Plain_Val(in.Grd) != 0) {
        st.Com_Next = "7";
        f = in.Grd;
    } else {
        st.Com_Next = "3";
        f = in.Twr;
    }
    st.Com_F = ATC_FREQ(f);
    return st;
}

// The destination's code as four letter sounds, then the procedure (when named) as one sound a
// character between "via" and "dep"; each group ends with a WAIT line of `wait` blanks.
void Clearance_Spoken(Adv_Script& out, int indent, const std::string& prefix, std::string_view code,
                      const std::string& procedure, bool via, int wait) {
    out.Play(indent, prefix + "clred");
    out.Play(indent, prefix + "to");
    for (int i = 1; i <= 4; ++i) out.Play(indent, prefix + Lower(shared::Mid(code, i, 1)));
    out.Wait(wait);
    // Without a procedure the "dep" sound and the second wait are left out along with the "via".
    if (!via) return;
    out.Play(indent, prefix + "via");
    out.Spelled(indent, prefix, procedure);
    out.Play(indent, prefix + "dep");
    out.Wait(wait);
}

} // namespace

// The mark's column is shifted by rte_ofs while the name's columns are not: with an offset of 50,
// record column 90 is column 140 of the leg line.
std::string Clearance_Procedure(const std::string& leg, int rte_ofs) {
    if (shared::Cols(leg, rte_ofs + 90, rte_ofs + 90) != "D") return "";
    return std::string(shared::RTrim(shared::Cols(leg, 1, 7)));
}

First_Station Write_Clearance(const Clearance_Input& in, Adv_Script& out) {
    // Both flags test the "D" mark and not the name, and each decides the via part of one speaker:
    // via1 the controller's, via2 the pilot's.
    const bool via1 = shared::Cols(in.Dep_End_Leg, in.rte_ofs + 90, in.rte_ofs + 90) == "D";
    const bool via2 = shared::Cols(in.First_SID, in.rte_ofs + 90, in.rte_ofs + 90) == "D";
    const std::string procedure1 = Clearance_Procedure(in.Dep_End_Leg, in.rte_ofs);
    // The read-back names the procedure of the clearance; when only the SID list's first leg
    // is marked, that leg's procedure.
    const std::string procedure2 =
        via1 ? procedure1 : Clearance_Procedure(in.First_SID, in.rte_ofs);
    // This is a view into in.DESAPT, which the caller keeps alive for the whole call.
    const std::string_view code = shared::Cols(in.DESAPT, 1, 4);
    // The name's padding is trimmed and one blank put back, so that a following "via" stands apart
    // from it.
    const std::string cleared =
        "- cleared to " + std::string(shared::RTrim(shared::Cols(in.DESAPT, 21, 49))) + " ";

    out.Line(";    [CLEARANCE]");
    out.Line("; -------------------");
    out.Line("navq1=" + in.Nav_Q1);
    out.Line("obsh1=" + in.Obs_H1);
    out.Line(in.Chk_Nav2 != 0 ? "navq2=" + in.Nav_Q1 : std::string("navq2=0"));
    out.Line("adfq=" + in.Adf_Q);
    out.Line("clralt=" + in.Clr_Alt);
    // The station has to be settled before the loop is written, since the loop's condition
    // compares the tuned frequency with comf.
    const First_Station st = Clearance_Station(in);
    out.Line("comnext=" + st.Com_Next);
    out.Line("comf=" + st.Com_F);
    out.Line("rwy=" + Rwy_Number(in.SRWY));
    out.Line("lcr=" + Rwy_Lcr(in.SRWY));
    out.Line("gosub groundinit");
    out.Line("; -------------------");
    // The loop ends only when all four hold: the radio is within 0.02 of comf, trans_freq equals
    // q, fmess is not above 0 and rmess has reached 3. For a comf of 121.80 the radio may stand
    // between about 121.78 and 121.82.
    out.Line("while inrange(com_freq, comf-0.02,comf+0.02) != 1  or trans_freq != q or fmess > 0 "
             "or rmess<3");
    // The controller's clearance, scrolled and in either voice.
    out.Line("  if fmess then");
    out.Line("    if scrollit then");
    out.Line("      gosub scrollair");
    out.Scroll(6, cleared);
    if (via1) out.Scroll(6, "via " + procedure1 + " Departure - ");
    out.Line("    endif");
    out.Play(2, "w5_hash");
    for (const char* voice : {"1", "2"}) {
        const std::string v(voice);
        out.Line("    if sayit=" + v + " then");
        out.Line("      gosub sayair" + v);
        Clearance_Spoken(out, 6, "w" + v + "_", code, procedure1, via1, 6);
        out.Line("    endif");
    }
    // Called outside the voice tests, so it runs whatever sayit holds and also when the text is
    // not scrolled.
    out.Line("    gosub clearance");
    // The pilot's read-back.
    out.Line("  elseif rmess=2 then");
    out.Line("    if scrollit then");
    out.Line("      gosub scrollair");
    out.Scroll(6, cleared);
    if (via2) out.Scroll(6, "via " + procedure2 + " Departure - ");
    out.Line("    endif");
    out.Line("    gosub sayair0");
    // The read-back is one fixed voice, so it has no sayit test; its sounds and waits are indented
    // by 4 to match.
    Clearance_Spoken(out, 4, "w0_", code, procedure2, via2, 4);
    out.Line("    gosub clearance2");
    out.Line("  else");
    out.Line("    gosub tuning");
    out.Line("  endif");
    out.Line("endwhile");
    out.Line("");
    // Only the value 1 selects the pushback; navtyp is written ahead of the startup call.
    out.Line(in.Chk_Push == 1 ? "navtyp=-1    ; Pushback" : "navtyp=0     ; No Pushback");
    out.Line("gosub startup");
    if (in.Chk_ChDEP != 0) {
        out.Line("chaton=1");
        out.Line("chx=0");
    } else {
        out.Line("chaton=-1");
    }
    out.Line("");
    return st;
}

// Copies everything the section needs up front, which keeps Write_Clearance free of the form and
// of the shared state.
void frm_XVK_FS::Adv_Clearance(Adv_Script& out) {
    MDL_FS& m = s();
    Clearance_Input in;
    in.Nav_Q1 = m.Nav_Q1;
    in.Obs_H1 = m.Obs_H1;
    in.Adf_Q = m.Adf_Q;
    in.Clr_Alt = m.Clr_Alt;
    in.Chk_Nav2 = Chk_Nav2.Value();
    in.Chk_Push = Chk_Push.Value();
    in.Chk_ChDEP = Chk_ChDEP.Value();
    in.Apn = Txt_FreqSApn.Text();
    in.Grd = Txt_FreqSGrd.Text();
    in.Twr = Txt_FreqSTwr.Text();
    in.SRWY = Txt_SRWY.Text();
    in.DESAPT = Lbl_DESAPT.Caption();
    // The mark may be negative or point past the list. Either case leaves the leg empty, which
    // reads as unmarked, so the controller names no departure.
    const int dep_end = m.FPL_Marks[kMarkDepEnd];
    in.Dep_End_Leg = dep_end >= 0 && dep_end < LstFPL.ListCount() ? LstFPL.List(dep_end) : "";
    in.First_SID = LstSID.ListCount() > 0 ? LstSID.List(0) : "";
    in.rte_ofs = m.rte_ofs;
    const First_Station st = Write_Clearance(in, out);
    // Write_Crossing_Taxi looks for "6" here to add the ground switch, and Write_Takeoff looks for
    // "3" to leave out the tower switch.
    m.Com_Next = st.Com_Next;
    m.Com_F = st.Com_F;
}

} // namespace simexport
