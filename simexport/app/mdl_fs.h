// The module state of XVK_FS: the folders of the simulators, compilers and add-ons, and the
// values the window's commands share. An empty folder means its target is not available.
#pragma once

#include <string>

#include "simexport/plan/fpl_marks.h"

namespace simexport {

inline constexpr const char* kFreqDefDep =
    "*DEP            121.50  121.60  121.70  118.10  120.60  119.10  ";
inline constexpr const char* kFreqDefDes =
    "*DES            122.50  122.60  122.70  119.50  121.70  118.50  ";
inline constexpr const char* kFreqDefAlt =
    "*ALT            120.50  120.60  120.70  119.70  120.70  119.90  ";

// Bits of ACS_Flags: the simulators whose folder holds the ACS GPS program.
// Bits of Route_Flags: the airway levels the main route flies.
enum RouteBit : int { kRouteVictor = 1, kRouteLow = 2, kRouteHigh = 4 };

enum AcsBit : int { kAcsFS98 = 1, kAcsFS2000 = 2, kAcsFS2002 = 4, kAcsFS2004 = 8 };

struct MDL_FS {
    std::string FS98_PATH, FS2000_PATH, FS2002_PATH, FS2004_PATH, FSX_PATH;
    std::string USER_PATH, USER_PATH_9, USER_PATH_X;
    std::string APLC_PATH, APLC32_PATH, EFIS_PATH, PS_PATH;
    std::string IEPATH;
    // -1: the script libraries are stored encoded; 0: plain.
    int Lib_Encoded = -1;
    int ACS_Flags = 0;
    // The simulator folder the ACS GPS writer writes into: set by "&PROCEED" before each run.
    std::string Cur_Sim_Path;
    int rte_ofs = 0;
    std::string main_title;
    std::string FreqDef_DEP, FreqDef_DES, FreqDef_ALT;
    std::string Freq_DEP, Freq_DES, Freq_ALT;
    // The loaded plan's alternate slot; 0 until a plan is loaded.
    int Alt_Choice = 0;
    // The taxi routes and targets of the departure, destination and alternate, as the via
    // boxes last gave them.
    std::string S_Via, S_To, D_Via, D_To, A_Via, A_To;
    // The frequency table was there at start-up but could not be read: a save would replace
    // it by what the list holds, so saving is refused.
    bool AptFreq_Unread = false;

    // The loaded plan besides LstFPL and Lst_BRF, set by Load_FLP and read by every writer.
    std::string Seg_Name;                    // line 2 up to its first ".", made a plain file name
    Fpl_Marks FPL_Marks;                     // leg indexes into LstFPL
    int Route_Flags = 0;                     // kRouteVictor | kRouteLow | kRouteHigh
    std::string Cruise_FL;                   // the main flight's cruise level, three digits
    std::string OM_Main = "0", OM_Alt = "0"; // "1" with an outer marker on the approach
    std::string FAF_Nav_Main, FAF_Nav_Alt;   // navaid field of the final approach fix
    int Enroute_Start = 0; // first line that the en-route legs of a plan start from
    int Appr_Kind = 0;     // 1-12: the landing line's kind letter in "NQFDESVBKJIL"
    std::string Load_Note; // for the status line: an alternate the plan had to leave out
    // What the loader decided for the approaches of the destination and the alternate: the
    // leg at whose start the approach controller takes over (-1: none), and the go-around's
    // altitude where its legs give none, hundreds of feet.
    int Hand_Off_Main = -1, Hand_Off_Alt = -1;
    double Go_Around_Main = 0, Go_Around_Alt = 0;

    // The adventure writer's values: set by every run before they are used, kept afterwards.
    std::string Adv_Name;         // airline code "_" flight number: names the compiled files
    std::string Snd_Ext, Lib_Ext; // ".wav" / "" for FS98, "" / "2K" for FS2000/2
    int Acft_Type = 1;            // 0 light or small, 1 medium or heavy
    double Cru_Alt = 0;           // cruise altitude in feet
    std::string Atc_Unit, Clr_Alt, Trans_Alt, Obs_H1, Nav_Q1, Nav_Q2, Adf_Q;
    std::string Com_Next, Com_F; // the last COM values a section wrote
    // The leg writer's: 0 while legs are written, 1 after "final=1", 2 when the approach starts
    // at or after the final approach fix; the leg's own and its aid's frequency fields.
    int Fin_State = 0;
    std::string Leg_Freq, Aid_Freq;
};

} // namespace simexport
