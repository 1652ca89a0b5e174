/*
 * Writes the script's diversion to the alternate and then has the leg callback write the route
 * there. The clearance is a script loop steered by rmess: the fmess branch speaks it and sets
 * rmess=1, the rmess=2 branch answers and sets 3, which ends the loop.
 */
#include "simexport/adventure/arrival/alternate.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace simexport {

void Write_Alternate_Clearance(const Arrival_Calls& c, Adv_Script& out) {
    // Spelled blanks included: four sounds whatever the code holds.
    const std::string code = shared::Fit(shared::Cols(c.alternate_record, 1, 4), 4);
    const std::string icao(shared::RTrim(code));
    for (const char* l : {"alternate:", "final=0", "navtyp=3", "gosub groundinit", "while rmess<3",
                          "  if fmess then", "    if scrollit then", "      gosub scrollair"})
        out.Line(l);
    out.Scroll(6, " - Proceed to " + icao, "");
    out.Line("    endif");
    for (int voice : {1, 2}) {
        const std::string v = std::to_string(voice);
        // The first pass leaves its "if sayit=1" open; the second closes it before opening its
        // own, and the first "endif" after the loop closes that one.
        if (voice == 2) out.Line("    endif");
        out.Line("    if sayit=" + v + " then");
        out.Line("      gosub sayair" + v);
        out.Play(6, "w" + v + "_prcto");
        out.Spelled(6, "w" + v + "_", code);
        out.Wait(6);
    }
    for (const char* l : {"    endif", "    fmess=0", "    rmess=1", "    gosub readback",
                          "    wait 3,keypress", "  elseif rmess=2 then", "    if scrollit then"})
        out.Line(l);
    out.Scroll(6, " - Proceeding to " + icao + " ", ",");
    out.Line("      gosub scrollair");
    out.Line("      scroll");
    out.Line("    endif");
    out.Play(4, "w0_prctb");
    out.Spelled(4, "w0_", code);
    out.Wait(6);
    for (const char* l : {"    gosub sayair0", "    rmess=3", "    wait 3,keypress", "  else",
                          "    gosub tuning", "  endif", "endwhile", ""})
        out.Line(l);
}

// With main_end 20 and faf 25, legs 21 to 25 are written in order. The leg whose call returns a
// non-zero state is already written when the loop stops. A faf at or before main_end writes none.
void Write_Alternate_Route(const Arrival_Calls& c, int main_end, int faf, MDL_FS& m) {
    c.fin_reset();
    m.Atc_Unit = "    ";
    for (int k = main_end + 1; k <= faf; ++k)
        if (c.adv_gen(k) != 0) break;
}

} // namespace simexport
