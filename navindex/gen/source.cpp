/*
 * Turns a folder of CSV tables and a cycle id into one SourceData, checking the rows as it reads
 * them. read_source_folder takes the tables in a fixed order and hands each to each_row, which
 * loads the file, checks its columns and calls a lambda per row. The lambda fills one record
 * through a TableReader, and the legs of a procedure go on through parse_leg. A failure travels as
 * a false return with its message in one shared string, and the first one ends the whole read.
 */
#include "navindex/gen/source.h"

#include "navindex/gen/csv.h"
#include "platform/fs/files.h"
#include "platform/fs/line_stream.h"

#include <cstdlib>
#include <functional>
#include <sstream>

namespace navindex::gen {
namespace {

// One row of a table with typed access to its cells by column name. It keeps references to the
// table and the row, so it must not outlive the RowFn call it is made for.
class TableReader {
public:
    TableReader(const CsvTable& t, const CsvRow& r, std::string file)
        : t_(t), r_(r), file_(std::move(file)) {}

    std::string text(std::string_view col) const { return t_.field(r_, col); }

    // strtod stops at the first character it cannot use, so the cell is a number only if end
    // reached the closing NUL: "12x" fails. The empty cell needs its own test, because there end
    // also points at a NUL and 0 would pass. out is written even when the call fails.
    bool number(std::string_view col, double& out, std::string& error) const {
        const std::string s = text(col);
        char* end = nullptr;
        out = std::strtod(s.c_str(), &end);
        if (s.empty() || *end != '\0') return fail(col, s, error);
        return true;
    }

    // Goes through double to int and compares the two: "250" and "250.0" pass, while "250.5" is
    // cut to 250, differs from v and fails.
    bool whole(std::string_view col, int& out, std::string& error) const {
        double v = 0;
        if (!number(col, v, error)) return false;
        out = static_cast<int>(v);
        if (out != v) return fail(col, text(col), error);
        return true;
    }

    // "3.5W", "2E", "0": west positive.
    bool variation(std::string_view col, double& out, std::string& error) const {
        std::string s = text(col);
        double sign = 1;
        // The letter comes off before the number is parsed: "2E" becomes sign -1 and "2", giving
        // -2, and "3.5W" gives 3.5. A lone "W" leaves an empty string, which is refused below.
        if (!s.empty() && (s.back() == 'W' || s.back() == 'E')) {
            sign = s.back() == 'E' ? -1 : 1;
            s.pop_back();
        }
        char* end = nullptr;
        out = sign * std::strtod(s.c_str(), &end);
        if (s.empty() || *end != '\0') return fail(col, text(col), error);
        return true;
    }

