/*
 * Reads a track position from text into whole degrees, minutes and hemisphere flags, then offers
 * it as signed decimal degrees or signed ddmm numbers. Read_Track_Position picks the form by the
 * slash or by where the N or S stands, hands the halves to the digit or lettered reader, and
 * range-checks the result last. Join_Position_Halves runs the same readers over two separate
 * words.
 */
#include "shared/geo/track_position.h"

namespace shared {

namespace {

bool All_Digits(std::string_view s) {
    // The empty text is refused explicitly, because the search alone would find no wrong character
    // in it.
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Expects text that All_Digits has passed; the callers hand it three digits at most, so the sum
// cannot overflow.
int Number(std::string_view digits) {
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

// One half of a lettered position: "dd" or "ddmm" then N or S, "ddd" or "dddmm" then E or W.
// The digit count (2 or 4, 3 or 5) tells whether minutes follow the degrees.
bool Read_Half(std::string_view half, std::size_t degree_digits, char positive, char negative,
               int& deg, int& min, bool& negated) {
    // One digit and a letter are the least that can follow; this also keeps back() off an empty
    // text.
    if (half.size() < 2) return false;
    const char letter = half.back();
    const std::string_view digits = half.substr(0, half.size() - 1);
    if ((letter != positive && letter != negative) || !All_Digits(digits)) return false;
    // With two degree digits, "55N" and "5530N" pass but "553N" does not, so the split below is
    // never ambiguous.
    if (digits.size() != degree_digits && digits.size() != degree_digits + 2) return false;
    deg = Number(digits.substr(0, degree_digits));
    min = digits.size() > degree_digits ? Number(digits.substr(degree_digits)) : 0;
    negated = letter == negative;
    return true;
}

bool In_Range(const TrackPosition& p) {
    if (p.lat_min >= 60 || p.lon_min >= 60) return false;
    // The limit itself is allowed only with zero minutes: 9000N passes, 9001N does not.
    if (p.lat_deg > 90 || (p.lat_deg == 90 && p.lat_min > 0)) return false;
    return p.lon_deg < 180 || (p.lon_deg == 180 && p.lon_min == 0);
}

// The forms without letters: north and west, the longitude in whole degrees.
std::optional<TrackPosition> Read_Slashed_Digits(std::string_view lat, std::string_view lon) {
    if (!All_Digits(lat) || !All_Digits(lon) || (lat.size() != 2 && lat.size() != 4) ||
        (lon.size() != 2 && lon.size() != 3))
        return std::nullopt;
    // Both flags stay false, which already means north and west: "5530/20" becomes 55 degrees 30
    // minutes north, 20 degrees west.
    TrackPosition p;
    p.lat_deg = Number(lat.substr(0, 2));
    p.lat_min = lat.size() == 4 ? Number(lat.substr(2)) : 0;
    p.lon_deg = Number(lon);
    return p;
}

// The lettered forms, whole degrees (ddH dddH) or with minutes (ddmmH dddmmH) on both sides.
std::optional<TrackPosition> Read_Lettered(std::string_view lat, std::string_view lon) {
    // A longitude has one more degree digit than a latitude of the same form, so "55N" pairs with
    // "020W" (3 and 4 characters) but not with "02000W" (6).
    if (lat.size() + 1 != lon.size()) return std::nullopt;
    TrackPosition p;
    if (!Read_Half(lat, 2, 'N', 'S', p.lat_deg, p.lat_min, p.south) ||
        !Read_Half(lon, 3, 'E', 'W', p.lon_deg, p.lon_min, p.east))
        return std::nullopt;
    // Read_Half reports the negative letter, here W, so the flag is turned round to mean east.
    p.east = !p.east;
    return p;
}

} // namespace

double TrackPosition::lat() const {
    // The sign goes on after the minutes are added: 55 degrees 30 minutes south is -55.5, not
    // -54.5.
    const double v = lat_deg + lat_min / 60.0;
    return south ? -v : v;
}

double TrackPosition::lon() const {
    const double v = lon_deg + lon_min / 60.0;
    return east ? v : -v;
}

double TrackPosition::lat_ddmm() const {
    const double v = lat_deg * 100.0 + lat_min;
    return south ? -v : v;
}

double TrackPosition::lon_ddmm() const {
    // The two parts are packed, not converted: 20 degrees 30 minutes west gives -2030.
    const double v = lon_deg * 100.0 + lon_min;
    return east ? v : -v;
}

std::optional<TrackPosition> Read_Track_Position(std::string_view word) {
    std::optional<TrackPosition> p;
    if (const auto slash = word.find('/'); slash != std::string_view::npos) {
        const std::string_view lat = word.substr(0, slash), lon = word.substr(slash + 1);
        p = Read_Slashed_Digits(lat, lon);
        if (!p) p = Read_Lettered(lat, lon);
    } else if (const auto letter = word.find_first_of("NS");
               letter != std::string_view::npos && (letter == 2 || letter == 4)) {
        // The idents fail here on length: "5520N" leaves no longitude and "55N20" leaves only two
        // characters.
        p = Read_Lettered(word.substr(0, letter + 1), word.substr(letter + 1));
    }
    if (p && !In_Range(*p)) return std::nullopt;
    return p;
}

std::optional<std::string> Join_Position_Halves(std::string_view lat, std::string_view lon) {
    std::string word = std::string(lat) + std::string(lon);
    // The halves are tested apart as well as joined, since "55N0" and "30W" make a readable word
    // but are split in the wrong place. The joined reading adds the range check.
    if (lat.find('/') != std::string_view::npos || lon.find('/') != std::string_view::npos ||
        !Read_Lettered(lat, lon) || !Read_Track_Position(word))
        return std::nullopt;
    return word;
}

} // namespace shared
