// The arrival after landing: the PARKING checklist, the welcome and taxi instruction by scroll
// text and spoken sequences, the read-back and the good-bye once the parking brakes are set, in
// a loop that the user ends.
#pragma once

#include <string>

#include "simexport/adventure/arrival/arrival_airport.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

// "Welcome to NAME Airport - Taxi to Gate TO via VIA" (the via part only with a via).
std::string Welcome_Text(const Arrival_Airport& a);
// " - Taxiing to Gate TO via VIA".
std::string Taxi_Text(const Arrival_Airport& a);

// The spoken welcome of one voice ("w1_", "w2_"), or with "w0_" the taxi read-back, which has
// no greeting and no airport code.
void Welcome_Voice(const Arrival_Airport& a, const std::string& atc_unit, const std::string& voice,
                   Adv_Script& out);

// The [WELCOME] section; sets m.Atc_Unit to the airport's code.
void Write_Welcome(const Arrival_Airport& a, MDL_FS& m, Adv_Script& out);

} // namespace simexport
