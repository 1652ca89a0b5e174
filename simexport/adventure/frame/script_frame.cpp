/*
 * Builds the opening and closing lines of the adventure script from the loaded plan, and the
 * values its sections start from. The writers append to one Adv_Script and keep no state of their
 * own, so the order of calls is the order of the script: head, declarations, then the first
 * values, which assign variables the declarations introduce and end by calling init.
 * Running_Values writes no line and returns its results as texts. The tail adds the subroutines
 * that show and speak the flight's airline and number.
 */
#include "simexport/adventure/frame/script_frame.h"

#include <array>
#include <cmath>

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/segment/file_name.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/adventure/frame/airport_name.h"
#include "simexport/adventure/frame/runway_text.h"

namespace simexport {

namespace {

constexpr char kQuote = '"';

// The head brings its own trailing space; only the quotes are added here, after the text has gone
// through Script_Text.
std::string Quoted(std::string_view head, std::string_view text) {
    std::string l(head);
    l += kQuote;
    l += Script_Text(text);
    l += kQuote;
    return l;
}

// An empty field counts as blank too, so a column range that yields nothing is treated as a value
// not given.
bool Blank(std::string_view field) {
    return field.find_first_not_of(' ') == std::string_view::npos;
}

struct Declaration {
    const char* name;
    const char* comment;
};

// The size must match the number of rows: a surplus row does not compile, and a missing one leaves
// null pointers for Write_Declarations to read. The comment texts are output as well, so rewording
// one changes the script.
constexpr std::array<Declaration, 100> kDeclarations{{
    {"clralt", "cleared Altitude (FL)"},
    {"crualt", "Cruise Altitude (FL)"},
    {"galt", "Over Ground Altitude  (/100Ft)"},
    {"ga", "Over Ground Altitude  (/25Ft)"},
    {"transalt", "Transition Alt.  (FL)"},
    {"altok", "Flag ALTITUDE reached"},
    {"ahdg", "Auto - HDG"},
    {"hflag", "Flag - HDG - fout"},
    {"navtyp", "0=Dep.grd. 1=Sid/Dep. 2=Routing 3=Star/App 4=Dest.Grd."},
    {"comf", "Comfrequenz"},
    {"comfold", "alte Comfrequenz"},
    {"comnext", "neuer Comtyp   ; 0=Center 1=Dep 2=App 3=Tower 4=AFIS"},
    {"comold", "alter Comtyp   ; 5=Appmissed 6=Apron 7=Ground"},
    {"rwy", "RWY aktuell    ; aktuelle RWY"},
    {"lcr", "LCR aktuell    ; aktuelle LCR"},
    {"crwy", "Cross RWY "},
    {"clcr", "Cross LCR "},
    {"crosscond", "Cross conditional Flag Dest. APT: 1=cross 0=not"},
    {"fmess", "Flag Fehlermeldung: 1=Timer 2=init 3=repeat"},
    {"bmess", "Flag Fehlermeldung: Readback"},
    {"wmess", "Flag Waypoint-aisgebe"},
    {"kmess", "Flag Kontaktmeldung: 2=init 1=report"},
    {"xmess", "Flag spezielle Meldung!"},
    {"rmess", "Flag Readback: 1=[R] pressed"},
    {"crmess", "Flag Cruise Alt."},
    {"smess", "Flag security message"},
    {"rep", "Flag Repeat      "},
    {"om", "Flag Outer     1=Report Outer!"},
    {"chmess", "Flag Chatter!"},
    {"scrollmode", "Mode Scrollen.."},
    {"scrollit", "Flag Scrollen.."},
    {"sayit", "Flag Sagen.."},
    {"fstatus", "Auto-Status [F]"},
    {"tstatus", "Tuningstatus [E]"},
    {"altnstatus", "Alternate status"},
    {"navq1", "Nav1 - Frequenz"},
    {"obsh1", "Obs1 -   "},
    {"navq2", "Nav2 -   "},
    {"obsh2", "Obs2 -   "},
    {"adfq", "ADF  -   "},
    {"timeinit", "TIMER: Init-Flag"},
    {"timelast", "TIMER: Endzeit"},
    {"time0", "TIMER: Startzeit"},
    {"timeakt", "TIMER: aktuelle Zeit"},
    {"kradio", "Flag squawk OK"},
    {"fcount", "Fehlerzaehler"},
    {"fvelo", "Fehlerflag Velocity"},
    {"falt", "Fehlerflag Altitude"},
    {"rcount", "Fehlerzaehler"},
    {"rvelo", "Fehlerflag Velocity Readback"},
    {"ralt", "Fehlerflag Altitude Readback"},
    {"rs", "Fehlerflag =s Readback"},
    {"palt", "Plane Altitude (FL)"},
    {"lalt", "Plane Altitude leaving - Readback"},
    {"rc", "Course Readback       "},
    {"fnav1", "Fehlerflag Nav1 (ILS)"},
    {"final", "Final 0-5: ICPT-InstILS-Cont.Twr-Land-OnGrd-Missed"},
    {"ldis", "Distanz Landing"},
    {"ch", "Chatter-Nr."},
    {"chx", "Chatter-Nr.-x"},
    {"aex", "Chatter-Airline excluded"},
    {"al", "Chatter-Airline"},
    {"an", "Chatter-Airline-NR"},
    {"aa", "Chatter-Altitude"},
    {"ah", "Chatter-Heading"},
    {"rand", "Randomize-Flag "},
    {"chrand", "Chatter-Randomize(-Flag)"},
    {"chaton", "Chatter-ON/OFF-Flag"},
    {"aldnxt", "Chatter-Airline-next"},
    {"nrdnxt", "Chatter-Airline-NR-last"},
    {"alanxt", "Chatter-Airline-next"},
    {"nranxt", "Chatter-Airline-NR-last"},
    {"alalst", "Chatter-Airline-next"},
    {"nralst", "Chatter-Airline-NR-last"},
    {"chcomfa", "Chatter-Comfrequenz-Approach"},
    {"chcomft", "Chatter-Comfrequenz-Tower"},
    {"chcomfg", "Chatter-Comfrequenz-Ground/Apron"},
    {"chcomnx", "Chatter-Comnextnr: 6/7 s.o."},
    {"comwset", "Waveset-Com Nr: 1/2 "},
    {"chbkset", "Chatterwaveset RB Nr: 3/4 "},
    {"checkl", "Current-Checklist"},
    {"checkold", "Last-Checklist"},
    {"checkinit", "Init-Nr-Checklistpoint"},
    {"failflag", "Failure armed 1=V1 cut / 2=Fire engine / 3=Decompression"},
    {"failpres", "Failure preselect (key_emerg)"},
    {"failinit", "Failure init  (Forced Landing direct sub!)"},
    {"englr", "Engine: 0=left 1=right"},
    {"fuel", "Fuel left l/r (aux+main)"},
    {"v1", "Aircraft-V1"},
    {"vr", "Aircraft-V rotate"},
    {"v2", "Aircraft-V2"},
    {"vtof", "Speedflag TakeOff"},
    {"adif", "AP-ALT Differenz"},
    {"adfl", "AP-ALT Flag"},
    {"autok", "Auto K-Press Flag"},
    {"jump", "Jump Flag"},
    {"alert", "Flag Alerters ON!"},
    {"inmax", "Maximum inrange"},
    {"inmin", "Minimum inrange"},
    {"acfttype", "XVK Aircraft Type (LSMH)"},
}};

} // namespace

// Only plain digits count: 0042 gives 42, while 12A or four blanks give 0. A number 0000 also
// gives 0, so callers cannot tell it from a missing one.
std::string Flight_Number(std::string_view flight) {
    const std::string_view digits = shared::Trim(shared::Cols(flight, 7, 10));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return "0";
    return shared::Format(shared::Plain_Val(digits), "0");
}

// Code ABC with number 0042 gives ABC_42; without a usable number the name ends in _0.
std::string Adv_Name_Of(std::string_view flight) {
    return shared::Clean_File_Name(shared::Trim(shared::Cols(flight, 1, 3))) + "_" +
           Flight_Number(flight);
}

double Cru_Alt_Of(std::string_view cruise_fl) {
    return shared::Plain_Val(cruise_fl) * 100;
}

int Acft_Type_Of(std::string_view first_line) {
    // Column 43 is index 42, so the line needs at least 43 characters before it may be read.
    if (first_line.size() < 43) return 0;
    const char c = first_line[42];
    return c == 'L' || c == 'S' ? 0 : 1;
}

std::string Banner(bool fs2k) {
    std::string b = " -- generated with XVK_FS2003 V 1.0.0 by the Travenor flight planning suite";
    if (!fs2k) b += " & ";
    return b;
}

void Write_Head(const Adv_Plan& p, std::string_view adv_name, Adv_Script& out) {
    out.Line(Quoted("TITLE ", std::string(adv_name) + " - " +
                                  std::string(shared::Cols(p.DEPAPT, 1, 4)) + " to " +
                                  std::string(shared::Cols(p.DESAPT, 1, 4))));
    out.Line(Quoted("description ", "ATC-Controlled Flight from " + Record_Name(p.DEPAPT)));
    out.Line(Quoted("description ", " to " + Record_Name(p.DESAPT)));
    // The slot choice alone decides whether this line appears; the alternate's record only
    // supplies the code.
    if (p.Alt_Choice != 0)
        out.Line(Quoted("description ",
                        " Alternate: " + std::string(shared::RTrim(shared::Cols(p.ALTAPT, 1, 4)))));
    out.Line(Quoted("description ", " - Cruise Alt : FL" + p.Cruise_FL + " - Aircraft : " + p.ACFT +
                                        " / REG. : " + p.FLEET));
    out.Line(Quoted("description ", Banner(out.fs2k())));
    out.Line("");
    out.Line("");
}

void Write_Declarations(Adv_Script& out) {
    out.Line("; ======");
    out.Line("; [INIT]");
    out.Line("; ======");
    // Names are fitted to 13 characters after the eight of the keyword, which puts the semicolons
    // in column 22; the longest names, such as scrollmode, have 10.
    for (const Declaration& d : kDeclarations)
        out.Line("DECLARE " + shared::Fit(d.name, 13) + "; " + d.comment);
    out.Line("");
}

void Write_First_Values(const Adv_Plan& p, int acft_type, int failflag, Adv_Script& out) {
    out.Line("acfttype=" + shared::Format(acft_type, "0"));
    // Written in feet with at least four digits, unlike clralt, which the legs multiply by 100:
    // level 350 gives 35000, level 005 gives 0500.
    out.Line("crualt=" + shared::Format(Cru_Alt_Of(p.Cruise_FL), "0000"));
    out.Line("checkl=-1");
    out.Line("failflag=" + shared::Format(failflag, "0"));
    out.Line("tstatus=" + shared::Format(p.Chk_E, "0"));
    out.Line("scrollmode=" + shared::Format(p.Chk_scroll, "0"));
    // Assigns the script variable, not a number, so it has to follow the line that sets
    // scrollmode.
    out.Line("scrollit=scrollmode");
    out.Line("chaton=" + shared::Format(p.Chk_chatMain, "0"));
    out.Line("alert=" + shared::Format(p.Chk_Alert, "0"));
    out.Line("");
    out.Line("; ----------------------------------");
    // Comes last so that the subroutine starts with all the values above in place.
    out.Line("gosub init");
}

Adv_Running Running_Values(const Adv_Plan& p) {
    Adv_Running r;
    r.Atc_Unit = std::string(shared::Cols(p.DEPAPT, 1, 4));
    // The transition altitude in feet; when given, it is also the first cleared altitude. Rounded
    // down to hundreds, 5000 becomes 050 and 5950 becomes 059.
    const std::string_view ta = shared::Cols(p.DEPAPT, 130, 134);
    if (!Blank(ta)) {
        r.Clr_Alt = shared::Format(std::floor(shared::Plain_Val(ta) / 100), "000");
        r.Trans_Alt = r.Clr_Alt;
    } else {
        // Without a transition altitude the cruise level itself is the first clearance, and 50
        // stands in for the transition level, as it does at the approach hand-off.
        r.Clr_Alt = shared::Format(std::floor(Cru_Alt_Of(p.Cruise_FL) / 100), "000");
        r.Trans_Alt = "50";
    }
    // The departure is cleared no higher than its first leg is flown (in the US the transition
    // level lies above it), so the climb-out is never cleared down again.
    const double first = shared::calc::get_plain_val(p.First_Leg, shared::calc::Level);
    // Zero means the leg gives no level and must not lower the clearance. With 180 cleared and a
    // first leg at 60, Clr_Alt becomes 060 while Trans_Alt stays 180.
    if (first > 0 && first < shared::Plain_Val(r.Clr_Alt)) r.Clr_Alt = shared::Format(first, "000");
    // These stand when no runway number or frequency is found, so the script's assignments never
    // lack a value.
    r.Obs_H1 = r.Nav_Q1 = r.Adf_Q = "0";
    // The take-off course is the runway's heading. The first leg line is the departure airport
    // line or the runway point, whose record columns 100-102 hold the longest runway or the
    // elevation, never a course to fly.
    if (const double heading = Rwy_Heading(p.SRWY); heading != 0)
        r.Obs_H1 = shared::Format(heading, "000");
    // The point's record starts behind this many columns of its line: with an offset of 50, record
    // column 144 is line column 194.
    const int ofs = p.rte_ofs;
    // The first navigation frequency that is given: the departure airport's own, then the
    // first departure point's, then the frequency column in front of its record.
    std::string_view fields[3] = {shared::Cols(p.DEPAPT, 144, 149), {}, {}};
    // Without a departure point the last two fields stay empty, and the loop passes over them.
    if (p.Has_SID) {
        fields[1] = shared::Cols(p.First_SID, ofs + 144, ofs + 149);
        fields[2] = shared::Cols(p.First_SID, 14, 19);
    }
    // Values below 200 are VOR or ILS frequencies in MHz and go to NAV1; from 200 up they are NDB
    // frequencies in kHz and go to the ADF. So 113.60 tunes NAV1 and 350 the ADF.
    for (std::string_view f : fields) {
        if (Blank(f)) continue;
        (shared::Plain_Val(f) < 200 ? r.Nav_Q1 : r.Adf_Q) = std::string(f);
        // Stopping at the first given field means only one of the two receivers is set; the other
        // keeps its 0.
        break;
    }
    // Must follow the loop to pick up its result; with an NDB found, both NAV receivers stay at 0.
    r.Nav_Q2 = r.Nav_Q1;
    return r;
}

void Write_Tail(std::string_view flight, Adv_Script& out) {
    out.Line("");
    out.Line("; ----------------------------------");
    out.Line(";            SUB FLIGHT");
    out.Line("; ----------------------------------");
    out.Line("");
    out.Line("scrollair:");
    const std::string n = Flight_Number(flight);
    // Flight_Number gives 0 for a missing number, so then the airline name stands alone and no
    // digits are spoken.
    const bool numbered = shared::Plain_Val(n) > 0;
    const std::string airline(shared::RTrim(shared::Cols(flight, 68, 87)));
    out.Scroll(2, numbered ? airline + " " + n + " " : airline);
    out.Line("return");
    out.Line("");
    const std::string code = Lower(shared::RTrim(shared::Cols(flight, 1, 3)));
    // One subroutine for each of the three voices, w0 to w2, the same prefixes the waypoint calls
    // use. Code ABC and number 42 make sayair1 play w1__abc, with two underscores, and then spell
    // 42 with the prefix w1_.
    for (int v = 0; v < 3; ++v) {
        const std::string w = "w" + std::to_string(v);
        out.Line("sayair" + std::to_string(v) + ":");
        out.Play(2, w + "__" + code);
        if (numbered) out.Spelled(2, w + "_", n);
        out.Wait(2);
        // Each label needs its own return, otherwise the script would run on into the next voice's
        // block.
        out.Line("return");
        out.Line("");
    }
    out.Line("; end");
    out.Line("");
}

} // namespace simexport
