/*
 * Composes the script section that runs after landing, with a message loop that stays open until
 * the user ends it. Write_Welcome lays out the loop as steps driven by script variables: fmess=1
 * gives the controller's welcome in the voice that sayit selects, rmess=2 gives the pilot's taxi
 * read-back, and parking brakes with xmess=1 bring the good-bye. Scroll texts and spoken sequences
 * are built separately from the same gate, target and via fields of the airport, so a change to
 * one wording needs its counterpart changed too.
 */
#include "simexport/adventure/arrival/welcome.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/adventure/frame/library_copy.h"

namespace simexport {

namespace {

// The phrases passed in end with a blank because the target is appended directly. With a gate,
// target "B12" and a shown via of "A", Welcome_Text ends in " - Taxi to Gate B12 via A".
std::string Welcome_Taxi_Part(const Arrival_Airport& a, const char* gate, const char* stand) {
    std::string t = (a.gate ? gate : stand) + a.to;
    const std::string via = Shown_Via(a.via);
    if (!via.empty()) t += " via " + via;
    return t;
}

} // namespace

std::string Welcome_Text(const Arrival_Airport& a) {
    return "Welcome to " + a.name + " Airport" +
           Welcome_Taxi_Part(a, " - Taxi to Gate ", " - Taxi to Stand ");
}

std::string Taxi_Text(const Arrival_Airport& a) {
    return Welcome_Taxi_Part(a, " - Taxiing to Gate ", " - Taxiing to Stand ");
}

void Welcome_Voice(const Arrival_Airport& a, const std::string& atc_unit, const std::string& voice,
                   Adv_Script& out) {
    // The read-back voice skips the greeting and the airport code, so for "w0_" the unit argument
    // goes unused.
    if (voice != "w0_") {
        out.Play(6, voice + "welct");
        out.Wait(6);
        out.Spelled(6, voice, atc_unit);
    }
    out.Play(6, voice + "aptxi");
    out.Play(6, voice + (a.gate ? "gate" : "ramp"));
    out.Wait(6);
    if (!a.to.empty()) {
        // One sound is played per character, and blanks in the target are passed over.
        for (char ch : Script_Text(a.to))
            if (ch != ' ') out.Play(6, voice + Lower(ch));
        out.Wait(6);
    }
    // Without a via the sequence stops here, after the wait that closed the previous group.
    if (a.via.empty()) return;
    out.Play(6, voice + "via");
    for (char ch : Script_Text(a.via)) {
        if (ch == '<')
            out.Play(6, voice + "inner");
        else if (ch == '>')
            out.Play(6, voice + "outer");
        else
            out.Play(6, voice + Lower(ch));
    }
    out.Wait(6);
}

void Write_Welcome(const Arrival_Airport& a, MDL_FS& m, Adv_Script& out) {
    // Set before any speech is written, because all three voice sequences below take the unit from
    // here.
    m.Atc_Unit = std::string(shared::Cols(a.record, 1, 4));
    for (const char* l :
         {"; -------------------", ";     [WELCOME]", "; -------------------", "xmess=1",
          "gosub groundinit", "", "; *********************************************", "checkl=9"})
        out.Line(l);
    out.Scroll(0, "Press Ctrl+I for PARKING checklist..", "");
    for (const char* l : {"   wait 5", "; *********************************************", "",
                          "while xmess       ; never ending!", "  if fmess=1 then",
                          "    if scrollit then", "       gosub scrollair"})
        out.Line(l);
    out.Scroll(6, Welcome_Text(a) + " ", "");
    out.Line("    endif");
    out.Play(4, "w5_hash");
    out.Wait(4);
    out.Line("    if sayit=1 then");
    Welcome_Voice(a, m.Atc_Unit, "w1_", out);
    out.Line("    endif");
    out.Line("    if sayit=2 then");
    Welcome_Voice(a, m.Atc_Unit, "w2_", out);
    out.Line("    endif");
    // Clearing fmess keeps the welcome from repeating on the next pass. The read-back is an
    // elseif, so it cannot run in the same pass as the welcome.
    for (const char* l : {"    fmess=0", "    rmess=1", "    gosub readback", "    wait 7,keypress",
                          "  elseif rmess=2 then", "    if scrollit then"})
        out.Line(l);
    out.Scroll(6, Taxi_Text(a) + " ", "");
    out.Line("       gosub scrollair");
    out.Line("      scroll");
    out.Line("    endif");
    Welcome_Voice(a, m.Atc_Unit, "w0_", out);
    // Moving rmess to 3 ends the read-back, and moving xmess to 2 makes the good-bye run once
    // while the loop condition stays true.
    for (const char* l : {"    gosub sayair0", "    rmess=3", "  endif",
                          "  if parking_brakes and xmess=1 then", "    xmess=2"})
        out.Line(l);
    out.Scroll(4, "  --  This concludes your ATC-controlled Flight - Good bye ! ", "");
    out.Wait(4);
    out.Line("    if sayit=1 then");
    out.Play(6, "w1_endav");
    out.Wait(6);
    out.Line("    else");
    out.Play(6, "w2_endav");
    out.Wait(6);
    out.Line("    endif");
    out.Line("    wait 8");
    out.Scroll(4, "  >>> Choose other adventures or terminate this task with Ctrl+Q Key ...", "");
    // The "end" here is a script comment, so the loop keeps running after the good-bye.
    for (const char* l :
         {";    end", "  endif", "endwhile", "", "; -------------------------------------------",
          "; !!! end manually !!! ----------------------",
          "; -------------------------------------------", "", ""})
        out.Line(l);
}

} // namespace simexport
