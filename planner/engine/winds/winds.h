// Upper winds at the calculation rows and the wind component of a leg.
#pragma once

#include <filesystem>
#include <string>

#include "shared/uwx/uwx_file.h"
#include "shared/uwx/uwx_record.h"

namespace planner {

struct Calc_Context;

// An open grid file of Weather\UWX: where it lies, and the file as the cache keeps it.
struct Grid_File {
    const std::filesystem::path& file; // kept by the calculation for its whole run
    const shared::uwx::UwxFile* grid;
};

// The open grid file of a suite path in Weather\UWX; ends the calculation when it cannot be read.
Grid_File Open_Grid(Calc_Context& cx, const std::string& path);
// Record `number` (rounded, halves to even) of the open grid file; ends the calculation when it
// lies outside the file or cannot be read. Sets gc_work and uwx_rec.
shared::uwx::UwxRecord Read_Grid(Calc_Context& cx, const Grid_File& grid, const std::string& path,
                                 double number);

// `path` := the suite path ("Weather\UWX\<name>") of the grid file for the elapsed time
// trip_time after uwx_base; sets uwx_hour and notes the name in uwx_used.
void UWX_File(Calc_Context& cx, std::string& path);

// Writes the wind block (columns 74-85) of `row` at `level` (hundreds of feet) from the grid
// file of the row's time, or the manual database; 12 blanks with a fixed wind component.
// A missing or short file, or a grid step of 0, ends the calculation (CalcError).
void Get_UWX(Calc_Context& cx, double level, std::string& row);

// Writes the wind component of the leg into `row` (69-72) and returns the equivalent still-air
// distance of `distance` NM at `tas` kt. A TAS of 0 or a ground speed of 0 or below ends the
// calculation (CalcError).
double Get_WC(Calc_Context& cx, double distance, double tas, std::string& row);

// Fills the upper-wind editor's waypoint list from the manual database open in the editor
// (Lbl_DBFILE, "MANUAL.UWB" unless the user opened another) and shows the editor modally when
// the winds are to be edited; LIST DONE there carries the waypoint winds into the rows.
void WPT_WindList(Calc_Context& cx);

} // namespace planner
