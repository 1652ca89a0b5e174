// frm_ACFTED: opening a performance list into the value boxes, showing a line, and building,
// adding and replacing value lines.
#include <optional>
#include <string>
#include <vector>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

namespace {

// The two unit characters of the main record that a main-record item definition points at.
std::string Unit_Of(const std::string& main, const std::vector<aircraft::ItemDefinition>& items,
                    std::size_t n) {
    if (items.size() <= n || items[n].start < 1) return "";
    return std::string(shared::Cols(main, items[n].start, items[n].start + 1));
}

} // namespace

void frm_ACFTED::Cmd_PERF_Click() {
    if (!REC_SAVE()) return;
    Frame_REC.ZOrder(0);
    Close_List();
    Forget_Cruise_Item(); // the record screen with its cruise-file item is left
    status = 1;
}

void frm_ACFTED::Close_List() {
    // Whatever REC_SAVE did not keep of the list is dropped with it: nothing of it may be
    // written later under another list's name.
    if (dchanged == 2) dchanged = 0;
    Lst_VAL.Clear();
    PERFILE.clear();
    FT.clear();
    for (int i = 0; i < aircraft::kCodeCount; ++i) {
        Txt_PER(i).Text("");
        Txt_PER(i).Visible(false);
        Lbl_FORMAT(i).Caption("");
    }
    Lbl_REM.Caption("");
    Txt_ENG.Text("");
    Txt_ENG.Enabled(false);
    Cmd_APPLY.Enabled(false);
    Cmd_ADD.Enabled(false);
    Cmd_RECDel.Enabled(false);
    // No row chosen, so that choosing the list again opens it.
    Lst_PERFED.ListIndex(-1);
    list_row_ = -1;
}

bool frm_ACFTED::List_Shown() const {
    return status == 1 && !PERFILE.empty();
}

void frm_ACFTED::Lst_PERFED_Click() {
    // Only Close_List (and the open, before it chooses the first list) takes the choice away;
    // they have set the state.
    if (reselecting_ || Lst_PERFED.ListIndex() < 0) return;
    if (!REC_SAVE()) {
        // The list that could not be written stays open, its changes pending.
        reselecting_ = true;
        Lst_PERFED.ListIndex(List_Shown() ? list_row_ : -1);
        reselecting_ = false;
        return;
    }
    reced = 0;
    Open_Selected_List();
}

void frm_ACFTED::Open_Selected_List() {
    Lst_VAL.Clear();
    list_row_ = Lst_PERFED.ListIndex();
    PERFILE = Lst_PERFED.List(list_row_);
    status = 1;
    // A header naming no plain file of the folder, or a file that cannot be read, stands as
    // listed, without value lines; its boxes are laid out all the same. The encode mark is the
    // aircraft's and stays as it is, whatever form this file has.
    const std::optional<std::string> name = Row_File(list_row_, PERFILE, false);
    std::optional<aircraft::PerformanceList> list;
    if (name && !open_id_.empty())
        list = aircraft::Open_List(
            prg_.installation().resolve(aircraft::Performance_File(open_id_, *name)));
    if (list) {
        PERFILE = list->header;
        for (const std::string& v : list->values) Lst_VAL.AddItem(v);
        if (list->widened) dchanged = 2;
    }
    Lbl_REM.Caption(std::string(shared::RTrim(shared::Cols(PERFILE, 90, 139))));
    Lay_Out_Boxes();
    if (PERFILE.size() >= 32 && PERFILE[31] == ' ') PERFILE[31] = '1';
    Txt_ENG.Text(aircraft::Header_Multiplier_Text(PERFILE));
    Txt_ENG.Enabled(true);
    Cmd_APPLY.Enabled(false);
    Cmd_ADD.Enabled(false);
    Cmd_RECDel.Enabled(false);
    Txt_PER(0).SetFocus();
}

void frm_ACFTED::Lay_Out_Boxes() {
    const std::string main = Lbl_MAIN.Caption();
    static const std::vector<aircraft::ItemDefinition> none;
    const std::vector<aircraft::ItemDefinition>& items =
        prg_.dictionary ? prg_.dictionary->main_items : none;
    const std::string fuel = Unit_Of(main, items, 0);
    const std::string perf = Unit_Of(main, items, 2);
    FT.clear();
    for (int i = 0; i < aircraft::kCodeCount; ++i) {
        Txt_PER(i).Text("");
        const std::string code = aircraft::Header_Code(PERFILE, i);
        if (shared::Trim(code).empty()) {
            Txt_PER(i).Visible(false);
            Lbl_FORMAT(i).Caption("");
            continue;
        }
        const std::string label = aircraft::Column_Label(code, fuel, perf);
        Txt_PER(i).Visible(true);
        FT += label;
        Lbl_FORMAT(i).Caption(std::string(shared::Trim(label)));
    }
}

