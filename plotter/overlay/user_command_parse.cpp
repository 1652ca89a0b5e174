/*
 * Turns one line of a user's overlay text into a UserCommand, without drawing anything.
 * ParseUserCommand cuts off the line ending, finds the keyword and passes the rest of the line to
 * the helper for that keyword, which takes its arguments word by word from the front. No error is
 * reported: when a position cannot be read, the helper returns early or skips the text, and
 * has_positions is not set to true. The only state shared between calls is the count of parsed
 * lines.
 */
#include "plotter/overlay/user_command_parse.h"

#include <atomic>
#include <string>
#include <utility>

#include "plotter/chart/device_context.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/sphere.h"
#include "plotter/text_numbers.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

// Atomic so that lines may be parsed on several threads. Relaxed order is enough, as no other data
// depends on the count.
std::atomic<std::size_t> lines_parsed{0};

// Stops at the first carriage return or line feed, so both kinds of line ending are dropped. The
// result is a view into the caller's text.
std::string_view CommandLineEnd(std::string_view s) {
    std::size_t end = 0;
    while (end < s.size() && s[end] != '\r' && s[end] != '\n') ++end;
    return s.substr(0, end);
}

std::string_view SkipLeadingBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// A colour component as meant: the remainder taken into 0..255, also for a negative number.
int ColourComponent(int value) {
    // The remainder takes the sign of the value in C++: 300 gives 44, and -1 stays -1 until 256 is
    // added, giving 255.
    const int r = value % 256;
    return r < 0 ? r + 256 : r;
}

void ParseColour(UserCommand& c, std::string_view args) {
    int rgb[3] = {0, 0, 0};
    for (int& v : rgb) v = ColourComponent(TextToInteger(TakeFirstWord(args)));
    c.colour = ui::RGB(rgb[0], rgb[1], rgb[2]);
}

void ParseAlign(UserCommand& c, std::string_view args) {
    // Horizontal and vertical settings are independent, a later word replaces an earlier one of
    // its kind, and unknown words are passed over.
    while (!args.empty()) {
        const std::string w = UpperText(TakeFirstWord(args));
        if (w == "LEFT")
            c.horizontal = AlignLeft;
        else if (w == "CENTER")
            c.horizontal = AlignCenter;
        else if (w == "RIGHT")
            c.horizontal = AlignRight;
        else if (w == "TOP")
            c.vertical = AlignTop;
        else if (w == "BOTTOM")
            c.vertical = AlignBottom;
        // Ends the loop when what is left of the arguments yields no word.
        if (w.empty()) break;
    }
}

void ParseText(UserCommand& c, std::string_view args) {
    c.has_positions = ParseCommandPosition(TakeFirstWord(args), c.at);
    // The text is everything after the position, with its spaces and letter case; it is set only
    // if the position was read.
    if (c.has_positions) c.text = args;
}

// TEXTR and TEXTBOXR: the point S where the text stands and the course on from it depend on
// the line alone; only the turn of the text depends on the view.
void ParseAlong(UserCommand& c, std::string_view args) {
    Position p1, p2;
    if (!ParseCommandPosition(UpperText(TakeFirstWord(args)), p1)) return;
    if (!ParseCommandPosition(UpperText(TakeFirstWord(args)), p2)) return;
    double d = TextToDouble(TakeFirstWord(args));
    c.text = args;
    double course = 0, distance = 0, back = 0;
    GeodesicInverse(p1.lat, p1.lon, p2.lat, p2.lon, course, distance, back);
    // A distance of zero means the middle: for points 100 apart, S lies 50 from the first.
    if (d == 0) d = distance / 2;
    double slat = 0, slon = 0;
    // Only the point: its final course would cost a second inverse.
    DestinationsFrom(p1.lat, p1.lon, d).Point(course, slat, slon);
    SetPosition(c.at, slat, slon);
    double ignored = 0;
    // The course is measured again from S, because the course of a geodesic changes along its way.
    // If the distance reaches beyond the second point, it leads back towards it.
    GeodesicInverse(c.at.lat, c.at.lon, p2.lat, p2.lon, c.course, ignored, back);
    c.has_positions = true;
}

void ParseLine(UserCommand& c, std::string_view args) {
    const std::string_view style = TakeFirstWord(args);
    if (!ParseCommandPosition(TakeFirstWord(args), c.at)) return;
    if (!ParseCommandPosition(TakeFirstWord(args), c.to)) return;
    c.has_positions = true;
    // Solid is the default, so an unknown style word still gives a line.
    c.number = PenSolid;
    if (style == "DASH")
        c.number = PenDash;
    else if (style == "DOT")
        c.number = PenDot;
    else if (style == "DASHDOT")
        c.number = PenDashDot;
    else if (style == "DASHDOTDOT")
        c.number = PenDashDotDot;
}

