// The export and import commands of Frm_DataSet: NEW FILE and ADD FILE build a container that
// lists its contents first (so an import tells a data set cut at a line end from a whole one),
// the import unpacks one through the container layer, which checks it whole before writing.
#include <map>

#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/carried_file.h"
#include "shared/container/container_reader.h"
#include "shared/container/container_writer.h"
#include "shared/schedule/schedule_file.h"

namespace datasetup {

namespace {

// What a data set may land: an aircraft file or list the programs read back whole, and a
// schedule of whole records; else why not, naming the file.
std::string Data_Set_File_Problem(const std::string& target, const platform::fs::Path& written) {
    if (std::string why = aircraft::Carried_File_Problem(target, written); !why.empty()) return why;
    const std::size_t dot = target.rfind('.');
    if (dot == std::string::npos || !platform::text::equal_nocase(target.substr(dot), ".sdl"))
        return {};
    const shared::schedule::ScheduleRecords read = shared::schedule::read_schedule_records(written);
    if (read.status == shared::schedule::ScheduleStatus::too_large)
        return target + " is too large for a schedule";
    if (read.damaged_line != 0)
        return target + ", line " + std::to_string(read.damaged_line) + " is no schedule record";
    return {};
}

} // namespace

void Frm_DataSet::Cmd_New_Click() {
    CMDialog1.DialogTitle("NEW Export File ..");
    CMDialog1.InitDir(folder() + "\\Service");
    CMDialog1.Filter("EXport Files (*.xvx)|*.xvx");
    CMDialog1.FilterIndex(1);
    CMDialog1.FileName("Untitled.XVX");
    CMDialog1.Flags(0);
    if (!CMDialog1.ShowSave()) return;
    export_file_.clear();
    const std::string name = CMDialog1.FileName();
    if (name.empty()) return;
    if (name.size() < 4 ||
        !platform::text::equal_nocase(std::string_view(name).substr(name.size() - 4), ".XVX")) {
        host().MsgBox("Invalid File-Name of Export File..   ", ui::vbOKOnly | ui::vbExclamation,
                      "FILENAME ERROR ..");
        return;
    }
    // A file that cannot be overwritten (read-only, a folder in its place) is no export file:
    // nothing is added to it.
    bool refused = inst().folder_exists(name);
    if (!refused && inst().file_exists(name)) {
        const int answer = host().MsgBox("Existing File! - Overwrite ?   ",
                                         ui::vbYesNo | ui::vbQuestion, "FILENAME CONFLICT ..");
        refused = answer == ui::vbYes && !inst().write_file_atomic(name, "");
    }
    if (refused) {
        host().MsgBox("Export Error! File " + name + " could not be overwritten ..!  ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        return;
    }
    export_file_ = name;
    const std::size_t cut = name.find_last_of('\\');
    Lbl_Title.Caption(cut == std::string::npos ? name : name.substr(cut + 1));
}

void Frm_DataSet::Cmd_ADD_Click() {
    if (export_file_.empty()) return;
    CMDialog1.DialogTitle(" Export File ..");
    CMDialog1.InitDir(folder());
    CMDialog1.Filter("Files (*.*)|*.*");
    CMDialog1.FilterIndex(1);
    CMDialog1.FileName("");
    CMDialog1.Flags(0);
    if (!CMDialog1.ShowOpen()) return;
    if (CMDialog1.FileName().empty()) return;
    Append_File(CMDialog1.FileName(), CMDialog1.FileTitle());
}

void Frm_DataSet::Append_File(const std::string& full_path, const std::string& name) {
    // Only a file of the installation folder has a path a container can name.
    const std::string& root = folder();
    std::optional<platform::fs::Path> source;
    std::string relative;
    if (full_path.size() > root.size() && full_path.compare(0, root.size(), root) == 0 &&
        (full_path[root.size()] == '\\' || full_path[root.size()] == '/')) {
        relative = full_path.substr(root.size());
        for (char& ch : relative)
            if (ch == '/') ch = '\\';
        source = inst().resolve_inside("", relative);
    }
    const auto appended =
        source ? shared::container::append_listed(inst().place(export_file_), relative, name.size(),
                                                  inst().place_of(*source))
               : shared::container::AppendResult::Failed;
    if (appended == shared::container::AppendResult::Appended) {
        host().MsgBox("File " + full_path + " appended!   ", ui::vbOKOnly | ui::vbExclamation,
                      "APPEND FILE ..");
        return;
    }
    if (appended == shared::container::AppendResult::HeaderLine) {
        // The container has no escape: such a line would unpack as a file of its own.
        host().MsgBox("File " + full_path +
                          " holds a line beginning with XVX= or XVP= and cannot be exported!   ",
                      ui::vbOKOnly | ui::vbExclamation, "APPEND ERROR!");
        return;
    }
    host().MsgBox("File " + full_path + " append ERROR!   ", ui::vbOKOnly | ui::vbExclamation,
                  "APPEND ERROR!");
}

void Frm_DataSet::Import_File(int& result, const std::string& container_path) {
    result = 1;
    import_error_.clear();
    const platform::fs::Path container = inst().resolve(container_path);
    std::string refused;
    std::map<std::string, bool> is_protected; // per aircraft ID, upper case
    const auto report = shared::container::import_container(
        inst(), container,
        [this, &refused, &is_protected](const std::string& output_path, const std::string& target) {
            // This tool asks no password: a protected aircraft is replaced only through the
            // aircraft editor's IMPORT, which asks for it. Judged on the file the entry
            // resolves to, however it is spelled.
            if (const auto id = aircraft::Aircraft_Of_Path(target)) {
                auto [it, fresh] = is_protected.try_emplace(platform::text::to_upper(*id), false);
                if (fresh) it->second = !aircraft::Read_Passwords(inst(), *id).empty();
                if (it->second) {
                    refused = target + " belongs to the protected aircraft " + *id +
                              ": import it in the aircraft editor";
                    return false;
                }
            }
            status("Proceeding " + output_path);
            host().do_events();
            return !host().ended() && Loaded();
        },
        nullptr, Data_Set_File_Problem);
    if (report.outcome != shared::container::ImportOutcome::Completed) {
        // Nothing was written; the status line and the box say why.
        if (!refused.empty())
            import_error_ = refused;
        else if (report.outcome == shared::container::ImportOutcome::Failed)
            import_error_ = report.reason;
        if (!import_error_.empty() && Loaded()) status("Import Error: " + import_error_);
        return;
    }
    if (Opt_IMP.Enabled()) {
        const int answer = host().MsgBox(container_path + " done !\r\rRemove File ?",
                                         ui::vbYesNo | ui::vbQuestion);
        if (answer == ui::vbYes && !inst().place_of(container).remove_file()) return;
    }
    result = 0;
}

void Frm_DataSet::Import_From_Dialog() {
    CMDialog1.DialogTitle("Open Import File ..");
    CMDialog1.InitDir(folder() + "\\Service");
    CMDialog1.Filter("Import Files (*.xvx)|*.xvx");
    CMDialog1.FilterIndex(1);
    CMDialog1.FileName("");
    CMDialog1.Flags(0);
    if (!CMDialog1.ShowOpen()) return;
    const std::string name = CMDialog1.FileName();
    if (name.empty()) return;
    int result = 1;
    Import_File(result, name);
    if (host().ended()) return;
    if (result == 1)
        host().MsgBox(
            "Import Error!   " +
                (import_error_.empty()
                     ? std::string()
                     : "\r\r" + name.substr(name.find_last_of("\\/") + 1) + " : " + import_error_),
            ui::vbOKOnly | ui::vbCritical, "FILE ERROR...");
    else
        host().MsgBox("File import completed!   ", ui::vbOKOnly | ui::vbExclamation,
                      "IMPORT FILE ..");
}

} // namespace datasetup
