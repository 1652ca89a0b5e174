// The adventure script from the end of the clearance to the legs: the runway crossing and the
// taxi with their libraries and the switch to the ground station (within the ground sequence),
// the start without ground control in their place, the switch to the tower, line-up and
// take-off, and the loop that hands the legs to the approach start to the leg writer.
#pragma once

#include <optional>
#include <string>

#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

class Program;
class Leg_Writer;

// The crossing (with a runway to cross), the ground station (after an apron clearance) and
// the taxi. Gives the library file that could not be read, when one could not.
std::optional<std::string> Write_Crossing_Taxi(Program& prg, Adv_Script& out);
// What stands for the whole ground sequence when there is none.
void Write_Direct_Start(Program& prg, Adv_Script& out);
// The tower station (unless current), line-up and take-off.
void Write_Takeoff(Program& prg, Adv_Script& out);
// The main route's legs from the one after the departure point to the final approach fix,
// until the leg that starts the approach.
void Write_Main_Legs(Program& prg, Leg_Writer& legs);

} // namespace simexport
