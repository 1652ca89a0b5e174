#include "plotter/data/track_list.h"

#include "plotter/data/fix_lookup.h"
#include "plotter/data/track_cleaning.h"
#include "plotter/text_words.h"
#include "shared/geo/track_position.h"

#include <optional>
#include <vector>

namespace plotter {
namespace {

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

bool IsWebPageExtension(std::string_view extension) {
    const std::string upper = UpperText(std::string(extension));
    return upper == ".HTM" || upper == ".HTML";
}

// Reads one line as the message reader takes it. `keeping` lasts from line to line: in a web
// page a tag opened on one line keeps its text out until it closes.
class MessageLines {
public:
    MessageLines(std::istream& in, bool web_page) : in_(in), web_page_(web_page) {}

    bool Next(std::string& line) {
        line.clear();
        if (!in_.good() || in_.peek() == std::char_traits<char>::eof()) return false;
        for (;;) {
            const int c = in_.get();
            if (c == std::char_traits<char>::eof()) {
                keeping_ = true;
                break;
            }
            if (web_page_ && c == '<') {
                keeping_ = false;
                break;
            }
            if (web_page_ && c == '>') {
                line.clear();
                keeping_ = true;
                continue;
            }
            if (c == '\n') {
                keeping_ = true;
                break;
            }
            if ((c == ' ' || c == '\t') && line.empty()) continue;
            if (keeping_ && line.size() < TrackLineLimit) line += static_cast<char>(c);
        }
        if (web_page_) RemoveAll(line, "&nbsp;");
        return true;
    }

private:
    static void RemoveAll(std::string& line, std::string_view what) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t at; (at = line.find(what, from)) != std::string::npos;
             from = at + what.size())
            out.append(line, from, at - from);
        if (from == 0) return;
        out.append(line, from);
        line = std::move(out);
    }

    std::istream& in_;
    bool web_page_;
    bool keeping_ = true;
};

} // namespace

void TrackList::Clear() {
    routes.clear();
    eastHeader.clear();
    eastValidity.clear();
    westHeader.clear();
    westValidity.clear();
}

const std::string& TrackList::Route(std::string_view name) const {
    static const std::string none;
    for (const TrackRoute& r : routes)
        if (r.name == name) return r.route;
    return none;
}

void TrackList::Store(const std::string& name, bool eastbound, std::string route) {
    for (TrackRoute& r : routes)
        if (r.name == name) {
            r.eastbound = eastbound;
            r.route = std::move(route);
            return;
        }
    routes.push_back({name, eastbound, std::move(route)});
}

TrackReading::Losses& TrackReading::LossesOf(const std::string& name) {
    for (Losses& l : losses)
        if (l.name == name) return l;
    losses.push_back({name, {}, {}});
    return losses.back();
}

const std::string& TrackReading::Unresolved(std::string_view name) const {
    static const std::string none;
    for (const Losses& l : losses)
        if (l.name == name) return l.unresolved;
    return none;
}

bool IsIgnoredWord(std::string_view word, std::string_view list) {
    while (!list.empty()) {
        const std::string_view w = TakeFirstWord(list);
        if (!w.empty() && w == word) return true;
    }
    return false;
}

namespace {

// One word of a track line as the resolver took it.
struct TrackWord {
    std::string text;
    bool ignored = false;
    bool found = false;
    bool kept = false; // joined the route
};

// The pair rule, word by word: a point joins as the second of two consecutive words that both
// resolve, or as the first of the first such pair.
std::vector<TrackWord> ResolveWords(DatReader& dat, std::string_view route, double ref_lat,
                                    double ref_lon, std::string_view ignore_list) {
    std::vector<TrackWord> words;
    // The previous word that was not ignored, by its place in `words`.
    std::size_t previous = std::string_view::npos;
    bool joined = false;
    while (!route.empty()) {
        TrackWord w;
        w.text = std::string(TakeFirstWord(route));
        // A position split by a blank is one point: its latitude alone reads as another one.
        std::string_view rest = route;
        if (const auto joined = shared::Join_Position_Halves(w.text, TakeFirstWord(rest))) {
            w.text = *joined;
            route = rest;
        }
        if (w.text == "TIREE") w.text = "TIR";
        if (IsIgnoredWord(w.text, ignore_list)) {
            w.ignored = true;
            words.push_back(w);
            continue;
        }
        double lat, lon;
        w.found = FindFix(dat, w.text, lat, lon, ref_lat, ref_lon);
        if (w.found && previous != std::string_view::npos && words[previous].found) {
            if (!joined) words[previous].kept = true;
            joined = true;
            w.kept = true;
        }
        previous = words.size();
        words.push_back(w);
    }
    return words;
}

// The words of a track line the drawn route goes without, in the line's order: those that did
// not resolve and those the pair rule dropped.
std::string LostWords(const std::vector<TrackWord>& words) {
    std::string out;
    for (const TrackWord& w : words)
        if (!w.ignored && !w.kept && (w.found || w.text.size() > 1)) {
            out += ' ';
            out += w.text;
        }
    return out;
}

// The words of a track line lost whole that were not found: its good points are no news to the
// user. A one-character word counts only when nothing longer was missing, and a track that lost
// no point (one point before the next track began) is named with its points.
std::string UnfoundWords(const std::vector<TrackWord>& words) {
    std::string out;
    for (const std::size_t least : {2, 1}) {
        for (const TrackWord& w : words)
            if (!w.ignored && !w.found && w.text.size() >= least) {
                out += ' ';
                out += w.text;
            }
        if (!out.empty()) return out;
    }
    return LostWords(words);
}

// A line none of whose points joined is still a track when it names at least two points, one
// of them known or written as a position with a slash: other lines of a message (remarks)
// start with a letter and a blank too.
bool LooksLikeTrack(const std::vector<TrackWord>& words) {
    int points = 0;
    bool one_known = false;
    for (const TrackWord& w : words) {
        if (w.ignored) continue;
        ++points;
        if (w.found || (w.text.find('/') != std::string_view::npos &&
                        w.text.find_first_of("0123456789") != std::string_view::npos))
            one_known = true;
    }
    return points >= 2 && one_known;
}

} // namespace

