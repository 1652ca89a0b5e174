/*
 * Edits a scenario as fixed-column text lines in Lst_EAPT, one line per airport. A picked airport
 * passes through the hidden Txt_ICAO into AptIns, which stamps the ticked flag boxes into columns
 * 13, 14, 16 and 17. Selecting a line loads the boxes from those columns, and clicking a box
 * writes back into the selected line, so the line text holds the flags and the boxes only mirror
 * it. SC_OPEN and Cmd_SAVE_Click exchange the lines with scenario files, and SCEN_ACT copies them
 * into the lists of Frm_DBG. EROPS_WPT stands apart from the window and filters the calculated
 * rows.
 */
#include "planner/scenario/frm_stops.h"

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/scenario/scenario_file.h"
#include "platform/fs/name_rule.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

constexpr const char* kFolder = "Flplan\\EROPS";

// Text of nothing but blanks counts the same as empty text, so a padded column range and a missing
// one are both blank.
bool Is_Blank(std::string_view text) {
    return shared::Trim(text).empty();
}

// The file's name without its folder.
std::string File_Title(const std::string& path) {
    // Either slash ends the folder part. A path that ends in a slash gives an empty title, which
    // Cmd_SAVE_Click takes as nothing to save.
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

Frm_STOPS::Frm_STOPS(Program& program) : ui::Form(program.host(), "Frm_STOPS"), prg_(program) {
    Caption("STOPS / ETOPS/ EROPS");
    Move(0, 0, 4560, 6000);
    MaxButton(false);
    add(mnu_SCENARIO, "mnu_SCENARIO");
    add(mnu_ScNew, "mnu_ScNew");
    add(mnu_ScOpen, "mnu_ScOpen");
    add(mnu_ScSave, "mnu_ScSave");
    add(mnu_ScDelete, "mnu_ScDelete");
    add(mnu_ScSep, "mnu_ScSep");
    add(mnu_ScExit, "mnu_ScExit");
    add(Lbl_ScenTIT, "Lbl_ScenTIT");
    add(Lbl_ScenFILE, "Lbl_ScenFILE");
    add(Lst_EAPT, "Lst_EAPT");
    add(Chk_STOPIN, "Chk_STOPIN");
    add(Chk_ETOPIN, "Chk_ETOPIN");
    add(Chk_STOPOUT, "Chk_STOPOUT");
    add(Chk_ETOPOUT, "Chk_ETOPOUT");
    add(Cmd_APT, "Cmd_APT");
    add(Cmd_INST, "Cmd_INST");
    add(Cmd_EAPTDEL, "Cmd_EAPTDEL");
    add(Cmd_SCCLEAR, "Cmd_SCCLEAR");
    add(Cmd_OPEN, "Cmd_OPEN");
    add(Cmd_SAVE, "Cmd_SAVE");
    add(Cmd_OpenRTG, "Cmd_OpenRTG");
    add(Cmd_STOPOK, "Cmd_STOPOK");
    add(Txt_ICAO, "Txt_ICAO");

    mnu_SCENARIO.Caption("SCENARIO");
    const std::pair<ui::Menu*, const char*> items[] = {{&mnu_ScNew, "New Scenario"},
                                                       {&mnu_ScOpen, "Open Scenario"},
                                                       {&mnu_ScSave, "Save Scenario"},
                                                       {&mnu_ScDelete, "Delete Scenarios"},
                                                       {&mnu_ScSep, "-"},
                                                       {&mnu_ScExit, "EXIT"}};
    for (const auto& [menu, caption] : items) {
        menu->Caption(caption);
        menu->Parent(&mnu_SCENARIO);
    }

    Lbl_ScenTIT.Caption("Active Scenario:");
    Lbl_ScenTIT.Move(120, 120, 1320, 255);
    Lbl_ScenFILE.Move(1440, 120, 2880, 255);
    Lst_EAPT.FontName("Courier New");
    Lst_EAPT.FontSize(9);
    Lst_EAPT.ToolTipText("Enroute Alternates List (has to beginn with Departure Airport!)");
    Lst_EAPT.Move(120, 420, 4200, 2640);
    const struct {
        ui::CheckBox* box;
        const char* caption;
        const char* tip;
        int left, top;
    } boxes[] = {{&Chk_STOPIN, "STOPS IN", "Use as STOP while incoming", 120, 3150},
                 {&Chk_ETOPIN, "EROPS IN", "Use as ETOP while incoming", 120, 3450},
                 {&Chk_STOPOUT, "STOPS OUT", "Use as STOP while outgoing", 2160, 3150},
                 {&Chk_ETOPOUT, "EROPS OUT", "Use as ETOP while outgoing", 2160, 3450}};
    for (const auto& b : boxes) {
        b.box->Caption(b.caption);
        b.box->ToolTipText(b.tip);
        b.box->Move(b.left, b.top, 1800, 255);
    }
    // The boxes get their starting values before the click handlers are attached below, so no
    // Flag_Click runs while the window is being built.
    Chk_STOPIN.Value(ui::vbChecked);
    Chk_STOPOUT.Value(ui::vbChecked);

    const struct {
        ui::CommandButton* button;
        const char* caption;
        const char* tip;
        int left, top, width;
    } buttons[] = {
        {&Cmd_APT, "&ADD NEXT", "Add Airport using selected S/E - IN/OUT Values ...", 120, 3840,
         1320},
        {&Cmd_INST, "&INS PREVIOUS", "Insert Airport using selected S/E - IN/OUT Values ...", 1560,
         3840, 1320},
        {&Cmd_EAPTDEL, "D&ELETE", "Delete Selected Line", 3000, 3840, 1320},
        {&Cmd_SCCLEAR, "&CLEAR", "Clear List", 120, 4320, 1320},
        {&Cmd_OPEN, "&OPEN SCN", "", 1560, 4320, 1320},
        {&Cmd_SAVE, "&SAVE SCN", "", 3000, 4320, 1320},
        {&Cmd_OpenRTG, "&GET SCENARIO", "Open the Scenario ..", 120, 4800, 2760},
        {&Cmd_STOPOK, "&DONE", "", 3000, 4800, 1320},
    };
    for (const auto& b : buttons) {
        b.button->Caption(b.caption);
        if (*b.tip) b.button->ToolTipText(b.tip);
        b.button->Move(b.left, b.top, b.width, 375);
    }
    // Enabled by the first line selection.
    Cmd_EAPTDEL.Enabled(false);
    Txt_ICAO.Visible(false);
    Txt_ICAO.Locked(true);

    // The handlers come last, after every control has its properties. The menu entries New, Open
    // and Save run the same methods as the CLEAR, OPEN SCN and SAVE SCN buttons, so a change in
    // one of those methods reaches both.
    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    Lst_EAPT.on_click = [this] { Lst_EAPT_Click(); };
    Chk_STOPIN.on_click = [this] { Flag_Click(Chk_STOPIN, kStopsIn, 'S'); };
    Chk_ETOPIN.on_click = [this] { Flag_Click(Chk_ETOPIN, kEropsIn, 'E'); };
    Chk_STOPOUT.on_click = [this] { Flag_Click(Chk_STOPOUT, kStopsOut, 'S'); };
    Chk_ETOPOUT.on_click = [this] { Flag_Click(Chk_ETOPOUT, kEropsOut, 'E'); };
    Cmd_APT.on_click = [this] { Cmd_APT_Click(); };
    Cmd_INST.on_click = [this] { Cmd_INST_Click(); };
    Cmd_EAPTDEL.on_click = [this] { Cmd_EAPTDEL_Click(); };
    Cmd_SCCLEAR.on_click = [this] { Cmd_SCCLEAR_Click(); };
    mnu_ScNew.on_click = [this] { Cmd_SCCLEAR_Click(); };
    Cmd_OPEN.on_click = [this] { Cmd_OPEN_Click(); };
    mnu_ScOpen.on_click = [this] { Cmd_OPEN_Click(); };
    Cmd_OpenRTG.on_click = [this] { Cmd_OpenRTG_Click(); };
    Cmd_SAVE.on_click = [this] { Cmd_SAVE_Click(); };
    mnu_ScSave.on_click = [this] { Cmd_SAVE_Click(); };
    Cmd_STOPOK.on_click = [this] { Cmd_STOPOK_Click(); };
    // The callback is looked up at the click, not here, so it may be set after construction. While
    // it is empty the entry does nothing.
    mnu_ScDelete.on_click = [this] {
        if (delete_scenarios) delete_scenarios();
    };
    // EXIT has no action of its own.
}

void Frm_STOPS::Form_Load() {
    Height(6000);
    center_on_screen();
}

// With exactly one route selected, the open button carries that route's text and an empty list is
// started with the route's two ends. A list that already has lines is left alone, so coming back
// to the window does not disturb edits.
void Frm_STOPS::Form_Activate() {
    const ui::ListBox& routes = prg_.frm_manager().Lst_COMP;
    if (routes.SelCount() != 1) {
        Cmd_OpenRTG.Caption("OPEN ROUTE");
        return;
    }
    Cmd_OpenRTG.Caption(routes.List(routes.ListIndex()));
    if (Lst_EAPT.ListCount() > 0) return;
    const frm_MANAGER& m = prg_.frm_manager();
    // With no line selected, AptIns(-1) appends, so the departure lands on top and the destination
    // below it. AptIns also blanks the IN flags of the first and the OUT flags of the second.
    Txt_ICAO.Text(m.Lbl_DEPAPT.Caption());
    AptIns(-1);
    Txt_ICAO.Text(m.Lbl_DESAPT.Caption());
    AptIns(-1);
    // The destination ends up selected, so INS PREVIOUS puts the next airport between the two
    // ends: with two lines the selection is index 1, and the new line goes in at 1.
    Lst_EAPT.ListIndex(Lst_EAPT.ListCount() - 1);
}

void Frm_STOPS::Lst_EAPT_Click() {
    const int sel = Lst_EAPT.ListIndex();
    if (sel < 0) return;
    Cmd_EAPTDEL.Enabled(true);
    // Each box that changes edits the line, so every box reads the line as left by the one
    // before it.
    const auto flag = [this, sel](int column, char letter) {
        // The line is fetched anew on each call instead of being kept in a copy, because the box
        // set just before may have rewritten it. The empty test guards the access to the first
        // character.
        const std::string_view c = shared::Cols(Lst_EAPT.List(sel), column, column);
        return !c.empty() && c[0] == letter ? ui::vbChecked : ui::vbUnchecked;
    };
    Chk_STOPIN.Value(flag(kStopsIn, 'S'));
    Chk_ETOPIN.Value(flag(kEropsIn, 'E'));
    Chk_STOPOUT.Value(flag(kStopsOut, 'S'));
    Chk_ETOPOUT.Value(flag(kEropsOut, 'E'));
}

// Writes one flag into the selected line. Without a selection the box only keeps its state, which
// AptIns reads for the next airport added.
void Frm_STOPS::Flag_Click(ui::CheckBox& box, int column, char letter) {
    const int sel = Lst_EAPT.ListIndex();
    if (sel < 0) return;
    std::string line = Lst_EAPT.List(sel);
    const std::string mark(1, letter);
    // The column is blanked first, so that the test below sees only the flags that would remain.
    // With a lone S in column 13, unticking STOPS IN leaves columns 13 to 17 blank, so the S goes
    // back and the box is ticked again. The test also covers column 15 between the pairs, so text
    // there would count as a flag.
    shared::Put_Cols(line, column, column, " ");
    if (box.Value() == ui::vbChecked) {
        shared::Put_Cols(line, column, column, mark);
    } else if (Is_Blank(shared::Cols(line, kStopsIn, kEropsOut))) {
        // A line keeps at least one flag.
        shared::Put_Cols(line, column, column, mark);
        Lst_EAPT.List(sel, line);
        // If ticking the box runs this handler again, that call takes the checked branch and
        // writes the same letter, so it goes no deeper.
        box.Value(ui::vbChecked);
        return;
    }
    Lst_EAPT.List(sel, line);
}

void Frm_STOPS::AptIns(int mode) {
    const std::string record = Txt_ICAO.Text();
    // An empty record means that no airport was chosen, and the list stays as it is.
    if (record.empty()) return;
    std::string line = platform::text::to_upper(record);
    // A short record is padded to 17 characters so that all four flag columns exist before letters
    // are put into them.
    if (line.size() < static_cast<std::size_t>(kEropsOut)) line.resize(kEropsOut, ' ');
    const struct {
        const ui::CheckBox& box;
        int column;
        const char* letter;
    } flags[] = {{Chk_STOPIN, kStopsIn, "S"},
                 {Chk_ETOPIN, kEropsIn, "E"},
                 {Chk_STOPOUT, kStopsOut, "S"},
                 {Chk_ETOPOUT, kEropsOut, "E"}};
    for (const auto& f : flags)
        if (f.box.Value() == ui::vbChecked) shared::Put_Cols(line, f.column, f.column, f.letter);
    // The ends of the route lose the flags that make no sense there, whatever the boxes say: a
    // flight does not approach its departure, so columns 13 and 14 are blanked, and it does not
    // move away from its destination, so 16 and 17 are.
    const frm_MANAGER& m = prg_.frm_manager();
    const std::string_view icao = shared::Cols(record, 1, 4);
    if (icao == shared::Cols(m.Lbl_DEPAPT.Caption(), 1, 4))
        shared::Put_Cols(line, kStopsIn, kEropsIn, "  ");
    if (icao == shared::Cols(m.Lbl_DESAPT.Caption(), 1, 4))
        shared::Put_Cols(line, kStopsOut, kEropsOut, "  ");
    const int sel = Lst_EAPT.ListIndex();
    // Here -1 stands for the end of the list. With three lines and the last selected, mode -1
    // gives 2 + 1 = 3, which is past the last index and becomes -1. Mode 0 without a selection
    // gives 0, which on an empty list also turns into -1.
    int at = -1;
    if (sel >= 0)
        at = mode == -1 ? sel + 1 : sel;
    else if (mode != -1)
        at = 0;
    if (at >= Lst_EAPT.ListCount()) at = -1;
    Lst_EAPT.AddItem(line, at);
    // The record is used up, so a later call without a new pick adds nothing.
    Txt_ICAO.Text("");
}

// The box is emptied before the picker opens, so a pick given up leaves it empty and AptIns adds
// nothing. The target code has to be set before the call, and AptIns relies on the record being
// there when pick_airport returns.
void Frm_STOPS::Pick_And_Insert(int mode) {
    Txt_ICAO.Text("");
    prg_.fman.apt_target = 12;
    if (pick_airport) pick_airport();
    AptIns(mode);
}

void Frm_STOPS::Cmd_APT_Click() {
    Pick_And_Insert(-1);
}

void Frm_STOPS::Cmd_INST_Click() {
    Pick_And_Insert(0);
}

void Frm_STOPS::Cmd_EAPTDEL_Click() {
    const int sel = Lst_EAPT.ListIndex();
    // Nothing in this class disables the button again once a line was selected, so it can be
    // clicked without a selection, and the test makes that harmless.
    if (sel >= 0) Lst_EAPT.RemoveItem(sel);
}

void Frm_STOPS::Cmd_SCCLEAR_Click() {
    // The list is emptied before the boxes are reset. A box that changes runs Flag_Click, which
    // would otherwise write the default flags into the selected line.
    Lst_EAPT.Clear();
    Chk_STOPIN.Value(ui::vbChecked);
    Chk_ETOPIN.Value(ui::vbUnchecked);
    Chk_STOPOUT.Value(ui::vbChecked);
    Chk_ETOPOUT.Value(ui::vbUnchecked);
    Txt_ICAO.Text("");
    Lbl_ScenFILE.Caption(kUntitled);
    Cmd_OpenRTG.Caption("OPEN ROUTE");
}

void Frm_STOPS::Open_Dialog(const std::string& filter) {
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Open;
    r.title = "Open EROPS-Scenario ..";
    r.init_dir = prg_.install().folder() + "\\" + kFolder;
    r.filter = filter;
    r.filter_index = 1;
    const std::optional<std::string> chosen = host().file_dialog(r);
    // A cancelled dialog leaves the scenario untouched.
    if (!chosen || chosen->empty()) return;
    SC_OPEN(*chosen);
}

void Frm_STOPS::Cmd_OPEN_Click() {
    Open_Dialog("Scenarios (*.*)| *.*");
}

void Frm_STOPS::Cmd_OpenRTG_Click() {
    const ui::ListBox& routes = prg_.frm_manager().Lst_COMP;
    const std::string route = routes.ListIndex() >= 0 ? routes.List(routes.ListIndex()) : "";
    // The first eight characters of the route line match in length the stem that Cmd_SAVE_Click
    // proposes from two four-character codes, and the extension is left open.
    Open_Dialog("Scenarios (*.*)| " + route.substr(0, 8) + ".*");
}

bool Frm_STOPS::SC_OPEN(const std::string& path) {
    // The whole file first: a file that cannot be read leaves the scenario being edited.
    std::size_t bad_line = 0;
    // Together with bad_line this tells three refusals apart: a read result other than ok means
    // the file could not be read, a positive bad_line names the offending line, and both at their
    // starting values mean that no airport line was found.
    platform::fs::ReadResult read = platform::fs::ReadResult::ok;
    std::optional<ScenarioFile> file =
        Read_Scenario(prg_.install().resolve(path), &bad_line, &read);
    if (!file) {
        // Every refusal is said: a chosen file that left the editor unchanged without a word
        // would look opened.
        const std::string why =
            read != platform::fs::ReadResult::ok
                ? " can not be opened (" + std::string(platform::fs::read_result_text(read)) +
                      ") ..  "
            : bad_line > 0
                ? " can not be read : line " + std::to_string(bad_line) + " is no airport line ..  "
                : " can not be read : it holds no airport line ..  ";
        host().MsgBox("Scenario File " + File_Title(path) + why, ui::vbOKOnly | ui::vbExclamation,
                      "FILE ERROR ..");
        return false;
    }
    Lst_EAPT.Clear();
    Lbl_ScenFILE.Caption(file->title);
    for (std::string& line : file->lines) Lst_EAPT.AddItem(std::move(line));
    return true;
}

void Frm_STOPS::Cmd_SAVE_Click() {
    const int n = Lst_EAPT.ListCount();
    // The proposed name needs a first and a last airport, so fewer than two lines are refused
    // before the dialog opens.
    if (n < 2) {
        host().MsgBox("Incomplete Airport Setting for Scenario ...   ",
                      ui::vbOKOnly | ui::vbCritical, "DATA ERROR!");
        return;
    }
    // A list from EDDF to KJFK proposes EDDFKJFK.000.
    const std::string name = std::string(shared::Cols(Lst_EAPT.List(0), 1, 4)) +
                             std::string(shared::Cols(Lst_EAPT.List(n - 1), 1, 4)) + ".000";
    Lbl_ScenFILE.Caption(name);
    ui::FileDialogRequest r;
    r.kind = ui::DialogKind::Save;
    r.title = "Save EROPS-Scenario ..";
    r.init_dir = prg_.install().folder() + "\\" + kFolder;
    r.filter = "Scenarios (*.*)| *.*";
    r.file_name = name;
    r.filter_index = 1;
    const std::optional<std::string> chosen = host().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    const std::string title = File_Title(*chosen);
    if (title.empty()) return;
    // The scenario is gathered in memory first. The name check in the condition below comes before
    // the write, so an unfit name never reaches Write_Scenario.
    ScenarioFile file;
    file.title = title;
    for (int i = 0; i < n; ++i) file.lines.push_back(Lst_EAPT.List(i));
    // Written whole or not at all: a failed write keeps the old file, and says so. The name the
    // user typed is refused when no file could rightly bear it.
    if (!platform::fs::is_fit_file_name(title) ||
        !Write_Scenario(prg_.install().place(*chosen), file, prg_.fman.enc_flag)) {
        host().MsgBox("Scenario File could not be written : " + title + "   ",
                      ui::vbOKOnly | ui::vbCritical, "FILE ERROR ..");
        return;
    }
    // The chosen name is shown only once the file has been written.
    Lbl_ScenFILE.Caption(title);
}

void Frm_STOPS::SCEN_ACT() {
    Frm_DBG& dbg = prg_.frm_dbg();
    // An untitled scenario, or one of fewer than two lines, also empties these two lists. The copy
    // below runs in either case and replaces the former lines instead of adding to them.
    if (Lbl_ScenFILE.Caption() == kUntitled || Lst_EAPT.ListCount() < 2) {
        dbg.Lst_ETOUT.Clear();
        dbg.Lst_EROTIMES.Clear();
    }
    dbg.Lbl_ETOPFILE.Caption(Lbl_ScenFILE.Caption());
    dbg.Lst_ETOP.Clear();
    for (int i = 0; i < Lst_EAPT.ListCount(); ++i) dbg.Lst_ETOP.AddItem(Lst_EAPT.List(i));
}

void Frm_STOPS::Cmd_STOPOK_Click() {
    SCEN_ACT();
    Hide();
}

void EROPS_WPT(Program& program) {
    Frm_DBG& dbg = program.frm_dbg();
    dbg.Lst_EWPT.Clear();
    // With five rows the loop visits indexes 0 to 2, and with two rows or fewer it visits none,
    // which leaves Lst_EWPT empty. The row reference stays good because the loop changes only
    // Lst_EWPT.
    for (int i = 0; i < dbg.Lst_Calc.ListCount() - 2; ++i) {
        const std::string& row = dbg.Lst_Calc.List(i);
        if (get(row, calc::PointKind) == "F") continue;
        if (Is_Blank(get(row, Field{100, 104}))) continue;
        if (Is_Blank(get(row, calc::GrossWt))) continue;
        dbg.Lst_EWPT.AddItem(row);
    }
}

} // namespace planner
