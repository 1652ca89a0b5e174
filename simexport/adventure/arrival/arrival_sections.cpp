/*
 * Collects the input of the arrival sections from the main window, the plan's marks and the shared
 * state in `m`, then calls Write_Arrival. The sections reach the leg writer through callbacks that
 * pass their values by way of `m`. The crossing library is read before any output, so a failed
 * read leaves the script without a half-written arrival.
 */
#include "simexport/adventure/arrival/arrival_sections.h"

#include "simexport/adventure/arrival/arrival.h"
#include "simexport/adventure/frame/atc_com.h"
#include "simexport/adventure/frame/library_copy.h"
#include "simexport/adventure/legs/leg_writer.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/panel_boxes.h"
#include "simexport/app/program.h"

namespace simexport {

std::optional<std::string> Write_Arrival_Sections(Program& prg, Leg_Writer& legs, Adv_Script& out) {
    frm_XVK_FS& w = prg.main();
    MDL_FS& m = prg.fs;
    const Fpl_Marks& k = m.FPL_Marks;

    // The callbacks set below hold references to `m` and `legs`, so this object must not outlive
    // the call.
    Arrival_Calls c;
    for (int i = 0; i < w.LstFPL.ListCount(); ++i) c.legs.push_back(w.LstFPL.List(i));
    c.rte_ofs = m.rte_ofs;
    c.alternate_record = w.Lbl_ALTAPT.Caption();
    c.atc_freq = [](std::string_view box) {
        std::string t(box); // the box keeps what was typed
        return ATC_FREQ(t);
    };
    // NavfreqSet takes no arguments; the frequencies have to be stored in `m` before it is called.
    c.navfreq_set = [&](const std::string& leg_freq, const std::string& aid_freq) {
        m.Leg_Freq = leg_freq;
        m.Aid_Freq = aid_freq;
        legs.NavfreqSet();
    };
    // The approach state is read back from `m` after the leg is written. It outlasts the call, so
    // fin_reset has to clear it before a new run of legs, or an old value could end that run
    // early.
    c.adv_gen = [&](int n) {
        legs.Adv_Gen(n);
        return m.Fin_State;
    };
    c.fin_reset = [&] { m.Fin_State = 0; };

    Arrival_Airport des;
    des.record = w.Lbl_DESAPT.Caption();
    des.name = Record_Name(des.record);
    des.appr_start = k[kMarkApprStart];
    des.faf = k[kMarkFaf];
    des.landing = k[kMarkLanding];
    // The missed approach ends with the main route's last leg; the alternate route is written from
    // the leg after it.
    des.missed_end = k[kMarkMainEnd];
    des.go_around = m.Go_Around_Main;
    des.twr = w.Txt_FreqDTwr.Text();
    des.apn = w.Txt_FreqDApn.Text();
    des.grd = w.Txt_FreqDGrd.Text();
    des.app = w.Txt_FreqDApp.Text();
    des.rwy = w.Txt_DRWY.Text();
    des.cross = w.Txt_DCross.Text();
    des.gate = w.Chk_DGate.Value() != 0;
    // The routes and targets as the via boxes show them: a box emptied (by hand or by opening a
    // plan) gives none.
    Via_To taxi = Split_Via(w.Txt_Dvia.Text());
    des.via = std::move(taxi.via);
    des.to = std::move(taxi.to);

    Arrival_Airport alt;
    // Filled even without an alternate, since Write_Arrival passes alt.landing on before it tests
    // the alternate record.
    alt.alternate = true;
    alt.record = c.alternate_record;
    alt.name = Alternate_Row_Name(alt.record);
    alt.appr_start = k[kMarkAltApprStart];
    alt.faf = k[kMarkAltFaf];
    alt.landing = k[kMarkAltLanding];
    alt.missed_end = k[kMarkAltEnd];
    alt.go_around = m.Go_Around_Alt;
    alt.twr = w.Txt_FreqATwr.Text();
    alt.apn = w.Txt_FreqAApn.Text();
    alt.grd = w.Txt_FreqAGrd.Text();
    alt.app = w.Txt_FreqAApp.Text();
    alt.rwy = w.Txt_ARWY.Text();
    alt.cross = w.Txt_ACross.Text();
    alt.gate = w.Chk_AGate.Value() != 0;
    // `taxi` was moved from above and is assigned whole here before it is read again.
    taxi = Split_Via(w.Txt_Avia.Text());
    alt.via = std::move(taxi.via);
    alt.to = std::move(taxi.to);

    // One library for both crossings, read before anything of the arrival is written.
    std::optional<std::vector<std::string>> crossdes;
    // A crossing at the alternate counts only while an alternate is in use.
    if (!des.cross.empty() || (!c.alternate_record.empty() && !alt.cross.empty())) {
        const platform::fs::Installation& inst = prg.installation();
        crossdes = Read_Library(inst, "CROSSDES", m.Lib_Ext, m.Lib_Encoded);
        if (!crossdes) return inst.suite_path(Library_File("CROSSDES", m.Lib_Ext));
        // Both airports point at this function's local list, which lives until Write_Arrival has
        // returned.
        des.crossdes = alt.crossdes = &*crossdes;
    }
    Write_Arrival(des, alt, c, m, out);
    return std::nullopt;
}

} // namespace simexport
