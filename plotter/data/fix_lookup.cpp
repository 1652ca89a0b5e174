/*
 * Turns text into a signed ddmm.mm position, south and west negative. FindFix tries the written
 * forms from the track positions to the slash pairs, and only then searches the fix section of the
 * data file. The letter-form parsers check shape, mostly not range, so FindFix passes their
 * results through OnTheGlobe. That search opens a section on the caller's reader, which ends
 * whatever section was open there.
 */
#include "plotter/data/fix_lookup.h"

#include "plotter/data/dat_file.h"
#include "plotter/geo/coord_text.h"
#include "plotter/geo/position.h"
#include "plotter/geo/sphere.h"
#include "plotter/text_numbers.h"
#include "shared/geo/track_position.h"

#include <cmath>
#include <cstring>

namespace plotter {

namespace {

// Does no checking: callers test the characters first and pass at most five, so the int cannot
// overflow.
int Digits(std::string_view text) {
    int v = 0;
    for (char c : text) v = v * 10 + (c - '0');
    return v;
}

void Invalid(double& lat, double& lon) {
    lat = lon = InvalidCoordinate;
}

} // namespace

bool OnTheGlobe(double lat, double lon) {
    // NaN fails every comparison: refused too.
    const auto fits = [](double ddmm, double limit) {
        const double a = std::fabs(ddmm);
        // The part below 100 is the minutes: 5559.9 passes, 5560 is refused, and so is 9001 as a
        // latitude.
        return a <= limit && a - std::floor(a / 100.0) * 100.0 < 60.0;
    };
    return fits(lat, 9000.0) && fits(lon, 18000.0);
}

bool IsHemisphereLetter(char c) {
    return c == 'N' || c == 'E' || c == 'S' || c == 'W';
}

bool IsDegreePairText(std::string_view t) {
    return t.size() == 5 && IsDigit(t[0]) && IsDigit(t[1]) && t[2] == '/' && IsDigit(t[3]) &&
           IsDigit(t[4]);
}

bool ParseShortLatLong(std::string_view t, double& lat, double& lon) {
    Invalid(lat, lon);
    if (t.size() != 5 || !IsDigit(t[0]) || !IsDigit(t[1]) || !IsDigit(t[3])) return false;
    char letter = 0;
    double la = 0, lo = 0;
    if (IsDigit(t[2]) && IsHemisphereLetter(t[4])) {
        // The two numbers share the text's four digits: for 5530N the integer division turns 5530
        // into 5500, and the last two digits give 3000.
        la = Digits(t.substr(0, 4)) / 100 * 100;
        lo = Digits(t.substr(2, 2)) * 100;
        letter = t[4];
    } else if (IsDigit(t[4]) && IsHemisphereLetter(t[2])) {
        la = Digits(t.substr(0, 2)) * 100;
        // A letter in the middle adds 100 degrees: 55N30 gives 3000 + 10000 = 13000.
        lo = Digits(t.substr(3, 2)) * 100 + 10000;
        letter = t[2];
    } else {
        return false;
    }
    // One letter names the quadrant: N is north and west, E north and east, S south and east, W
    // south and west.
    if (letter == 'N' || letter == 'W') lo = -lo;
    if (letter == 'S' || letter == 'W') la = -la;
    lat = la;
    lon = lo;
    return true;
}

bool ParseLatLong7(std::string_view t, double& lat, double& lon) {
    Invalid(lat, lon);
    if (t.size() != 7 || !IsDigit(t[0]) || !IsDigit(t[1]) || !IsDigit(t[3]) || !IsDigit(t[4]) ||
        !IsDigit(t[5]))
        return false;
    if ((t[2] != 'N' && t[2] != 'S') || (t[6] != 'E' && t[6] != 'W')) return false;
    const int la = Digits(t.substr(0, 2));
    const int lo = Digits(t.substr(3, 3));
    // Tested before the outputs are written, so a refusal leaves them invalid.
    if (la > 90 || lo > 180) return false;
    lat = la * 100.0 * (t[2] == 'S' ? -1 : 1);
    lon = lo * 100.0 * (t[6] == 'W' ? -1 : 1);
    return true;
}

bool ParseLatLong11(std::string_view t, double& lat, double& lon) {
    Invalid(lat, lon);
    if (t.size() != 11) return false;
    for (std::size_t i = 0; i < 11; ++i)
        if (i != 4 && i != 10 && !IsDigit(t[i])) return false;
    if ((t[4] != 'N' && t[4] != 'S') || (t[10] != 'E' && t[10] != 'W')) return false;
    // The digits are already ddmm and need no scaling: 5530N03000W gives 5530 and -3000. Minutes
    // of 60 or more pass here.
    lat = Digits(t.substr(0, 4)) * (t[4] == 'S' ? -1.0 : 1.0);
    lon = Digits(t.substr(5, 5)) * (t[10] == 'W' ? -1.0 : 1.0);
    return true;
}

bool ParseLatLongPair(std::string_view t, double& lat, double& lon) {
    const std::size_t slash = t.find('/');
    if (slash == std::string_view::npos) {
        lat = lon = 0;
        return false;
    }
    // Tested first because these digits are whole degrees: 55/30 gives 5500 and -3000. Any other
    // text with a slash returns true without a range test.
    if (IsDegreePairText(t)) {
        lat = TextToInteger(t) * 100.0;
        lon = -TextToInteger(t.substr(3)) * 100.0;
        return true;
    }
    lat = ParseLatitude(t);
    lon = ParseLongitude(t.substr(slash + 1));
    return true;
}

bool FindFix(DatReader& dat, std::string_view t, double& lat, double& lon, double ref_lat,
             double ref_lon) {
    if (t.empty()) {
        Invalid(lat, lon);
        return false;
    }
    // The positions of the track messages (dd/dd and dd/ddd among them), read and checked as
    // the route builder reads them.
    if (const auto p = shared::Read_Track_Position(t)) {
        lat = p->lat_ddmm();
        lon = p->lon_ddmm();
        return true;
    }
    // The plotter's own written forms: a position off the globe, or with minutes of 60 or more,
    // is refused as the track positions are, never drawn past the pole or beyond 180 degrees.
    const auto on_the_globe = [&lat, &lon] {
        if (OnTheGlobe(lat, lon)) return true;
        Invalid(lat, lon);
        return false;
    };
    // Each parser resets both outputs before it tests the text, so a refused form leaves nothing
    // behind for the next.
    if (ParseShortLatLong(t, lat, lon) || ParseLatLong7(t, lat, lon) || ParseLatLong11(t, lat, lon))
        return on_the_globe();
    const std::size_t slash = t.find('/');
    if (t.size() >= 11 && slash != std::string_view::npos) {
        lat = ParseLatitude(t);
        lon = ParseLongitude(t.substr(slash + 1));
        return on_the_globe();
    }
    dat.OpenDatSection(DatFixSection);
    // A stored name is at most 5 characters up to its first NUL: a longer text, or one holding
    // a NUL, names no fix.
    const bool can_match = t.size() <= 5 && t.find('\0') == std::string_view::npos;
    DatFixRecord record;
    bool found = false;
    double best = 0;
    // Runs to the end even after a match: a later fix of the same name may be nearer, and reading
    // the section out also closes the stream when the data is not cached.
    while (dat.ReadDatFix16(record)) {
        // can_match has to come first, as it keeps the comparison within the five name bytes. A
        // shorter text also needs a NUL after it, or "AB" would match a fix named "ABC".
        if (!can_match || static_cast<char>(record[0]) != t[0] ||
            std::memcmp(record.data(), t.data(), t.size()) != 0 ||
            (t.size() < 5 && record[t.size()] != 0))
            continue;
        const double la = DatFixLatitude(record);
        const double lo = DatFixLongitude(record);
        const double d = GreatCircleDistance(ref_lat, ref_lon, la, lo);
        // Of two equally near fixes the first in the file stays.
        if (!found || d < best) {
            found = true;
            best = d;
            lat = la;
            lon = lo;
        }
    }
    if (!found) Invalid(lat, lon);
    return found;
}

} // namespace plotter
