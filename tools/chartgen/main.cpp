// chartgen: writes the plotter's chart data file ORTELIA.DAT for the demo installation. Its
// fix section holds the demo tables' waypoints, airports and VOR and NDB stations (a few
// waypoints marked obsolete, as a chart keeps withdrawn points); the other sections are empty.
#include "plotter/geo/angles.h"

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

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) out.push_back(field);
    return out;
}

// The data rows of a CSV table: comment lines and the header line left out.
std::vector<std::vector<std::string>> Rows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    if (!in) return rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        rows.push_back(Split(line));
    }
    return rows;
}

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

std::string Le32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// The five most significant bytes of the double, little-endian.
std::string Packed(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    std::string s;
    for (int i = 3; i < 8; ++i) s += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return s;
}

int usage() {
    std::fputs("usage: chartgen --source NAVDATA_DIR --out ORTELIA.DAT\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--source")
            source = argv[i + 1];
        else if (key == "--out")
            out = argv[i + 1];
        else
            return usage();
    }
    if (source.empty() || out.empty()) return usage();

    std::vector<Fix> fixes;
    int bad = 0;
    const auto table = [&](const char* file) {
        auto rows = Rows(source + "/" + file);
        if (rows.empty()) std::fprintf(stderr, "chartgen: no rows in %s\n", file);
        return rows;
    };
    for (const auto& r : table("waypoints.csv"))
        if (r.size() < 7 ||
            !Add(fixes, r[0], ObsoleteWaypoints.count(r[0]) ? 5 : 0, r[5], r[6]))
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

    std::string file = "ORTELIA chart data of the demo installation: made-up and rounded public "
                       "figures, not for navigation.\r\n";
    file += '\x1A';
    const std::uint32_t offset = static_cast<std::uint32_t>(file.size() + 7 * 8);
    file += Le32(offset) + Le32(static_cast<std::uint32_t>(fixes.size()));
    for (int i = 1; i < 7; ++i) file += Le32(0) + Le32(0);
    for (const Fix& f : fixes) {
        std::string name = f.name;
        name.resize(5, '\0');
        file += name + static_cast<char>(f.kind) + Packed(f.lat) + Packed(f.lon);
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
    std::printf("chartgen: %zu fixes, %zu bytes\n", fixes.size(), file.size());
    return 0;
}
