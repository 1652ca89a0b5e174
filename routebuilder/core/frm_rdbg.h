// Frm_RDBG: the route builder's work tables. The window is loaded at start-up and stays
// hidden; F12 in the route builder window shows it and F12 in it hides it again, so that the
// tables can be looked at.
#pragma once

#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace routebuilder {

class Frm_RDBG : public ui::Form {
public:
    explicit Frm_RDBG(ui::Host& host);

    // The three sections, the assembled flight plan and its route text.
    ui::ListBox LstSID, LstRTD, LstARD, LstFPL;
    ui::TextBox Txt_FLPRem;
    // Candidates of the current pick and the records behind the selectors.
    ui::ListBox LstNEW, Lst_DAT, Lst_IND, Lst_DCT, Lst_TRC, Lst_Mback;
    // Great-circle reference, its lattice and the path chosen through it.
    ui::ListBox Lst_GC, Lst_GCX, Lst_GCSel;
    // Autorouter tables (Lst_MTT_SEL sorted).
    ui::ListBox Lst_MTT_WPT, Lst_MTT_SEL, Lst_MTT_TO, Lst_MTT_AWY, Lst_MTTAct, Lst_MTT_BAK,
        Lst_GDT_BAK;
    // Wind-grid levels, and the first and last points of the tracks shown (both sorted).
    ui::ListBox Lst_ALVL, Lst_OTSW, Lst_OTSE;
    // The folder scanner.
    ui::FileListBox File1;

    void Form_KeyDown(int& key_code, int shift);
};

} // namespace routebuilder