std::vector<std::string> frm_ACFTED::Field_Labels() const {
    std::vector<std::string> labels;
    for (std::size_t p = 0; p + aircraft::kFieldWidth <= FT.size(); p += aircraft::kFieldWidth)
        labels.push_back(FT.substr(p, aircraft::kFieldWidth));
    return labels;
}

int frm_ACFTED::Box_Width(int index) const {
    return aircraft::Is_Number_Field(index, Lbl_FORMAT(index).Caption()) ? 6 : 3;
}

void frm_ACFTED::Lst_VAL_Click() {
    const int sel = Lst_VAL.ListIndex();
    if (sel < 0) return;
    const std::vector<std::string> labels = Field_Labels();
    const std::vector<double> values = aircraft::Line_Values(Lst_VAL.List(sel), labels);
    for (int i = 0; i < aircraft::kCodeCount && Txt_PER(i).Visible(); ++i)
        Txt_PER(i).Text(static_cast<std::size_t>(i) < values.size()
                            ? shared::Format(values[static_cast<std::size_t>(i)], "#####0")
                            : std::string());
    Cmd_APPLY.Enabled(true);
    Cmd_ADD.Enabled(true);
    Cmd_RECDel.Enabled(true);
    Txt_PER(0).SetFocus();
}

void frm_ACFTED::Txt_PER_Change(int index) {
    const std::size_t width = static_cast<std::size_t>(Box_Width(index));
    if (Txt_PER(index).Text().size() > width)
        Txt_PER(index).Text(Txt_PER(index).Text().substr(0, width));
}

void frm_ACFTED::Txt_PER_KeyDown(int, int&, int) {
    // Without a list, or with a header of no used column, there is no line to build.
    if (!List_Shown() || FT.empty()) return;
    for (int i = 0; i < aircraft::kCodeCount; ++i)
        if (Txt_PER(i).Visible() && Txt_PER(i).Text().empty()) return;
    Cmd_ADD.Enabled(true);
    Cmd_RECDel.Enabled(true);
    if (Lst_VAL.ListIndex() >= 0) Cmd_APPLY.Enabled(true);
}

void frm_ACFTED::Lst_SORT_GotFocus() {
    int key = ui::vbKeyReturn;
    Txt_PER_KeyDown(6, key, 0);
}

std::optional<std::string> frm_ACFTED::PERF_LINE() {
    const std::vector<std::string> labels = Field_Labels();
    std::vector<double> values;
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const double v = shared::Val(Txt_PER(static_cast<int>(n)).Text());
        // A value wider than its field would run into its neighbour: refused, nothing changes.
        const bool number = aircraft::Is_Number_Field(static_cast<int>(n), labels[n]);
        const bool fits = number ? aircraft::Number_Field(v).has_value()
                                 : aircraft::Correction_Field(v, ' ').has_value();
        if (!fits) {
            host().MsgBox(std::string(shared::Trim(labels[n])) + " : value out of range " +
                              (number ? "-99999 .. 999999" : "0 .. 999") + " !   ",
                          ui::vbCritical, "DATA ERROR!");
            Txt_PER(static_cast<int>(n)).SetFocus();
            return std::nullopt;
        }
        values.push_back(v);
    }
    std::optional<std::string> line = aircraft::Value_Line(labels, values);
    if (!line) return std::nullopt;
    if (Chk_Keep.Value() != ui::vbChecked)
        for (std::size_t n = 0; n < labels.size(); ++n)
            if (labels[n].rfind("K", 0) != 0) Txt_PER(static_cast<int>(n)).Text("");
    return line;
}

void frm_ACFTED::Cmd_ADD_Click() {
    if (!List_Shown()) return;
    const std::optional<std::string> line = PERF_LINE();
    if (!line) return;
    Lst_VAL.AddItem(*line);
    Lst_VAL.ListIndex(Lst_VAL.ListCount() - 1);
    dchanged = 2;
    reced = 0;
    Cmd_APPLY.Enabled(false);
    Cmd_ADD.Enabled(false);
    Txt_PER(0).SetFocus();
}

void frm_ACFTED::Cmd_APPLY_Click() {
    if (!List_Shown()) return;
    const int sel = Lst_VAL.ListIndex();
    if (sel < 0) return;
    const std::optional<std::string> line = PERF_LINE();
    if (!line) return;
    Lst_VAL.List(sel, *line);
    dchanged = 2;
    reced = 0;
    Cmd_APPLY.Enabled(false);
    Cmd_ADD.Enabled(false);
    Txt_PER(0).SetFocus();
}

} // namespace aircraft_editor
