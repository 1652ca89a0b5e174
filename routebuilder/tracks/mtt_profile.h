// The altitude profile of the autorouter's dialog as its steps read it: the figures of the
// distance, speed and level boxes, read again only when a box's text changed. Every step of a
// search reads them all, and they change only while the dialog is shown.
#pragma once

#include <array>
#include <string>

namespace routebuilder {

class Frm_MTT;

namespace tracks {

struct ProfileValues {
    double d0 = 0, d1 = 0;         // Txt_DIST(0), (1)
    double s0 = 0, s1 = 0, s2 = 0; // Txt_SPD(0..2)
    std::array<double, 3> fl{};    // Txt_MaxFL(0..2), made whole (halves to even)
};

class ProfileReader {
public:
    const ProfileValues& read(const Frm_MTT& m);

private:
    std::array<std::string, 8> texts_;
    ProfileValues values_;
    bool read_ = false;
};

} // namespace tracks
} // namespace routebuilder
