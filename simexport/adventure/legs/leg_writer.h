// The adventure script's lines for the legs of the loaded plan: Adv_Gen writes one leg (the
// controller change, the approach chatter, the labels, the descent call, the fix block and the
// navigation block) and calls the leg parts, one block of lines each. The main route, the
// destination's missed approach, the route to the alternate and the alternate's missed
// approach all run through it, told apart by Alt_Choice (3: the alternate).
#pragma once

#include <string>
#include <string_view>

#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

class Program;
class frm_XVK_FS;
struct MDL_FS;

class Leg_Writer {
public:
    Leg_Writer(Program& prg, Adv_Script& out);

    // Writes the lines of leg n of LstFPL (an index out of the list reads an empty line); may
    // set Fin_State. The leg is the list's selection while it works: that raises no handler.
    void Adv_Gen(int n);

    // The leg parts. L is a leg line.
    void Ind_WPT(std::string_view L);   // WAYPOINT block
    void Ind_Final(std::string_view L); // INITIONAL/FINAL-FIX block from the final fix's leg
    void NavfreqSet();                  // radios from Leg_Freq and Aid_Freq
    void Vector_DO(std::string_view L);
    void Waypoint_DO(std::string_view L);
    void Outbound_DO(std::string_view L);
    void Turn_HDG(std::string_view L);
    void Rest_Alt(std::string_view L);

private:
    bool alternate() const;
    // Lines a and b of LstFPL name the same point: ident and position.
    bool Same_Point(int a, int b) const;
    void Vector_Or_Waypoint(std::string_view L);
    // Before the approach controller's call at the start of leg n: the leg flown on until the
    // aircraft is within hand-over distance of the landing point.
    void Hand_Off_Wait(int n, int landing);
    // "rwy=" and "lcr=" of the runway box of the airport flown to.
    void Runway_Lines();

    frm_XVK_FS& w_;
    MDL_FS& m_;
    Adv_Script& out_;
    int flown_ = -2; // the leg written last
};

// The position text of a leg line: latitude and longitude as decimal degrees, "lat,lon".
std::string Leg_Position(std::string_view L);
// A level or constraint in hundreds of feet to the nearest ten, halves up: 233 gives 230.
std::string Rounded_Level(double v);
// The level a leg line is cleared to, as its plan decided it (`Cleared_Level`): a flight level
// to the nearest ten, a metric line's level digits as they stand (S1130: 371).
std::string Line_Level(std::string_view L);

} // namespace simexport
