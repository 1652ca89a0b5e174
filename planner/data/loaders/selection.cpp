// The airline, aircraft-type, fleet and cruise-mode choices and the level-profile box.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/aircraft/performance_format.h"
#include "shared/aircraft/table_check.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

void Loading::Cbo_AIRLN_Click() {
    frm_MANAGER& m = prg.frm_manager();
    if (m.Cbo_AIRLN.ListIndex() >= 0)
        prg.fman.airline_code =
            std::string(shared::Cols(m.Cbo_AIRLN.List(m.Cbo_AIRLN.ListIndex()), 1, 3));
    FLT_Check(prg);
}

void Loading::Cbo_ACFT_Click() {
    frm_MANAGER& m = prg.frm_manager();
    prg.frm_dbg().Lbl_ACFTID.Caption(m.Cbo_ACFT.List(m.Cbo_ACFT.ListIndex()));
    ACFT_DatLoad(*this);
}

void Loading::cbo_FLEET_Click() {
    prg.fman.fleet_rec = cbo_FLEET.List(cbo_FLEET.ListIndex());
    ACFT_Weights(*this);
}

void Loading::Chk_SelFL_Click() {
    ui::ComboBox& prof = prg.frm_manager().Cbo_FLProf;
    for (int i = 0; i < prof.ListCount(); ++i) {
        std::string item = prof.List(i);
        shared::Put_Cols(item, 14, 17, "    ");
        prof.List(i, std::move(item));
    }
}

namespace {

// A performance file of the aircraft folder, decoded. A missing file gives the message of an
// incomplete file set; a file that is no table of its name (Table_Damage) or has a value line
// that ends before its layout (a file cut short) is refused with the file and the line named,
// and `refused` is set.
std::optional<std::vector<std::string>> Open_List(Program& prg, const std::string& folder,
                                                  const std::string& name, int read_end,
                                                  bool& refused) {
    std::optional<std::vector<std::string>> lines;
    if (platform::fs::is_plain_name(name)) lines = Decoded_Lines(prg, folder + "\\" + name);
    if (!lines) {
        Error(prg,
              "   Open List-File ERROR : " + name + "\r\r" + "   Incomplete Aircraft File-Set !   ",
              "OPEN FILE ERROR ..");
        return lines;
    }
    if (const auto damage = aircraft::Table_Damage(name, *lines)) {
        Error(prg,
              "File : " + name + ", line " + std::to_string(damage->line) + " " + damage->what +
                  " ..\r\r" + "   Incomplete Aircraft File-Set !   ",
              "FILE ERROR ..");
        refused = true;
        return std::nullopt;
    }
    const int end = lines->empty() ? read_end : aircraft::Line_Layout_End(lines->front(), read_end);
    for (std::size_t i = 1; i < lines->size(); ++i) {
        if (static_cast<int>(shared::RTrim((*lines)[i]).size()) >= end) continue;
        Error(prg,
              "File : " + name + ", line " + std::to_string(i + 1) + " is cut short ..\r\r" +
                  "   Incomplete Aircraft File-Set !   ",
              "FILE ERROR ..");
        refused = true;
        return std::nullopt;
    }
    return lines;
}

// The largest value of a table's first column (levels or weights), below its header line.
double Table_Top(const std::vector<std::string>& lines) {
    double top = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        top = std::max(top, shared::Cols_Val(lines[i], 1, 6));
    return top;
}

// A climb or descent table ending below the aircraft's highest level is most likely a file cut
// at a line end: the levels above its last are extrapolated. Said once it is read, not refused,
// for a table may end lower by design.
void Warn_Below_Ceiling(Program& prg, const std::string& name,
                        const std::vector<std::string>& lines) {
    const double highest = shared::Cols_Val(prg.fman.acft_rec, 132, 134);
    const double top = Table_Top(lines);
    if (highest <= 0 || top <= 0 || top >= highest) return;
    Warn(prg,
         "File : " + name + " ends at FL" + shared::Format(top, "000") +
             ", below the aircraft's highest level FL" + shared::Format(highest, "000") +
             " : the levels above it are extrapolated ..  ",
         "FILE WARNING ..");
}

// The same for the level-selection table, whose rows run by weight: one ending below the
// aircraft's maximum take-off weight leaves the heavier weights without a level.
void Warn_Below_Mtow(Program& prg, const std::string& name, const std::vector<std::string>& lines) {
    const std::string& rec = prg.fman.acft_rec;
    // Compared only where the weights and the tables share their unit.
    if (shared::Cols(rec, 38, 39) != shared::Cols(rec, 40, 41)) return;
    const double mtow = shared::Cols_Val(rec, 72, 77);
    const double top = Table_Top(lines);
    if (mtow <= 0 || top <= 0 || top >= mtow) return;
    Warn(prg,
         "File : " + name + " ends at weight " + shared::Format(top, "0") +
             ", below the aircraft's MTOW " + shared::Format(mtow, "0") +
             " : the weights above it have no level ..  ",
         "FILE WARNING ..");
}

} // namespace

