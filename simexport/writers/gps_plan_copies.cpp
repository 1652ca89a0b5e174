// "PROCEED GPS  &PLAN": the GPS plan written anew, then copied into the plan folders of FS X,
// FS2004 (under the plan's title), FS2002 (flights\myflts, under the title) and FS2000
// (PILOTS, under the plan's name). Every copy is tried; the ones that failed are named in one
// box, and the status says the plans are done only when every copy was made.
#include <string>
#include <vector>

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/segment/file_name.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"

namespace simexport {

namespace {

constexpr const char* kGpsFileError = "FILE ERROR ..";

bool Gps_Box_Ticked(const ui::CheckBox& box) {
    return box.Enabled() && box.Value() == ui::vbChecked;
}

} // namespace

void frm_XVK_FS::Cmd_FS2K_Pref_Click() {
    const MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    const std::string name = Gps_Plan_Name();
    const std::string source = "Flplan\\FS2K\\" + name + ".PLN";
    if (!FS_Gps()) {
        host().MsgBox("GPS Flightplan could not be written :\r" + Shown_File(inst, source),
                      ui::vbExclamation, kGpsFileError);
        return;
    }
    // The user edits the title: as a file name it never leaves the plan folder.
    const std::string title = shared::Clean_File_Name(Txt_PLN_Title.Text());
    std::vector<std::string> failed;
    const auto copy = [&](const std::string& target) {
        if (!inst.copy_file(source, target)) failed.push_back(target);
    };
    // A user plan folder refused as a link (named at start-up) is a copy that failed.
    const auto user_copy = [&](const ui::CheckBox& box, const std::string& folder, bool fsx) {
        if (m.USER_PATH.empty() || !Gps_Box_Ticked(box)) return;
        if (!folder.empty() && inst.folder_exists(folder))
            copy(folder + "\\" + title + ".PLN");
        else if (Derived_Link(Derived_User_Folder(fsx)))
            failed.push_back(Derived_User_Folder(fsx) + "\\" + title + ".PLN");
    };
    if (inst.file_exists(source)) {
        user_copy(Chk_USRFSX, m.USER_PATH_X, true);
        user_copy(Chk_USR2004, m.USER_PATH_9, false);
        // Whatever its box says.
        if (!m.FS2002_PATH.empty()) copy(m.FS2002_PATH + "\\flights\\myflts\\" + title + ".PLN");
        if (!m.FS2000_PATH.empty()) copy(m.FS2000_PATH + "\\PILOTS\\" + name + ".PLN");
    }
    Txt_Sel_Flightplan.Text(title + ".PLN");
    if (failed.empty()) {
        Lbl_Stat.Caption("GPS *.PLN File(s) done! - Open in FS-Planner save Flight..");
        return;
    }
    // A copy refused (a read-only file, a link) is no plan done.
    Lbl_Stat.Caption("GPS *.PLN File(s) not all copied !");
    std::string list;
    for (const std::string& f : failed) list += "\r" + Shown_File(inst, f);
    host().MsgBox("GPS Flightplan could not be copied to :" + list, ui::vbExclamation,
                  kGpsFileError);
}

} // namespace simexport
