/*
 * Turns the text of a North Atlantic track message into edit fields, one track at a time, in two
 * passes. Nat_Lines cleans the lines and finds the TMI of each direction; Nat_Import then walks
 * those lines and hands each track to the sink at its NAR line. The first pass has to finish
 * before the second, because a TMI line is matched to the level lines that come before it, so the
 * TMI is not yet known when those tracks are read. The one TrackFields object is refilled in
 * place, so a field that a track does not mention keeps its earlier text.
 */
#include "routebuilder/tracks/nat_import.h"

#include "routebuilder/tracks/ots_dates.h"
#include "shared/numbers/val.h"
#include "shared/text/trim.h"

namespace routebuilder::tracks {
namespace {

// A text shorter than the prefix gives false, since substr stops at the end of the text.
bool Begins(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The search resumes behind the inserted text, so a replacement that contains the searched phrase
// cannot loop.
void Replace_All(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A line of the message as the import keeps it: one CR cut at each end, control characters
// and bytes above 127 as blanks, a blank line empty.
std::string Clean(std::string_view piece) {
    // The caller splits at LF, so the CR of a CR LF pair is still at the end of the piece.
    if (!piece.empty() && piece.front() == '\r') piece.remove_prefix(1);
    if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    std::string line(piece);
    bool blank = true;
    for (char& c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u > 127) c = ' ';
        if (c != ' ') blank = false;
    }
    if (blank) line.clear();
    return line;
}

// The TMI of a line holding the identification phrase: the three characters from the first
// digit between the second character after "IDENTIFICATION" and the third-last character.
std::string Tmi_Of(std::string_view line) {
    const std::size_t id = line.find("IDENTIFICATION");
    if (id == std::string_view::npos || line.size() < 3) return {};
    // Starting behind the phrase skips a remark number such as the 1 in "1.TRACK MESSAGE
    // IDENTIFICATION NUMBER IS 123", which gives "123". Only the first character is checked to be
    // a digit; Track_File_Name checks all three.
    for (std::size_t i = id + 15; i + 3 <= line.size(); ++i)
        if (line[i] >= '0' && line[i] <= '9') return std::string(line.substr(i, 3));
    return {};
}

// The validity header (the line holding "(NAT" and "INCLUSIVE", joined with the next one):
// the set's date and the two times, all or nothing. Nothing read leaves the fields as they were.
std::optional<shared::CivilDate> Read_Header(std::string_view l, std::int64_t year,
                                             TrackFields& f) {
    const std::size_t inclusive = l.find("INCLUSIVE");
    const std::size_t to = l.find(" TO ");
    if (inclusive == std::string_view::npos || to == std::string_view::npos) return std::nullopt;
    // "INCLUSIVE" has nine characters and one separator follows it, so the month name starts ten
    // further on.
    const std::size_t month_at = inclusive + 10;
    if (month_at + 3 > l.size()) return std::nullopt;
    const int month = Month_Number(l.substr(month_at, 3));
    if (month == 0) return std::nullopt;
    // From "INCLUSIVE JUN 12/1130Z TO JUN 12/1900Z" the slash after TO gives the day 12 and the
    // time 19.00, and the slash after INCLUSIVE gives 11.30. Both slashes need four more
    // characters behind them.
    const std::size_t slash_to = l.find('/', to);
    const std::size_t slash_from = l.find('/', inclusive);
    if (slash_to == std::string_view::npos || slash_from == std::string_view::npos ||
        slash_to + 5 > l.size() || slash_from + 5 > l.size())
        return std::nullopt;
    const double day = shared::Val(l.substr(slash_to - 2, 2));
    shared::CivilDate date;
    if (!Serial_Date(year, month, static_cast<std::int64_t>(day), date)) return std::nullopt;
    // The fields are written after the last check has passed, which keeps a header that fails from
    // changing some of them.
    f.date = Ymd_Text(date, '/');
    f.date_to = f.date;
    f.fr =
        std::string(l.substr(slash_from + 1, 2)) + "." + std::string(l.substr(slash_from + 3, 2));
    f.to = std::string(l.substr(slash_to + 1, 2)) + "." + std::string(l.substr(slash_to + 3, 2));
    return date;
}

} // namespace

ImportState Nat_Lines(std::string text) {
    ImportState st;
    // Brings the short form to the long phrase, so that one test and Tmi_Of cover both spellings.
    Replace_All(text, "TMI IS", "TRACK MESSAGE IDENTIFICATION NUMBER IS");
    if (Has(text, "North Atlantic Tracks")) st.msg_kind = "NAT";
    if (Has(text, "Pacific Tracks")) st.msg_kind = "PAC";
    if (st.msg_kind != "NAT") return st;
    std::string pending;
    std::size_t start = 0;
    // A line is what an LF ends; text behind the last LF is not taken.
    for (std::size_t lf = text.find('\n'); lf != std::string::npos;
         start = lf + 1, lf = text.find('\n', start)) {
        std::string line = Clean(std::string_view(text).substr(start, lf - start));
        const std::string_view l = shared::Trim(line);
        // No eastbound levels means a westbound track. The first such line decides, and pending
        // then holds until a TMI is read, so "EAST LVLS NIL" followed by the number 123 sets
        // tmi_west to "123".
        if (pending.empty() && Begins(l, "EAST LVLS NIL")) pending = "W";
        if (pending.empty() && Begins(l, "WEST LVLS NIL")) pending = "E";
        if (Has(l, "TRACK MESSAGE IDENTIFICATION NUMBER")) {
            const std::string tmi = Tmi_Of(l);
            if (!tmi.empty()) {
                if (pending == "E") st.tmi_east = tmi;
                if (pending == "W") st.tmi_west = tmi;
                pending.clear();
            }
        }
        // The line is moved away last, because l is a view into it.
        st.lines.push_back(std::move(line));
    }
    return st;
}

ImportState Nat_Import(std::string text, std::int64_t year, TrackFields& f, const TrackSink& sink) {
    ImportState st = Nat_Lines(std::move(text));
    if (st.msg_kind != "NAT") return st;
    bool open = false;
    std::string direction = " ", tmi;
    for (std::size_t i = 0; i < st.lines.size(); ++i) {
        std::string l(shared::Trim(st.lines[i]));
        if (Has(l, "(NAT") && Has(l, "INCLUSIVE")) {
            // The line after the header is consumed even when it holds no slash and is not joined,
            // so it is not looked at as a track line.
            if (i + 1 < st.lines.size()) {
                const std::string& next = st.lines[++i];
                if (Has(next, "/")) l += " " + next;
            }
            if (auto date = Read_Header(l, year, f)) st.set_date = date;
        }
        if (open) {
            if (Begins(l, "EAST LVLS ")) f.els = l.substr(10);
            if (Begins(l, "WEST LVLS ")) f.wls = l.substr(10);
            if (Begins(l, "EUR RTS WEST ")) {
                const std::string rest = l.substr(13);
                // A rest under three characters cannot hold "NIL" itself: "2" becomes "NIL *2".
                f.rtsw = rest.size() < 3 ? "NIL *" + rest : rest;
            }
            // Worked out again on each line of an open track, so the value that counts at the NAR
            // line has seen both level lines.
            if (f.wls == kNil && f.els != kNil) {
                direction = "E";
                tmi = st.tmi_east;
            } else if (f.els == kNil && f.wls != kNil) {
                direction = "W";
                tmi = st.tmi_west;
            } else {
                direction = " ";
            }
            if (Begins(l, "NAR ")) {
                f.nar = l.substr(4);
                if (!f.nar.empty() && f.nar.back() == '-') f.nar.pop_back();
                open = false;
                // The id argument refers to f.id itself, so a sink that changes the field changes
                // its argument too.
                if (sink) sink(f, f.id, direction, tmi);
                continue;
            }
        }
        // Looked at after the block for open tracks, so the line that opens a track is not also
        // read as one of its details. "A ERAKA 60/20" gives the id "A" and the waypoints "ERAKA
        // 60/20".
        if (!open && l.size() >= 2 && l[0] >= 'A' && l[0] <= 'Z' && l[1] == ' ') {
            open = true;
            f.id = l.substr(0, 1);
            f.wpt = l.substr(2);
        }
    }
    return st;
}

} // namespace routebuilder::tracks
