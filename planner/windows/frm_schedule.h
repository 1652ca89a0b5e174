// The schedule planner: the company's flights kept as schedule records, the arrival time
// estimated from the great-circle distance and the aircraft's speed, season dates given to a
// whole schedule, working schedules kept as files and one saved as the actual schedule.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/host.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"
#include "shared/schedule/season.h"

namespace planner {

class Program;

inline constexpr const char* kScheduleTitle = "SCHEDULE PLANNER : ";

class Frm_SCHEDULE : public ui::Form {
public:
    // `airports` is the program's airport list, whose position blocks the arrival estimate
    // reads.
    Frm_SCHEDULE(Program& program, const ui::ComboBox& airports);

    ui::ListBox Lst_Schedule;
    ui::Frame Frame_FLT;
    ui::ComboBox Cbo_AIRLN, Cbo_ACFT;
    ui::CommandButton Cmd_DEP, Cmd_DES;
    ui::Label Lbl_DEPAPT, Lbl_DESAPT;
    ui::TextBox Txt_FltNr, Txt_DAYS, Txt_FROM, Txt_TO, Txt_DEPTime, Txt_DESTime;
    ui::CommandButton Cmd_STA;
    ui::OptionButton Opt_SCHED, Opt_NOSCHED, Opt_TMP;
    ui::CommandButton Cmd_CLEAN, Cmd_SchedDel, Cmd_OK, Cmd_SchedAdd, Cmd_ACT, Cmd_SchedExit;
    ui::ControlArray<ui::Label> Label1;
    ui::Menu mnu_file, mnu_new, s1, mnu_Load, mnu_LoadM, mnu_Save, mnu_Delete, s2, mnu_exit;
    ui::Menu mnu_act, mnu_actLoad, mnu_actSave, s3, mnu_PA, mnu_PS, mnu_PW;
    ui::Menu mnu_HELP, mnu_QHELP;

    // Shows the airport picker for the target code set before (9 departure, 10 destination).
    std::function<void()> pick_airport;

    // The list holds changes not yet written to a file.
    bool changed = false;
    // The remembered season: the defaults of the From and To boxes.
    shared::CivilDate dffr, dfto;
    // The record built last from the entry fields.
    std::string REC;

    void Form_Load();
    void DO_REC();
    // The company of the chosen aircraft: the first whose code is the aircraft record's last
    // three characters.
    void Choose_Company_Of_Aircraft();
    void Arrival_Estimate();
    void Lst_Schedule_Click();
    void Cmd_SchedAdd_Click();
    void Cmd_OK_Click();
    void Cmd_SchedDel_Click();
    void Cmd_CLEAN_Click();
    void Close_Planner();

    // Files, actual schedule, seasons and help.
    void mnu_new_Click();
    void mnu_Load_Click();
    void mnu_LoadM_Click();
    void mnu_Save_Click();
    void mnu_Delete_Click();
    void Save_Actual();
    void mnu_actLoad_Click();
    void mnu_PA_Click();
    void mnu_PS_Click();
    void mnu_PW_Click();
    void mnu_QHELP_Click();
    // Gives every season record of the list the season's dates, and the From and To boxes.
    void Set_Season(const shared::schedule::Season& season);

    // The computer's local date, whose season the commands start from.
    shared::CivilDate Today() const;

private:
    void Design();
    void Wire();
    std::vector<std::string> Lines() const;
    void Fill(const std::vector<std::string>& lines);
    // The file dialog of the file commands; the chosen full path, nothing when cancelled.
    std::optional<std::string> Schedule_Dialog(ui::DialogKind kind, const std::string& title);
    // Reads a schedule file whole; a file that cannot be read, or holds a line that is no
    // schedule record, is said and gives nothing. A missing file gives nothing without a word.
    std::optional<std::vector<std::string>> Read_Schedule_File(const std::string& path);
    // The actual schedule's records as the main list reads them; nothing when it has none.
    std::optional<std::vector<std::string>> Read_Actual();
    // Writes the list; a failed write is said, naming the file, and keeps the list changed.
    bool Write_Schedule_File(const std::string& path);
    void Show_Season_Defaults();

    Program& prg_;
    const ui::ComboBox& airports_;
    std::string file_title_; // the name without folder the file dialog returned last
};

// The time boxes' check: "hh.mm" normalised, anything else "12.00".
std::string Schedule_Time(const std::string& text);
// The weekday box's check: "1.3.5.." from any text holding the digits 1, 3 and 5.
std::string Schedule_Days(const std::string& text);
// The arrival time of a departure time (STD "hh.mm"), distance (NM) and speed (kt): STD plus
// 44 D / V + 20 minutes, brought to 5 minutes. Empty for a speed that is not above 0.
std::string Estimated_Arrival(const std::string& std_time, double distance, double speed);

} // namespace planner
