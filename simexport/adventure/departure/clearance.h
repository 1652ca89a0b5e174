// The clearance at the departure gate: the script waits on the first ground station until the
// pilot asks, gives the clearance to the destination (via the departure procedure when the
// plan names one), hears it read back, then sets pushback and the departure chat.
#pragma once

#include <string>

#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

// What the section reads.
struct Clearance_Input {
    std::string Nav_Q1, Obs_H1, Adf_Q, Clr_Alt; // the writer's running values
    int Chk_Nav2 = 1, Chk_Push = 0, Chk_ChDEP = 1;
    std::string Apn, Grd, Twr; // Txt_FreqSApn, Txt_FreqSGrd, Txt_FreqSTwr
    std::string SRWY;          // Txt_SRWY
    std::string DESAPT;        // ICAO 1-4, name 21-49
    std::string Dep_End_Leg;   // LstFPL item of the last departure-procedure leg; "" when none
    std::string First_SID;     // LstSID item 0; "" when the list is empty
    int rte_ofs = 50;
};

// The station the clearance is asked of: apron (comnext 6), else ground (7), else tower (3).
struct First_Station {
    std::string Com_Next, Com_F;
};

// The departure procedure the clearance names: columns 1-7 of the leg line, trailing blanks
// removed, when its record column 90 holds "D"; else empty.
std::string Clearance_Procedure(const std::string& leg, int rte_ofs);

// Writes the section and gives the first station, which the taxi goes on from.
First_Station Write_Clearance(const Clearance_Input& in, Adv_Script& out);

} // namespace simexport
