/*
 * Turns altitude fields, altitude texts, view ranges and climb figures into the numbers or texts
 * the chart uses. The functions hold no state and do not call each other; the parsing ones pick
 * out the part that matters and leave its conversion to the shared text routines. Out-of-range
 * altitude fields come back as question marks, and a text without the digit or slash looked for as
 * -1.
 */
#include "plotter/chart/chart_numbers.h"

#include "plotter/geo/magnetic_variation.h"
#include "plotter/text_numbers.h"

#include <algorithm>
#include <cstdio>

namespace plotter {

std::string FormatAltitude(int field, std::string& out) {
    const unsigned a = static_cast<unsigned>(field) & 0xFFFFu;
    if (a > 32767) {
        const int n = (65536 - static_cast<int>(a)) / 10;
        if (n < 0 || n > 999) {
            out = "FL???";
        } else {
            char text[8];
            std::snprintf(text, sizeof text, "FL%03d", n);
            out = text;
        }
    } else {
        const int v = static_cast<int>(a) * 10;
        // 9999 is the last field shown in feet, as 99990; 10000 would need six digits.
        out = v > 99999 ? "?????" : std::to_string(v);
    }
    return out;
}

double ParseAltitudeText(std::string_view text) {
    if (text.substr(0, 2) == "FL") {
        // Only leading digits count here: no sign or blanks after the prefix.
        const std::string_view rest = text.substr(2);
        std::size_t n = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        return static_cast<double>(TextToInteger(rest.substr(0, n))) * 100;
    }
    return TextToInteger(text);
}

int FirstNumberInText(std::string_view text) {
    const std::size_t at = text.find_first_of("0123456789");
    if (at == std::string_view::npos) return -1;
    return TextToInteger(text.substr(at));
}

double NumberAfterSlash(std::string_view text) {
    const std::size_t at = text.find('/');
    if (at == std::string_view::npos) return -1;
    return TextToDouble(text.substr(at + 1));
}

double ComputeMapScale(double range, int width, int height) {
    const double m = std::min(width, height);
    // The negated test also catches NaN, so the division below is by at least 0.1.
    if (!(range >= 0.1)) range = 0.1;
    return static_cast<double>(static_cast<long long>(m * 1600 / range));
}

double MagVarInRange(double lat, double lon) {
    if (!(lat >= -6500 && lat < 7300)) return 0;
    return MagneticVariation(lat, lon);
}

double ApplyAltitudeConstraint(double altitude, double distance, double constraint, char letter) {
    // 1000 ft and 2 NM give 1800; with a constraint of 3000, A returns 3000 and B keeps 1800.
    const double e = altitude + distance * 400;
    if (constraint == 0) return e;
    switch (letter) {
    case 'A':
        return std::max(e, constraint);
    case 'B':
        return std::min(e, constraint);
    case 'X':
        return constraint;
    default:
        return e;
    }
}

} // namespace plotter
