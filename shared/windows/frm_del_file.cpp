/*
 * Runs the dialog that deletes chosen files of a folder or moves old ones into its Backup
 * subfolder. The directory list and the pattern box steer File1, and the two actions work on what
 * File1 shows. Each action first gathers its names in the hidden List1, then handles them one by
 * one, collects the failures, reports, and refreshes File1. Paths are made by Native_File and
 * turned by Place_Of into places of the installation, so set_installation has to come before
 * either action.
 */
#include "shared/windows/frm_del_file.h"

#include "platform/fs/paths.h"

#include <filesystem>
#include <system_error>

#include "platform/fs/files.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/time/local_clock.h"

namespace shared {

namespace {

// The two captions also serve as the state of the select button: Command3_Click compares with
// them, so a changed text belongs here and not at the control.
constexpr const char* kSelectAll = "Select &All Files";
constexpr const char* kUnselectAll = "Unselect &All Files";
constexpr const char* kBackupTitle = "BACKUP FILES..";
constexpr const char* kDeleteTitle = "DELETE FILES";

bool Has_Backup(const std::string& folder) {
    std::error_code ec;
    // The error_code form makes an unreadable folder count as having no backup instead of
    // throwing.
    return !folder.empty() && std::filesystem::is_directory(
                                  std::filesystem::path(ui::resolve_path(folder)) / "Backup", ec);
}

// The last day a file changed on may be kept for `index`'s age: a day, a week or a calendar
// month after it, the file is old once that day lies before today.
CivilDate Kept_Until(const CivilDate& changed, int index) {
    // A file changed on 10 March is kept until 10 April and is old from 11 April.
    if (index == 2) return Add_Months(changed, 1);
    // Going through a day number carries over month and year ends. A file changed on 10 March is
    // kept until the 11th for a day and the 17th for a week, so it is old from the 12th or the
    // 18th.
    return Civil_From_Days(Days_From_Civil(changed.year, changed.month, changed.day) +
                           (index == 1 ? 7 : 1));
}

// Strictly earlier: equal dates give false, so a file is not yet old on its last kept day.
bool Before(const CivilDate& a, const CivilDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

// The names that could not be handled, one a line after the text.
std::string Name_List(const std::string& text, const std::vector<std::string>& names) {
    std::string t = text;
    for (const std::string& n : names) t += "\r   " + n;
    return t + "   ";
}

} // namespace

Frm_Del_File::Frm_Del_File(ui::Host& host, const LocalClock& clock)
    : ui::Form(host, "Frm_Del_File"), clock_(clock) {
    Caption("Select Files to delete..");
    Move(0, 0, 8025, 4860);
    BorderStyle(1); // fixed single
    MinButton(false);
    MaxButton(false);
    // Lets the form see Esc before the control that has the focus.
    KeyPreview(true);
    add(Dir1, "Dir1");
    add(File1, "File1");
    add(Cbo_Pattern, "Cbo_Pattern");
    add(Frame1, "Frame1");
    const char* backup_captions[] = {"1 &DAY", "1 &WEEK", "1 &MONTH"};
    for (int i = 0; i < 3; ++i) {
        // The index given here comes back in Cmd_Backup_Click and selects the age in Kept_Until: 0
        // day, 1 week, 2 month. The captions have to stay in that order.
        ui::CommandButton& b = Cmd_Backup.add(i);
        b.Caption(backup_captions[i]);
        b.Container(&Frame1);
        b.Move(240 + 1200 * i, 300, 1095, 375);
    }
    add(Cmd_Backup, "Cmd_Backup");
    add(Command1, "Command1");
    add(Command3, "Command3");
    add(Command2, "Command2");
    add(List1, "List1");

    Dir1.Move(120, 120, 3600, 2700);
    File1.Move(3840, 120, 4000, 2700);
    File1.MultiSelect(ui::vbMultiSelectExtended);
    Cbo_Pattern.Move(3840, 2880, 4000, 315);
    Cbo_Pattern.Text("Combo1");
    Frame1.Caption("BACKUP FILES OLDER THEN");
    Frame1.Move(120, 3300, 3840, 855);
    Command1.Caption("D&ELETE FILES");
    Command1.Move(4080, 3360, 1800, 375);
    Command3.Caption(kSelectAll);
    Command3.Move(6000, 3360, 1800, 375);
    Command2.Caption("D&ONE");
    Command2.Move(6000, 3840, 1800, 375);
    // The work list lies outside the visible area.
    List1.Move(9000, 0, 1200, 600);
    List1.Visible(false);

    on_load = [this] { Form_Load(); };
    on_key_down = [this](int& key_code, int shift) { Form_KeyDown(key_code, shift); };
    Dir1.on_change = [this] { Dir1_Change(); };
    Cbo_Pattern.on_click = [this] { Cbo_Pattern_Click(); };
    File1.on_click = [this] { File1_Click(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Cmd_Backup.on_click = [this](int index) { Cmd_Backup_Click(index); };
}

void Frm_Del_File::Form_Load() {
    Left((host().screen_width() - Width()) / 2);
    Top((host().screen_height() - Height()) / 2);
}

void Frm_Del_File::Form_KeyDown(int& key_code, int) {
    if (key_code != ui::vbKeyEscape) return;
    // Zero marks the key as used, so that no control acts on it after the form is closed.
    key_code = 0;
    Unload();
}

void Frm_Del_File::Dir1_Change() {
    File1.Path(Dir1.Path());
    // Backup moves files into an existing subfolder and does not make one, so the frame follows
    // the folder now shown.
    Frame1.Enabled(Has_Backup(Dir1.Path()));
}

void Frm_Del_File::Cbo_Pattern_Click() {
    File1.Pattern(Cbo_Pattern.Text());
    File1.Refresh();
}

void Frm_Del_File::File1_Click() {
    // A click may have changed the selection, so the next press of the button selects everything
    // again.
    Command3.Caption(kSelectAll);
}

void Frm_Del_File::Command3_Click() {
    // The caption is read before the loop and written after it, so a File1_Click raised by the
    // changing selection could not upset the toggle.
    const bool select = Command3.Caption() == kSelectAll;
    for (int i = 0; i < File1.ListCount(); ++i) File1.Selected(i, select);
    Command3.Caption(select ? kUnselectAll : kSelectAll);
}

void Frm_Del_File::Command2_Click() {
    Unload();
}

std::string Frm_Del_File::Native_File(const std::string& folder, const std::string& name) const {
    // Takes the folder in suite spelling and gives a native path; folder and name are converted
    // separately, each by its own function.
    return (std::filesystem::path(ui::resolve_path(folder)) / platform::fs::native_name(name))
        .string();
}

platform::fs::Place Frm_Del_File::Place_Of(const std::string& native) const {
    // Without an installation there is nothing to place the path in, and a default Place is
    // returned.
    return install_ ? install_->place_of(native) : platform::fs::Place();
}

void Frm_Del_File::Command1_Click() {
    if (File1.ListCount() > 0) {
        List1.Clear();
        // The selection is copied and cleared before anything is deleted, so the deleting loop
        // does not depend on the state of the visible list.
        for (int i = 0; i < File1.ListCount(); ++i) {
            if (!File1.Selected(i)) continue;
            List1.AddItem(File1.List(i));
            File1.Selected(i, false);
        }
        // With nothing selected no message appears; the list is just refreshed below.
        if (List1.ListCount() > 0) {
            // Read once, so that the whole batch works in the same folder.
            const std::string folder = File1.Path();
            int deleted = 0;
            std::vector<std::string> failed;
            for (int i = 0; i < List1.ListCount(); ++i) {
                // A file removed meanwhile, or one the system keeps, is named, not counted.
                const std::string file = Native_File(folder, List1.List(i));
                if (Place_Of(file).remove_file())
                    ++deleted;
                else
                    failed.push_back(List1.List(i));
            }
            if (!failed.empty())
                host().MsgBox(Name_List("Files not deleted :", failed),
                              ui::vbOKOnly | ui::vbExclamation, kDeleteTitle);
            // Shown after the list of failures too, so the user learns both numbers: with three
            // chosen and one failed, one name is listed and the count is 2.
            host().MsgBox(std::to_string(deleted) + " Files deleted!", ui::vbOKOnly, kDeleteTitle);
        }
    }
    File1.Refresh();
}

// Works on the files listed under the current pattern, whether selected or not. The index tells
// the age.
void Frm_Del_File::Cmd_Backup_Click(int index) {
    const std::string folder = File1.Path();
    // The folder is tested again at the click, since Backup may have gone after the frame was
    // enabled.
    if (File1.ListCount() == 0 || !Has_Backup(folder)) return;
    // Read once, so that a run across midnight measures the files against one date.
    const CivilDate today = clock_.today();
    List1.Clear();
    for (int i = 0; i < File1.ListCount(); ++i) {
        // The change time is turned into a local date below, as today is one; comparing days
        // instead of hours makes the time of day irrelevant.
        const auto changed = platform::fs::modified_time(Native_File(folder, File1.List(i)));
        // A file removed since it was listed is taken, so that its failed move is named.
        if (!changed || Before(Kept_Until(Local_Of(*changed).date, index), today))
            List1.AddItem(File1.List(i));
    }
    const std::filesystem::path backup = std::filesystem::path(ui::resolve_path(folder)) / "Backup";
    int moved = 0;
    std::vector<std::string> failed;
    // The moves start after the whole list has been judged, so a file's age is not affected by
    // earlier moves.
    for (int i = 0; i < List1.ListCount(); ++i) {
        const std::string name = List1.List(i);
        // One rename over the older copy: that copy goes only when the move succeeds.
        const std::string from = Native_File(folder, name);
        // The name is kept, so Backup holds one copy per name, the one moved last.
        const std::filesystem::path to = backup / platform::fs::native_name(name);
        if (!Place_Of(from).move_to(Place_Of(to.string())))
            failed.push_back(name);
        else
            ++moved;
    }
    if (!failed.empty())
        host().MsgBox(Name_List("Files not moved into Backup :", failed),
                      ui::vbOKOnly | ui::vbExclamation, kBackupTitle);
    // Appears even when no file was old enough, with a count of 0, so the click gets an answer.
    host().MsgBox("Backup of " + std::to_string(moved) + " Files completed!   ",
                  ui::vbOKOnly | ui::vbInformation, kBackupTitle);
    // Takes the moved files out of the visible list.
    File1.Refresh();
}

} // namespace shared
