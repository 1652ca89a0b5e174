/*
 * Turns four comma-separated navigation tables into the binary files of a PS1 folder. The tables
 * are read into rows keyed by column name, and the positions of all idents are gathered in one map
 * before the procedure and route steps look fixes up in it. Records are byte strings built by
 * appending fields, so the order of the appends is the file layout. Each file is written only when
 * its bytes are complete, but the files go out one after another, so an exception leaves the
 * earlier ones on disk.
 */
#include "ps1_writer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "plotter/chart/chart_numbers.h"
#include "plotter/geo/sphere.h"
#include "shared/ps1/ps1_records.h"

namespace ps1gen {

namespace fs = std::filesystem;

namespace {

using Row = std::map<std::string, std::string>;

// The first line that is neither empty nor a "#" comment gives the column names, and each later
// one becomes a row. A short line gets empty strings for its missing cells, and cells beyond the
// last name are dropped. Quotes have no meaning, so a cell cannot contain a comma.
std::vector<Row> ReadTable(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<Row> rows;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream s(line);
        std::string cell;
        while (std::getline(s, cell, ',')) cells.push_back(cell);
        // std::getline gives no cell after a final comma: "a,b," yields two, and the empty third
        // is added here.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        if (names.empty()) {
            names = cells;
            continue;
        }
        Row row;
        for (std::size_t i = 0; i < names.size(); ++i)
            row[names[i]] = i < cells.size() ? cells[i] : std::string();
        rows.push_back(row);
    }
    return rows;
}

struct LatLon {
    double lat = 0, lon = 0; // decimal degrees
};

// Whole degrees and tenths of minutes, both with the hemisphere's sign.
void Split(double deg, int& whole, int& tenths) {
    const double a = std::fabs(deg);
    int w = static_cast<int>(a);
    int t = static_cast<int>(std::lround((a - w) * 600));
    // Rounding can fill up the degree: 9.9999 gives 9 and 599.94, which rounds to 600 and is
    // carried to 10 and 0.
    if (t >= 600) {
        ++w;
        t -= 600;
    }
    // Both parts need the sign because whole degrees of 0 cannot show it: -0.45 becomes 0 and
    // -270.
    whole = deg < 0 ? -w : w;
    tenths = deg < 0 ? -t : t;
}

// Low byte first. Negative values come out in two's complement, so -270 is written as F2 FE; bits
// above the sixteenth are lost.
void PutLe16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// 7 bytes: latitude degrees (8 bits) and tenths, longitude degrees and tenths (16 bits each).
std::string PositionBytes(const LatLon& p) {
    int ld, lt, od, ot;
    Split(p.lat, ld, lt);
    Split(p.lon, od, ot);
    std::string s;
    // Latitude degrees stay within 90 and fit a signed byte; longitude degrees reach 180, which
    // does not, hence the 16 bits below.
    s += static_cast<char>(static_cast<std::int8_t>(ld));
    PutLe16(s, lt);
    PutLe16(s, od);
    PutLe16(s, ot);
    return s;
}

// Every file carries the demo day's noon (UTC) as its date, which the plotter prints as the
// procedure's file date: the same on every installation.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    {
        // The inner block closes the stream before the date is set. Closing writes out what is
        // still buffered, which would otherwise replace the date with the current time.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    using namespace std::chrono;
    // The file clock may count from another epoch than the system clock, so the time point is
    // converted rather than passed on as it is.
    const sys_seconds noon = sys_days{year{2026} / December / 15} + hours{12};
    fs::last_write_time(path, file_clock::from_sys(noon));
}

// Areas not named here fall to EUR, so only NAM, SAM and EUR ever receive records; the other
// regions' files are written empty.
std::string Region(const std::string& area) {
    if (area == "USA" || area == "CAN") return "NAM";
    if (area == "LAM") return "SAM";
    return "EUR";
}

// The model is called with degrees and minutes in one number: 51.5 becomes 5130. Truncating toward
// zero keeps the sign on both parts, so -0.45 becomes -27.
double Variation(const LatLon& p) {
    return plotter::MagVarInRange(std::trunc(p.lat) * 100 + (p.lat - std::trunc(p.lat)) * 60,
                                  std::trunc(p.lon) * 100 + (p.lon - std::trunc(p.lon)) * 60);
}

// Converts to degrees and minutes for the sphere routine and back to decimal degrees. std::fmod
// keeps the sign, so -27 returns to -0.45.
LatLon Moved(const LatLon& p, double course, double nm) {
    const auto ddmm = [](double d) { return std::trunc(d) * 100 + (d - std::trunc(d)) * 60; };
    const auto deg = [](double v) { return std::trunc(v / 100) + std::fmod(v, 100) / 60; };
    double lat2 = 0, lon2 = 0, back = 0;
    plotter::DestinationPoint(ddmm(p.lat), ddmm(p.lon), course, nm, lat2, lon2, back);
    return {deg(lat2), deg(lon2)};
}