namespace {

// The route text of the joined words and the report of the others; the count of points
// appended (the first pair brings two words and counts one).
int RouteAndReport(const std::vector<TrackWord>& words, std::string& out, std::string& report) {
    out.clear();
    report.clear();
    int kept = 0;
    for (const TrackWord& w : words) {
        if (w.ignored) {
            report += ' ';
            report += w.text;
            report += "=IGNORE";
            continue;
        }
        if (!w.found && w.text.size() > 1) {
            report += ' ';
            report += w.text;
        }
        if (!w.kept) continue;
        if (!out.empty()) out += ' ';
        out += w.text;
        ++kept;
    }
    return kept > 0 ? kept - 1 : 0;
}

} // namespace

int ResolveTrackRoute(DatReader& dat, std::string_view route, std::string& out, std::string& report,
                      double ref_lat, double ref_lon, std::string_view ignore_list) {
    return RouteAndReport(ResolveWords(dat, route, ref_lat, ref_lon, ignore_list), out, report);
}

namespace {

// A letter line none of whose points joined, not known to be a track: named as lost when the
// levels line of a track follows it.
struct UnsureTrack {
    std::string name;
    std::string lost;
};

// Stores the points under the track's name; `is_track` when the line stands where the message
// holds its tracks, so that it is a track even when none of its points is known.
bool StoreNamedTrack(TrackReading& reading, const std::string& name, bool eastbound,
                     std::string_view points, double ref_lat, double ref_lon, bool is_track,
                     std::optional<UnsureTrack>* unsure) {
    const std::vector<TrackWord> words =
        ResolveWords(reading.dat, points, ref_lat, ref_lon, IgnoredWords);
    std::string route, report;
    const int count = RouteAndReport(words, route, report);
    if (count < 1) {
        if (is_track || LooksLikeTrack(words))
            reading.LossesOf(name).lost_whole = UnfoundWords(words);
        else if (unsure)
            *unsure = UnsureTrack{name, UnfoundWords(words)};
        return false;
    }
    reading.tracks.Store(name, eastbound, std::move(route));
    reading.LossesOf(name).unresolved = LostWords(words);
    if (!report.empty() && reading.debug && reading.message_box)
        reading.message_box(report, "FIXES ??");
    return true;
}

// A NAT track line "L p1 p2 ...", stored under its letter.
bool StoreTrackLine(TrackReading& reading, std::string_view line, double ref_lat, double ref_lon,
                    bool is_track, std::optional<UnsureTrack>* unsure) {
    if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || line[1] != ' ') return false;
    return StoreNamedTrack(reading, std::string(1, line[0]), line[0] >= 'N', line.substr(2),
                           ref_lat, ref_lon, is_track, unsure);
}

bool StorePacificTrack(TrackReading& reading, const PacificTrack& track) {
    return StoreNamedTrack(reading, track.name, track.eastbound, track.points, PacotsRefLat,
                           PacotsRefLon, true, nullptr);
}

bool IsLevelsLine(std::string_view line) {
    return StartsWith(line, "EAST LVLS") || StartsWith(line, "WEST LVLS");
}

} // namespace

bool StoreTrack(TrackReading& reading, std::string_view line, double ref_lat, double ref_lon) {
    return StoreTrackLine(reading, line, ref_lat, ref_lon, false, nullptr);
}

