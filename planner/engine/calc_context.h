// What a calculation works on: the program context with its planning state and tables, the
// loaders' context (cruising-level rules are loaded in the middle of a pass), the controls of
// windows above the engine that a calculation reads or writes, and the open upper-wind files.
//
// The windows that own those controls (report window, upper-wind editor, weather window) live
// in higher libraries: each hands its controls over when it is made by setting the pointers
// below. Until then the context's own stand-ins serve, so a calculation always has somewhere
// to read and write.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "planner/engine/levels/rule_table.h"
#include "planner/engine/levels/weight_levels.h"
#include "planner/engine/tables/perf_table.h"
#include "planner/engine/winds/wind_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "shared/uwx/uwx_cache.h"

namespace planner {

class Program;
class Loading;

struct Calc_Context {
    Calc_Context(Program& program, Loading& loading);
    Calc_Context(const Calc_Context&) = delete;
    Calc_Context& operator=(const Calc_Context&) = delete;

    Program& prg;
    Loading& ld;

    // Report window: the level warnings of the passes, one text a row.
    ui::ListBox* Lst_ALTWARN;
    // Weather window: the names of the upper-wind files preselected for the 00, 06, 12 and
    // 18 h blocks ("none*" for a block without one).
    std::array<ui::Label*, 4> Lbl_Wsel;
    // Main window: "Force EDIT" of the manual winds.
    ui::CheckBox* Chk_RTG;
    // The upper-wind editor.
    Wind_Window* frm_Wind;

    // Grid files stay open between rows; a file changed on disk is opened again.
    shared::uwx::UwxFileCache uwx_cache;
    // The performance tables read as numbers, read again when their rows change.
    Perf_Cache perf;
    // The cruising-level rules read as numbers, read again when their rows change.
    Rule_Table crt_rules;
    // The level choice's weight table read as numbers, read again when its rows change.
    Weight_Levels weight_levels;
    // What the last route pass found wrong with the cruise table (a level above its highest),
    // one text each: the plan's warnings (Lst_WARN) take them once the passes are done.
    std::vector<std::string> table_warnings;
    // Grid files looked for in Weather\UWX, by name (an empty path: not there). The folder is
    // searched once per name and press of the calculation, whose passes (route, alternates,
    // recalculations) all share what it found: the press starts afresh and holds it
    // (`uwx_found_holds`); a backward pass run on its own starts afresh too.
    struct Uwx_Found {
        std::map<std::string, std::filesystem::path> files;
        // What follows from the files found, for the rows of one time block after another:
        // the grid name of the last 6-hour block asked (blocks counted from 1970, with the
        // default name it would fall back on), and the last path opened with its file.
        bool block_known = false;
        std::int64_t block = 0;
        std::string block_default, block_name;
        std::string opened_path;
        const std::filesystem::path* opened_file = nullptr;

        void clear() {
            files.clear();
            block_known = false;
            opened_path.clear();
            opened_file = nullptr;
        }
    } uwx_found;
    int uwx_found_holds = 0;
    // The PBR leg's own burn, and the label its estimate wrote: the second PBR stage flies this
    // burn whatever reserves the calculation carries.
    std::string pbr_label;
    double pbr_burn = 0;

private:
    ui::ListBox own_altwarn_;
    std::array<ui::Label, 4> own_wsel_;
    ui::CheckBox own_chk_rtg_;
    Least_Wind_Window own_wind_;
};

} // namespace planner
