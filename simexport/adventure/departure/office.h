// The ground start's first section: the welcome at the departure gate, the prompt for the
// cockpit checklist, and the office, where the script waits until the delivery frequency is
// tuned and the pilot calls for the clearance.
#pragma once

#include <string>

#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/frame/atc_com.h"

namespace simexport {

// What the section reads: the airport records and the departure's frequency boxes as typed.
struct Office_Input {
    std::string DEPAPT, DESAPT;     // ICAO 1-4, name 21-49
    std::string Dlv, Apn, Grd, Twr; // Txt_FreqSDlv, Txt_FreqSApn, Txt_FreqSGrd, Txt_FreqSTwr
};

// The delivery box on its channel; with none, a draw from 118.00 ... 121.95 in steps of 0.05,
// drawn again while it is the apron, ground or tower frequency (boxes of 0 do not count).
std::string Office_Freq(const Office_Input& in, const Adv_Draw& draw);

// The welcome and cockpit prompt, then the office on its frequency, up to the first line of
// the clearance's header.
void Write_Office(const Office_Input& in, const Adv_Draw& draw, Adv_Script& out);

} // namespace simexport
