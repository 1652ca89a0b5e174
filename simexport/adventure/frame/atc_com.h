// The radio of the adventure's en-route part: COM frequencies on their 25 kHz channel, the
// frequency of a new FIR controller, and the block of lines in which the pilot contacts a radar
// or approach controller. The window's Atc_Gen and Adv_Com fill these from the panel.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

// The next number of the program's random sequence.
using Adv_Draw = std::function<double()>;

// FREQOUT of the text's leading number, with the third decimal of a 25 kHz channel put back
// (118.12 gives 118.125, 118.17 gives 118.175); the text is left holding the result. Callers
// pass a copy of a box's text, so the box keeps what was typed.
std::string ATC_FREQ(std::string& t);

// The FIR code of a leg line: record columns 115-118.
std::string FIR_Code(std::string_view leg, int rte_ofs);

// A FIR controller's frequency drawn from 123.00 ... 135.95 in steps of 0.05, drawn again while
// it is the frequency in use (`com_f`), as FREQOUT writes it.
std::string FIR_Draw(std::string_view com_f, const Adv_Draw& draw);

// What the contact block reads.
struct Adv_Com_Input {
    std::string Com_Next;       // "0" centre, "2" approach ...
    std::string Com_F;          // the controller's frequency text
    std::string Atc_Unit;       // four letters: the FIR or the airport
    std::string RWY;            // the destination's runway box, the alternate's while it is written
    bool Add_Alternate = false; // "Add Alternate"
};

// The contact block of a radar or approach controller; after an approach hand-over (comnext 2)
// with the runway and the approach-checklist prompt. Ends with the approach chatter's drawn
// frequency.
void Write_Adv_Com(const Adv_Com_Input& in, const Adv_Draw& draw, Adv_Script& out);

} // namespace simexport
