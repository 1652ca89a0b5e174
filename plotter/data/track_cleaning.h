// The two Pacific message forms turned into track lines ("L point point ..."): the track
// definition messages (TDM) and the flex tracks of the eastbound PACOTS message.
#pragma once

#include <string>

namespace plotter {

// The text behind "TDM TRK " reduced to a track line: numbered tracks 1 to 13 lettered N to Z,
// lettered tracks A to M kept, N to Z and any other number dropped (empty text); the
// amendment words and the six-digit time groups removed.
std::string CleanTdmTrack(std::string text);

// Cuts the next "TRACK n. FLEX ROUTE : ... JAPAN ROUTE : " out of the remaining text and gives
// it as a track line; false (and the remaining text empty) when there is none.
bool NextFlexTrack(std::string& remaining, std::string& track_line);

} // namespace plotter
