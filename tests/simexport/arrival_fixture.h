// Leg lines and airports for the arrival sections of the adventure script, and stand-ins for
// the sections around them that write a marker line each, so a test sees where and with what
// they are called.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "simexport/adventure/arrival/arrival_airport.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace arrival_test {

using Lines = std::vector<std::string>;

// A text put at 1-based column `col`, the row grown with blanks as needed.
inline std::string Put(std::string row, int col, const std::string& text) {
    if (row.size() < static_cast<std::size_t>(col - 1) + text.size())
        row.resize(static_cast<std::size_t>(col - 1) + text.size(), ' ');
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

// A leg line: track 1-6, ident 8-12, frequency 14-19; record column k at k + 50.
struct Leg {
    std::string row = std::string(220, ' ');
    Leg& track(const std::string& t) { return at(1, t); }
    Leg& ident(const std::string& t) { return at(8, t); }
    Leg& freq(const std::string& t) { return at(14, t); }
    Leg& rec(int k, const std::string& t) { return at(k + 50, t); }
    Leg& position(const std::string& block) { return rec(50, block); }
    Leg& course(const std::string& t) { return rec(100, t); }
    Leg& altitude(const std::string& t) { return rec(124, t); } // five digits at 124-128
    Leg& aid(const std::string& t) { return rec(144, t); }
    Leg& at(int col, const std::string& t) {
        row = Put(row, col, t);
        return *this;
    }
    operator std::string() const { return row; }
};

// An airport record: ICAO 1-4, name 21-49.
inline std::string Airport(const std::string& icao, const std::string& name) {
    return Put(Put(std::string(160, ' '), 1, icao), 21, name);
}

// The sections' surroundings: COM texts as "ATC[box]", the preset lines as one "#NAV leg|aid"
// line, each leg as "#LEG n", the reset as "#FIN 0"; `fin` gives the state a leg leaves.
struct Stand_Ins {
    simexport::Adv_Script out;
    simexport::Arrival_Calls calls;
    std::map<int, int> fin;

    explicit Stand_Ins(bool fs2k, Lines legs = {}) : out(fs2k) {
        calls.legs = std::move(legs);
        calls.atc_freq = [](std::string_view t) { return "ATC[" + std::string(t) + "]"; };
        calls.navfreq_set = [this](const std::string& leg, const std::string& aid) {
            out.Line("#NAV " + leg + "|" + aid);
        };
        calls.adv_gen = [this](int n) {
            out.Line("#LEG " + std::to_string(n));
            const auto f = fin.find(n);
            return f == fin.end() ? 0 : f->second;
        };
        calls.fin_reset = [this] { out.Line("#FIN 0"); };
    }
    const Lines& lines() const { return out.lines(); }
};

// The lines from the first equal to `from` up to, not including, the first after it equal to
// `to` (to the end when `to` is empty or not found).
inline Lines Slice(const Lines& l, const std::string& from, const std::string& to = "") {
    Lines out;
    bool in = false;
    for (const std::string& s : l) {
        if (!in && s == from)
            in = true;
        else if (in && !to.empty() && s == to)
            break;
        if (in) out.push_back(s);
    }
    return out;
}

inline bool Has(const Lines& l, const std::string& line) {
    for (const std::string& s : l)
        if (s == line) return true;
    return false;
}

// The climb-out and CLIMB checklist of both missed approaches, for FS2000/2, as the Parts
// list them.
inline const Lines& Climb_Out_2k() {
    static const Lines lines = {
        "xmess=1",
        "navtyp=6",
        "autopilot_approach_hold=0",
        "autopilot_localizer_hold=0",
        "if fstatus=1 then",
        "  autopilot_master=1",
        "  autopilot_heading_hold=1",
        "  autopilot_heading=ahdg",
        "  autopilot_altitude_hold=1",
        "  autopilot_altitude=clralt*100",
        "endif",
        "gosub wpinit",
        "; -------------------",
        "while rmess<3",
        "  gosub fcheck",
        "  if wmess then",
        "    if scrollit or rmess=2 then",
        "      gosub scrollair",
        "      scroll \" - Confirmed missed Approach - Climb on runway heading \"",
        "    endif",
        "    if rmess=2 then",
        "      play \"w0_ga.wav\"",
        "      WAIT PLAY",
        "      gosub sayair0",
        "    else",
        "      play \"w5_hash\"",
        "      WAIT PLAY",
        "      if sayit=1 then",
        "        gosub sayair1",
        "        play \"w1_ga\"",
        "        WAIT PLAY",
        "      endif",
        "      if sayit=2 then",
        "        gosub sayair2",
        "        play \"w2_ga\"",
        "        WAIT PLAY",
        "      endif",
        "    endif",
        "    wait 8,keypress",
        "    wmess=2",
        "  endif",
        "  gosub fout",
        "  if xmess then",
        "",
        "; *********************************************",
        "checkl=3",
        "scroll \"Press Ctrl+I for CLIMB checklist..\"",
        "   wait 5",
        "; *********************************************",
        "",
        "    xmess=0",
        "  endif",
        "endwhile",
        "",
        "gosub chinit",
        "",
        "",
    };
    return lines;
}

} // namespace arrival_test
