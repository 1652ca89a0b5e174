// The day's organised tracks (North Atlantic and Pacific) as read from a saved track message:
// one route text per track letter, and the NAT headers with their validity lines.
#pragma once

#include <array>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace plotter {

class DatReader;

struct TrackList {
    // Slot 0 is track "A". "A" to "M" are the westbound group, "N" to "Z" the eastbound one.
    // A route is the names of the track's points joined by single blanks; empty: no track.
    std::array<std::string, 26> routes;
    std::string eastHeader, eastValidity, westHeader, westValidity;

    void Clear();
};

// Reference positions of the fix lookups: several fixes of one name give the nearest.
inline constexpr double NatRefLat = 5000.0, NatRefLon = -3500.0;
inline constexpr double PacotsRefLat = 4500.0, PacotsRefLon = -17500.0;

// Words of the messages that are not points of the route (airways named beside the tracks).
inline constexpr std::string_view IgnoredWords =
    "R220 R580 R591 A590 G344 R336 R341 B327 R451 A342 G215";

// ReadTrackMessage's results.
enum TrackMessageKind : int { NoTrackMessage = 0, NatTrackMessage = 1, PacotsTrackMessage = 2 };

// Longest line the reader keeps; the rest of a longer line is dropped.
inline constexpr std::size_t TrackLineLimit = 1500;

// What the reader needs from its surroundings: the fix data and, for the debug option, a way to
// show the points that did not resolve.
struct TrackReading {
    DatReader& dat;
    TrackList& tracks;
    // The debug option of the control file.
    bool debug = false;
    // Shows a text with a caption (set by the window that reads; may be empty).
    std::function<void(const std::string& text, const std::string& caption)> message_box;
    // Per track letter, the points its stored route is drawn without: those that did not
    // resolve and those the pair rule dropped beside them.
    std::array<std::string, 26> unresolved{};
    // Per track letter, the points of a track line none of whose points joined (the track is
    // not drawn at all unless another line of its letter is).
    std::array<std::string, 26> lost_whole{};
};

// The caption of the box that names the points a track was drawn without.
inline constexpr std::string_view UnresolvedCaption = "TRACK POINTS NOT FOUND:";
// The caption of the box that names a track message file in which no track was found.
inline constexpr std::string_view NoTracksCaption = "NO TRACKS FOUND IN FILE:";

// Reads a whole message from the stream (opened in text mode): the extension (".HTM", ".HTML"
// in any case) switches on web-page reading. Replaces the track list as a whole. Without the
// debug option, one box (UnresolvedCaption) then names per track the points it is drawn
// without ("C: 5630/3X XXXX"), a line each, and a track lost whole with all its points.
int ReadTrackMessage(TrackReading& reading, std::istream& in, std::string_view extension);

// A line "L p1 p2 ..." stored under letter L when at least one pair of its points resolves.
bool StoreTrack(TrackReading& reading, std::string_view line, double ref_lat, double ref_lon);

// Appends the points of the route text that resolve in consecutive pairs; the words that did
// not resolve (and the ignored ones, marked "=IGNORE") go to the report. Returns the count.
int ResolveTrackRoute(DatReader& dat, std::string_view route, std::string& out, std::string& report,
                      double ref_lat, double ref_lon, std::string_view ignore_list);

// True when the word is one of the blank-separated words of the list.
bool IsIgnoredWord(std::string_view word, std::string_view list);

} // namespace plotter