// A runway pair of our own: the number in the direction the procedures name, its side and the
// rounding flag.
struct Runway {
    int number = 9;
    char side = ' '; // L, C, R or blank
    bool rounded_up = false;
};

// One runway in 50 bytes: position 7, zeros 7, ident 4, zeros 5, flag bytes with a zero between
// them 3, three 16-bit numbers 6, zeros 18. The flags thus stand at offsets 23 and 25, and a
// change in any earlier field would shift them.
std::string AptRecord(const LatLon& centre, const std::string& ident, const Runway& rw,
                      int true_heading, int elevation, int length) {
    std::string r = PositionBytes(centre);
    r += std::string(7, '\0');
    std::string id = ident.substr(0, 4);
    id.resize(4, '\0');
    r += id;
    r += std::string(5, '\0');
    unsigned char f23 = 0, f25 = 0;
    // The side is spread over two bytes: L sets the top bit of the first, R that of the second, C
    // both, and a blank side neither.
    if (rw.side == 'L' || rw.side == 'C') f23 |= 0x80;
    if (rw.side == 'R' || rw.side == 'C') f25 |= 0x80;
    if (rw.rounded_up) f25 |= 0x40;
    r += static_cast<char>(f23);
    r += '\0';
    r += static_cast<char>(f25);
    PutLe16(r, true_heading);
    PutLe16(r, elevation);
    PutLe16(r, length);
    r += std::string(18, '\0');
    return r;
}

// A leg record of a procedure or route file.
std::string LegRecord(const LatLon& p, const std::string& ident, int altitude_tens, int speed,
                      char constraint, int type, int heading) {
    // A leg takes 22 bytes: position 7, ident 7, altitude and speed 2 each, constraint and type 1
    // each, heading 2. The ident is lowered in case, cut to seven characters and padded, so
    // "CPT/10" is stored as "cpt/10_" and an empty one as seven underscores.
    std::string r = PositionBytes(p);
    std::string id;
    for (char c : ident.substr(0, 7))
        id += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    id.resize(7, '_');
    r += id;
    PutLe16(r, altitude_tens);
    PutLe16(r, speed);
    r += constraint;
    r += static_cast<char>(type);
    PutLe16(r, heading);
    return r;
}

struct Tables {
    // Waypoints, navaids and airports share this one set of idents; WriteAll's filling order
    // decides which position a shared ident gets.
    std::map<std::string, LatLon> fixes;
    std::map<std::string, Row> airports;
};

// The table goes first, so an ident listed there is never read as a coordinate. In the coordinate
// form the longitude is always west. An ident that fits neither throws, which ends the whole run.
LatLon Fix(const Tables& t, const std::string& ident) {
    const auto it = t.fixes.find(ident);
    if (it != t.fixes.end()) return it->second;
    // The five-character forms of whole degrees: 5050N is 50N 50W.
    if (ident.size() == 5 && ident[4] == 'N')
        return {std::stod(ident.substr(0, 2)), -std::stod(ident.substr(2, 2))};
    throw std::runtime_error("no position for " + ident);
}

// Needs at least two characters that start with a number: "27L" gives 27 and L, "09" gives 9 and a
// blank side. Callers skip shorter texts.
Runway ParseRunway(const std::string& text) {
    Runway rw;
    rw.number = std::stoi(text.substr(0, 2));
    if (text.size() > 2) rw.side = text[2];
    return rw;
}

} // namespace

