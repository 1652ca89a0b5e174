// The plotter's readings of positions from text, as track messages, data files and typed
// commands give them: any bytes give a valid position or the invalid marker, never a value out
// of range or not a number, and the written forms of what was read are well formed; the lookup
// parsers (pairs, and FindFix over a small fix section) give a position or the invalid marker,
// and every position FindFix reads from writing lies on the globe.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/support/scratch.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/coord_text.h"
#include "plotter/geo/position.h"
#include "plotter/text_numbers.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A data file of three fixes, written once into the scratch folder and cached.
plotter::DatReader& FixSection() {
    static plotter::DatReader* reader = [] {
        fuzz::Scratch& s = fuzz::scratch();
        s.fresh();
        const auto packed = [](double v) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof v);
            std::string out;
            for (int i = 3; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
            return out;
        };
        const auto fix = [&](std::string name, double lat, double lon) {
            name.resize(5, '\0');
            return name + '\0' + packed(lat) + packed(lon);
        };
        std::string dir;
        const std::string head = std::string("fixes") + '\x1A';
        const std::uint32_t offset = static_cast<std::uint32_t>(head.size() + 56);
        for (int i = 0; i < 4; ++i) dir += static_cast<char>((offset >> (8 * i)) & 0xFF);
        dir += std::string("\x03\0\0\0", 4) + std::string(48, '\0');
        s.write("ORTELIA.DAT", head + dir + fix("ALPHA", 5000, -2000) + fix("ALPHA", -3000, 15000) +
                                   fix("ABC", 1234, 5678));
        auto* r = new plotter::DatReader;
        const std::string folder = s.install().root().string();
        r->working_folder = [folder] { return std::optional<std::string>(folder); };
        r->SetDataFilePath("ORTELIA.DAT");
        r->OpenDatSection(plotter::DatFixSection);
        return r;
    }();
    return *reader;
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

    // The lookup parsers: a pair, and FindFix over a small fix section.
    double plat = 0, plon = 0;
    if (plotter::ParseLatLongPair(text, plat, plon))
        Check(std::isfinite(plat) && std::isfinite(plon));
    else
        Check(plat == 0 && plon == 0);
    double flat = 0, flon = 0;
    if (plotter::FindFix(FixSection(), text, flat, flon, 5000, -2000)) {
        Check(std::isfinite(flat) && std::isfinite(flon));
        Check(flat != plotter::OutOfRangeCoordinate && flon != plotter::OutOfRangeCoordinate);
        // A written position is on the globe; the file's own fixes are what the file says.
        Check(text == "ALPHA" || text == "ABC" || plotter::OnTheGlobe(flat, flon));
    } else {
        Check(flat == plotter::InvalidCoordinate && flon == plotter::InvalidCoordinate);
    }
    return 0;
}
