// The main route's leg loop: the legs from the one after the departure point to the final
// approach fix, each written by the leg writer, until the leg that starts the approach.
#pragma once

namespace simexport {

class Program;
class Leg_Writer;

void Write_Main_Legs(Program& prg, Leg_Writer& legs);

} // namespace simexport