void WriteAll(const std::string& navdata, const std::string& out) {
    const fs::path src(navdata), ps12 = fs::path(out) / "PS12", ps13 = fs::path(out) / "PS13";
    Tables t;
    const std::vector<Row> waypoints = ReadTable(src / "waypoints.csv");
    const std::vector<Row> navaids = ReadTable(src / "navaids.csv");
    const std::vector<Row> airports = ReadTable(src / "airports.csv");
    const std::vector<Row> procedures = ReadTable(src / "procedures.csv");
    // A missing column or an empty coordinate throws here, so a faulty row stops the run instead
    // of yielding a position of 0, 0.
    const auto at = [](const Row& r) {
        return LatLon{std::stod(r.at("lat")), std::stod(r.at("lon"))};
    };
    // Assignment lets the last of several equal waypoints win, while emplace below keeps what is
    // already there: a navaid never displaces a waypoint, nor an airport either of them.
    for (const Row& r : waypoints) t.fixes[r.at("ident")] = at(r);
    for (const Row& r : navaids) t.fixes.emplace(r.at("ident"), at(r));
    for (const Row& r : airports) {
        t.fixes.emplace(r.at("icao"), at(r));
        t.airports[r.at("icao")] = r;
    }

    // 747WPT.DAT: 12-byte records of position and a five-character name.
    std::string wpt;
    for (const Row& r : waypoints) {
        std::string name = r.at("ident").substr(0, 5);
        name.resize(5, '\0');
        wpt += PositionBytes(at(r)) + name;
    }
    WriteFile(ps12 / "747WPT.DAT", wpt);

    // 747*.STA: the ident padded with "_", four bytes we leave empty, the position.
    std::map<std::string, std::string> stations;
    // Naming a key creates its empty entry, so all seven files are written even where a region has
    // no station.
    for (const char* region : {"NPO", "NAM", "SAM", "EUR", "AFR", "ASI", "SPA"}) stations[region];
    for (const Row& r : navaids) {
        std::string id = r.at("ident").substr(0, 3);
        id.resize(3, '_');
        stations[Region(r.at("area"))] += id + std::string(4, '\0') + PositionBytes(at(r));
    }
    for (const auto& [region, bytes] : stations) WriteFile(ps12 / ("747" + region + ".STA"), bytes);

    // Runway groups: the runways the procedures name, else one of our own across the airport.
    std::map<std::string, std::vector<Runway>> runways;
    // Groups keep the order in which the procedures first name each runway, and that order matters
    // below: the first one carries the airport's ident and the full length. Number and side
    // together tell runways apart, so 27L and 27R both stay.
    for (const Row& p : procedures) {
        const std::string& text = p.at("runway");
        if (text.size() < 2) continue;
        Runway rw = ParseRunway(text);
        auto& group = runways[p.at("airport")];
        bool known = false;
        for (const Runway& g : group) known |= g.number == rw.number && g.side == rw.side;
        if (!known) group.push_back(rw);
    }
    std::map<std::string, std::string> apt;
    for (const char* region : {"NAM", "EUR", "SAM", "AFR", "ASI", "SPA", "NPO", "SPO"}) apt[region];
    for (const Row& a : airports) {
        const std::string icao = a.at("icao");
        const LatLon centre = at(a);
        std::vector<Runway> group = runways[icao];
        if (group.empty()) group.push_back(Runway{9, ' ', false});
        // One runway of the demo marks its number as the heading rounded up.
        if (icao == "EIDW") group.front().rounded_up = true;
        // The cast drops the fraction toward zero, so a variation of 3.7 counts as 3.
        const int var = static_cast<int>(Variation(centre));
        // The field is unsigned: an airport below sea level (EHAM, -11 ft) is written at 0.
        const int elevation = std::max(0, std::stoi(a.at("elevation_ft")));
        const int length = std::stoi(a.at("runway_ft"));
        std::string bytes;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Runway& rw = group[i];
            // A rounded-up number stands for a heading five degrees lower: 28 with the flag gives
            // 275, and with a variation of 3 a true heading of 272. The two tests below keep the
            // result within 1 to 360, so runway 01 with a variation of 12 gives -2 and then 358.
            int magnetic = rw.number * 10 - (rw.rounded_up ? 5 : 0);
            int true_heading = magnetic - var;
            if (true_heading < 1) true_heading += 360;
            if (true_heading > 360) true_heading -= 360;
            // Parallel runways lie 0.4 NM to their side of the airport's reference point.
            const double side = rw.side == 'L' ? -0.4 : rw.side == 'R' ? 0.4 : 0;
            const LatLon c = side == 0 ? centre : Moved(centre, true_heading + 90, side);
            // Only the first record bears the airport's ident and the following ones "_", so a
            // group's records must stay together and in order. Each further runway is 1000 ft
            // shorter: 12000, 11000, 10000.
            bytes += AptRecord(c, i == 0 ? icao : "_", rw, true_heading, elevation,
                               length - static_cast<int>(i) * 1000);
        }
        apt[Region(a.at("area"))] += bytes;
    }
    for (const auto& [region, bytes] : apt) {
        WriteFile(ps13 / ("747" + region + ".APT"), bytes);
        // The SPO region goes to PS13 only.
        if (region != "SPO") WriteFile(ps12 / ("747" + region + ".APT"), bytes);
    }

    // Procedure files: a fix is a direct leg, "-" a climbing turn on the runway heading to
    // 2000 ft, "*" the runway; "@" gives the altitude, "^" the course.
    for (const Row& p : procedures) {
        const std::string type = p.at("type");
        if (type != "SID" && type != "STAR" && type != "APP") continue;
        const std::string icao = p.at("airport");
        const std::string rwy = p.at("runway");
        const int rw_heading = rwy.size() >= 2 ? std::stoi(rwy.substr(0, 2)) * 10 : 0;
        std::string bytes;
        std::stringstream legs(p.at("legs"));
        std::string leg;
        while (legs >> leg) {
            // The ident ends at the first mark. "-/R@2000^270" gives ident "-", turn R, altitude
            // 200 in tens of feet and course 270, hence a leg of type 12 on heading 270.
            std::string ident = leg.substr(0, leg.find_first_of("/@^#"));
            // A course of -1 means none was given, since 0 is a possible value; an altitude of 0
            // means no altitude.
            int alt = 0, course = -1;
            char turn = ' ';
            const std::size_t slash = leg.find('/');
            if (slash != std::string::npos && slash + 1 < leg.size()) turn = leg[slash + 1];
            const std::size_t a_at = leg.find('@');
            if (a_at != std::string::npos) {
                // Searching for the first digit skips any letter between "@" and the number.
                const std::size_t d = leg.find_first_of("0123456789", a_at);
                if (d != std::string::npos) alt = std::stoi(leg.substr(d)) / 10;
            }
            const std::size_t c_at = leg.find('^');
            if (c_at != std::string::npos) course = std::stoi(leg.substr(c_at + 1));
            if (ident == "-") {
                const int hdg = course >= 0 ? course : rw_heading;
                // The leg belongs to no fix, so the airport's position fills the field. A turn
                // other than R, or none, gives type 11.
                bytes += LegRecord(Fix(t, icao), "", alt ? alt : 200, 210, ' ',
                                   turn == 'R' ? 12 : 11, hdg);
            } else if (ident == "*") {
                bytes += LegRecord(Fix(t, icao), "RW" + rwy, 0, 140, ' ', 89,
                                   course >= 0 ? course : rw_heading);
            } else {
                bytes += LegRecord(Fix(t, ident), ident, alt, type == "SID" ? 250 : 220,
                                   alt ? 'A' : ' ', 1, course >= 0 ? course : 0);
            }
        }
        // The Heathrow procedures also fly a leg of every other family, ours.
        if (icao == "EGLL" && p.at("name") == "CPT5J") {
            // These legs need CPT and DTY in the tables; without them Fix throws and the run ends.
            bytes += LegRecord(Fix(t, "CPT"), "CPT/10", 0, 250, ' ', 22, 40);
            bytes += LegRecord(Fix(t, "DTY"), "DTY200", 0, 250, ' ', 31, 330);
            bytes += LegRecord(Fix(t, "DTY"), "DTY", 600, 250, ' ', 46, 0);
        }
        if (icao == "EGLL" && p.at("name") == "I27L") {
            bytes += LegRecord(Fix(t, icao), "", 300, 180, ' ', 62, 270);
            bytes += LegRecord(Fix(t, "OCK"), "OCK/8", 0, 180, ' ', 72, 360);
            bytes += LegRecord(Fix(t, "LAM"), "LAM250", 0, 200, ' ', 82, 70);
            bytes += LegRecord(Fix(t, "LAM"), "LAM", 500, 200, 'X', 86, 0);
        }
        // A SID's extension is its runway, so the same name for 27L and 27R makes two files. Rows
        // that agree in airport, name and extension write the same file, and the last one stays.
        std::string ext = type == "SID" ? "." + rwy : type == "STAR" ? ".ARR" : ".APP";
        WriteFile(ps13 / "deparr" / icao / (p.at("name") + ext), bytes);
    }

    // The demo flight's route file: its header, then the route's waypoints.
    const std::vector<std::string> route = {"BGR",   "YQX",   "ELSIR", "5050N", "5240N",
                                            "5330N", "5420N", "DOGAL", "BEL"};
    std::string rou;
    // The header fills the same 22 bytes as a leg record. The departure's letters take the place
    // of the position, the first as one byte and the others as 16 bits each, and the destination
    // that of the ident.
    rou += 'k';
    PutLe16(rou, 'b');
    PutLe16(rou, 'o');
    PutLe16(rou, 's');
    rou += "eidw___";
    PutLe16(rou, 1800);
    PutLe16(rou, 250);
    rou += 'x';
    rou += static_cast<char>(12);
    PutLe16(rou, 3500);
    // The records follow in the order flown, each with the same altitude, speed, constraint and
    // type.
    for (const std::string& ident : route)
        rou += LegRecord(Fix(t, ident), ident, 350, 870, 'x', 1, 0);
    WriteFile(ps13 / "routes" / "KBOSEIDW.ROU", rou);
}

} // namespace ps1gen
