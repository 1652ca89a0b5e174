// The arrival sections of the adventure script filled from the loaded plan and the adventure
// panel: the destination's landing, welcome and missed approach, and the alternate's when one
// is in use, with the leg writer for the go-around and alternate legs.
#pragma once

#include <optional>
#include <string>

#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

class Program;
class Leg_Writer;

// Gives the library file that could not be read, when one could not.
std::optional<std::string> Write_Arrival_Sections(Program& prg, Leg_Writer& legs, Adv_Script& out);

// Keeps the loaded plan's alternate slot and approach kind over a run of the script writer,
// which sets both to the alternate's while it writes the alternate: a second run (the other
// target) then lands at the destination with the destination's approach.
class Plan_Kinds_Kept {
public:
    explicit Plan_Kinds_Kept(MDL_FS& m) : m_(m), alt_choice_(m.Alt_Choice), kind_(m.Appr_Kind) {}
    ~Plan_Kinds_Kept() {
        m_.Alt_Choice = alt_choice_;
        m_.Appr_Kind = kind_;
    }
    Plan_Kinds_Kept(const Plan_Kinds_Kept&) = delete;
    Plan_Kinds_Kept& operator=(const Plan_Kinds_Kept&) = delete;

private:
    MDL_FS& m_;
    int alt_choice_, kind_;
};

} // namespace simexport
