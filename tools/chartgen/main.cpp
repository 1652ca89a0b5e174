// chartgen: writes the plotter's chart data file ORTELIA.DAT for the demo installation. Its
// fix section holds the demo tables' waypoints, airports and VOR and NDB stations (a few
// waypoints marked obsolete, as a chart keeps withdrawn points); with --tables (demo/ortelia)
// it also holds the demo FIRs as facility boundaries, the published routes and the coast
// outline as terrain. With --dafif it also writes the demo's DAFIF extracts into that folder.
#include "plotter/data/dat_bytes.h"
#include "plotter/data/dat_file.h"
#include "plotter/geo/angles.h"
#include "tools/chartgen/chart_tables.h"
#include "tools/chartgen/dafif_extracts.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Fix {
    std::string name;
    int kind;
    double lat, lon; // ddmm.mm
};

// Withdrawn waypoints the demo chart still shows on their own layer.
const std::set<std::string> ObsoleteWaypoints = {"VEXOR", "MERAK", "FALCA"};

// A station of the chart beyond the demo tables: the Tiree VOR that the track messages name
// as TIREE (public position, rounded).
const Fix ExtraStations[] = {{"TIR", 2, 0, 0}};
constexpr double TireeLat = 56.49167, TireeLon = -6.87667;

bool Number(const std::string& text, double& v) {
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

bool Add(std::vector<Fix>& fixes, const std::string& name, int kind, const std::string& lat,
         const std::string& lon) {
    double a = 0, b = 0;
    if (name.empty() || name.size() > 5 || !Number(lat, a) || !Number(lon, b)) return false;
    fixes.push_back({name, kind, plotter::DegreesToDdmm(a), plotter::DegreesToDdmm(b)});
    return true;
}

int usage() {
    std::fputs(
        "usage: chartgen --source NAVDATA_DIR [--tables CHART_TABLES_DIR] [--dafif FOLDER] --out "
        "ORTELIA.DAT\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string source, tables, dafif, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--source")
            source = argv[i + 1];
        else if (key == "--tables")
            tables = argv[i + 1];
        else if (key == "--dafif")
            dafif = argv[i + 1];
        else if (key == "--out")
            out = argv[i + 1];
        else
            return usage();
    }
    if (source.empty() || out.empty()) return usage();

    std::vector<Fix> fixes;
    int bad = 0;
    const auto table = [&](const char* file) {
        auto rows = chartgen::CsvRows(source + "/" + file);
        if (rows.empty()) std::fprintf(stderr, "chartgen: no rows in %s\n", file);
        return rows;
    };
    for (const auto& r : table("waypoints.csv"))
        if (r.size() < 7 || !Add(fixes, r[0], ObsoleteWaypoints.count(r[0]) ? 5 : 0, r[5], r[6]))
            ++bad;
    for (const auto& r : table("airports.csv"))
        if (r.size() < 9 || !Add(fixes, r[0], 1, r[7], r[8])) ++bad;
    for (const auto& r : table("navaids.csv"))
        if (r.size() < 10 || !Add(fixes, r[0], r[1] == "NDB" ? 3 : 2, r[8], r[9])) ++bad;
    for (Fix f : ExtraStations) {
        f.lat = plotter::DegreesToDdmm(TireeLat);
        f.lon = plotter::DegreesToDdmm(TireeLon);
        fixes.push_back(f);
    }
    if (bad) {
        std::fprintf(stderr, "chartgen: %d rows could not be read\n", bad);
        return 1;
    }

    chartgen::Section sections[7];
    for (const Fix& f : fixes) {
        std::string name = f.name;
        name.resize(5, '\0');
        sections[0].bytes += name + static_cast<char>(f.kind) +
                             plotter::PackedCoordinateBytes(f.lat) +
                             plotter::PackedCoordinateBytes(f.lon);
        ++sections[0].count;
    }
    if (!tables.empty()) {
        std::vector<chartgen::NamedFix> named;
        for (const Fix& f : fixes) named.push_back({f.name, f.lat, f.lon});
        std::string error;
        if (!chartgen::BoundarySection(source + "/firs.csv", sections[4], error) ||
            !chartgen::RouteSection(tables + "/routes.csv", named, sections[5], error) ||
            !chartgen::TerrainSection(tables + "/coast.csv", sections[6], error)) {
            std::fprintf(stderr, "chartgen: %s\n", error.c_str());
            return 1;
        }
    }

    std::string file = "ORTELIA chart data of the demo installation: made-up and rounded public "
                       "figures, not for navigation.\r\n";
    file += '\x1A';
    std::uint32_t offset = static_cast<std::uint32_t>(file.size() + 7 * 8);
    std::string body;
    for (const chartgen::Section& s : sections) {
        file += plotter::Le32Bytes(s.count ? offset : 0) + plotter::Le32Bytes(s.count);
        offset += static_cast<std::uint32_t>(s.bytes.size());
        body += s.bytes;
    }
    file += body;
    // The plotter reads the file's first 300,000 bytes only.
    if (file.size() > plotter::DatCacheCapacity) {
        std::fprintf(stderr, "chartgen: %zu bytes, more than the plotter reads\n", file.size());
        return 1;
    }
    const std::string temp = out + ".tmp";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o << file;
        if (!o.flush()) {
            std::fprintf(stderr, "chartgen: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "chartgen: cannot write %s\n", out.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    std::printf("chartgen: %zu fixes, %u boundaries, %u routes, %u terrain points, %zu bytes\n",
                fixes.size(), sections[4].count, sections[5].count, sections[6].count, file.size());
    if (!dafif.empty()) {
        std::string error;
        if (!chartgen::WriteDafifExtracts(source, dafif, error)) {
            std::fprintf(stderr, "chartgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("chartgen: DAFIF extracts in %s\n", dafif.c_str());
    }
    return 0;
}
