// The numbers of the segment files of one stem and day, from the names already in the segment
// folder: "STEM_ddd-nnn.EXT", where EXT is SEQ (sequence), RLS or RLT (release), PBR or IFT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shared {

struct Segment_Numbers {
    int release = 0;
    int sequence = 0;
};

// The number of a name: what the characters after its first "-" read as a number (up to the dot
// before the extension); 0 for a name without "-".
double Segment_Number(std::string_view name);

// Scans the names that begin with `prefix` ("STEM_ddd"): the sequence number becomes the highest
// number of the names ending in "SEQ"; when `scan_release`, the release number becomes the
// highest of the names ending in "RLS" whose part before the "-" is the prefix itself, and of
// those ending in "RLT" whatever stands before their "-". Names ending in "PBR" or "IFT" never
// count. Endings are compared without regard to case, as the suite's file names are. False
// when a counted name's number is above 255 (the numbers are bytes): the save must then end.
bool Scan_Segment_Names(const std::vector<std::string>& names, std::string_view prefix,
                        bool scan_release, Segment_Numbers& numbers);

} // namespace shared
