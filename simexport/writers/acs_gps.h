// The ACS GPS user programme of the loaded plan: one file "Seg_Name.prg" in the programme folder
// "ACS-GPS\Programs" of each simulator that has the add-on, one block of five lines a waypoint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simexport {

// The programme folder under a simulator folder.
std::string Acs_Programs_Folder(const std::string& sim_folder);

// One waypoint block appended to `out`, and `count` increased: the ident, the ident with its
// frequency, the longitude, then the latitude ("W 0* 27.00", "N 51* 28.50"), an empty line. A
// line without a position or without a flown leg (columns 26-30 below 4) gives nothing; with
// `procs` false neither does a leg lettered "D" or "F".
void Acs_Gps(std::string& out, int& count, std::string_view line, bool procs);

// The whole programme of lines 0 to `last` of the leg list.
struct Acs_Programme {
    std::string text;
    int count = 0;
};
Acs_Programme Acs_Programme_Text(const std::vector<std::string>& fpl, int last, bool procs);

// frm_XVK_FS::Acs_GpsDO writes the programme of the main plan (with "Add Alternate" the
// alternate's legs too) into the programme folder of MDL_FS::Cur_Sim_Path. A missing folder is
// passed over and leaves Chk_ACSGPS disabled until the next Init_Load.

} // namespace simexport
