// frm_XVK_FS as designed, the loaded plan's share: the title and description boxes and the
// departure position on the FS200X panel, and the wiring of their handlers.
#include "simexport/app/frm_xvk_fs.h"

#include "platform/ui/types.h"
#include "simexport/app/design_place.h"

namespace simexport {

void frm_XVK_FS::Layout_Plan() {
    Lbl_PosCap.Caption("Get Departure Position : ( FS 2002/4 - FS X )");
    add(Lbl_PosNr, "Lbl_PosNr");
    Put_In(Lbl_PosNr, Picture3, 4440, 570, 1335, 255);
    Lbl_PosNr.BackStyle(0);
    Lbl_PosNr.Caption("Section/Nr.");
    Txt_Pos.ToolTipText("Section e.g. 'A' [Space!] Number (For valable details see  FS2002 ! ) ");

    add(Lbl_PLN_Title, "Lbl_PLN_Title");
    Put_In(Lbl_PLN_Title, Picture3, 240, 960, 5535, 255);
    Lbl_PLN_Title.BackStyle(0);
    Lbl_PLN_Title.Caption("Title of Files :");
    add(Txt_PLN_Title, "Txt_PLN_Title");
    Put_In(Txt_PLN_Title, Picture3, 240, 1200, 5535, 315);
    Txt_PLN_Title.Locked(true);

    const char* captions[] = {
        "Description of Files :", "Enter Flight Title :", "Enter From/To :",
        "Enter Departure Time :", "Max. Cruise-Level :",  "Enter Departure Position :",
        "Enter your Remarks :"};
    for (int i = 0; i <= 6; ++i) {
        ui::Label& l = Lbl_PLN_Desc.add(i);
        l.BackStyle(0);
        l.Caption(captions[i]);
        ui::TextBox& t = Txt_PLN_Desc.add(i);
        t.MultiLine(true);
        if (i == 0) {
            Put_In(l, Picture3, 240, 1560, 5535, 255);
            Put_In(t, Picture3, 240, 1800, 5535, 555);
            t.Locked(true);
        } else {
            const int top = 2430 + (i - 1) * 285;
            Put_In(l, Picture3, 240, top + 30, 2055, 255);
            Put_In(t, Picture3, 2340, top, 3435, 285);
        }
    }
    add(Lbl_PLN_Desc, "Lbl_PLN_Desc");
    add(Txt_PLN_Desc, "Txt_PLN_Desc");
    // The GPS plan's options, above its button beside the plan's name.
    add(Chk_Proc, "Chk_Proc");
    Put_In(Chk_Proc, Picture3, 240, 4860, 1575, 315);
    Chk_Proc.Caption("Add SID/STAR");
    Chk_Proc.ToolTipText("Add the departure and arrival procedures to the GPS Flightplan..");
    Chk_Proc.Value(ui::vbChecked);
    add(Chk_VFR, "Chk_VFR");
    Put_In(Chk_VFR, Picture3, 1860, 4860, 1215, 315);
    Chk_VFR.Caption("&VFR Rules");
    Chk_VFR.ToolTipText("GPS Flightplan under visual flight rules..");
    add(Txt_Sel_Flightplan, "Txt_Sel_Flightplan");
    Put_In(Txt_Sel_Flightplan, Picture3, 3120, 4860, 2655, 315);
    Txt_Sel_Flightplan.Locked(true);

    Txt_PLN_Desc.on_key_down = [this](int index, int& key_code, int /*shift*/) {
        Txt_PLN_Desc_KeyDown(index, key_code);
    };
    Txt_PLN_Desc.on_lost_focus = [this](int index) { Txt_PLN_Desc_LostFocus(index); };
    Txt_Pos.on_key_down = [this](int& key_code, int /*shift*/) { Txt_Pos_KeyDown(key_code); };
    Txt_Pos.on_lost_focus = [this] { Txt_Pos_LostFocus(); };
    Cbo_Pos.on_click = [this] { Cbo_Pos_Click(); };
    Cmd_FS2K_Pref.on_click = [this] { Cmd_FS2K_Pref_Click(); };
}

} // namespace simexport
