// The day's organised tracks (North Atlantic and Pacific) as read from a saved track message:
// one route text per track letter, and the NAT headers with their validity lines.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace plotter {

class DatReader;

// One track of a message, under the name the message gives it: the letter of a NAT track ("C"),
// "TDM TRK " and the identifier of a Pacific track definition ("TDM TRK 8", "TDM TRK A"),
// "FLEX TRACK " and the number of an eastbound PACOTS flex track ("FLEX TRACK 14").
struct TrackRoute {
    std::string name;
    // The group, which decides the menu switch that shows it and how it is drawn: NAT "N" to
    // "Z", numbered TDM tracks and flex tracks are eastbound; NAT "A" to "M" and lettered TDM
    // tracks westbound.
    bool eastbound = false;
    // The names of the track's points joined by single blanks; never empty.
    std::string route;
};

struct TrackList {
    // One entry per track name, in the order the message first names them.
    std::vector<TrackRoute> routes;
    std::string eastHeader, eastValidity, westHeader, westValidity;

    void Clear();
    // The route stored under the name; empty when there is none.
    const std::string& Route(std::string_view name) const;
    // Stores the route under the name: a later track of one name replaces the earlier one.
    void Store(const std::string& name, bool eastbound, std::string route);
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
    // Per track name, in the order the message first names them: the points its stored route
    // is drawn without (those that did not resolve and those the pair rule dropped beside
    // them), and the points of a track line none of whose points joined that were not found
    // (the track is not drawn at all unless another line of its name is).
    struct Losses {
        std::string name;
        std::string unresolved, lost_whole;
    };
    std::vector<Losses> losses{};

    Losses& LossesOf(const std::string& name);
    // The points the track of that name is drawn without; empty for a name never read.
    const std::string& Unresolved(std::string_view name) const;
};

// The caption of the box that names the points a track was drawn without.
inline constexpr std::string_view UnresolvedCaption = "TRACK POINTS NOT FOUND:";
// The caption of the box that names a track message file in which no track was found.
inline constexpr std::string_view NoTracksCaption = "NO TRACKS FOUND IN FILE:";

// Reads a whole message from the stream (opened in text mode): the extension (".HTM", ".HTML"
// in any case) switches on web-page reading. Replaces the track list as a whole. Without the
// debug option, one box (UnresolvedCaption) then names per track, by its name, the points it
// is drawn without ("C: 5630/3X XXXX", "FLEX TRACK 14: LEPKI"), a line each, and for a track
// lost whole the points that were not found.
int ReadTrackMessage(TrackReading& reading, std::istream& in, std::string_view extension);

// A line "L p1 p2 ..." stored under letter L (eastbound from "N" on) when at least one pair of
// its points resolves.
bool StoreTrack(TrackReading& reading, std::string_view line, double ref_lat, double ref_lon);

// Appends the points of the route text that resolve in consecutive pairs; the words that did
// not resolve (and the ignored ones, marked "=IGNORE") go to the report. Returns the count.
int ResolveTrackRoute(DatReader& dat, std::string_view route, std::string& out, std::string& report,
                      double ref_lat, double ref_lon, std::string_view ignore_list);

// True when the word is one of the blank-separated words of the list.
bool IsIgnoredWord(std::string_view word, std::string_view list);

} // namespace plotter
