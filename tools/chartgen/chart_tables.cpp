/*
 * Turns CSV tables into the binary record sections of the chart, one function per section. CsvRows
 * splits a table into fields, and the section function checks each row, appends packed bytes to
 * `out.bytes` and counts its records in `out.count`. The tables hold degrees, which are converted
 * to ddmm.mm before packing, while named fixes arrive already converted. A function that fails may
 * have added records to `out` by then, so the section is usable only after a true return. A table
 * without data rows, or one that cannot be opened, is also a failure.
 */
#include "tools/chartgen/chart_tables.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "plotter/chart/destination.h"
#include "plotter/data/dat_bytes.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/geo/sphere.h"

namespace chartgen {

using plotter::Le16Bytes;
using plotter::PackedCoordinateBytes;

namespace {

// Accepts a field only if strtod consumes all of it and the value is finite: "12.5" passes, while
// an empty field, "12.5N", "nan" and "inf" do not. `v` is overwritten even when the result is
// false.
bool ReadNumber(const std::string& text, double& v) {
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(v);
}

// A point as degrees "lat/lon" or a fix name of the tables.
bool RoutePointOf(const std::string& word, const std::vector<NamedFix>& fixes,
                  plotter::Position& p) {
    // A slash settles that the word is a coordinate pair; if its numbers are bad the word fails
    // and is not tried as a fix name.
    const std::size_t slash = word.find('/');
    if (slash != std::string::npos) {
        double a, b;
        if (!ReadNumber(word.substr(0, slash), a) || !ReadNumber(word.substr(slash + 1), b) ||
            std::abs(a) > 90 || std::abs(b) > 180)
            return false;
        p = {plotter::DegreesToDdmm(a), plotter::DegreesToDdmm(b)};
        return true;
    }
    // The first fix of that name wins, so the order of `fixes` decides between duplicates.
    for (const NamedFix& f : fixes)
        if (f.name == word) {
            p = {f.lat, f.lon};
            return true;
        }
    return false;
}

// The bearing the chart labels a leg with: magnetic between 65S and 73N, true (negative)
// beyond, in tenths of a degree.
int LegBearing(const plotter::Position& from, double course) {
    // Latitudes are ddmm.mm, so -6500 is 65S. The lower limit is inclusive and the upper one
    // exclusive: a leg starting exactly at 73N is labelled with its true course.
    if (from.lat >= -6500 && from.lat < 7300) {
        // Brings the sum into the range above 0 up to 360, so a sum of exactly 0 is written as 360
        // (3600 tenths). For example, course 350 with a variation of 15 gives 365, then 5, and the
        // result is 50.
        double m = course + plotter::MagneticVariation(from.lat, from.lon);
        while (m <= 0) m += 360;
        while (m > 360) m -= 360;
        return static_cast<int>(m * 10 + 0.5);
    }
    // The sign is what marks a true bearing, and a zero could not carry it. The floor of 0.1
    // degree makes a course of 0 come out as -1.
    return -static_cast<int>((course < 0.1 ? 0.1 : course) * 10 + 0.5);
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

} // namespace

// Fields are split at every comma, with no quoting, and an empty field at the end of a line is
// dropped: "a,b," gives two fields. Callers must therefore check the size of a row before indexing
// it. A row that is returned has at least one field. A file that cannot be opened looks the same
// as an empty table.
std::vector<std::vector<std::string>> CsvRows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    if (!in) return rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The header is the first line that is neither blank nor a comment, whatever it contains,
        // so a table without one would lose its first data row.
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::string field;
        std::istringstream row(line);
        while (std::getline(row, field, ',')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

bool BoundarySection(const std::string& firs_csv, Section& out, std::string& error) {
    std::vector<std::pair<std::string, std::vector<plotter::Position>>> boundaries;
    for (const auto& r : CsvRows(firs_csv)) {
        double a, b;
        if (r.size() < 4 || !ReadNumber(r[2], a) || !ReadNumber(r[3], b)) {
            error = "a boundary row cannot be read";
            return false;
        }
        // Only neighbouring rows are grouped. An ident that returns after another one starts a
        // second boundary with its own point count.
        if (boundaries.empty() || boundaries.back().first != r[0]) boundaries.push_back({r[0], {}});
        boundaries.back().second.push_back({plotter::DegreesToDdmm(a), plotter::DegreesToDdmm(b)});
    }
    for (const auto& [ident, points] : boundaries) {
        if (points.size() < 2 || points.size() > 50) {
            error = "boundary " + ident + " needs 2 to 50 points";
            return false;
        }
        // A record is one count byte followed by the packed latitude and longitude of each point.
        // The limit of 50 points checked above keeps the count within that byte.
        out.bytes += static_cast<char>(points.size());
        for (const plotter::Position& p : points)
            out.bytes += PackedCoordinateBytes(p.lat) + PackedCoordinateBytes(p.lon);
        ++out.count;
    }
    if (out.count == 0) error = "no boundaries in " + firs_csv;
    return out.count != 0;
}

bool RouteSection(const std::string& routes_csv, const std::vector<NamedFix>& fixes, Section& out,
                  std::string& error) {
    for (const auto& r : CsvRows(routes_csv)) {
        // The limits come from the record: the name has seven bytes, and the group digit 0 to 7
        // has the low three bits of the flag byte.
        if (r.size() < 4 || r[0].empty() || r[0].size() > 7 || r[1].size() != 1 || r[1][0] < '0' ||
            r[1][0] > '7' || (r[2] != "R" && r[2] != "K" && r[2] != "2")) {
            error = "a route row cannot be read";
            return false;
        }
        std::vector<plotter::Position> points;
        for (const std::string& w : Words(r[3])) {
            plotter::Position p;
            if (!RoutePointOf(w, fixes, p)) {
                error = "route " + r[0] + ": no point " + w;
                return false;
            }
            points.push_back(p);
        }
        if (points.size() < 2 || points.size() > 50) {
            error = "route " + r[0] + " needs 2 to 50 points";
            return false;
        }
        // The way takes the top two bits: R sets 0x40, K sets 0x80 and 2 sets both. Group 3 gives
        // 0x43 with R and 0xC3 with 2.
        const int flags = (r[1][0] - '0') | (r[2] == "K" ? 0x80 : r[2] == "R" ? 0x40 : 0xC0);
        std::string name = r[0];
        // Shorter names are padded with NUL bytes to keep the field at seven bytes.
        name.resize(7, '\0');
        out.bytes += static_cast<char>(points.size());
        out.bytes += static_cast<char>(flags);
        out.bytes += name;
        // Each point carries the leg that leads to it from the point before. The first point has
        // no such leg, so its bearings and distance stay 0 and its label position is the point
        // itself.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const plotter::Position& to = points[i];
            int bearing = 0, reverse = 0, distance = 0;
            plotter::Position label = to;
            if (i > 0) {
                const plotter::Position& from = points[i - 1];
                double course, nm, back;
                plotter::GeodesicInverse(from.lat, from.lon, to.lat, to.lon, course, nm, back);
                double course_back, nm_back, unused;
                // The leg is solved again from its far end because the course back is generally
                // not the outbound one plus 180 degrees. LegBearing then applies the variation, or
                // the change to true, that belongs to `to`.
                plotter::GeodesicInverse(to.lat, to.lon, from.lat, from.lon, course_back, nm_back,
                                         unused);
                bearing = LegBearing(from, course);
                reverse = LegBearing(to, course_back);
                // Distances are stored in twentieths, rounded, in 16 bits. The test uses the same
                // rounding as the conversion below, so the longest leg is just under 3276.8.
                if (nm * 20 + 0.5 > 65535) {
                    error = "route " + r[0] + ": a leg too long for its distance field";
                    return false;
                }
                distance = static_cast<int>(nm * 20 + 0.5);
                double sc, sd;
                // The label goes halfway along the leg. Its course and length come from the great
                // circle, not from the geodesic figures above.
                plotter::GreatCircle(from.lat, from.lon, to.lat, to.lon, sc, sd);
                label = plotter::Destination(from, sc, sd / 2);
            }
            out.bytes += PackedCoordinateBytes(to.lat) + PackedCoordinateBytes(to.lon) +
                         Le16Bytes(bearing) + PackedCoordinateBytes(label.lat) +
                         PackedCoordinateBytes(label.lon) + Le16Bytes(distance) +
                         Le16Bytes(reverse);
        }
        ++out.count;
    }
    if (out.count == 0) error = "no routes in " + routes_csv;
    return out.count != 0;
}

bool TerrainSection(const std::string& coast_csv, Section& out, std::string& error) {
    std::string part;
    for (const auto& r : CsvRows(coast_csv)) {
        double a, b;
        if (r.size() < 3 || !ReadNumber(r[1], a) || !ReadNumber(r[2], b) || std::abs(a) > 90 ||
            std::abs(b) > 180) {
            error = "a coast row cannot be read";
            return false;
        }
        // The flag byte is 1 where a new line starts and 0 where the point continues the last one.
        // The count test covers a first row whose part is empty, which would otherwise equal the
        // initial `part`. A part that returns later starts a new line again.
        const bool new_line = out.count == 0 || r[0] != part;
        part = r[0];
        out.bytes += static_cast<char>(new_line ? 1 : 0);
        out.bytes += PackedCoordinateBytes(plotter::DegreesToDdmm(a)) +
                     PackedCoordinateBytes(plotter::DegreesToDdmm(b));
        // Here the count is of points, not of lines.
        ++out.count;
    }
    if (out.count == 0) error = "no coast in " + coast_csv;
    return out.count != 0;
}

} // namespace chartgen
