/*
 * Turns a flight plan stream into a plan object in one pass over its lines. Each line is cut at
 * its line end and tested against the known keys in turn. Header values wait in local strings
 * until the end, while waypoint lines and drawing lines are appended to the plan as they are met,
 * so file order is kept. A drawing line is stored twice, as an entry in the waypoint list and as a
 * parsed command in a parallel list.
 */
#include "plotter/overlay/user_flight_plan.h"

#include "platform/ui/host.h"
#include "plotter/overlay/line_chunks.h"
#include "plotter/text_numbers.h"

namespace plotter {

namespace {

// Folds only a to z, so accented letters and other bytes compare as they stand, whatever the
// locale.
char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperLetter(a[i]) != UpperLetter(b[i])) return false;
    return true;
}

// Skips leading blanks and then one character without checking it, so the text must start with its
// hemisphere letter. Empty or blank text gives an empty rest.
std::string_view AfterHemisphere(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size()) ++i;
    return text.substr(i);
}

// Packs degrees and minutes into one number, degrees * 100 + minutes: N47* 27.36' gives 4727.36.
// The sign comes from the letter and is applied last, so W0* 27.00' still becomes -27 although its
// degrees are zero.
double PlnCoordinate(std::string_view text, char negative) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool minus = i < text.size() && text[i] == negative;
    const double degrees = TextToInteger(AfterHemisphere(text));
    const std::size_t star = text.find('*');
    const double minutes = star == std::string_view::npos ? 0 : TextToDouble(text.substr(star + 1));
    const double value = degrees * 100 + minutes;
    return minus ? -value : value;
}

void ReadWaypoint(UW_FP& plan, std::string_view value) {
    std::vector<std::string> f;
    SplitString(value, f, true, ',');
    // Without its five fields or its position's numbers a line would put a point at 0/0.
    if (f.size() < 5 || !IsPlnCoordinateText(f[2]) || !IsPlnCoordinateText(f[3])) return;
    const Position position = ParsePlnPosition(f[2], f[3]);
    if (IsInvalidPosition(position)) return;
    // The first field carries both number and ident: "3=ABC" gives number 3 and ident ABC.
    const std::size_t eq = f[0].find('=');
    std::string ident = eq == std::string::npos ? f[0] : f[0].substr(eq + 1);
    plan.AddWaypoint(TextToInteger(f[0]), std::move(ident), f[1], position, TextToInteger(f[4]),
                     f.size() >= 6 ? f[5] : std::string());
}

} // namespace

void UW_FP::Clear() {
    title_.clear();
    cruising_altitude_.clear();
    departure_name_.clear();
    destination_name_.clear();
    waypoints_.clear();
    text_commands_.clear();
}

void UW_FP::SetHeader(std::string title, std::string cruising_altitude, std::string departure,
                      std::string destination) {
    title_ = std::move(title);
    cruising_altitude_ = std::move(cruising_altitude);
    departure_name_ = std::move(departure);
    destination_name_ = std::move(destination);
}

void UW_FP::AddWaypoint(std::int32_t number, std::string ident, std::string type,
                        const Position& position, std::int32_t altitude, std::string extra) {
    waypoints_.push_back(
        {number, std::move(ident), std::move(type), position, altitude, std::move(extra)});
    // The line is read back from the stored entry because `extra` has been moved from by now. The
    // test is on the type, not the number, so both lists stay in step for whatever IsText()
    // accepts.
    if (waypoints_.back().IsText())
        text_commands_.push_back(ParseUserCommand(waypoints_.back().extra));
}

bool UW_FP::GetExtent(Position& first, Position& last) const {
    if (waypoints_.empty()) return false;
    first = last = Position{0, 0};
    // A flag marks the first waypoint, not a comparison with 0/0, which could be a real position.
    // A single waypoint is returned as both ends.
    bool seen = false;
    for (const UW_Wpt& w : waypoints_) {
        if (w.IsText()) continue;
        if (!seen) first = w.position;
        seen = true;
        last = w.position;
    }
    return true;
}

// On a mismatch `value` is left untouched.
bool MatchKeyPrefix(std::string_view line, std::string_view key, std::string& value) {
    if (line.size() < key.size() || !EqualsNoCase(line.substr(0, key.size()), key)) return false;
    value.assign(line.substr(key.size()));
    return true;
}

// `text` must not point into `pieces`, which is emptied first. Blanks before a separator stay: "a
// , b" trimmed gives "a " and "b".
void SplitString(std::string_view text, std::vector<std::string>& pieces, bool trim,
                 char separator) {
    pieces.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::size_t from = start;
        if (trim)
            while (from < end && (text[from] == ' ' || text[from] == '\t')) ++from;
        pieces.emplace_back(text.substr(from, end - from));
        start = end + 1;
    }
}

// The digit counts tell a missing number from a real zero, which the converted values alone would
// not.
bool IsPlnCoordinateText(std::string_view text) {
    std::size_t used = 0;
    TextToInteger(AfterHemisphere(text), &used);
    if (used == 0) return false;
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos) return false;
    TextToDouble(text.substr(star + 1), &used);
    return used > 0;
}

Position ParsePlnPosition(std::string_view lat_text, std::string_view lon_text) {
    Position p;
    SetPosition(p, PlnCoordinate(lat_text, 'S'), PlnCoordinate(lon_text, 'W'));
    return p;
}

bool ReadFlightPlanFile(std::istream& in, UW_FP& plan, ui::Host* host) {
    // The plan is emptied before the header is known. On a false return, entries read so far
    // remain, with the header texts empty.
    plan.Clear();
    bool header = false;
    std::string title, altitude, departure, destination;
    std::string chunk, value;
    while (ReadLineChunk(in, chunk)) {
        std::string_view line = chunk;
        const std::size_t end = line.find_first_of("\r\n");
        if (end != std::string_view::npos) line = line.substr(0, end);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (EqualsNoCase(line, "[flightplan]")) {
            header = true;
        } else if (MatchKeyPrefix(line, "title=", value)) {
            title = value;
        } else if (MatchKeyPrefix(line, "description=", value) ||
                   MatchKeyPrefix(line, "type=", value) ||
                   MatchKeyPrefix(line, "routetype=", value)) {
        } else if (MatchKeyPrefix(line, "CRUISING_ALTITUDE=", value)) {
            altitude = value;
        } else if (MatchKeyPrefix(line, "departure_id=", value) ||
                   MatchKeyPrefix(line, "departure_position=", value) ||
                   MatchKeyPrefix(line, "destination_id=", value)) {
        } else if (MatchKeyPrefix(line, "departure_name=", value)) {
            departure = value;
        } else if (MatchKeyPrefix(line, "destination_name=", value)) {
            destination = value;
        } else if (MatchKeyPrefix(line, "alternate_name=", value)) {
        } else if (MatchKeyPrefix(line, "waypoint.", value)) {
            ReadWaypoint(plan, value);
        } else if (!line.empty() && line.front() != '#') {
            // Takes whatever no key above claimed. The keys with empty branches are listed so that
            // their lines do not end up here as drawing commands.
            plan.AddWaypoint(-1, std::string(), std::string(UserTextType), Position{0, 0}, 0,
                             std::string(line));
        }
    }
    if (!header) {
        if (host) host->MsgBoxTitled("[flightplan] header not found", ui::vbOKOnly, "");
        return false;
    }
    plan.SetHeader(std::move(title), std::move(altitude), std::move(departure),
                   std::move(destination));
    return true;
}

} // namespace plotter
