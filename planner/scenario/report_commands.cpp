// The report window's commands that take its output elsewhere: output text files of the shown
// report or of every list, the output-file maintenance, the release, the mail hand-over, the
// segment files opened from here, the default names, the quick help and the weather window.
#include <optional>
#include <string>

#include "planner/data/program.h"
#include "planner/scenario/frm_report.h"
#include "platform/fs/files.h"
#include "platform/ui/host.h"
#include "shared/segment/file_name.h"
#include "shared/time/day_of_year.h"
#include "shared/windows/del_file_call.h"

namespace planner {

namespace {

constexpr const char* kOutFolder = "Flplan\\Outfiles\\";
constexpr const char* kOutFilter = "OUT-Files (*.TXT)|*.TXT";

std::string Trim_Right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The first `n` characters of the short plan's first line without trailing blanks.
std::string First_Line_Start(const ui::ListBox& os, std::size_t n) {
    return Trim_Right(os.List(0).substr(0, n));
}

// The day of the year of today's local date, three digits.
std::string Today_Day(const Program& prg) {
    const shared::CivilDate d = prg.local_clock.today();
    return shared::Day_Of_Year_Text(shared::Days_From_Civil(d.year, d.month, d.day) *
                                    shared::kSecondsPerDay);
}

// The kind of the shown report by its caption, in the order of the caption dispatch.
const char* Kind_Of(const std::string& caption) {
    if (caption.find("COMPARING") != std::string::npos) return "RC.TXT";
    if (caption == kCaptionFlightPlan) return "OFP.TXT";
    if (caption == kCaptionAtc) return "ATC.TXT";
    if (caption == kCaptionErops) return "ERO.TXT";
    return "OS.TXT";
}

// The save dialog of output files, on the Outfiles folder with the name proposed.
std::optional<std::string> Out_Dialog(Program& prg, const char* title, const std::string& name) {
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Save;
    r.title = title;
    r.init_dir = prg.install().suite_path(kOutFolder);
    r.filter = kOutFilter;
    r.filter_index = 1;
    r.file_name = name;
    return prg.host().file_dialog(r);
}

} // namespace

bool Frm_REPORT::Write_Out(const std::string& path, const std::string& text) {
    // Whole or not at all: a failed write leaves an earlier file as it was.
    if (prg_.install().write_file_atomic(path, text + "\r\n")) return true;
    host().MsgBox("OUT-File could not be written : " + path + "   ",
                  ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    return false;
}

void Frm_REPORT::File_Shown() {
    if (Txt_OUT.Text().empty()) return;
    const std::string base = shared::Clean_File_Name(First_Line_Start(Lst_OS, 10)) + "_" +
                             shared::Day_Of_Year_Text(prg_.fman.flt_date);
    const auto chosen = Out_Dialog(prg_, "Save OUT-File ..", base + Kind_Of(Caption()));
    if (!chosen || chosen->empty()) return;
    Write_Out(*chosen, Txt_OUT.Text());
}

void Frm_REPORT::File_All() {
    if (Lst_OS.ListCount() == 0) return;
    OS_DO();
    if (Txt_OUT.Text().empty()) return;
    const std::string base =
        shared::Clean_File_Name(First_Line_Start(Lst_OS, 10)) + "_" + Today_Day(prg_);
    const auto chosen = Out_Dialog(prg_, "Save OUT-File(s) ..", base + ".TXT");
    if (!chosen || chosen->empty()) return;
    // The chosen name cut before its first "."; the folder stays as chosen.
    std::string path = *chosen;
    const auto slash = path.find_last_of("\\/");
    const auto dot = path.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (dot != std::string::npos) path.erase(dot);

    if (!Write_Out(path + "OS.TXT", Txt_OUT.Text())) return;
    const struct {
        const ui::ListBox& source;
        void (Frm_REPORT::*build)();
        const char* kind;
    } kinds[] = {{Lst_RC, &Frm_REPORT::RC_DO, "RC.TXT"},
                 {Lst_OUT, &Frm_REPORT::FLP_DO, "OFP.TXT"},
                 {Lst_EROMAP, &Frm_REPORT::ETO_DO, "ERO.TXT"},
                 {Lst_ATC, &Frm_REPORT::ATC_DO, "ATC.TXT"}};
    for (const auto& k : kinds) {
        if (k.source.ListCount() == 0) continue;
        (this->*k.build)();
        if (!Write_Out(path + k.kind, Txt_OUT.Text())) return;
    }
}

void Frm_REPORT::Delete_Output_Files() {
    shared::Show_Del_File(prg_.del_file(), prg_.install(), shared::DelFilePreset::OutputFiles);
}

void Frm_REPORT::Release() {
    if (!links.Seg_Save) return;
    std::string name;
    if (!links.Seg_Save("RLS", name)) {
        // Nothing was written: the flight is not released and can be released again.
        host().MsgBox("Release File could not be written : " + name + "   ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        return;
    }
    Cmd_RLS.Enabled(false);
    Caption_Dispatch();
}

void Frm_REPORT::Mail() {
    if (!links.Mail) return;
    links.Mail(First_Line_Start(Lst_OS, 7) + "_" + Today_Day(prg_), Txt_OUT.Text());
}

void Frm_REPORT::Open_Segment(bool release) {
    if (!links.Seg_Load) return;
    if (release) {
        Hide();
        links.Seg_Load("RLS");
        Show();
    } else {
        links.Seg_Load("SEQ");
        Hide();
    }
}

void Frm_REPORT::Default_Name(bool pilot) {
    const auto answer = host().input_box(pilot ? "Input Default Pilot's Name: "
                                               : "Input Default Dispatcher's Name: ",
                                         host().app_title(), "");
    // A cancelled prompt keeps the name and the preferences file as they are.
    if (!answer) return;
    if (pilot)
        prg_.Pilot_Name(*answer);
    else
        prg_.Disp_Name(*answer);
    if (links.Save_Preferences) links.Save_Preferences();
}

void Frm_REPORT::Quick_Help() {
    const std::string file = prg_.install().suite_path("XVK2002.hlp");
    if (!prg_.install().file_exists("XVK2002.hlp")) return;
    ui::HelpRequest r;
    r.help_file = file;
    r.command = 9;
    host().help(r);
}

void Frm_REPORT::Weather() {
    if (links.Weather) links.Weather();
    CMD_SWITCH(0);
}

} // namespace planner
