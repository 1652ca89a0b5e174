/*
 * Builds, checks and prints positions in signed ddmm.mm. ParsePosition tries the five-character
 * form first, then the slash form, and passes either result through SetPosition, which applies the
 * range limits. Printing takes the stored values as they are, the invalid marker included.
 */
#include "plotter/geo/position.h"

#include "plotter/geo/coord_text.h"
#include "plotter/text_numbers.h"

#include <cmath>
#include <iomanip>

namespace plotter {

namespace {

int Digit(char c) {
    return c - '0';
}

void PrintCoordinate(std::ostream& out, double value, char positive, char negative, int width) {
    out << (value < 0 ? negative : positive);
    // The width applies to the next item only, so the letter must already be out. -500 gives S,
    // then 0500.00; the marker is wider than a latitude's 7 characters and prints uncut.
    const char fill = out.fill('0');
    out << std::fixed << std::setprecision(2) << std::setw(width) << std::fabs(value);
    out.fill(fill);
}

} // namespace

void SetPosition(Position& position, double lat, double lon) {
    position.lat = lat;
    position.lon = lon;
    if (lat < -9000 || lat > 9000) position.lat = InvalidCoordinate;
    if (lon < -18000 || lon > 18000) position.lon = InvalidCoordinate;
}

bool IsInvalidPosition(const Position& position) {
    // Exact comparison works because the marker is stored as this very constant, never computed.
    return position.lat == InvalidCoordinate || position.lon == InvalidCoordinate;
}

bool ParseShortPosition(std::string_view text, double& lat, double& lon) {
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[3]))
        return false;
    // Works on the magnitudes already stored in lat and lon, so it must run after them. E changes
    // nothing and W negates both.
    const auto quadrant = [&](char letter) {
        if (letter == 'N' || letter == 'W') lon = -lon;
        if (letter == 'S' || letter == 'W') lat = -lat;
    };
    const auto is_letter = [](char c) { return c == 'N' || c == 'E' || c == 'W' || c == 'S'; };
    if (IsDigit(text[2]) && is_letter(text[4])) {
        // The range is not checked here: 9530N succeeds with latitude 9500, which SetPosition
        // later marks invalid in ParsePosition.
        lat = (Digit(text[0]) * 10 + Digit(text[1])) * 100.0;
        lon = (Digit(text[2]) * 10 + Digit(text[3])) * 100.0;
        quadrant(text[4]);
        return true;
    }
    if (IsDigit(text[4]) && is_letter(text[2])) {
        lat = (Digit(text[0]) * 10 + Digit(text[1])) * 100.0;
        // A letter in the middle adds 100 degrees: 55N30 gives 3000 + 10000, then -13000.
        lon = (Digit(text[3]) * 10 + Digit(text[4])) * 100.0 + 10000;
        quadrant(text[2]);
        return true;
    }
    lat = 0;
    lon = 0;
    return false;
}

// The reading of the position texts, with the marker of an invalid coordinate out of range.
double LatitudeFromText(std::string_view text) {
    const double v = ParseLatitude(text);
    return v == OutOfRangeCoordinate ? InvalidCoordinate : v;
}

double LongitudeFromText(std::string_view text) {
    const double v = ParseLongitude(text);
    return v == OutOfRangeCoordinate ? InvalidCoordinate : v;
}

Position ParsePosition(std::string_view text) {
    double lat = 0;
    double lon = 0;
    if (!ParseShortPosition(text, lat, lon)) {
        const std::size_t slash = text.find('/');
        // The zeros a failed short form may leave are not used: without a slash the default
        // invalid position is returned, otherwise both values are overwritten.
        if (slash == std::string_view::npos) return Position{};
        lat = LatitudeFromText(text);
        lon = LongitudeFromText(text.substr(slash + 1));
    }
    Position p;
    SetPosition(p, lat, lon);
    return p;
}

void PrintLatitude(const Position& position, std::ostream& out) {
    PrintCoordinate(out, position.lat, 'N', 'S', 7);
}

void PrintLongitude(const Position& position, std::ostream& out) {
    PrintCoordinate(out, position.lon, 'E', 'W', 8);
}

std::ostream& PrintPosition(std::ostream& out, const Position& position) {
    PrintLatitude(position, out);
    out << ' ';
    PrintLongitude(position, out);
    return out;
}

} // namespace plotter
