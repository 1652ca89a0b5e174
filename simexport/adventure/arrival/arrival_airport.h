// What the arrival sections of the adventure script (landing, welcome, missed approach) need of
// the airport they are written for. The destination and the alternate differ only in these
// values, so each section is one routine written twice.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "simexport/adventure/frame/airport_name.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

struct Arrival_Airport {
    bool alternate = false;
    std::string record; // airport record or alternate row: ICAO code 1-4
    std::string name;   // the airport's name, as the welcome names it
    // Leg indexes into the plan's leg lines (-1 when unset).
    int appr_start = -1, faf = -1, landing = -1, missed_end = -1;
    // The go-around's altitude where its legs give none (hundreds of feet; 0: unknown), as the
    // plan's loader decided it.
    double go_around = 0;
    // Text of the tower, apron, ground and approach boxes.
    std::string twr, apn, grd, app;
    std::string rwy;   // the runway box: the landing runway, whose heading the go-around flies
    std::string cross; // runway to cross after landing; empty: none
    bool gate = false; // parks at a gate, else at a stand
    std::string via, to;
    // The CROSSDES library's lines; read only when `cross` is not empty.
    const std::vector<std::string>* crossdes = nullptr;
};

// What the sections take from the sections around them and from the plan.
struct Arrival_Calls {
    std::vector<std::string> legs; // the leg lines of the loaded plan
    int rte_ofs = 50;
    std::string alternate_record; // empty: no alternate in use
    // The COM frequency text of a box's text.
    std::function<std::string(std::string_view)> atc_freq;
    // Writes the NAV1/NAV2/ADF preset lines from a leg's frequency and aid frequency.
    std::function<void(const std::string& leg_freq, const std::string& aid_freq)> navfreq_set;
    // Writes the guidance of leg n; returns the approach state it leaves (0: not reached).
    std::function<int(int n)> adv_gen;
    // Sets the approach state back to 0 before a run of legs.
    std::function<void()> fin_reset;

    // Leg line n; empty beyond the list.
    std::string_view Leg(int n) const;
    // Route-record columns first..last of leg line n.
    std::string_view Rec(int n, int first, int last) const;
};

// The position block (record columns 50-71) as the script's radial and distance functions
// take it; empty when the block is blank.
std::string Position_Text(std::string_view leg, int rte_ofs);

// The name of an alternate row: the last 29 characters, which the row carries behind the airport
// record (its columns 21-49 hold the alternate's fuel, time and level); a record taken whole,
// ending in "<", keeps its name at 21-49.
std::string Alternate_Row_Name(std::string_view row);

// 1-12: the first character of a leg line in "NQFDESVBKJIL"; 0 otherwise.
int Approach_Kind_Of(std::string_view leg);

} // namespace simexport
