/*
 * Looks up speeds and fuel flows in an aircraft's cruise tables, whose names and levels stand in
 * fixed columns of prg.fman.stops_rec. Both public functions pick the column set by the table
 * letter, turn the weight into a table key and take the first line that meets the level and weight
 * keys. They differ when no line does: EROPS_Cruise falls back on the last line, while
 * EROPS_Divert leaves the speed at 0. Reading a table has side effects: ff_fac is set from its
 * header, and a failed read shows a message box.
 */
#include "planner/scenario/erops/erops_tables.h"

#include <cmath>
#include <optional>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// The columns of the STOPS/EROPS record that name one of its two tables.
struct Table_Columns {
    // First and last columns, counted from 1 and both inclusive, as shared::Cols takes them.
    int name_first, name_last, level_first, level_last, label_first, label_last;
};

// The second set lies 30 columns after the first. Any letter but "S" selects it, so an empty or
// mistyped letter reads the EROPS columns without a warning.
Table_Columns Columns_Of(const std::string& letter) {
    if (letter == "S") return {45, 51, 53, 55, 57, 59};
    return {75, 81, 83, 85, 87, 89};
}

// The decoded lines of the table, header first; without them (missing, unreadable, empty, or a
// name that is no plain file name of the aircraft's folder) the warning `prefix` + name +
// " not found ..  " is shown. Sets ff_fac from the header.
std::optional<std::vector<std::string>> Table_Lines(Program& prg, const std::string& name,
                                                    const std::string& prefix) {
    const std::string id = prg.frm_dbg().Lbl_ACFTID.Caption();
    std::optional<aircraft::PerformanceLines> read;
    if (!name.empty() && platform::fs::is_plain_name(name) && aircraft::Is_Usable_ID(id)) {
        const std::string file = aircraft::Performance_File(id, name);
        if (prg.install().file_exists(file))
            read = aircraft::Read_Performance_Lines(prg.install(), file);
    }
    if (!read || read->lines.empty()) {
        prg.host().MsgBox(prefix + name + " not found ..  ", ui::vbOKOnly | ui::vbExclamation,
                          "FILE ERROR ..");
        return std::nullopt;
    }
    // Runs only after a successful read; a missing table leaves ff_fac as the previous table set
    // it.
    prg.fman.ff_fac = shared::Cols_Val(read->lines[0], 32, 32);
    return std::move(read->lines);
}

// The first line after the header at or above both keys; -1 when none is.
int Matching_Line(const std::vector<std::string>& lines, double level_key, double weight_key) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (shared::Cols_Val(lines[i], 1, 6) >= level_key &&
            shared::Cols_Val(lines[i], 9, 14) >= weight_key)
            return static_cast<int>(i);
    return -1;
}

// Rounds down to whole table units: 61900 kg with a perf_fac of 1000 gives 61, which a line for 61
// still meets. A perf_fac of 0 or less gives key 0 instead of a division by zero.
double Weight_Key(const Program& prg, double weight_kg) {
    return prg.fman.perf_fac > 0 ? std::floor(weight_kg / prg.fman.perf_fac) : 0;
}

} // namespace

double EROPS_Cruise(Program& prg, const std::string& table_letter, int ewpt_row,
                    std::string& level_text, Erops_Tables_Read* kept) {
    const std::string& rec = prg.fman.stops_rec;
    const Table_Columns c = Columns_Of(table_letter);
    const double weight_key =
        Weight_Key(prg, shared::Cols_Val(prg.frm_dbg().Lst_EWPT.List(ewpt_row), 44, 49));
    const std::string name(shared::Trim(shared::Cols(rec, c.name_first, c.name_last)));
    level_text = std::string(shared::Cols(rec, c.level_first, c.level_last));
    // Declared outside the block below because `lines` points into it when the caller keeps no
    // tables.
    std::optional<std::vector<std::string>> read;
    const std::vector<std::string>* lines = nullptr;
    if (kept != nullptr)
        if (const auto it = kept->find(name); it != kept->end()) {
            lines = &it->second;
            // ff_fac belongs to the table last used, so a kept table must set it again; a scan
            // that alternates between two tables would otherwise go on with the other one's
            // factor.
            prg.fman.ff_fac = shared::Cols_Val(it->second[0], 32, 32);
        }
    if (lines == nullptr) {
        read = Table_Lines(prg, name, "EROPS-Cruise File : ");
        if (!read) return 0;
        // The entry is created empty here and filled on the next line. The pointer stays valid
        // because a std::map does not move its elements.
        lines = kept != nullptr ? &(*kept)[name] : &*read;
        if (kept != nullptr) (*kept)[name] = std::move(*read);
    }
    // A table with only its header has no last line to fall back on.
    if (lines->size() < 2) return 0;
    const int hit = Matching_Line(*lines, shared::Cols_Val(level_text, 1, 3), weight_key);
    // Without a line at or above both keys the last line's speed stands.
    return shared::Cols_Val((*lines)[hit >= 0 ? static_cast<std::size_t>(hit) : lines->size() - 1],
                            25, 30);
}

void EROPS_Divert(Program& prg, const std::string& table_letter, std::string& table_name,
                  std::string& level_label, double weight_kg, double& tas, double& fuel_flow) {
    const std::string& rec = prg.fman.stops_rec;
    const Table_Columns c = Columns_Of(table_letter);
    const double weight_key = Weight_Key(prg, weight_kg);
    tas = 0;
    table_name = std::string(shared::Trim(shared::Cols(rec, c.name_first, c.name_last)));
    const double level_key = shared::Cols_Val(rec, c.level_first, c.level_last);
    level_label = shared::Format(level_key, "000") + "/" +
                  std::string(shared::Cols(rec, c.label_first, c.label_last));
    const std::optional<std::vector<std::string>> lines = Table_Lines(prg, table_name, "File : ");
    if (!lines) return;
    const int hit = Matching_Line(*lines, level_key, weight_key);
    // Unlike EROPS_Cruise there is no fallback, so a weight above the table's range gives no
    // speed.
    if (hit < 0) return;
    const std::string& line = (*lines)[static_cast<std::size_t>(hit)];
    tas = shared::Cols_Val(line, 25, 30);
    fuel_flow = prg.fman.fuel_fac * shared::Cols_Val(line, 33, 38);
}

} // namespace planner
