// "&PROCEED and COPY" of the custom-flight copier: the plan, its briefing, the rewritten flight
// and its weather into the destination folder under the plan's title. Every file is written
// to a sibling temporary file and renamed, so a source read only in part leaves no half file,
// and a source that is its own target is rewritten in place and never deleted.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/segment/file_name.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"
#include "simexport/copier/custom_flight_files.h"
#include "simexport/copier/frm_fsgps_pref.h"

namespace simexport {

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Whether two suite paths name one file that exists.
bool Same_File(const platform::fs::Installation& inst, const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(inst.resolve(a), inst.resolve(b), ec) && !ec;
}

} // namespace

void Frm_FSGPS_PREF::Cmd_PROC_COPY_Click() {
    const MDL_FS& m = prg_.fs;
    const platform::fs::Installation& inst = prg_.installation();
    frm_XVK_FS& w = prg_.main();
    const bool fs2002 = FS2002();
    const std::string home = Folder_Text(Default_Plan_Folder());
    ui::Busy_Pointer busy(host());
    if (m.FS2002_PATH.empty() && m.FS2004_PATH.empty()) {
        w.Lbl_Stat.Caption("FS Path ERROR!");
        Hide();
        return;
    }
    // Compared with "/" and "\" alike; the files are named by the folder as the list holds it,
    // since a path of this system spelt with a leading "\" would be taken under the
    // installation.
    const std::string dest = Folder_Text(Dir1.Path());
    std::string folder = Dir1.Path();
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    std::vector<std::string> failed;
    auto write = [&](const std::string& target, const std::string& data) {
        if (!inst.write_file_atomic(target, data)) failed.push_back(target);
    };

    // The plan: without one read, nothing after it has a name to go by.
    const std::string plan = Txt_Sel_Flightplan.Text();
    std::string data;
    if (!inst.file_exists(plan) || !inst.read_file(plan, data)) {
        Copy_Error("Flightplan " + Shown_File(inst, plan) + " not found ..!  ");
        return;
    }
    if (dest == home) {
        host().MsgBox("Cannot copy " + w.Txt_PLN_Title.Text() + ".PLN to FS200X default path ..!  ",
                      ui::vbCritical, "COPY ERROR");
        return;
    }
    const Plan_Texts texts = Read_Plan_Texts(data);
    const std::string title = shared::Clean_File_Name(texts.title);
    if (title.empty()) {
        Copy_Error("No title in Flightplan " + Shown_File(inst, plan) + " ..!  ");
        return;
    }
    const std::string base = folder + "\\" + title;
    write(base + ".PLN", data);

    // The briefing, from the output text of that name in Flplan\Outfiles whatever folder it
    // was chosen in.
    if (!Txt_Sel_BRF.Text().empty()) {
        const std::optional<platform::fs::Path> out =
            inst.resolve_inside("Flplan\\Outfiles", Txt_Sel_BRF.Text());
        std::string text;
        if (out && platform::fs::file_exists(*out) && platform::fs::read_file(*out, text))
            write(base + ".brf", Briefing_Text(texts.title, text));
        else
            Copy_Error("XVK Outfile " + Txt_Sel_BRF.Text() +
                       " not found in Flplan\\Outfiles ..!  ");
    }

    bool go_on = true;
    if (fs2002 && Upper(dest).find("FLIGHTS\\") == std::string::npos) go_on = false;
    if (go_on && !Txt_Sel_FSPath.Text().empty()) {
        const std::string source = Txt_Sel_FSPath.Text() + "\\" + Txt_Sel_FSFLT.Text();
        const std::string target = base + ".FLT";
        std::string flight;
        if (!inst.read_file(source, flight)) {
            Copy_Error("Flight " + Shown_File(inst, source) + " could not be read ..!  ");
            go_on = false;
        } else {
            const std::string reference = fs2002 ? Flights_Part(base, m.FS2002_PATH) : title;
            // Never deleted: a source that is its own target, or the plan itself.
            const bool same = Same_File(inst, source, target) || Same_File(inst, source, plan);
            const std::size_t before = failed.size();
            write(target, Rewrite_Flight(flight, texts.title, texts.description, reference));
            const bool written = failed.size() == before;
            const bool keep = Chk_KeepPlan.Value() == ui::vbChecked;
            const std::string weather = Weather_Name(Txt_Sel_FSFLT.Text());
            if (Chk_WX.Value() == ui::vbChecked && !weather.empty()) {
                const std::string wx = Txt_Sel_FSPath.Text() + "\\" + weather;
                const std::string wx_target = base + ".WX";
                std::string wx_data;
                if (inst.file_exists(wx) && !Same_File(inst, wx, wx_target) &&
                    inst.read_file(wx, wx_data)) {
                    const std::size_t n = failed.size();
                    write(wx_target, wx_data);
                    if (failed.size() == n && !keep && !Same_File(inst, wx, plan))
                        inst.delete_file(wx);
                }
            }
            if (written && !keep && !same) inst.delete_file(source);
        }
    }
    if (!failed.empty()) {
        std::string list;
        for (const std::string& f : failed) list += "\r" + Shown_File(inst, f);
        Copy_Error("Could not write :" + list);
        return;
    }
    if (go_on && !Txt_Sel_FSPath.Text().empty()) Txt_Status.Text(title + ": Selected Files done!");
}

} // namespace simexport
