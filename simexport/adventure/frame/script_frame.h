// The frame of the adventure script around its sections: the name, the head, the declaration
// block with its 100 variables, the first values, the running values the sections write, and
// the flight subroutines of the tail.
#pragma once

#include <string>
#include <string_view>

#include "simexport/adventure/frame/adv_script.h"

namespace simexport {

// What the frame reads of the loaded plan and of the adventure panel.
struct Adv_Plan {
    std::string FLIGHT;         // flight header: code 1-3, number 7-10, airline name 68-87
    std::string ACFT, FLEET;    // aircraft ID and fleet entry
    std::string DEPAPT, DESAPT; // airport records
    std::string ALTAPT;         // empty without an alternate in use
    int Alt_Choice = 0;         // 0: no alternate slot
    std::string Cruise_FL;      // three digits
    std::string First_SID;      // LstSID item 0
    bool Has_SID = false;       // LstSID holds an item
    std::string First_Leg;      // the first leg line flown, after the departure point's
    int rte_ofs = 50;
    std::string SRWY; // Txt_SRWY
    int Chk_E = 1, Chk_scroll = 0, Chk_chatMain = 1, Chk_Alert = 1;
    int Fail_Index = 0; // Lst_Fail.ListIndex, -1 when none is selected
};

// The values the sections write, computed after "gosub init".
struct Adv_Running {
    std::string Atc_Unit, Clr_Alt, Trans_Alt, Obs_H1, Nav_Q1, Nav_Q2, Adf_Q;
};

// The flight number of header columns 7-10 without leading zeros: "0" when they are not a
// number.
std::string Flight_Number(std::string_view flight);
// Airline code (columns 1-3, trimmed, made a plain file name), "_" and the flight number.
std::string Adv_Name_Of(std::string_view flight);
// Cruise altitude in feet: the level times 100.
double Cru_Alt_Of(std::string_view cruise_fl);
// 0 (light or small) when line 1 of the aircraft file has "L" or "S" in column 43 or is
// shorter; else 1.
int Acft_Type_Of(std::string_view first_line);
// The banner's text after "description ".
std::string Banner(bool fs2k);

void Write_Head(const Adv_Plan& p, std::string_view adv_name, Adv_Script& out);
void Write_Declarations(Adv_Script& out);
// `failflag` is the failure choice as drawn.
void Write_First_Values(const Adv_Plan& p, int acft_type, int failflag, Adv_Script& out);
// The failure value of the list index; `draw` gives the next random number when index 3
// ("Randomized Failure") asks for one.
template <class Draw> int Fail_Flag(int index, Draw draw) {
    if (index != 3) return index;
    const int f = static_cast<int>(draw() * 4) + 1;
    return f > 2 ? 0 : f;
}
Adv_Running Running_Values(const Adv_Plan& p);
// The main library's lines are copied by the caller; this writes what follows them.
void Write_Tail(std::string_view flight, Adv_Script& out);

} // namespace simexport