void ParseArc(UserCommand& c, std::string_view args) {
    if (!ParseCommandPosition(TakeFirstWord(args), c.at)) return;
    c.has_positions = true;
    double radius = TextToDouble(TakeFirstWord(args));
    if (radius < 1) radius = 1;
    double from = TextToDouble(TakeFirstWord(args));
    double to = TextToDouble(TakeFirstWord(args));
    // Equal angles mean a full circle. This is tested before the limits are applied, so 90 90
    // becomes 0 to 360.
    if (from == to) {
        from = 0;
        to = 360;
    }
    // Angles in falling order are exchanged, so 350 10 is kept as 10 to 350. The limits then cut
    // -20 to 90 down to 0 to 90.
    if (from > to) std::swap(from, to);
    if (from < 0) from = 0;
    if (to > 360) to = 360;
    c.radius = radius;
    c.from = from;
    c.until = to;
}

UserKeyword KeywordOf(std::string_view word) {
    static constexpr std::pair<std::string_view, UserKeyword> words[] = {
        {"NODRAW", UserKeyword::NoDraw},
        {"DRAW", UserKeyword::Draw},
        {"FONTSIZE", UserKeyword::FontSize},
        {"COLOR", UserKeyword::Color},
        {"ALIGN", UserKeyword::Align},
        {"TEXT", UserKeyword::Text},
        {"TEXTBOX", UserKeyword::TextBox},
        {"TEXTSTACK", UserKeyword::TextStack},
        {"STACK", UserKeyword::Stack},
        {"TEXTR", UserKeyword::TextAlong},
        {"TEXTBOXR", UserKeyword::TextBoxAlong},
        {"LINE", UserKeyword::Line},
        {"ARC", UserKeyword::Arc},
    };
    // The whole word must match, so TEXT is not taken for TEXTBOX and the order of the table does
    // not matter. The names are in upper case, and so must the word be.
    for (const auto& [name, keyword] : words)
        if (word == name) return keyword;
    return UserKeyword::None;
}

} // namespace

bool ParseCommandPosition(std::string_view word, Position& position) {
    double lat = 0, lon = 0;
    // The short form is tried first and the pair only if that fails.
    if (ParseShortLatLong(word, lat, lon) || ParseLatLongPair(word, lat, lon)) {
        SetPosition(position, lat, lon);
        if (!IsInvalidPosition(position)) return true;
    }
    // A failure leaves 0, 0, which is also a real place, so callers must go by the returned value.
    position = Position{0, 0};
    return false;
}

std::size_t UserCommandLinesParsed() {
    return lines_parsed.load(std::memory_order_relaxed);
}

UserCommand ParseUserCommand(std::string_view line) {
    // Counted before the early returns, so empty lines and # lines are included.
    lines_parsed.fetch_add(1, std::memory_order_relaxed);
    UserCommand c;
    if (line.empty()) return c;
    // A: upper case, for the keyword and the arguments read as words; B: the letters as
    // written, for the texts and the arguments read in their own case.
    std::string_view b = SkipLeadingBlanks(CommandLineEnd(line));
    const std::string upper = UpperText(b);
    // This view points into upper, which must live as long as it is used.
    std::string_view a = upper;
    if (!a.empty() && a.front() == '#') return c;
    c.keyword = KeywordOf(TakeFirstWord(a));
    // The keyword is dropped from the second view too, so both now begin at the first argument.
    TakeFirstWord(b);
    switch (c.keyword) {
    case UserKeyword::FontSize:
        c.number = TextToInteger(a);
        break;
    case UserKeyword::Color:
        ParseColour(c, a);
        break;
    case UserKeyword::Align:
        // Gets the letters as written, since ParseAlign raises each word itself.
        ParseAlign(c, b);
        break;
    case UserKeyword::Text:
    case UserKeyword::TextBox:
    case UserKeyword::TextStack:
        ParseText(c, b);
        break;
    case UserKeyword::Stack:
        c.text = b;
        break;
    case UserKeyword::TextAlong:
    case UserKeyword::TextBoxAlong:
        ParseAlong(c, b);
        break;
    case UserKeyword::Line:
        // Gets the upper-case view, because ParseLine compares the style word as it stands; with
        // the other view "dash" would give a solid line.
        ParseLine(c, a);
        break;
    case UserKeyword::Arc:
        ParseArc(c, b);
        break;
    case UserKeyword::None:
    case UserKeyword::NoDraw:
    case UserKeyword::Draw:
        break;
    }
    return c;
}

} // namespace plotter
