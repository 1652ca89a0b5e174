// Frm_FSGPS_PREF as designed, its load, Check_CopyDest and the choices of plan, flight,
// briefing and destination folder. The copy itself is in fsgps_copy.cpp.
#include "simexport/copier/frm_fsgps_pref.h"

#include "platform/fs/name_rule.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/segment/file_name.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"
#include "simexport/copier/custom_flight_files.h"

namespace simexport {

namespace {

constexpr const char* kPickFolder = "Select/generate destination folder first ..";

bool Begins_With(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

// Lays out the controls first and attaches the handlers last, so that building the window runs
// none of them. The folder, the captions for the chosen simulator and the proposed plan come
// later, from Form_Load.
Frm_FSGPS_PREF::Frm_FSGPS_PREF(Program& prg) : ui::Form(prg.host(), "Frm_FSGPS_PREF"), prg_(prg) {
    Caption("FS 2002 - Interactive");
    Move(0, 0, 7470, 6150);
    BorderStyle(3);
    MaxButton(false);
    MinButton(false);
    // Lets the form see keys before the focused control does; the Enter filter below depends on
    // it.
    KeyPreview(true);

    add(Cmd_SelPln, "Cmd_SelPln");
    Cmd_SelPln.Caption("&Open Flightplan");
    Cmd_SelPln.ToolTipText("Open a Flightplan in FS2002/4  Standard Flightplan directory ..");
    Cmd_SelPln.Move(120, 120, 2055, 375);
    add(Txt_Sel_Flightplan, "Txt_Sel_Flightplan");
    Txt_Sel_Flightplan.Locked(true);
    Txt_Sel_Flightplan.Move(2280, 120, 4935, 375);
    add(Lbl_FSPLN_Path, "Lbl_FSPLN_Path");
    Lbl_FSPLN_Path.Caption("Path for customized *.PLN and *.FLT Files :");
    Lbl_FSPLN_Path.Move(120, 600, 5000, 255);
    add(Text1, "Text1");
    Text1.Locked(true);
    Text1.ToolTipText("Actual Path for customized files ..");
    Text1.Move(120, 870, 7095, 315);
    add(Dir1, "Dir1");
    Dir1.Move(120, 1260, 4200, 2520);
    add(Cmd_NewFolder, "Cmd_NewFolder");
    Cmd_NewFolder.Caption("&New Folder");
    Cmd_NewFolder.ToolTipText(
        "Generate a new folder in the FS2002/4 Flight-Directory to put the files ..");
    Cmd_NewFolder.Move(4440, 1260, 2775, 375);
    add(Chk_WX, "Chk_WX");
    Chk_WX.Caption("Copy Weather if avl...");
    Chk_WX.Move(4440, 1800, 2775, 315);
    add(Chk_KeepPlan, "Chk_KeepPlan");
    Chk_KeepPlan.Caption("Keep sourcel files ..");
    // Ticked at the start, so the copy deletes source files only after the user has cleared it.
    Chk_KeepPlan.Value(ui::vbChecked);
    Chk_KeepPlan.Move(4440, 2160, 2775, 315);
    add(Cmd_Sel_FSFLT, "Cmd_Sel_FSFLT");
    Cmd_Sel_FSFLT.Caption("Select &FS 200X Flight >>");
    Cmd_Sel_FSFLT.ToolTipText("Select here your created Flight in FS 2002/4 to copy ..");
    Cmd_Sel_FSFLT.Move(120, 3900, 2415, 375);
    add(Txt_Sel_FSFLT, "Txt_Sel_FSFLT");
    Txt_Sel_FSFLT.Locked(true);
    Txt_Sel_FSFLT.ToolTipText("Flight Filename..");
    Txt_Sel_FSFLT.Move(2640, 3900, 2175, 375);
    add(Txt_Sel_FSPath, "Txt_Sel_FSPath");
    Txt_Sel_FSPath.Locked(true);
    Txt_Sel_FSPath.ToolTipText("Flight Path..");
    Txt_Sel_FSPath.Move(4920, 3900, 2295, 375);
    add(Cmd_Sel_BRF, "Cmd_Sel_BRF");
    Cmd_Sel_BRF.Caption("&Select XVK Outfile >>");
    Cmd_Sel_BRF.ToolTipText(
        "Select here the *.txt file exported as Output-File in XVK  to copy as *.brf file ..");
    Cmd_Sel_BRF.Move(120, 4380, 2415, 375);
    add(Txt_Sel_BRF, "Txt_Sel_BRF");
    Txt_Sel_BRF.Locked(true);
    Txt_Sel_BRF.Move(2640, 4380, 4575, 375);
    add(Txt_Status, "Txt_Status");
    Txt_Status.MultiLine(true);
    Txt_Status.Locked(true);
    Txt_Status.FontBold(true);
    Txt_Status.Alignment(ui::vbCenter);
    Txt_Status.Move(120, 4920, 3480, 615);
    add(Cmd_PROC_COPY, "Cmd_PROC_COPY");
    Cmd_PROC_COPY.Caption("&PROCEED and COPY");
    Cmd_PROC_COPY.Move(3720, 4920, 1935, 615);
    add(Cmd_OK2, "Cmd_OK2");
    Cmd_OK2.Caption("ALL &DONE");
    Cmd_OK2.Move(5760, 4920, 1455, 615);

    on_load = [this] { Form_Load(); };
    on_key_press = [](int& key_ascii) {
        // Enter would press the focused button: the copier takes no Enter.
        if (key_ascii == 13) key_ascii = 0;
    };
    Dir1.on_change = [this] { Check_CopyDest(); };
    // The plan box is narrower than a plan's path: it shows the path's end, the plan's name,
    // whenever the path changes and when the window opens on one.
    const auto plan_name_shown = [this] {
        Txt_Sel_Flightplan.SelStart(static_cast<int>(Txt_Sel_Flightplan.Text().size()));
    };
    on_activate = plan_name_shown;
    // A flight and briefing belong to the plan they were chosen for, so another plan drops them,
    // and the copy stays off until a flight is chosen again.
    Txt_Sel_Flightplan.on_change = [this, plan_name_shown] {
        plan_name_shown();
        Txt_Sel_FSFLT.Text("");
        Txt_Sel_FSPath.Text("");
        Txt_Sel_BRF.Text("");
        Cmd_PROC_COPY.Enabled(false);
    };
    Cmd_SelPln.on_click = [this] { Cmd_SelPln_Click(); };
    Cmd_Sel_FSFLT.on_click = [this] { Cmd_Sel_FSFLT_Click(); };
    Cmd_Sel_BRF.on_click = [this] { Cmd_Sel_BRF_Click(); };
    Cmd_NewFolder.on_click = [this] { Cmd_NewFolder_Click(); };
    Cmd_PROC_COPY.on_click = [this] { Cmd_PROC_COPY_Click(); };
    Cmd_OK2.on_click = [this] { Hide(); };
}

// Read from the main window at each call, so a tick changed there counts at the next check.
bool Frm_FSGPS_PREF::FS2002() const {
    return prg_.main().Chk_USR2002.Value() == ui::vbChecked;
}

// At most one of the two is true: with both boxes ticked FS2002 wins, with neither both are false.
bool Frm_FSGPS_PREF::FS2004() const {
    return !FS2002() && prg_.main().Chk_USR2004.Value() == ui::vbChecked;
}

// Serves as the starting folder of the plan and flight dialogs and as the destination that
// Cmd_PROC_COPY_Click refuses. With neither simulator ticked it is USER_PATH too.
std::string Frm_FSGPS_PREF::Default_Plan_Folder() const {
    const MDL_FS& m = prg_.fs;
    return FS2002() ? m.FS2002_PATH + "\\flights\\myflts" : m.USER_PATH;
}

void Frm_FSGPS_PREF::Form_Load() {
    const MDL_FS& m = prg_.fs;
    const platform::fs::Installation& inst = prg_.installation();
    frm_XVK_FS& w = prg_.main();
    center_on_screen();
    const std::string fs2002 = m.FS2002_PATH + "\\flights\\myflts";
    const std::string fs2004 = m.FS2004_PATH + "\\flights";
    // The path is tested before the folder, because an empty one would leave only
    // "\flights\myflts". When neither simulator's folder can be used, the list opens on the
    // installation.
    if (FS2002() && !m.FS2002_PATH.empty() && inst.folder_exists(fs2002))
        Dir1.Path(fs2002);
    else if (FS2004() && !m.FS2004_PATH.empty() && inst.folder_exists(fs2004))
        Dir1.Path(fs2004);
    else
        Dir1.Path(inst.folder());
    const bool sims = !m.FS2004_PATH.empty() || !m.FS2002_PATH.empty();
    Dir1.Enabled(sims);
    Cmd_Sel_FSFLT.Enabled(sims);
    Cmd_Sel_BRF.Enabled(sims);
    // The main window's box gives the plan's file name, which is joined to the simulator's plan
    // folder here: "TOUR.PLN" with FS2002 in "C:\FS2002" becomes
    // "C:\FS2002\flights\myflts\TOUR.PLN".
    const std::string plan = w.Txt_Sel_Flightplan.Text();
    if (FS2002()) {
        if (!plan.empty()) Txt_Sel_Flightplan.Text(m.FS2002_PATH + "\\flights\\myflts\\" + plan);
        Cmd_Sel_FSFLT.Caption("Select &FS 2002 Flight >>");
        Caption("FS 2002 - Interactive");
    } else if (FS2004()) {
        // "PROCEED GPS  &PLAN" copies the FS2004 plan into its user plan folder, not into
        // the documents folder itself; without that folder no copy was made to propose.
        if (!plan.empty() && !m.USER_PATH_9.empty())
            Txt_Sel_Flightplan.Text(m.USER_PATH_9 + "\\" + plan);
        Cmd_Sel_FSFLT.Caption("Select &FS 2004 Flight >>");
        Caption("FS 2004 - Interactive");
    }
    // Set last, since changing the folder and the plan above can run handlers that write the
    // status and the button.
    Txt_Status.Text(kPickFolder);
    Cmd_PROC_COPY.Enabled(false);
}

// Decides whether the copy may run for the present folder, simulator and files. The button goes
// off first, so every early return leaves it off. For FS2002 in "C:\FS2002", "C:\FS2002\flights"
// and its "myflts" are refused, while "C:\FS2002\flights\Tours" passes.
void Frm_FSGPS_PREF::Check_CopyDest() {
    const MDL_FS& m = prg_.fs;
    Cmd_PROC_COPY.Enabled(false);
    // Both sides of the comparisons go through Folder_Text, so "/" against "\" or a closing
    // separator makes no difference.
    const std::string d = Folder_Text(Dir1.Path());
    if (FS2002()) {
        const std::string flights = Folder_Text(m.FS2002_PATH + "\\flights");
        if (!Begins_With(d, flights) || d == flights || d == flights + "\\myflts") return;
    } else if (FS2004()) {
        const std::string flights = Folder_Text(m.FS2004_PATH + "\\flights");
        if (!Begins_With(d, flights) || d == flights || d == Folder_Text(m.USER_PATH)) return;
    } else {
        Txt_Status.Text(kPickFolder);
        return;
    }
    // The briefing is optional and so not tested.
    if (!Txt_Sel_FSFLT.Text().empty() && !Txt_Sel_Flightplan.Text().empty())
        Cmd_PROC_COPY.Enabled(true);
    Txt_Status.Text("Select Files to copy .. ");
}

// The dialog belongs to the main window, so each property used here is set anew on every call, and
// the file name is cleared of any earlier choice. file_title may be null; it is written only when
// a file was chosen.
std::string Frm_FSGPS_PREF::Open_File(const std::string& title, const std::string& init_dir,
                                      const std::string& filter, std::string* file_title) {
    ui::CommonDialog& d = prg_.main().CMDialog1;
    d.CancelError(true);
    d.DialogTitle(title);
    d.InitDir(init_dir);
    d.Filter(filter);
    d.FileName("");
    d.FilterIndex(1);
    d.Flags(0);
    if (!d.ShowOpen()) return "";
    if (file_title) *file_title = d.FileTitle();
    return d.FileName();
}

void Frm_FSGPS_PREF::Cmd_SelPln_Click() {
    const std::string file = Open_File("Open Flightplan File ..", Default_Plan_Folder(),
                                       "Flightplan-Files (*.PLN)|*.PLN", nullptr);
    if (file.empty()) return;
    Txt_Sel_Flightplan.Text(file);
    // Cleared here too, so that choosing the same plan again starts afresh whether or not the box
    // reports a change. With no flight left, the check below can only update the status.
    Txt_Sel_FSFLT.Text("");
    Txt_Sel_FSPath.Text("");
    Txt_Sel_BRF.Text("");
    Cmd_PROC_COPY.Enabled(false);
    Check_CopyDest();
}

void Frm_FSGPS_PREF::Cmd_Sel_FSFLT_Click() {
    std::string name;
    const std::string file = Open_File("Open FS200X Flight File ..", Default_Plan_Folder(),
                                       "FS Flight-Files (*.FLT)|*.FLT", &name);
    if (file.empty()) return;
    Txt_Sel_FSFLT.Text(name);
    // The full name ends with the bare one, so the difference is the folder with its separator:
    // for "C:\FS\flights\A.FLT" it is 19 - 5 = 14, and the first 13 characters are
    // "C:\FS\flights". With no folder the path stays empty, and the copy then leaves the flight
    // out.
    const std::size_t cut = file.size() - name.size();
    Txt_Sel_FSPath.Text(cut > 0 ? file.substr(0, cut - 1) : "");
    Check_CopyDest();
}

void Frm_FSGPS_PREF::Cmd_Sel_BRF_Click() {
    std::string name;
    const std::string file =
        Open_File("Open XVK Output File ..", prg_.installation().suite_path("Flplan\\Outfiles"),
                  "Segment-Files (*.TXT)|*.TXT", &name);
    if (file.empty()) return;
    // Only the name is kept. Cmd_PROC_COPY_Click looks for it in Flplan\Outfiles, so a text chosen
    // elsewhere is found only if that folder has one of the same name.
    Txt_Sel_BRF.Text(name);
    Check_CopyDest();
}

void Frm_FSGPS_PREF::Cmd_NewFolder_Click() {
    const std::optional<std::string> answer =
        host().input_box("Input Name of new foder:", "CREATE FOLDER", "");
    if (!answer) return;
    const MDL_FS& m = prg_.fs;
    // With neither box ticked the FS2004 folder is used.
    const std::string& base = FS2002() ? m.FS2002_PATH : m.FS2004_PATH;
    if (base.empty()) {
        Txt_Status.Text("FS Path ERROR!");
        return;
    }
    // The answer names one folder below flights: nothing that could climb out of it or
    // reach elsewhere.
    if (!platform::fs::is_plain_name(*answer) || !platform::fs::is_fit_file_name(*answer)) {
        host().MsgBox("Please input a plain folder name (no \\, /, .. or :) !", ui::vbExclamation,
                      "CREATE FOLDER");
        return;
    }
    const std::string folder = base + "\\flights\\" + *answer;
    const platform::fs::Installation& inst = prg_.installation();
    // A folder that already exists is not an error; it is just selected.
    if (!inst.folder_exists(folder) && !inst.make_folder(folder)) {
        host().MsgBox("Could not create the folder " + Shown_File(inst, folder) + " ..!  ",
                      ui::vbExclamation, "CREATE FOLDER");
        return;
    }
    // Taken before the path is set, because setting the same path again may report no change, and
    // the check must then be run by hand.
    const bool same = Dir1.Path() == folder;
    Dir1.Path(folder);
    Dir1.Refresh();
    if (same) Check_CopyDest();
}

// Only shows the warning; the caller decides what follows. A missing plan ends the copy, a missing
// output text does not.
void Frm_FSGPS_PREF::Copy_Error(const std::string& text) const {
    host().MsgBox(text, ui::vbExclamation, "COPY ERROR");
}

} // namespace simexport
