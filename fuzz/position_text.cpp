// The plotter's readings of positions from text, as track messages, data files and typed
// commands give them: any bytes give a valid position or the invalid marker, never a value out
// of range or not a number, and the written forms of what was read are well formed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "plotter/geo/coord_text.h"
#include "plotter/geo/position.h"
#include "plotter/text_numbers.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool InRange(double v, double limit) {
    return std::isfinite(v) && v >= -limit && v <= limit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const plotter::Position p = plotter::ParsePosition(text);
    Check(p.lat == plotter::InvalidCoordinate || InRange(p.lat, 9000));
    Check(p.lon == plotter::InvalidCoordinate || InRange(p.lon, 18000));

    double lat = 1, lon = 1;
    if (plotter::ParseShortPosition(text, lat, lon)) {
        // Whole degrees, up to 99 and 199: ParsePosition's range test takes the rest.
        Check(InRange(lat, 9900) && InRange(lon, 19900));
        Check(std::fmod(lat, 100) == 0 && std::fmod(lon, 100) == 0);
    }

    const double l1 = plotter::LatitudeFromText(text);
    Check(std::isfinite(l1));
    const double l2 = plotter::ParseLongitude(text);
    // Only a number above the limit is out of range ("W-20000" reads as 20000): callers judge
    // the rest, but it is always a number.
    Check(std::isfinite(l2));

    std::size_t used = 0;
    Check(std::isfinite(plotter::TextToDouble(text, &used)) && used <= size);
    plotter::TextToInteger(text, &used);
    Check(used <= size);

    // What was read prints as a letter and a number with two decimals.
    std::ostringstream out;
    plotter::PrintPosition(out, p);
    const std::string printed = out.str();
    Check(printed[0] == 'N' || printed[0] == 'S');
    const std::size_t blank = printed.find(' ');
    Check(blank >= 8 && blank + 9 <= printed.size());
    Check(printed[blank + 1] == 'E' || printed[blank + 1] == 'W');
    const std::string formatted = plotter::FormatLongitude(l2);
    Check(formatted.size() >= 9 && formatted[formatted.size() - 3] == '.');
    return 0;
}
