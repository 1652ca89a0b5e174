// The schedule planner's menus: schedule files, the actual schedule, season dates and help.
#include "planner/data/actual_schedule.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/windows/frm_schedule.h"
#include "platform/fs/name_rule.h"
#include "platform/process/launcher.h"
#include "platform/ui/host.h"
#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"

namespace planner {

namespace sch = shared::schedule;

namespace {

constexpr const char* kHelpPage = "Help\\SCHEDULE.html";

// Returns the text after the last separator, so "C:\PLAN\SUM.sdl" gives "SUM.sdl". A path without
// a separator comes back whole, and one ending in a separator gives an empty name.
std::string Schedule_File_Name(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

// A file is accepted whole or not at all: the status becomes a message text first, then the lines
// are tested, and an empty text at the end means success. The callers touch the list only once a
// value comes back, so a refused file leaves the planner's records as they were.
std::optional<std::vector<std::string>> Frm_SCHEDULE::Read_Schedule_File(const std::string& path) {
    std::vector<std::string> lines;
    const sch::ScheduleStatus st = sch::read_schedule(prg_.install().resolve(path), lines);
    if (st == sch::ScheduleStatus::not_found) return std::nullopt;
    std::string problem;
    if (st == sch::ScheduleStatus::too_large)
        problem = " can not be read : it is too large for a schedule (more than 4 MB) ..  ";
    else if (st != sch::ScheduleStatus::ok)
        problem = " can not be read ..  ";
    for (std::size_t i = 0; i < lines.size() && problem.empty(); ++i)
        if (!sch::has_record_layout(lines[i]))
            problem =
                " can not be read : line " + std::to_string(i + 1) + " is no schedule record ..  ";
    if (problem.empty()) return lines;
    host().MsgBox("Schedule File " + Schedule_File_Name(path) + problem,
                  ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    return std::nullopt;
}

// The name is tested before the path is placed, so an unfit name is never written. Success leaves
// the changed flag alone; the callers clear it when their own work is complete.
bool Frm_SCHEDULE::Write_Schedule_File(const std::string& path) {
    // The name the user typed is refused when no file could rightly bear it.
    if (platform::fs::is_fit_file_name(Schedule_File_Name(path)) &&
        sch::write_schedule(prg_.install().place(path), Lines()) == sch::ScheduleStatus::ok)
        return true;
    // Not saved: closing the planner still asks.
    changed = true;
    host().MsgBox("Schedule File could not be written : " + Schedule_File_Name(path) + "   ",
                  ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    return false;
}

std::optional<std::string> Frm_SCHEDULE::Schedule_Dialog(ui::DialogKind kind,
                                                         const std::string& title) {
    ui::FileDialogRequest r;
    r.kind = kind;
    r.title = title;
    r.init_dir = prg_.install().suite_path(sch::kScheduleFolder);
    r.filter = "Schedule Files (*.sdl)|*.sdl";
    r.filter_index = 1;
    auto chosen = host().file_dialog(r);
    if (!chosen || chosen->empty()) return std::nullopt;
    // Set only for a real choice: after a cancelled dialog the captions go on using the earlier
    // name.
    file_title_ = Schedule_File_Name(*chosen);
    return chosen;
}

void Frm_SCHEDULE::mnu_new_Click() {
    Lst_Schedule.Clear();
    Show_Season_Defaults();
    // Cleared before the steps below, so what they alter counts as unsaved: Set_Season raises the
    // flag again as soon as it dates a record.
    changed = false;
    Caption(std::string(kScheduleTitle) + file_title_);
    Cmd_SchedAdd_Click();
    Cmd_OK_Click();
    // Comes last because Set_Season dates only records that are already in the list.
    mnu_PA_Click();
}

void Frm_SCHEDULE::mnu_Load_Click() {
    const auto path = Schedule_Dialog(ui::DialogKind::Open, "Open Schedule File ..");
    if (!path) return;
    const auto lines = Read_Schedule_File(*path);
    if (!lines) return;
    Fill(*lines);
    // The emptied box serves as the loop's flag: the first 'S' line with two readable dates fills
    // it through Show_Season_Defaults and ends the search. Without such a line the box stays
    // empty, and dffr and dfto keep their values.
    Txt_FROM.Text("");
    for (const std::string& l : *lines) {
        if (!Txt_FROM.Text().empty()) break;
        if (sch::kind(l) != 'S') continue;
        // A scheduled line whose dates cannot be read sets no season; a later one may.
        const auto from = sch::valid_from_day(l), to = sch::valid_to_day(l);
        if (!from || !to) continue;
        dffr = shared::Civil_From_Days(*from);
        dfto = shared::Civil_From_Days(*to);
        Show_Season_Defaults();
    }
    changed = false;
    Caption(std::string(kScheduleTitle) + file_title_);
}

void Frm_SCHEDULE::mnu_LoadM_Click() {
    const auto path = Schedule_Dialog(ui::DialogKind::Open, "Open Schedule File ..");
    if (!path) return;
    const auto lines = Read_Schedule_File(*path);
    if (!lines) return;
    // Each line is compared with the list as it has grown so far, so a flight that occurs twice in
    // the file is added once, and a record already in the list wins over the file's version.
    for (const std::string& l : *lines) {
        bool known = false;
        for (int i = 0; i < Lst_Schedule.ListCount() && !known; ++i)
            known = sch::same_flight(Lst_Schedule.List(i), l);
        if (!known) Lst_Schedule.AddItem(l);
    }
    changed = true;
}

void Frm_SCHEDULE::mnu_Save_Click() {
    if (Lst_Schedule.ListCount() == 0) return;
    auto path = Schedule_Dialog(ui::DialogKind::Save, "Save Schedule File ..");
    if (!path) return;
    std::string p = *path;
    // The test is case-sensitive. "C:\My.Dir\SUM.24.txt" is cut at the first dot after the last
    // separator and becomes "C:\My.Dir\SUM.sdl"; "A.SDL" becomes "A.sdl".
    if (!p.ends_with(".sdl")) {
        // Only the file name's part before its first dot stays; a folder's dot does not count.
        const std::size_t name_at =
            p.find_last_of("\\/") == std::string::npos ? 0 : p.find_last_of("\\/") + 1;
        const std::size_t dot = p.find('.', name_at);
        if (dot != std::string::npos) p.resize(dot);
        p += ".sdl";
    }
    if (!Write_Schedule_File(p)) return;
    changed = false;
    Caption(std::string(kScheduleTitle) + file_title_);
}

void Frm_SCHEDULE::mnu_Delete_Click() {
    const auto path = Schedule_Dialog(ui::DialogKind::Open, "Delete Schedule File ..");
    if (!path) return;
    // file_title_ was set by the dialog just above, so the question names the chosen file; any
    // answer but OK keeps it.
    if (host().MsgBox("Remove Schedule File " + file_title_ + " ?    ",
                      ui::vbOKCancel | ui::vbQuestion, "REMOVE FILE") != ui::vbOK)
        return;
    // Never through a link that leads out of the installation; a link itself goes as a link.
    prg_.install().place(*path).remove_file();
}

void Frm_SCHEDULE::Save_Actual() {
    // An empty list ends here, so this command cannot replace the actual schedule with an empty
    // one.
    if (Lst_Schedule.ListCount() == 0) return;
    const std::vector<std::string> lines = Lines();
    // All or nothing: the flight list follows only a schedule that was written whole.
    if (!Write_Schedule_File(std::string(sch::kActualSchedule))) return;
    ui::ListBox& flights = prg_.frm_manager().Lst_Flight;
    flights.Clear();
    for (const std::string& l : lines) flights.AddItem(l);
    changed = false;
}

std::optional<std::vector<std::string>> Frm_SCHEDULE::Read_Actual() {
    sch::ScheduleRecords read = Read_Actual_Schedule(prg_);
    // Nothing kept (no file, no whole record) leaves the list as it was: no flight to show.
    if (read.status != sch::ScheduleStatus::ok || read.records.empty()) return std::nullopt;
    // The move is written out because a member of a local object would otherwise be copied on
    // return.
    return std::move(read.records);
}

void Frm_SCHEDULE::mnu_actLoad_Click() {
    const auto lines = Read_Actual();
    if (!lines) return;
    Fill(*lines);
    // Unlike mnu_Load_Click, no season is taken from the records: the boxes get dffr and dfto as
    // they stand.
    Show_Season_Defaults();
    changed = false;
}

// Each record is copied out, dated and put back under its own index, so order and selection of
// flights do not matter. With no record to date, the changed flag stays as it was, but the From
// and To boxes still get the season.
void Frm_SCHEDULE::Set_Season(const sch::Season& season) {
    const shared::CivilDate to = season.to();
    for (int i = 0; i < Lst_Schedule.ListCount(); ++i) {
        std::string l = Lst_Schedule.List(i);
        // Temporary flights, and lines too short to carry a kind, keep their dates.
        if (sch::kind(l) == ' ') continue;
        sch::put_validity(l, season.from, to);
        Lst_Schedule.List(i, l);
        changed = true;
    }
    Txt_FROM.Text(shared::Date_Str(season.from, 4));
    Txt_TO.Text(shared::Date_Str(to, 4));
}

// The three season commands differ only in the season derived from today's date; the dating itself
// is shared in Set_Season.
void Frm_SCHEDULE::mnu_PA_Click() {
    Set_Season(sch::current_season(Today()));
}

void Frm_SCHEDULE::mnu_PS_Click() {
    Set_Season(sch::next_summer(Today()));
}

void Frm_SCHEDULE::mnu_PW_Click() {
    Set_Season(sch::next_winter(Today()));
}

void Frm_SCHEDULE::mnu_QHELP_Click() {
    if (!prg_.install().file_exists(kHelpPage)) {
        host().MsgBox("Missing Help file: Could not open HELP!   ", ui::vbOKOnly | ui::vbCritical,
                      "FILE OPEN ERROR");
        return;
    }
    platform::process::start_with_file(host().launcher(), prg_.fman.browser_cmd, prg_.install(),
                                       kHelpPage);
}

} // namespace planner
