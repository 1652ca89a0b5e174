// frm_ACFTED: the engine multiplier and DEL LINE of the performance frame.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/aircraft/performance_format.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"

namespace aircraft_editor {

void frm_ACFTED::Txt_ENG_LostFocus() {
    Store_Multiplier();
}

void frm_ACFTED::Store_Multiplier() {
    if (PERFILE.empty()) return; // no list open
    const double v = shared::Val(Txt_ENG.Text());
    const double r = shared::Round_Away(v, 0);
    if (v != 0 && (r < 1 || r > 9)) {
        // Column 32 holds one digit: a cut 12 would be a wrong factor for the whole list.
        host().MsgBox("ENGINE MULTIPLIER 1 .. 9 only !   ", ui::vbCritical, "DATA ERROR!");
        Txt_ENG.Text(aircraft::Header_Multiplier_Text(PERFILE));
        return;
    }
    Txt_ENG.Text(v == 0 ? std::string("1") : shared::Format(r, "0"));
    if (aircraft::MainRecord{Lbl_MAIN.Caption()}.engine_count() == 0)
        host().MsgBox("Missing Engine Count in MAIN Record!   \r\r Please enter value ..  ",
                      ui::vbCritical, "DATA ERROR!");
    const std::string before = aircraft::Header_Multiplier_Text(PERFILE);
    aircraft::Set_Header_Multiplier(PERFILE, Txt_ENG.Text()[0]);
    // A new factor is a change of the list: what is said saved must hold it.
    if (aircraft::Header_Multiplier_Text(PERFILE) == before) return;
    dchanged = 2;
    // A change after SAVE ACTUAL LIST is asked about before it is written.
    reced = 0;
}

void frm_ACFTED::Cmd_RECDel_Click() {
    if (!List_Shown()) return;
    int first = -1;
    for (int i = 0; i < Lst_VAL.ListCount() && first < 0; ++i)
        if (Lst_VAL.Selected(i)) first = i;
    if (first < 0) first = Lst_VAL.ListIndex();
    if (first < 0) return;
    Lst_VAL.RemoveItem(first);
    const int n = Lst_VAL.ListCount();
    Lst_VAL.ListIndex(n == 0 ? -1 : std::min(first, n - 1));
    dchanged = 2;
    reced = 0;
}

} // namespace aircraft_editor
