// The window's side of the adventure's radio: Atc_Gen asks FrmATC through the host when
// "Auto-ATC" is off, and Adv_Com reads the runway box of the part being written.
#include "simexport/adventure/frame/atc_com.h"
#include "simexport/app/frm_atc.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

void frm_XVK_FS::Atc_Gen(int& x, std::string_view leg) {
    MDL_FS& m = s();
    const std::string fir = FIR_Code(leg, m.rte_ofs);
    m.Com_Next = "0";
    if (Chk_Atc.Value() != 0) {
        m.Com_F = FIR_Draw(m.Com_F, [this] { return prg_.random.Rnd(); });
    } else {
        FrmATC& atc = prg_.atc();
        atc.Txt_ATC.Text("");
        atc.Caption("Set ATC-Frequency of FIR : " + fir);
        atc.ShowModal();
        std::string typed = atc.Txt_ATC.Text();
        m.Com_F = ATC_FREQ(typed);
    }
    m.Atc_Unit = fir;
    x = 1;
}

void frm_XVK_FS::Adv_Com(Adv_Script& out) {
    const MDL_FS& m = s();
    Adv_Com_Input in;
    in.Com_Next = m.Com_Next;
    in.Com_F = m.Com_F;
    in.Atc_Unit = m.Atc_Unit;
    in.RWY = m.Alt_Choice == 3 ? Txt_ARWY.Text() : Txt_DRWY.Text();
    in.Add_Alternate = Chk_Alternate.Value() != 0;
    Write_Adv_Com(
        in, [this] { return prg_.random.Rnd(); }, out);
}

} // namespace simexport
