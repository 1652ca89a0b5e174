/*
 * Builds the window of work tables from one array of list pointers and names, then places the
 * route text and the folder scanner below them. The lists are members of the form and keep their
 * rows while it is hidden; F12 here does no more than hide it.
 */
#include "routebuilder/core/frm_rdbg.h"

#include "platform/ui/types.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace routebuilder {

Frm_RDBG::Frm_RDBG(ui::Host& host) : ui::Form(host, "Frm_RDBG") {
    Caption("DEBUG XVK ...");
    // Lets the form see F12 before the list that has the focus.
    KeyPreview(true);
    Move(0, 0, 12000, 9000);
    // The order decides the place: the first four lists get full-width rows, the rest fill the
    // grid.
    const std::pair<ui::ListBox*, const char*> tables[] = {
        {&LstSID, "LstSID"},           {&LstRTD, "LstRTD"},           {&LstARD, "LstARD"},
        {&LstFPL, "LstFPL"},           {&LstNEW, "LstNEW"},           {&Lst_DAT, "Lst_DAT"},
        {&Lst_IND, "Lst_IND"},         {&Lst_DCT, "Lst_DCT"},         {&Lst_TRC, "Lst_TRC"},
        {&Lst_Mback, "Lst_Mback"},     {&Lst_GC, "Lst_GC"},           {&Lst_GCX, "Lst_GCX"},
        {&Lst_GCSel, "Lst_GCSel"},     {&Lst_MTT_WPT, "Lst_MTT_WPT"}, {&Lst_MTT_SEL, "Lst_MTT_SEL"},
        {&Lst_MTT_TO, "Lst_MTT_TO"},   {&Lst_MTT_AWY, "Lst_MTT_AWY"}, {&Lst_MTTAct, "Lst_MTTAct"},
        {&Lst_MTT_BAK, "Lst_MTT_BAK"}, {&Lst_GDT_BAK, "Lst_GDT_BAK"}, {&Lst_ALVL, "Lst_ALVL"},
        {&Lst_OTSW, "Lst_OTSW"},       {&Lst_OTSE, "Lst_OTSE"},
    };
    // A developer's view: the section tables and the plan across the top in a fixed-pitch
    // font, the other tables in a grid of small lists below.
    const ui::Font fixed{"Courier New", 8};
    int i = 0;
    for (const auto& [list, name] : tables) {
        add(*list, name);
        list->Font(fixed);
        if (i < 4)
            list->Move(120, 120 + i * 1260, 11640, 1200);
        else {
            // Lst_OTSE, index 22, is cell 18: column 0, row 3, top 5400 + 3 * 840 = 7920. Four
            // rows of six fit; a fifth would start at 8760, on Txt_FLPRem.
            const int cell = i - 4;
            list->Move(120 + (cell % 6) * 1950, 5400 + (cell / 6) * 840, 1890, 780);
        }
        ++i;
    }
    // A row added to one of these goes to its place in text order, so its index does not tell when
    // it was added.
    for (ui::ListBox* sorted : {&Lst_MTT_SEL, &Lst_OTSW, &Lst_OTSE}) sorted->Sorted(true);
    LstRTD.ToolTipText("Main Route");
    LstARD.ToolTipText("STAR-Destination");
    LstFPL.ToolTipText("List of completed Flightplan..");
    add(Txt_FLPRem, "Txt_FLPRem");
    Txt_FLPRem.MultiLine(true);
    Txt_FLPRem.Font(fixed);
    Txt_FLPRem.Move(120, 8760, 5760, 240);
    add(File1, "File1");
    File1.Move(6000, 8760, 1890, 240);
    on_key_down = [this](int& key_code, int shift) { Form_KeyDown(key_code, shift); };
}

void Frm_RDBG::Form_KeyDown(int& key_code, int /*shift*/) {
    if (key_code == ui::vbKeyF12) Hide();
}

} // namespace routebuilder
