/*
 * Builds a lattice of jittered waypoints and the airways that join them, as source tables that
 * compose can take. Points come first, then chains along the rows, chains along the columns and
 * diagonal legs. Airways name their points through mesh_ident alone, so the idents must be unique.
 * The same size and seed give the same mesh, because every random value comes from one state
 * advanced in a fixed order.
 */
#include "navindex/gen/mesh.h"

#include <cmath>
#include <string>
#include <vector>

namespace navindex::gen {
namespace {

// splitmix64, as the synthetic world uses: the same mesh on every platform.
double jitter(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 53 bits divided by 2 to the 53rd give a value from 0 to just below 1, so the result
    // lies from -0.5 to just below 0.5.
    return static_cast<double>(z >> 11) / 9007199254740992.0 - 0.5;
}

struct Place {
    const char* region;
    const char* area;
};

Place place_of(double lon) {
    if (lon < -60) return {"K6", "USA"};
    if (lon < -15) return {"BI", "EUR"};
    return {"EG", "EUR"};
}

SourceAirway airway(const std::string& name, const char* area) {
    SourceAirway a;
    a.name = name;
    a.level = "B";
    a.cruise_table = "EU";
    a.lower = "FL100";
    a.upper = "FL460";
    a.area = area;
    return a;
}

} // namespace

// Row 1, column 27 gives "MBABB". The letters wrap, so uniqueness holds for up to 26 rows and
// 17576 columns.
std::string mesh_ident(int row, int column) {
    // "M", the row as a letter, the column as three letters: unique over the lattice.
    std::string id = "M";
    id += static_cast<char>('A' + row % 26);
    id += static_cast<char>('A' + column / 676 % 26);
    id += static_cast<char>('A' + column / 26 % 26);
    id += static_cast<char>('A' + column % 26);
    return id;
}

SourceData world_mesh(const MeshSize& size) {
    SourceData out;
    out.cycle = "209901";
    std::uint64_t s = size.seed;
    // Both edges count, hence the added one: the default 25 to 65 degrees in steps of 2.5 gives 17
    // rows.
    const int rows =
        static_cast<int>(std::floor((size.lat_max - size.lat_min) / size.lat_step)) + 1;
    const int cols =
        static_cast<int>(std::floor((size.lon_max - size.lon_min) / size.lon_step)) + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            SourcePoint p;
            const double lon = size.lon_min + c * size.lon_step;
            const Place pl = place_of(lon);
            p.ident = mesh_ident(r, c);
            p.region = pl.region;
            p.cls = "E";
            p.kind = "W";
            p.name = p.ident;
            p.area = pl.area;
            p.fir = std::string(pl.region) + "XX";
            p.uir = std::string(pl.region) + "UU";
            // A point moves by at most 15 percent of a step, so neighbours keep their order.
            // Latitude draws before longitude, and swapping these lines would change the mesh.
            p.lat = size.lat_min + r * size.lat_step + 0.3 * size.lat_step * jitter(s);
            p.lon = lon + 0.3 * size.lon_step * jitter(s);
            out.points.push_back(p);
        }
    // Rows and columns in chains of up to eight points that share their end points, and one
    // diagonal leg from every point to its north-eastern neighbour.
    constexpr int kChain = 7;
    int number = 1;
    // One counter serves all three letters, so no number repeats: the default mesh has E1 to E119
    // and goes on with N120.
    const auto name = [&number](char letter) { return letter + std::to_string(number++); };
    for (int r = 0; r < rows; ++r)
        for (int c0 = 0; c0 + 1 < cols; c0 += kChain) {
            SourceAirway a = airway(name('E'), place_of(size.lon_min + c0 * size.lon_step).area);
            // The next chain starts at the point where this one ends. With 48 columns they run 0
            // to 7, 7 to 14 and so on, the last from 42 to 47.
            for (int c = c0; c <= std::min(cols - 1, c0 + kChain); ++c)
                a.points.push_back(mesh_ident(r, c));
            out.airways.push_back(a);
        }
    for (int c = 0; c < cols; ++c)
        for (int r0 = 0; r0 + 1 < rows; r0 += kChain) {
            SourceAirway a = airway(name('N'), place_of(size.lon_min + c * size.lon_step).area);
            for (int r = r0; r <= std::min(rows - 1, r0 + kChain); ++r)
                a.points.push_back(mesh_ident(r, c));
            out.airways.push_back(a);
        }
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < cols; ++c) {
            SourceAirway a = airway(name('D'), place_of(size.lon_min + c * size.lon_step).area);
            // The ends differ in both row and column, unlike those of any chain, so these legs
            // never share an airway key with one.
            a.points = {mesh_ident(r, c), mesh_ident(r + 1, c + 1)};
            out.airways.push_back(a);
        }
    return out;
}

} // namespace navindex::gen
