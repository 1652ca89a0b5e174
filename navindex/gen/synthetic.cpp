/*
 * Fills a NavdbLines with random but repeatable records, up to the counts in WorldSize. The random
 * values come from one Random, so the order of the draws is part of the result: a draw added or
 * removed changes those after it. Nav lines and airports are made first because procedures and
 * airways pick from them; both need at least one nav line, and procedures at least one airport.
 * The counts are output lines, except that fir counts regions of 30 lines.
 */
#include "navindex/gen/synthetic.h"

#include <array>
#include <set>

namespace navindex::gen {
namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    double uniform(double lo, double hi) {
        // The upper 53 bits divided by 2 to the power 53 give a fraction from 0 to just below 1; a
        // double holds 53 bits exactly.
        return lo + (hi - lo) * (static_cast<double>(next() >> 11) / 9007199254740992.0);
    }
    std::string letters(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('A' + below(26));
        return s;
    }

private:
    std::uint64_t s_;
};

struct Region {
    const char* code;
    const char* area;
};

constexpr std::array<Region, 24> Regions{
    {{"EG", "EUR"}, {"LF", "EUR"}, {"ED", "EUR"}, {"LE", "EUR"}, {"LI", "EUR"}, {"EN", "EUR"},
     {"CY", "CAN"}, {"CZ", "CAN"}, {"K1", "USA"}, {"K2", "USA"}, {"K5", "USA"}, {"K6", "USA"},
     {"K7", "USA"}, {"FA", "AFR"}, {"DN", "AFR"}, {"SB", "LAM"}, {"MM", "LAM"}, {"RJ", "PAC"},
     {"YM", "PAC"}, {"ZB", "ASI"}, {"VI", "ASI"}, {"OE", "MES"}, {"UU", "EEU"}, {"BI", "EUR"}}};

} // namespace

