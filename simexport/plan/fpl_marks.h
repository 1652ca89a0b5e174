// The 21 leg marks of the loaded plan: each an index into LstFPL, or -1 while unset. Marks of
// the main plan and of the alternate; every writer names them by these constants.
#pragma once

#include <array>

namespace simexport {

enum Fpl_Mark : int {
    kMarkToc = 0,         // top of climb
    kMarkTod = 1,         // top of descent
    kMarkDepApt = 2,      // departure airport line
    kMarkDepEnd = 3,      // last departure-procedure line
    kMarkEnrouteEnd = 4,  // last en-route line
    kMarkArrEnd = 5,      // last arrival-procedure line
    kMarkApprStart = 6,   // start of the approach
    kMarkFaf = 7,         // final approach fix
    kMarkLanding = 8,     // landing point
    kMarkMainEnd = 9,     // last line of the main plan
    kMarkMissedFrom = 10, // last line before the part flown again after a missed approach
    kMarkAltToc = 11,     // alternate's top of climb: row number as stored
    kMarkAltTod = 12,     // alternate's top of descent: row number as stored
    kMarkApprEnd = 13,    // last approach line of the main plan
    kMarkAltEnrouteEnd = 14,
    kMarkAltArrEnd = 15,
    kMarkAltApprStart = 16,
    kMarkAltFaf = 17,
    kMarkAltLanding = 18,
    kMarkAltEnd = 19, // last line of the alternate
    kMarkAltMissedFrom = 20,
};

inline constexpr int kMarkCount = 21;

// FPL_Marks, indexed only by the names above.
struct Fpl_Marks {
    std::array<int, kMarkCount> at;

    Fpl_Marks() { reset(); }
    void reset() { at.fill(-1); }
    int& operator[](Fpl_Mark k) { return at[static_cast<std::size_t>(k)]; }
    int operator[](Fpl_Mark k) const { return at[static_cast<std::size_t>(k)]; }
    bool set(Fpl_Mark k) const { return (*this)[k] >= 0; }
};

} // namespace simexport