void Loading::Cbo_CRUMod_Click() {
    const int sel = Cbo_CRUMod.ListIndex();
    if (sel < 0) return;
    Frm_DBG& dbg = prg.frm_dbg();
    frm_MANAGER& m = prg.frm_manager();
    const std::string item = Cbo_CRUMod.List(sel);
    const std::string folder = "Aircraft\\" + dbg.Lbl_ACFTID.Caption();
    const std::string set(shared::Cols(item, 24, 26));

    // A refused file leaves no table of the previous choice behind to be paired with this one:
    // its table and those read after it are emptied, so a calculation on them stops.
    bool refused = false;
    refused_table.clear();
    const auto refuse_from = [&](const std::string& name,
                                 std::initializer_list<ui::ListBox*> tables) {
        // Missing or refused, the aircraft is not planned without it; a missing file leaves
        // the tables as they were, a refused one empties them.
        refused_table = name;
        if (!refused) return;
        for (ui::ListBox* t : tables) t->Clear();
    };

    // Cruise table and its levels.
    const std::string cru_name(shared::Cols(item, 24, 30));
    auto cru = Open_List(prg, folder, cru_name, aircraft::Table_Read_End("CRS"), refused);
    if (cru) {
        if (const std::size_t line = aircraft::Cut_Last_Block(*cru)) {
            Error(prg,
                  "File : " + cru_name + ", level block from line " + std::to_string(line) +
                      " is cut short ..\r\r" + "   Incomplete Aircraft File-Set !   ",
                  "FILE ERROR ..");
            refused = true;
            cru.reset();
        }
    }
    if (!cru) {
        refuse_from(cru_name, {&dbg.Lst_CRU, &dbg.Lst_CRU_FL, &dbg.Lst_CLI, &dbg.Lst_CLI_TMP,
                               &dbg.Lst_DEC, &dbg.Lst_FLTLVL, &dbg.Lst_HLD});
        return;
    }
    dbg.Lst_CRU.Clear();
    dbg.Lst_CRU_FL.Clear();
    std::string last_level;
    for (const std::string& line : *cru) {
        const std::string field(shared::Cols(line, 1, 6));
        if (shared::Val(field) != 0 && field != last_level) {
            last_level = field;
            dbg.Lst_CRU_FL.AddItem(shared::Format(shared::Val(field), "000"));
        }
        dbg.Lst_CRU.AddItem(line);
    }

    if (item.size() >= 120 && item.back() == '!')
        Lbl_CRUREM.Caption("Remarks : " + std::string(shared::Mid(
                                              item, 120, static_cast<int>(item.size()) - 120)));
    else
        Lbl_CRUREM.Caption("No Remarks..");

    // The other tables come from the same set, or from NCR where the set lacks one.
    const auto table_name = [&](const char* type) {
        const auto names = Scan_Folder(prg, folder, set + "." + type);
        return names.size() == 1 ? names[0] : std::string("NCR.") + type;
    };
    const std::string cli_name = table_name("CLI");
    const std::string dec_name = table_name("DEC");
    const std::string fls_name = table_name("FLS");
    const std::string hld_name = table_name("HLD");

    const auto cli = Open_List(prg, folder, cli_name, aircraft::Table_Read_End("CLI"), refused);
    if (!cli) {
        refuse_from(cli_name,
                    {&dbg.Lst_CLI, &dbg.Lst_CLI_TMP, &dbg.Lst_DEC, &dbg.Lst_FLTLVL, &dbg.Lst_HLD});
        return;
    }
    Warn_Below_Ceiling(prg, cli_name, *cli);
    dbg.Lst_CLI.Clear();
    dbg.Lst_CLI_TMP.Clear();
    bool first_block = true;
    std::string key;
    for (std::size_t i = 0; i < cli->size(); ++i) {
        const std::string& line = (*cli)[i];
        dbg.Lst_CLI.AddItem(line);
        if (i == 0) continue;
        const std::string k(shared::Cols(line, 1, 15));
        if (i == 1) key = k;
        if (k != key) first_block = false;
        if (first_block) dbg.Lst_CLI_TMP.AddItem(std::string(shared::Cols(line, 17, 22)));
    }

    const auto dec = Open_List(prg, folder, dec_name, aircraft::Table_Read_End("DEC"), refused);
    if (!dec) {
        refuse_from(dec_name, {&dbg.Lst_DEC, &dbg.Lst_FLTLVL, &dbg.Lst_HLD});
        return;
    }
    Warn_Below_Ceiling(prg, dec_name, *dec);
    dbg.Lst_DEC.Clear();
    for (const std::string& line : *dec) dbg.Lst_DEC.AddItem(line);

    const auto fls = Open_List(prg, folder, fls_name, aircraft::Table_Read_End("FLS"), refused);
    if (!fls) {
        refuse_from(fls_name, {&dbg.Lst_FLTLVL, &dbg.Lst_HLD});
        return;
    }
    Warn_Below_Mtow(prg, fls_name, *fls);
    dbg.Lst_FLTLVL.Clear();
    for (std::size_t i = 0; i < fls->size(); ++i) {
        const std::string& line = (*fls)[i];
        if (i == 0) {
            dbg.Lst_FLTLVL.AddItem(line);
            continue;
        }
        if (i == 1) key = std::string(shared::Cols(line, 9, 11));
        if (shared::Cols(line, 9, 11) == key) dbg.Lst_FLTLVL.AddItem(line);
    }

    const auto hld = Open_List(prg, folder, hld_name, aircraft::Table_Read_End("HLD"), refused);
    if (!hld) {
        refuse_from(hld_name, {&dbg.Lst_HLD});
        return;
    }
    dbg.Lst_HLD.Clear();
    // The limit is the loaded aircraft's own maximum level: during an aircraft load the label
    // still shows the previous aircraft's.
    double limit = shared::Cols_Val(prg.fman.acft_rec, 132, 134);
    if (limit == 0) limit = shared::Val(m.Lbl_CruMAX.Caption());
    for (const std::string& line : *hld) {
        dbg.Lst_HLD.AddItem(line);
        const double level = shared::Cols_Val(line, 1, 6);
        if (level > 100 || level > limit) break;
    }

    const double f = shared::Cols_Val(dbg.Lst_HLD.List(0), 32, 32);
    const double q = shared::Cols_Val(dbg.Lst_HLD.List(1), 25, 30);
    const double t = shared::Val(m.Txt_FU_HTM.Text());
    const double hfu = prg.small_screen() ? t * q / 60 : f * t * q / 60;
    m.Txt_FU_HFU.Text(shared::Format(hfu, "0"));
    m.Txt_FU_CFU.Text(m.Txt_FU_HFU.Text());
}

} // namespace planner
