// The two Pacific message forms turned into tracks: the track definition messages (TDM) and the
// flex tracks of the eastbound PACOTS message.
#pragma once

#include <optional>
#include <string>

namespace plotter {

// A Pacific track: its name in the track list (TrackRoute::name), its group and the text of
// its points.
struct PacificTrack {
    std::string name;
    bool eastbound = false;
    std::string points;
};

// The text behind "TDM TRK " as a track: its first word, one to three letters or digits,
// names it ("TDM TRK 8", "TDM TRK A"; numbered tracks are eastbound, lettered ones westbound);
// the amendment words and the six-digit time groups are removed from the points and the text
// from "RTS/" on is cut off. Nothing when the text names no track.
std::optional<PacificTrack> CleanTdmTrack(std::string text);

// Cuts the next flex track ("TRACK n. FLEX ROUTE : " or "TRACK n. FLEX RTE : ", whichever
// comes first) out of the remaining text: named "FLEX TRACK n", eastbound, its points up to the
// next heading ("JAPAN ROUTE : ", "RCTP/VHHH ROUTE : ", any word before " ROUTE :" or " RTE :"),
// the next flex track or the end of the text. False (and the remaining text empty) when there
// is none.
bool NextFlexTrack(std::string& remaining, PacificTrack& track);

} // namespace plotter