int ReadTrackMessage(TrackReading& reading, std::istream& in, std::string_view extension) {
    TrackList& tracks = reading.tracks;
    tracks.Clear();
    reading.losses.clear();
    int result = NoTrackMessage;
    std::string pending;
    bool header_pending = false, east_seen = false, west_seen = false;
    MessageLines lines(in, IsWebPageExtension(extension));
    // A line read ahead by a track written over several lines, which it did not take.
    std::optional<std::string> held;
    const auto next_line = [&](std::string& line) {
        if (!held) return lines.Next(line);
        line = std::move(*held);
        held.reset();
        return true;
    };
    // The lines that continue a track text (AFTN lines are often cut at 69 columns) are joined
    // to it until `complete` holds for it or a line begins another message or track.
    const auto join_lines = [&](std::string& text, const auto& complete) {
        std::string more;
        while (!complete(text) && text.size() < TrackLineLimit && next_line(more)) {
            if (more.empty() || more.find("TDM TRK ") != std::string::npos ||
                more.find("TRACKS FLS") != std::string::npos ||
                more.find("NNNN") != std::string::npos || more[0] == '(') {
                held = std::move(more);
                break;
            }
            text += ' ';
            text += more;
        }
        if (text.size() > TrackLineLimit) text.resize(TrackLineLimit);
    };
    const auto pacots = [&](std::string_view first) {
        std::string text(first);
        join_lines(text, [](const std::string& t) {
            return t.find(')') != std::string::npos || t.find("RTS/") != std::string::npos;
        });
        // The message's closing bracket is no part of its last point.
        if (const std::size_t close = text.find(')'); close != std::string::npos) text.erase(close);
        const std::optional<PacificTrack> track = CleanTdmTrack(std::move(text));
        if (track && StorePacificTrack(reading, *track) && result == NoTrackMessage)
            result = PacotsTrackMessage;
    };
    // Where the message holds its tracks: from a header to its remarks or the end of its part.
    bool track_part = false;
    std::optional<UnsureTrack> unsure;
    std::string whole;
    while (next_line(whole)) {
        // Short lines are passed over by every rule: the empty lines between the tags of a
        // web page must not take the place of a header's validity line.
        if (whole.size() < 5) continue;
        std::string_view line = whole;
        if (unsure && IsLevelsLine(line)) reading.LossesOf(unsure->name).lost_whole = unsure->lost;
        unsure.reset();
        if (StartsWith(line, "REMARKS") || line.find("END OF PART") != std::string_view::npos)
            track_part = false;
        if (!header_pending) {
            const std::size_t at = line.find("TRACKS FLS");
            if (at != std::string_view::npos) {
                pending = std::string(line.substr(at));
                if (result == NoTrackMessage) result = NatTrackMessage;
                header_pending = true;
                const std::size_t inclusive = line.find("INCLUSIVE ");
                if (inclusive == std::string_view::npos) continue;
                // Up to the blank before the word; nothing when the word starts the line.
                pending = std::string(line.substr(0, inclusive == 0 ? 0 : inclusive - 1));
                line = line.substr(inclusive + 10);
            }
        }
        if (header_pending) {
            const bool west = line.find("1130") != std::string_view::npos;
            bool& seen = west ? west_seen : east_seen;
            if (!seen) {
                (west ? tracks.westHeader : tracks.eastHeader) =
                    (west ? "WESTBOUND " : "EASTBOUND ") + pending;
                (west ? tracks.westValidity : tracks.eastValidity) = std::string(line);
                pending.clear();
                seen = true;
            }
            header_pending = false;
            track_part = true;
            continue;
        }
        if (StartsWith(line, "NAT ") || StartsWith(line, "NAT-")) {
            if (StoreTrackLine(reading, line.substr(4), NatRefLat, NatRefLon, true, nullptr) &&
                result == NoTrackMessage)
                result = NatTrackMessage;
        } else if (StartsWith(line, "(TDM TRK ")) {
            pacots(line.substr(9));
        } else if (StartsWith(line, "TDM TRK ")) {
            pacots(line.substr(8));
        } else if (const std::size_t tdm = line.find("TDM TRK "); tdm != std::string_view::npos) {
            pacots(line.substr(tdm + 8));
        } else if (line.find("EASTBOUND PACOTS TRACKS") != std::string_view::npos) {
            std::string remaining(line);
            join_lines(remaining, [](const std::string&) { return false; });
            for (PacificTrack track; NextFlexTrack(remaining, track);)
                if (StorePacificTrack(reading, track) && result == NoTrackMessage)
                    result = PacotsTrackMessage;
        } else {
            StoreTrackLine(reading, line, NatRefLat, NatRefLon, track_part, &unsure);
        }
    }
    // A track drawn without some of its points would look whole: say which are missing, and
    // which points a track lost whole could not find.
    std::string missing;
    for (const TrackReading::Losses& l : reading.losses) {
        const std::string& lost = tracks.Route(l.name).empty() ? l.lost_whole : l.unresolved;
        if (lost.empty()) continue;
        if (!missing.empty()) missing += '\n';
        missing += l.name;
        missing += ':';
        missing += lost;
    }
    if (!missing.empty() && !reading.debug && reading.message_box)
        reading.message_box(missing, std::string(UnresolvedCaption));
    return result;
}

} // namespace plotter
