// The adventure script from the end of the clearance to the legs: the runway crossing and the
// taxi with their libraries and the switch to the ground station (within the ground sequence),
// the start without ground control in their place, the switch to the tower, line-up and
// take-off. The legs after it are the leg writer's (adventure/legs/main_legs.h).
#pragma once

#include <optional>
#include <string>

#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

class Program;

// The crossing (with a runway to cross), the ground station (after an apron clearance) and
// the taxi. Gives the library file that could not be read, when one could not.
std::optional<std::string> Write_Crossing_Taxi(Program& prg, Adv_Script& out);
// What stands for the whole ground sequence when there is none.
void Write_Direct_Start(Program& prg, Adv_Script& out);
// The tower station (unless current), line-up and take-off.
void Write_Takeoff(Program& prg, Adv_Script& out);

} // namespace simexport