NavdbLines synthetic_world(const WorldSize& size) {
    Random rnd(size.seed);
    NavdbLines out;
    out.cycle = "209901";

    out.nav.reserve(size.nav);
    for (std::size_t i = 0; i < size.nav; ++i) {
        const Region& reg = Regions[rnd.below(Regions.size())];
        SourcePoint p;
        // About three in ten become navaids. Idents are not kept unique, and at the default size
        // the three-letter ones repeat, as there are only 17576 of them.
        const bool navaid = rnd.below(10) < 3;
        p.ident = rnd.letters(navaid ? 3 : 5);
        p.region = reg.code;
        p.cls = navaid ? (rnd.below(2) ? "V" : "N") : "E";
        p.kind = navaid ? p.cls : "W";
        if (navaid) p.frequency = p.cls == "V" ? "113.60" : "338.0";
        p.name = p.ident;
        p.area = reg.area;
        p.fir = std::string(reg.code) + "XX";
        p.uir = std::string(reg.code) + "UU";
        p.lat = rnd.uniform(-80, 80);
        p.lon = rnd.uniform(-180, 180);
        p.var = rnd.uniform(-30, 30);
        out.nav.push_back(nav_line(p));
    }

    std::vector<SourceAirport> airports;
    std::set<std::string> icaos;
    while (airports.size() < size.airport) {
        const Region& reg = Regions[rnd.below(Regions.size())];
        SourceAirport a;
        a.icao = std::string(reg.code) + rnd.letters(2);
        // A region code and two letters give 676 codes for each of 24 regions, 16224 in all, fewer
        // than the default 20000 airports. So a taken code gets a second try with one region
        // letter and three random ones; if that is taken too, a new region is drawn.
        if (!icaos.insert(a.icao).second) {
            a.icao = std::string(1, reg.code[0]) + rnd.letters(3);
            if (!icaos.insert(a.icao).second) continue;
        }
        a.iata = rnd.letters(3);
        a.name = "AIRPORT " + a.icao;
        a.country = reg.code;
        a.area = reg.area;
        a.fir = std::string(reg.code) + "XX";
        a.lat = rnd.uniform(-60, 75);
        a.lon = rnd.uniform(-180, 180);
        a.elevation_ft = static_cast<int>(rnd.below(8000));
        a.runway_ft = 4000 + static_cast<int>(rnd.below(10000));
        a.transition_ft = 3000 + 1000 * static_cast<int>(rnd.below(16));
        airports.push_back(a);
        out.apt.push_back(airport_line(a));
    }

    for (std::size_t f = 0; f < size.fir; ++f) {
        SourceFirPoint fp;
        fp.ident = rnd.letters(4);
        fp.kind = std::string(1, "FUB"[rnd.below(3)]);
        // The centre keeps within 70 and 170 degrees, so points up to 5 degrees off stay within 75
        // and 175 and no boundary crosses the 180 degree meridian.
        const double lat0 = rnd.uniform(-70, 70), lon0 = rnd.uniform(-170, 170);
        for (int k = 0; k < 30; ++k) {
            fp.lat = lat0 + rnd.uniform(-5, 5);
            fp.lon = lon0 + rnd.uniform(-5, 5);
            out.fir.push_back(fir_line(fp));
        }
    }

    out.def.reserve(size.procedure);
    static const char* const types[] = {"SID", "TRANS", "STAR", "APP", "GA"};
    // Goes round the airports, up to four procedures at each, until there are enough lines. The
    // inner loops test the count too, so the last procedure may be cut short.
    for (std::size_t i = 0; out.def.size() < size.procedure; i = (i + 1) % airports.size()) {
        const SourceAirport& a = airports[i];
        const std::string apt = airport_line(a);
        for (int n = 0; n < 4 && out.def.size() < size.procedure; ++n) {
            SourceProcedure p;
            p.airport = a.icao;
            p.type = types[rnd.below(5)];
            p.name = rnd.letters(4) + std::to_string(1 + rnd.below(9));
            p.runway = std::to_string(10 + rnd.below(26));
            p.join_fix = rnd.letters(5);
            p.approach = "I" + p.runway;
            const std::size_t legs = 3 + rnd.below(5);
            for (std::size_t l = 0; l < legs && out.def.size() < size.procedure; ++l) {
                SourceLeg leg;
                leg.airport_leg = l + 1 == legs && p.type == "APP";
                out.def.push_back(procedure_line(
                    p, leg, leg.airport_leg ? apt : out.nav[rnd.below(out.nav.size())]));
            }
        }
    }

    out.awy.reserve(size.airway);
    for (std::size_t w = 0; out.awy.size() < size.airway; ++w) {
        SourceAirway a;
        a.name = std::string(1, "ABGHJLMNRUVWY"[rnd.below(13)]) + std::to_string(1 + w % 999);
        if (rnd.below(20) == 0) a.name = "DCT";
        a.level = std::string(1, "HLB"[rnd.below(3)]);
        a.oneway = rnd.below(8) == 0 ? "F" : "";
        a.cruise_table = "EU";
        a.lower = "FL100";
        a.upper = "FL460";
        const Region& reg = Regions[rnd.below(Regions.size())];
        a.area = reg.area;
        // Between 2 and 20 points, cut to the lines still wanted, so the last airway can have a
        // single point.
        const std::size_t n =
            std::min<std::size_t>(2 + rnd.below(19), size.airway - out.awy.size());
        // Pointers into out.nav stay valid here because it no longer grows.
        std::vector<const std::string*> pts;
        for (std::size_t k = 0; k < std::max<std::size_t>(n, 1); ++k)
            pts.push_back(&out.nav[rnd.below(out.nav.size())]);
        // Every line of an airway gets the same descriptor, made from five characters at offset 7
        // of its first and last nav lines, so the points must all be drawn before the first line
        // is written.
        const std::string desc =
            airway_descriptor(a.name, a.area, pts.front()->substr(7, 5), pts.back()->substr(7, 5));
        for (std::size_t k = 0; k < pts.size(); ++k)
            out.awy.push_back(airway_line(a, desc, *pts[k], k + 1 == pts.size()));
    }
    return out;
}

} // namespace navindex::gen
