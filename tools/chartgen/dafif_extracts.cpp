/*
 * Builds the DAFIF extracts from the CSV tables of the demo navdata. The records of each kind are
 * collected in memory while navaids and waypoints also fill a shared map from ident to position,
 * which the airways need to find the ends of their legs; those two tables must therefore be read
 * before the airways. Files are written only once all tables have been read and each kind has at
 * least one record, so a bad table leaves the existing extracts untouched.
 */
#include "tools/chartgen/dafif_extracts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "plotter/geo/angles.h"
#include "plotter/overlay/dafif_records.h"
#include "tools/chartgen/chart_tables.h"

namespace chartgen {

namespace {

using namespace plotter::dafif;

struct Point {
    double lat, lon; // ddmm.mm
};

// The whole text must be a number. `ddmm` is set only on success.
bool Degrees(const std::string& text, double& ddmm) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') return false;
    ddmm = plotter::DegreesToDdmm(v);
    return true;
}

// An airport's made-up class from its longest runway: the longer, the higher.
int AirportClass(const std::string& runway_ft) {
    // Text that is not a number counts as 0 feet and gives class 0.
    const int ft = std::atoi(runway_ft.c_str());
    // The bands give ranges that do not overlap: 7000 to 7999, 5000 to 6999, 3000 to 4999 and 0 to
    // 2999. A runway of 11500 ft gives 7500.
    if (ft >= 11000) return 7000 + ft % 1000;
    if (ft >= 9000) return 5000 + ft % 2000;
    if (ft >= 7000) return 3000 + ft % 2000;
    return ft % 3000;
}

// The navaid class: VORs by turns high, low and terminal, NDBs high-powered or medium.
std::string NavaidClass(const std::string& type, int n) {
    // `n` is the row's place among all navaids, not among those of its type, so inserting a row
    // changes the classes of the rows after it.
    if (type == "NDB") return n % 3 == 0 ? "MH" : "HH";
    static const char* vor[] = {"HA", "L ", "T "};
    return vor[n % 3];
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename. Writing to a temporary file first
        // means `path` never holds half-written data.
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o << bytes;
        // The flush brings out errors still waiting in the buffer, and the test also catches a
        // file that could not be opened.
        if (!o.flush()) {
            error = "cannot write " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The ORTCA figure of a quadrangle, in hundreds of feet: made up, higher towards the
// north-east and the coasts than over the open sea.
int OrtcaFigure(int lat, int lon) {
    // Adding 180 keeps the remainder from going negative for western longitudes. At 45, -40 there
    // is no land share, and 315 + 1820 = 2135 leaves 15, so the figure is 30.
    const int land = (lon > -12 && lat > 49) || (lon < -52 && lat > 44) ? 30 : 0;
    return 15 + land + (lat * 7 + (lon + 180) * 13) % 40;
}

std::string OrtcaGrid() {
    std::ostringstream o;
    o << "# ORTCA of the demo installation: generated figures, not for navigation.\n"
         "# Latitude and longitude of the quadrangle's centre, figure in hundreds of feet.\n";
    const auto line = [&](double lat, double lon, int figure) {
        // The hemisphere letters are fixed, which holds because both grids below lie north of the
        // equator and west of Greenwich. The centre 42.5, -67.5 is written as N4230 W06730.
        char text[64];
        std::snprintf(text, sizeof text, "N%04.0f W%05.0f %d\n", plotter::DegreesToDdmm(lat),
                      plotter::DegreesToDdmm(-lon), figure);
        o << text;
    };
    o << "QUADRANGLE_SIZE 5\n";
    // The loops run over south-west corners. The figure is computed from the corner, while the
    // line gives the centre, half a quadrangle further north and east.
    for (int lat = 40; lat < 65; lat += 5)
        for (int lon = -70; lon < 0; lon += 5) line(lat + 2.5, lon + 2.5, OrtcaFigure(lat, lon));
    o << "QUADRANGLE_SIZE 1\n";
    for (int lat = 50; lat < 56; ++lat)
        for (int lon = -12; lon < -4; ++lon) line(lat + 0.5, lon + 0.5, OrtcaFigure(lat, lon));
    return o.str();
}

} // namespace

bool WriteDafifExtracts(const std::string& navdata, const std::string& folder, std::string& error) {
    std::map<std::string, Point> points;
    std::string airports, navaids, waypoints, routes;
    int n = 0;
    for (const auto& r : CsvRows(navdata + "/airports.csv")) {
        Point p{};
        if (r.size() < 12 || !Degrees(r[7], p.lat) || !Degrees(r[8], p.lon)) {
            error = "airports.csv: a row cannot be read";
            return false;
        }
        airports += AirportRecordOf(r[0], AirportClass(r[11]), p.lat, p.lon);
    }
    for (const auto& r : CsvRows(navdata + "/navaids.csv")) {
        Point p{};
        if (r.size() < 10 || !Degrees(r[8], p.lat) || !Degrees(r[9], p.lon)) {
            error = "navaids.csv: a row cannot be read";
            return false;
        }
        navaids += NavaidRecordOf(r[0], NavaidClass(r[1], n++), p.lat, p.lon);
        // A repeated ident replaces the earlier position, and a waypoint replaces a navaid of the
        // same name. Airports are not entered, so an airway cannot use one as a leg end.
        points[r[0]] = p;
    }
    static const char types[] = "BHLRT";
    n = 0;
    for (const auto& r : CsvRows(navdata + "/waypoints.csv")) {
        Point p{};
        if (r.size() < 7 || !Degrees(r[5], p.lat) || !Degrees(r[6], p.lon)) {
            error = "waypoints.csv: a row cannot be read";
            return false;
        }
        waypoints += WaypointRecordOf(r[0], types[n++ % 5], p.lat, p.lon);
        points[r[0]] = p;
    }
    // The demo airways' legs at their levels; every fifth airway also as a segment of another
    // level, which the chart draws whatever the switches.
    n = 0;
    for (const auto& r : CsvRows(navdata + "/airways.csv")) {
        // Short airway rows are skipped, unlike in the other tables, where they end the run.
        if (r.size() < 8) continue;
        std::istringstream names(r[7]);
        std::string from, to;
        names >> from;
        // Every fifth airway gets 'U' in place of its own level; the others use the first letter
        // of their level field, or 'B' if it is empty.
        const char level = n++ % 5 == 4 ? 'U' : (r[1].empty() ? 'B' : r[1][0]);
        while (names >> to) {
            const auto a = points.find(from), b = points.find(to);
            // A leg with an unknown end is left out, but `from` still moves on. With X unknown,
            // the names A X B give no leg at all rather than a joined A to B.
            if (a != points.end() && b != points.end())
                routes += RouteRecordOf(level, a->second.lat, a->second.lon, b->second.lat,
                                        b->second.lon);
            from = to;
        }
    }
    if (airports.empty() || navaids.empty() || waypoints.empty() || routes.empty()) {
        error = "the demo tables give no DAFIF records";
        return false;
    }
    // Writing stops at the first failure, and the files before it have already been replaced.
    return WriteFile(folder + "/DAFA.BIN", airports, error) &&
           WriteFile(folder + "/DAFN.BIN", navaids, error) &&
           WriteFile(folder + "/DAFW.BIN", waypoints, error) &&
           WriteFile(folder + "/DAFR.BIN", routes, error) &&
           WriteFile(folder + "/DAFORTCA.TXT", OrtcaGrid(), error);
}

} // namespace chartgen
