// The hidden debug window: the calculation tables of the main program, a few named text cells,
// the shared folder scanner, and the dump of the last calculation.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;

// Legends of the calculation row and of the wind-component check list.
inline constexpr const char* kCalcRowLegend =
    "TR'ID  WPTID Freq. FL   CRS GD    TM  FU   GW     TrFU  EET   ESAD   WC  DIRKTS-TMP  TAS MCH"
    "  FP   LAT     LON      MAGV ..........etc.";
inline constexpr const char* kCheckListLegend =
    "TR'ID  WPTID       S-ESAD   S-GD                  L-cp        L-ESAD WC   recWC      TASESAD"
    "  cp";

class Frm_DBG : public ui::Form {
public:
    explicit Frm_DBG(Program& program);

    // Route tables: calculation rows, each table ending with the two reserved rows.
    ui::ListBox Lst_Calc, Lst_MAIN, Lst_ALT1, Lst_ALT2, Lst_PBR;
    // Performance tables of the chosen cruise mode.
    ui::ListBox Lst_CLI, Lst_CLI_TMP, Lst_CRU, Lst_CRU_FL, Lst_DEC, Lst_FLTLVL, Lst_HLD;
    // Cruising-level rules and track levels.
    ui::ListBox Lst_ODD, Lst_EVEN, Lst_OTS_FL;
    // STOPS/EROPS scenario lists.
    ui::ListBox Lst_ETOCRS, Lst_ETOP, Lst_EWPT, Lst_ETOUT, Lst_EROTIMES;
    // Wind-component check list of the last output run.
    ui::ListBox List1;
    // Lists that no code uses.
    ui::ListBox Lst_UWD, Lst_CFG, Lst_DELFILES;
    // Named cells.
    ui::Label Lbl_ACFTID, Lbl_FLEET, Lbl_ETOPFILE, Lbl_Create;
    // The shared folder scanner: set Path, then Pattern, Refresh, read ListCount and List(i).
    ui::FileListBox File1;
    ui::TextBox Text1, Text2;
    ui::CommandButton Cmd_DBG_DO;

    void Form_Load();
    void Form_KeyDown(int& key_code, int shift);
    // Writes the last flight plan and the check list to a file in the Service folder.
    void Cmd_DBG_DO_Click();

private:
    Program& prg_;
};

} // namespace planner
