/*
 * Passes the calculation's progress to the report window, testing each control from nb.report()
 * before use, so that a calculation also runs when the window's controls are absent.
 */
#include "planner/engine/command/calc_io.h"

#include "planner/engine/command/calc_neighbours.h"
#include "platform/ui/form.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "shared/numbers/locale_numbers.h"

namespace planner {

double Num(std::string_view text) {
    return shared::Val_Loc(text);
}

void Report_Refresh(CalcNeighbours& nb) {
    if (ui::Form* f = nb.report().Frm_REPORT) f->Refresh();
}

void Status_Add(CalcNeighbours& nb, const std::string& text) {
    if (ui::TextBox* t = nb.report().Txt_OUT) t->Text(t->Text() + text);
    Report_Refresh(nb);
}

void Status_Set(CalcNeighbours& nb, const std::string& text) {
    if (ui::TextBox* t = nb.report().Txt_OUT) t->Text(text);
    Report_Refresh(nb);
}

// Without a status box the result is empty, just as for a box that holds no text.
std::string Status_Text(CalcNeighbours& nb) {
    ui::TextBox* t = nb.report().Txt_OUT;
    return t ? t->Text() : std::string();
}

void Clear_List(ui::ListBox* list) {
    if (list) list->Clear();
}

} // namespace planner