    bool fail(std::string_view col, const std::string& value, std::string& error) const {
        error = file_ + " line " + std::to_string(r_.line) + ": bad " + std::string(col) + " \"" +
                value + "\"";
        return false;
    }

private:
    const CsvTable& t_;
    const CsvRow& r_;
    std::string file_;
};

using RowFn = std::function<bool(const TableReader&, std::string&)>;

// Runs fn on the rows in file order and stops at the first that returns false. An absent optional
// file counts as a table without rows. The columns are checked before the first row, so a missing
// one is reported even when the table is empty.
bool each_row(const std::string& folder, const std::string& name,
              std::initializer_list<const char*> columns, bool optional, const RowFn& fn,
              std::string& error) {
    const std::string path = folder + "/" + name;
    if (optional && !platform::fs::file_exists(path)) return true;
    auto table = read_csv_file(path, error);
    if (!table) return false;
    for (const char* c : columns) {
        if (!table->has_column(c)) {
            error = path + ": no column " + c;
            return false;
        }
    }
    for (const auto& row : table->rows())
        if (!fn(TableReader(*table, row, path), error)) return false;
    return true;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Refuses signs, blanks and the empty string. parse_leg_value relies on this, together with its
// length limits, to keep std::stoi from throwing.
bool all_digits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// One value of a leg after its fix and marks: "@3000" or "@+3000" an altitude restriction in
// feet (at, at or above), "^280" a course, "#108.90" the navaid field.
bool parse_leg_value(char tag, const std::string& v, SourceLeg& leg) {
    // Each tag may come once in a leg. No list of tags seen is kept: a field that no longer holds
    // its default (altitude -1, course 0, navaid empty) shows that its tag was there before.
    switch (tag) {
    case '@': {
        if (leg.altitude >= 0) return false;
        // "+3000" gives 3000 feet with the qualifier '+', "3000" the same height with a blank.
        // "@0" is a valid restriction, because only a negative altitude means none.
        const bool above = !v.empty() && v[0] == '+';
        const std::string feet = above ? v.substr(1) : v;
        if (!all_digits(feet) || feet.size() > 5) return false;
        leg.altitude = std::stoi(feet);
        leg.altitude_qualifier = above ? '+' : ' ';
        return true;
    }
    case '^':
        if (leg.course != 0 || !all_digits(v) || v.size() > 3) return false;
        leg.course = std::stoi(v);
        // Zero has to be refused, since a course of 0 stands for none in SourceLeg; north is
        // written 360.
        return leg.course >= 1 && leg.course <= 360;
    case '#':
        // Digits and points only, with at least one digit: "108.90" passes at exactly six
        // characters, "." alone does not.
        if (!leg.navaid.empty() || v.empty() || v.size() > 6 ||
            v.find_first_not_of("0123456789.") != std::string::npos ||
            v.find_first_of("0123456789") == std::string::npos)
            return false;
        leg.navaid = v;
        return true;
    default:
        return false;
    }
}

// "FIX[/MARKS][@[+]FEET][^COURSE][#NAVAID]": the marks M, L, R, and I or F.
bool parse_leg(const std::string& token, SourceLeg& leg) {
    // For "ABCDE/MF@+3000^280" the first tag stands at 8, so head is "ABCDE/MF", and the slash at
    // 5 splits it into the fix "ABCDE" and the marks "MF". Without a tag or a slash the position
    // is npos, and substr then takes the whole string.
    const auto values = token.find_first_of("@^#");
    const std::string head = token.substr(0, values);
    const auto slash = head.find('/');
    const std::string fix = head.substr(0, slash);
    // "*" stands for the airport and "-" for no fix. Both leave leg.fix empty, so airport_leg is
    // what tells them apart.
    if (fix == "*")
        leg.airport_leg = true;
    else if (fix != "-")
        leg.fix = fix;
    if (slash != std::string::npos) {
        for (char c : head.substr(slash + 1)) {
            if (c == 'M')
                leg.missed_approach = true;
            else if (c == 'L' || c == 'R')
                leg.turn = c;
            else if ((c == 'I' || c == 'F') && leg.approach_fix == ' ')
                leg.approach_fix = c;
            else
                return false;
        }
    }
    // Each value runs from its tag to the next tag or the end. In the example above at is 8 and
    // next 14, so the five characters "+3000" go to parse_leg_value; then at is 14, next is npos
    // and "280" is the last value.
    for (auto at = values; at != std::string::npos;) {
        const auto next = token.find_first_of("@^#", at + 1);
        const std::string v =
            token.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (!parse_leg_value(token[at], v, leg)) return false;
        at = next;
    }
    return true;
}

// A waypoint row (waypoints.csv, and the points of their own in directs.csv); the name only
// where the table has one.
bool read_waypoint(const TableReader& r, bool named, SourcePoint& p, std::string& e) {
    p.ident = r.text("ident");
    p.cls = std::string(1, 'E');
    p.kind = std::string(1, 'W');
    p.region = r.text("region");
    p.area = r.text("area");
    p.fir = r.text("fir");
    p.uir = r.text("uir");
    if (named) p.name = r.text("name");
    if (p.ident.empty() || p.ident.size() > 5) return r.fail("ident", p.ident, e);
    return r.number("lat", p.lat, e) && r.number("lon", p.lon, e);
}

} // namespace

bool read_source_folder(const std::string& folder, SourceData& out, std::string& error) {
    // Clears what an earlier call left, so that the appends below start from empty vectors. After
    // a failure in a table, out still holds the records read before the bad row.
    out = SourceData{};
    {
        platform::fs::LineStream in;
        // A file that cannot be opened leaves the cycle empty, and the length test below then
        // reports it. Carriage returns and blanks at the end are taken off first, as they would
        // count towards the six characters.
        if (in.open(platform::fs::Path(folder + "/cycle.txt"))) in.next(out.cycle);
        while (!out.cycle.empty() && (out.cycle.back() == '\r' || out.cycle.back() == ' '))
            out.cycle.pop_back();
        if (out.cycle.size() != 6) {
            error = folder + "/cycle.txt: the first line must be a six-character cycle id";
            return false;
        }
    }
    // A record is appended only after its checks pass. The calls for the later tables start with
    // "ok &&", so that after a failure they neither run nor overwrite its message.
    bool ok = each_row(
        folder, "airports.csv",
        {"icao", "iata", "name", "country", "area", "fir", "uir", "lat", "lon", "var",
         "elevation_ft", "runway_ft", "transition_ft"},
        false,
        [&](const TableReader& r, std::string& e) {
            SourceAirport a;
            a.icao = r.text("icao");
            a.iata = r.text("iata");
            a.name = r.text("name");
            a.country = r.text("country");
            a.area = r.text("area");
            a.fir = r.text("fir");
            a.uir = r.text("uir");
            if (a.icao.size() != 4) return r.fail("icao", a.icao, e);
            if (!r.number("lat", a.lat, e) || !r.number("lon", a.lon, e) ||
                !r.variation("var", a.var, e) || !r.whole("elevation_ft", a.elevation_ft, e) ||
                !r.whole("runway_ft", a.runway_ft, e) ||
                !r.whole("transition_ft", a.transition_ft, e))
                return false;
            out.airports.push_back(std::move(a));
            return true;
        },
        error);
    ok = ok && each_row(
                   folder, "navaids.csv",
                   {"ident", "type", "frequency", "name", "region", "area", "fir", "uir", "lat",
                    "lon", "var"},
                   false,
                   [&](const TableReader& r, std::string& e) {
                       SourcePoint p;
                       p.ident = r.text("ident");
                       const std::string type = r.text("type");
                       // VOR and VORDME become the same "V" in both letters, so the difference
                       // between them is not kept.
                       if (type == "VOR" || type == "VORDME")
                           p.cls = p.kind = std::string(1, 'V');
                       else if (type == "NDB")
                           p.cls = p.kind = std::string(1, 'N');
                       else
                           return r.fail("type", type, e);
                       p.frequency = r.text("frequency");
                       p.name = r.text("name");
                       p.region = r.text("region");
                       p.area = r.text("area");
                       p.fir = r.text("fir");
                       p.uir = r.text("uir");
                       if (p.ident.empty() || p.ident.size() > 5)
                           return r.fail("ident", p.ident, e);
                       if (!r.number("lat", p.lat, e) || !r.number("lon", p.lon, e) ||
                           !r.variation("var", p.var, e))
                           return false;
                       out.points.push_back(std::move(p));
                       return true;
                   },
                   error);
    ok = ok && each_row(
                   folder, "waypoints.csv",
                   {"ident", "region", "area", "fir", "uir", "lat", "lon", "name"}, false,
                   [&](const TableReader& r, std::string& e) {
                       SourcePoint p;
                       if (!read_waypoint(r, true, p, e)) return false;
                       out.points.push_back(std::move(p));
                       return true;
                   },
                   error);
    ok = ok &&
         each_row(
             folder, "oceanic.csv",
             {"lat_from", "lat_to", "lon_from", "lon_to", "lat_step", "lon_step", "region", "area",
              "fir"},
             true,
             [&](const TableReader& r, std::string& e) {
                 SourceOceanic o;
                 if (!r.whole("lat_from", o.lat_from, e) || !r.whole("lat_to", o.lat_to, e) ||
                     !r.whole("lon_from", o.lon_from, e) || !r.whole("lon_to", o.lon_to, e) ||
                     !r.whole("lat_step", o.lat_step, e) || !r.whole("lon_step", o.lon_step, e))
                     return false;
                 // A step of zero would never advance through the block. The steps are ints by
                 // now, so the message reads the cell text again.
                 if (o.lat_step <= 0) return r.fail("lat_step", r.text("lat_step"), e);
                 if (o.lon_step <= 0) return r.fail("lon_step", r.text("lon_step"), e);
                 o.region = r.text("region");
                 o.area = r.text("area");
                 o.fir = r.text("fir");
                 out.oceanic.push_back(std::move(o));
                 return true;
             },
             error);
    ok = ok &&
         each_row(
             folder, "airways.csv",
             {"name", "level", "oneway", "cruise_table", "lower", "upper", "area", "points"}, false,
             [&](const TableReader& r, std::string& e) {
                 SourceAirway a;
                 a.name = r.text("name");
                 a.level = r.text("level");
                 a.oneway = r.text("oneway");
                 a.cruise_table = r.text("cruise_table");
                 a.lower = r.text("lower");
                 a.upper = r.text("upper");
                 a.area = r.text("area");
                 a.points = words(r.text("points"));
                 if (a.name.empty() || a.name.size() > 5) return r.fail("name", a.name, e);
                 // Two points make the shortest possible segment. The idents are stored as
                 // written; whether they exist among the points read before is not looked up here.
                 if (a.points.size() < 2) return r.fail("points", r.text("points"), e);
                 out.airways.push_back(std::move(a));
                 return true;
             },
             error);
    ok = ok && each_row(
                   folder, "procedures.csv",
                   {"airport", "type", "name", "runway", "join_fix", "approach", "legs"}, false,
                   [&](const TableReader& r, std::string& e) {
                       SourceProcedure p;
                       p.airport = r.text("airport");
                       p.type = r.text("type");
                       p.name = r.text("name");
                       p.runway = r.text("runway");
                       p.join_fix = r.text("join_fix");
                       p.approach = r.text("approach");
                       if (p.type != "SID" && p.type != "TRANS" && p.type != "STAR" &&
                           p.type != "APP" && p.type != "GA")
                           return r.fail("type", p.type, e);
                       if (p.name.empty() || p.name.size() > 6) return r.fail("name", p.name, e);
                       // A bad leg is reported by its own token and not by the whole cell, which
                       // may hold many legs. An empty or blank cell gives no words and is caught
                       // after the loop.
                       for (const auto& w : words(r.text("legs"))) {
                           SourceLeg leg;
                           if (!parse_leg(w, leg)) return r.fail("legs", w, e);
                           p.legs.push_back(std::move(leg));
                       }
                       if (p.legs.empty()) return r.fail("legs", "", e);
                       out.procedures.push_back(std::move(p));
                       return true;
                   },
                   error);
    ok = ok && each_row(
                   folder, "firs.csv", {"ident", "kind", "lat", "lon"}, false,
                   [&](const TableReader& r, std::string& e) {
                       SourceFirPoint f;
                       f.ident = r.text("ident");
                       f.kind = r.text("kind");
                       if (f.kind != "F" && f.kind != "U" && f.kind != "B")
                           return r.fail("kind", f.kind, e);
                       if (!r.number("lat", f.lat, e) || !r.number("lon", f.lon, e)) return false;
                       // Optional: a table without the column states no characters.
                       f.chars = r.text("chars");
                       // The length test has to come before resize, which would silently cut a
                       // longer text. "AB" becomes "AB" and four blanks, while an empty cell stays
                       // empty, the sign for the record's own characters.
                       if (f.chars.size() > 6) return r.fail("chars", f.chars, e);
                       if (!f.chars.empty()) f.chars.resize(6, ' ');
                       out.firs.push_back(std::move(f));
                       return true;
                   },
                   error);
    ok = ok && each_row(
                   folder, "directs.csv",
                   {"kind", "ident", "region", "area", "fir", "uir", "lat", "lon", "level", "lower",
                    "upper", "points"},
                   true,
                   [&](const TableReader& r, std::string& e) {
                       // Two kinds of row share one set of columns: a POINT row uses those of a
                       // waypoint, a DCT row only level, lower, upper, area and points. The oneway
                       // and cruise_table of a direct segment stay empty.
                       const std::string kind = r.text("kind");
                       if (kind == "POINT") {
                           SourcePoint p;
                           if (!read_waypoint(r, false, p, e)) return false;
                           out.direct_points.push_back(std::move(p));
                           return true;
                       }
                       if (kind != "DCT") return r.fail("kind", kind, e);
                       SourceAirway a;
                       a.name = "DCT";
                       a.level = r.text("level");
                       a.lower = r.text("lower");
                       a.upper = r.text("upper");
                       a.area = r.text("area");
                       a.points = words(r.text("points"));
                       if (a.points.size() < 2) return r.fail("points", r.text("points"), e);
                       out.directs.push_back(std::move(a));
                       return true;
                   },
                   error);
    return ok;
}

} // namespace navindex::gen
