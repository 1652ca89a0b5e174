#include "plotter/data/track_list.h"

#include "plotter/data/fix_lookup.h"
#include "plotter/data/track_cleaning.h"
#include "plotter/text_words.h"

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
    for (std::string& r : routes) r.clear();
    eastHeader.clear();
    eastValidity.clear();
    westHeader.clear();
    westValidity.clear();
}

bool IsIgnoredWord(std::string_view word, std::string_view list) {
    while (!list.empty()) {
        const std::string_view w = TakeFirstWord(list);
        if (!w.empty() && w == word) return true;
    }
    return false;
}

int ResolveTrackRoute(DatReader& dat, std::string_view route, std::string& out, std::string& report,
                      double ref_lat, double ref_lon, std::string_view ignore_list) {
    out.clear();
    report.clear();
    std::string_view previous = "***", current = "***";
    // The previous word was looked up with the same reference one round before.
    bool current_found = false;
    int count = 0;
    while (!route.empty()) {
        previous = current;
        const bool first = current_found;
        current = TakeFirstWord(route);
        if (current == "TIREE") current = "TIR";
        if (IsIgnoredWord(current, ignore_list)) {
            report += ' ';
            report += current;
            report += "=IGNORE";
            current = previous;
            continue;
        }
        double lat, lon;
        const bool second = FindFix(dat, current, lat, lon, ref_lat, ref_lon);
        current_found = second;
        if (!second && current.size() > 1) {
            report += ' ';
            report += current;
        }
        if (first && second) {
            if (out.empty()) out = previous;
            out += ' ';
            out += current;
            ++count;
        }
    }
    return count;
}

bool StoreTrack(TrackReading& reading, std::string_view line, double ref_lat, double ref_lon) {
    if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || line[1] != ' ') return false;
    std::string route, report;
    if (ResolveTrackRoute(reading.dat, line.substr(2), route, report, ref_lat, ref_lon,
                          IgnoredWords) < 1)
        return false;
    const std::size_t slot = static_cast<std::size_t>(line[0] - 'A');
    reading.tracks.routes[slot] = route;
    std::string& unresolved = reading.unresolved[slot];
    unresolved.clear();
    for (std::string_view words = report; !words.empty();) {
        const std::string_view word = TakeFirstWord(words);
        if (word.empty() || word.ends_with("=IGNORE")) continue;
        unresolved += ' ';
        unresolved += word;
    }
    if (!report.empty() && reading.debug && reading.message_box)
        reading.message_box(report, "FIXES ??");
    return true;
}

int ReadTrackMessage(TrackReading& reading, std::istream& in, std::string_view extension) {
    TrackList& tracks = reading.tracks;
    tracks.Clear();
    for (std::string& u : reading.unresolved) u.clear();
    int result = NoTrackMessage;
    std::string pending;
    bool header_pending = false, east_seen = false, west_seen = false;
    MessageLines lines(in, IsWebPageExtension(extension));
    std::string whole;
    const auto pacots = [&](std::string_view text) {
        if (StoreTrack(reading, CleanTdmTrack(std::string(text)), PacotsRefLat, PacotsRefLon) &&
            result == NoTrackMessage)
            result = PacotsTrackMessage;
    };
    while (lines.Next(whole)) {
        // Short lines are passed over by every rule: the empty lines between the tags of a
        // web page must not take the place of a header's validity line.
        if (whole.size() < 5) continue;
        std::string_view line = whole;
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
            continue;
        }
        if (StartsWith(line, "NAT ") || StartsWith(line, "NAT-")) {
            if (StoreTrack(reading, line.substr(4), NatRefLat, NatRefLon) &&
                result == NoTrackMessage)
                result = NatTrackMessage;
        } else if (StartsWith(line, "(TDM TRK ")) {
            pacots(line.substr(9));
        } else if (StartsWith(line, "TDM TRK ")) {
            pacots(line.substr(8));
        } else if (const std::size_t tdm = line.find("TDM TRK "); tdm != std::string_view::npos) {
            pacots(line.substr(tdm + 8));
        } else if (line.find("EASTBOUND PACOTS TRACKS") != std::string_view::npos) {
            std::string remaining(line), track;
            while (NextFlexTrack(remaining, track))
                if (StoreTrack(reading, track, PacotsRefLat, PacotsRefLon) &&
                    result == NoTrackMessage)
                    result = PacotsTrackMessage;
        } else {
            StoreTrack(reading, line, NatRefLat, NatRefLon);
        }
    }
    // A track drawn without some of its points would look whole: say which are missing.
    std::string missing;
    for (std::size_t i = 0; i < tracks.routes.size(); ++i)
        if (!tracks.routes[i].empty() && !reading.unresolved[i].empty()) {
            if (!missing.empty()) missing += '\n';
            missing += static_cast<char>('A' + i);
            missing += ':';
            missing += reading.unresolved[i];
        }
    if (!missing.empty() && !reading.debug && reading.message_box)
        reading.message_box(missing, std::string(UnresolvedCaption));
    return result;
}

} // namespace plotter
