// frm_ACFTED: a new performance list from a header template of the dictionary.
#include <optional>
#include <string>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/fs/files.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"

namespace aircraft_editor {

void frm_ACFTED::New_List(std::string_view type, std::string_view caption) {
    if (!REC_SAVE()) return;
    if (Lbl_ACID.Caption().empty() || open_id_.empty()) return;
    // The list shown so far is left whether or not a new one comes of the dialog.
    Close_List();
    if (!prg_.dictionary) return;
    const std::optional<std::string> templ = prg_.dictionary->template_for(type);
    if (!templ) return;
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Txt_Desc.Text("");
    dlg.Txt_Code.Text("");
    dlg.Txt_Code.Enabled(true);
    if (!dlg.Run(caption)) return;
    if (dlg.Txt_Code.Text().empty() || dlg.Txt_Desc.Text().empty()) return;
    new_template_ = *templ;
    ADD_PERF();
}

void frm_ACFTED::ADD_PERF() {
    Frm_New& dlg = prg_.frm_new();
    const std::string header =
        aircraft::New_List_Header(new_template_, dlg.Txt_Code.Text(), dlg.Txt_Desc.Text(),
                                  dlg.Chk_KAS.Value() == ui::vbChecked,
                                  dlg.Chk_KFU.Value() == ui::vbChecked, dlg.Txt_Rem.Text());
    const std::optional<std::string> name = Listed_File(header, true);
    if (!name) return;
    const platform::fs::Place file =
        prg_.installation().place(aircraft::Performance_File(open_id_, *name));
    // An existing list of that name goes only with the user's consent.
    if (platform::fs::exists(file.native()) &&
        host().MsgBox("Overwrite existing file ?    ", ui::vbQuestion | ui::vbOKCancel,
                      "REPLACE FILE") == ui::vbCancel)
        return;
    // Written in the form the aircraft is kept in: a plain list would clear the encode mark
    // when it is opened, and the next save would drop the aircraft's encoding and password.
    if (!aircraft::Write_List(file, header, {}, mnu_ENC.Checked())) {
        host().MsgBox("File : " + *name + " could not be written ..  ", ui::vbCritical,
                      "FILE ERROR ..");
        return;
    }
    status = 1;
    Frame_REC.ZOrder(0);
    // A replaced list is listed once, under its new header.
    for (int i = Lst_PERFED.ListCount() - 1; i >= 0; --i)
        if (i < static_cast<int>(list_files_.size()) &&
            platform::text::equal_nocase(list_files_[static_cast<std::size_t>(i)], *name)) {
            Lst_PERFED.RemoveItem(i);
            list_files_.erase(list_files_.begin() + i);
        }
    Lst_PERFED.AddItem(header);
    list_files_.push_back(*name);
    Lst_PERFED.ListIndex(Lst_PERFED.ListCount() - 1);
    Lst_PERFED.SetFocus();
    dchanged = 0;
    reced = 0;
}

} // namespace aircraft_editor
