/*
 * Turns one line of the route list into the contents of one demo file. build splits the line at
 * spaces and branches on the first word to an alternates file, a scenario or a route. The Database
 * lookups return pointers into the composed records, and output lines are mostly copies of those
 * fixed-column records with some fields overwritten, so columns left untouched stay the database's
 * own. Route items are worked in the order given and append to separate departure, enroute and
 * arrival lists, which the route builder's functions then assemble, give courses and format.
 * Failures return false with the reason in error.
 */
#include "tools/demoroutes/route_text.h"

#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_lines.h"
#include "shared/geo/great_circle.h"
#include "shared/navdb/field.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"
#include "shared/text/trim.h"

#include <sstream>

namespace demoroutes {

namespace nav = shared::navdb;

namespace {

// Each field is a first column, counted from 1, and a width: kIdent covers columns 8 to 12. The
// kSection digit tells where a line belongs: 1 departure, 2 arrival route or arrival fix, 3
// enroute, 4 approach, 5 go-around or repeated approach.
constexpr nav::Field kWay{1, 6}, kIdent{8, 5}, kName{21, 29}, kKind{94, 1}, kRole{95, 1},
    kSection{96, 1}, kCrt{92, 2};

// Brings a search word to the width of its field, since fields are compared with their trailing
// blanks. resize also cuts, so pad("ABCDEFG", 6) gives "ABCDEF".
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// The cruising-level rules of a point's country: by its area, China (the ICAO prefix "Z" but
// for North Korea and Mongolia) by its country code, the area it shares being wider.
std::string cruise_table(const std::string& point) {
    // The country is tested before the area: a point with country "ZB" gives "CN" whatever its
    // area, while "ZK" and "ZM" fall through to the area tests. Areas other than CAN and USA end
    // at "EU".
    const std::string area = nav::get(point, {112, 3}), country = nav::get(point, {72, 2});
    if (country[0] == 'Z' && country != "ZK" && country != "ZM") return "CN";
    if (area == "CAN") return "CA";
    if (area == "USA") return "US";
    return "EU";
}

} // namespace

// Keeps a reference, not a copy: the NavdbLines must outlive this object, and the pointers handed
// out by the lookups hold only while its record lists stay unchanged.
Database::Database(const navindex::gen::NavdbLines& db) : db_(db) {}

const std::string* Database::airport(const std::string& icao) const {
    for (const auto& a : db_.apt)
        if (nav::get(a, {1, 4}) == pad(icao, 4)) return &a;
    return nullptr;
}

// Scans all nav records instead of stopping at the first hit, because an ident used in several
// regions must be refused, not picked by chance. An empty region matches any. error is written
// only when the result is null, so callers can return at once without a message of their own.
const std::string* Database::point(const std::string& ident, const std::string& region,
                                   std::string& error) const {
    const std::string* found = nullptr;
    int n = 0;
    for (const auto& p : db_.nav) {
        if (nav::get(p, kIdent) != pad(ident, 5)) continue;
        if (!region.empty() && nav::get(p, {72, 2}) != region) continue;
        found = &p;
        ++n;
    }
    if (n != 1) error = "point " + ident + (n == 0 ? " is unknown" : " is ambiguous");
    return n == 1 ? found : nullptr;
}

// The key is ten columns from column 72, starting with the two-letter region that point()
// compares. It lets an airway record find its nav record without the ambiguity of a bare ident.
const std::string* Database::point_by_key(const std::string& key) const {
    for (const auto& p : db_.nav)
        if (nav::get(p, {72, 10}) == key) return &p;
    return nullptr;
}

// Legs come back in the order of the database records, which becomes their order in the route. An
// unknown name gives an empty list, which build reports as an error.
std::vector<const std::string*> Database::procedure(const std::string& icao,
                                                    const std::string& name) const {
    std::vector<const std::string*> legs;
    for (const auto& d : db_.def)
        if (nav::get(d, {108, 4}) == pad(icao, 4) && nav::get(d, {1, 6}) == pad(name, 6))
            legs.push_back(&d);
    return legs;
}

// Go-around legs sit in the same table as the other procedure legs, told apart by the slash field
// and the name of the approach they belong to. An empty result is allowed: add_approach then adds
// the approach alone.
std::vector<const std::string*> Database::go_around(const std::string& icao,
                                                    const std::string& approach) const {
    std::vector<const std::string*> legs;
    for (const auto& d : db_.def)
        if (nav::get(d, nav::ProcedureRecord::Airport) == pad(icao, 4) &&
            nav::get(d, nav::ProcedureRecord::ApproachSlash) == "/" &&
            nav::get(d, nav::ProcedureRecord::ApproachName) == pad(approach, 6))
            legs.push_back(&d);
    return legs;
}

// The field is trimmed here instead of the name being padded, so a name longer than five
// characters finds nothing. The record order matters: build walks along the airway by index in
// this list.
std::vector<const std::string*> Database::airway(const std::string& name) const {
    std::vector<const std::string*> pts;
    for (const auto& a : db_.awy)
        if (shared::RTrim(nav::get(a, {21, 5})) == name) pts.push_back(&a);
    return pts;
}

namespace {

// Route record of a procedure leg.
std::string leg_record(const std::string& def, char section) {
    // Starts from the whole leg record and moves the ident from columns 77-81 to the route's ident
    // field. A leg with a blank ident, one not ending at a named point, is shown as "*Proc".
    std::string r = def;
    nav::put(r, {21, 29}, std::string(29, ' '));
    const std::string ident = nav::get(def, {77, 5});
    nav::put(r, kIdent, ident == "     " ? "*Proc" : ident);
    if (nav::get(def, {84, 1}) == "G") nav::put(r, kKind, "G");
    nav::put(r, kSection, std::string(1, section));
    return r;
}

// The arrival lines of an approach as the route builder adds them: the approach legs
// ("4"), its go-around legs ("5", the airport point kind "G") and, when the go-around ends at a
// point the arrival does not hold, the approach once more ("5"), the demo's airports having one
// approach from each arrival's end.
void add_approach(const std::vector<const std::string*>& approach,
                  const std::vector<const std::string*>& go_around, std::vector<std::string>& ard) {
    for (const auto* l : approach) {
        std::string r = routebuilder::candidate_line(*l);
        nav::put(r, kSection, "4");
        ard.push_back(r);
    }
    // Index of the first go-around leg, taken before any is added. With four arrival lines and
    // three approach legs it is 7.
    const std::size_t before = ard.size();
    for (const auto* l : go_around) {
        std::string r = routebuilder::candidate_line(*l);
        nav::put(r, kSection, "5");
        if (nav::get(r, {84, 1}) == "G") nav::put(r, kKind, "G");
        ard.push_back(r);
    }
    if (go_around.empty()) return;
    const std::string end = nav::get(ard.back(), kIdent);
    for (std::size_t i = 0; i <= before && i < ard.size(); ++i)
        if (nav::get(ard[i], kIdent) == end) return;
    for (const auto* l : approach) {
        std::string r = routebuilder::candidate_line(*l);
        nav::put(r, kSection, "5");
        ard.push_back(r);
    }
}

// Route record of a navaid or waypoint reached by `way`.
std::string point_record(const std::string& p, const std::string& way, const std::string& crt) {
    // Sets the section to enroute; build overwrites it with "2" for an AFIX, which goes to the
    // arrival list.
    std::string r = p;
    nav::put(r, kName, std::string(29, ' '));
    nav::put(r, kWay, pad(way, 6));
    nav::put(r, kCrt, crt);
    nav::put(r, kSection, "3");
    return r;
}

// Route record of an airport taken as a route point.
std::string airport_record(const std::string& a, char section) {
    std::string r = a;
    // The code must be read before columns 1-49 are blanked, as it stands in columns 1-4. It
    // returns in the ident field with one blank to fill the five columns.
    const std::string icao = nav::get(a, {1, 4});
    nav::put(r, {1, 49}, std::string(49, ' '));
    nav::put(r, kWay, "APT   ");
    nav::put(r, kIdent, icao + " ");
    nav::put(r, kKind, "W");
    nav::put(r, kRole, "A");
    nav::put(r, {100, 5}, nav::get(a, {124, 5}));
    nav::put(r, kSection, std::string(1, section));
    return r;
}

// An empty part between two separators is kept, but a trailing separator adds none: "A::B" gives
// three parts and "A:" one. build drops the empty words itself, so repeated spaces in a list line
// do no harm.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::stringstream ss(s);
    std::string p;
    while (std::getline(ss, p, sep)) parts.push_back(p);
    return parts;
}

bool build_alternates(const Database& data, const std::vector<std::string>& words, Output& out,
                      std::string& error) {
    const std::string* des = data.airport(words[1]);
    if (!des) {
        error = "airport " + words[1] + " is unknown";
        return false;
    }
    out.folder = "Flplan/Airports";
    out.name = words[1] + ".ALT";
    std::vector<std::string> slots;
    // Takes at most two alternates; further words on the line are not read.
    for (std::size_t i = 2; i < words.size() && slots.size() < 2; ++i) {
        const std::string* alt = data.airport(words[i]);
        if (!alt) {
            error = "airport " + words[i] + " is unknown";
            return false;
        }
        // The argument is the two 22-column positions joined, destination first. The row shows
        // this distance plus a fixed 25, so 180 becomes "205".
        const double gc = shared::GC_Calc(nav::get(*des, {50, 22}) + nav::get(*alt, {50, 22}));
        std::string row = *alt;
        // Blanks columns 5 to 48, which also hold most of the name, so the name is appended after
        // the record from the untouched original. The position from column 50 on is kept.
        nav::put(row, {5, 44}, std::string(44, ' '));
        nav::put(row, {5, 1}, "*");
        nav::put(row, {6, 5}, shared::Format(gc + 25, "000"));
        row += " " + nav::get(*alt, {21, 29});
        slots.push_back(row);
    }
    while (slots.size() < 5) slots.emplace_back("*None");
    // The file always has eight lines: five slots, filled up with "*None", and three fixed closing
    // lines.
    out.lines = slots;
    out.lines.emplace_back("0");
    out.lines.emplace_back("-2");
    out.lines.emplace_back("-2");
    return true;
}

// Scenario line:  SCENARIO <file> <ICAO>:<IN>/<OUT>...   with IN and OUT each "", "S", "E"
// or "SE": the airport record upper-cased with its STOPS/EROPS flags at columns 13-14 (IN)
// and 16-17 (OUT); the file's first line is its title, the file's name.
bool build_scenario(const Database& data, const std::vector<std::string>& words, Output& out,
                    std::string& error) {
    out.folder = "Flplan/EROPS";
    out.name = words[1];
    out.lines = {words[1]};
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto parts = split(words[i], ':');
        const std::string* apt = data.airport(parts[0]);
        const std::string marks = parts.size() > 1 ? parts[1] : "";
        const std::size_t slash = marks.find('/');
        if (!apt || parts.size() != 2 || slash == std::string::npos) {
            error = "expected <ICAO>:<IN>/<OUT> with a known airport, not " + words[i];
            return false;
        }
        std::string line = *apt;
        for (char& c : line)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // Writes a blank where a flag is absent, so nothing of the airport record remains in these
        // columns. For "S/SE" the IN part sets S in column 13 and a blank in 14, and the OUT part
        // sets S in 16 and E in 17.
        const auto mark = [&](const std::string& f, int stops_col) {
            nav::put(line, {stops_col, 1}, f.find('S') != std::string::npos ? "S" : " ");
            nav::put(line, {stops_col + 1, 1}, f.find('E') != std::string::npos ? "E" : " ");
        };
        mark(marks.substr(0, slash), 13);
        mark(marks.substr(slash + 1), 16);
        out.lines.push_back(line);
    }
    // Three lines are the title and two airports, the least that makes a departure and a
    // destination.
    if (out.lines.size() < 3) {
        error = "a scenario needs a departure and a destination";
        return false;
    }
    return true;
}

} // namespace

bool build(const Database& data, const std::string& line, Output& out, std::string& error) {
    std::vector<std::string> words;
    for (auto& w : split(line, ' '))
        if (!w.empty()) words.push_back(w);
    // An ALT line with fewer than three words is not sent on and ends at the general format
    // message below.
    if (words.size() >= 3 && words[0] == "ALT") return build_alternates(data, words, out, error);
    if (words.size() >= 2 && words[0] == "SCENARIO") return build_scenario(data, words, out, error);
    if (words.size() < 5 || words[0] != "ROUTE") {
        error = "expected ROUTE <file> <DEP> <DES> <items>, ALT <DES> <ALT1> [<ALT2>] or "
                "SCENARIO <file> <ICAO>:<IN>/<OUT>...";
        return false;
    }
    const std::string* dep = data.airport(words[2]);
    const std::string* des = data.airport(words[3]);
    if (!dep || !des) {
        error = "unknown airport";
        return false;
    }
    std::vector<std::string> sid, rtd, ard;
    std::string crt = "EU";
    const auto last_ident = [&]() -> std::string {
        if (!rtd.empty()) return nav::get(rtd.back(), kIdent);
        if (!sid.empty()) return nav::get(sid.back(), kIdent);
        return "";
    };
    // The route builder's enroute section starts where the departure ends: its first line is a
    // copy of the last departure line, which the assembly marks as the route's first point.
    const auto start_enroute = [&] {
        // Copies only while the enroute list is empty, so SID or DAPT must stand before the first
        // DCT or AWY in the line. The copy also gives an airway that opens the enroute part its
        // starting ident.
        if (rtd.empty() && !sid.empty()) rtd.push_back(sid.back());
    };
    for (std::size_t i = 4; i < words.size(); ++i) {
        const auto parts = split(words[i], ':');
        const std::string& kind = parts[0];
        if (kind == "DCT" || kind == "AWY") start_enroute();
        if (kind == "SID" || kind == "STAR") {
            const auto legs = data.procedure(kind == "SID" ? words[2] : words[3], parts.at(1));
            if (legs.empty()) {
                error = "no procedure " + parts.at(1);
                return false;
            }
            for (const auto* l : legs)
                (kind == "SID" ? sid : ard).push_back(leg_record(*l, kind == "SID" ? '1' : '2'));
        } else if (kind == "APP") {
            // The approach legs and the go-around are looked up under the same name, but only
            // missing approach legs are an error.
            const auto legs = data.procedure(words[3], parts.at(1));
            if (legs.empty()) {
                error = "no procedure " + parts.at(1);
                return false;
            }
            add_approach(legs, data.go_around(words[3], parts.at(1)), ard);
        } else if (kind == "DAPT") {
            sid.push_back(airport_record(*dep, '1'));
        } else if (kind == "AAPT") {
            ard.push_back(airport_record(*des, '2'));
        } else if (kind == "DCT" || kind == "AFIX") {
            const std::string* p = data.point(parts.at(1), parts.size() > 2 ? parts[2] : "", error);
            if (!p) return false;
            crt = cruise_table(*p);
            std::string r = point_record(*p, "DCT", crt);
            // An AFIX goes to the arrival list and leaves the enroute list alone, so it does not
            // change the point from which a later AWY starts.
            if (kind == "AFIX") {
                nav::put(r, kSection, "2");
                ard.push_back(r);
            } else {
                rtd.push_back(r);
            }
        } else if (kind == "AWY") {
            const auto pts = data.airway(parts.at(1));
            const std::string from = last_ident(), to = pad(parts.at(2), 5);
            int a = -1, b = -1;
            for (int k = 0; k < static_cast<int>(pts.size()); ++k) {
                const std::string id = nav::get(*pts[static_cast<std::size_t>(k)], kIdent);
                if (id == from) a = k;
                if (id == to) b = k;
            }
            // Both ends must lie on the airway and differ. The walk below relies on this: it moves
            // from a towards b and stops only on reaching b.
            if (a < 0 || b < 0 || a == b) {
                error = "airway " + parts.at(1) + " does not join " + from + " and " + to;
                return false;
            }
            crt = nav::get(*pts.front(), {92, 2});
            // An airway can be flown against its record order. With a = 5 and b = 2 the step is -1
            // and points 4, 3 and 2 are added; point 5 is left out because it is already the last
            // line of the route.
            const int step = b > a ? 1 : -1;
            for (int k = a + step;; k += step) {
                // The airway record gives the key and the level; the rest of the line comes from
                // the nav record, as for a direct leg.
                const std::string* p =
                    data.point_by_key(nav::get(*pts[static_cast<std::size_t>(k)], {72, 10}));
                if (!p) {
                    error = "airway point without a nav record";
                    return false;
                }
                // The leg keeps the airway's level letter, as the route builder's airway legs
                // do: the export reads the route type from it.
                std::string r = point_record(*p, parts.at(1), crt);
                nav::put(r, nav::RouteRecord::AirwayLevel,
                         nav::get(*pts[static_cast<std::size_t>(k)], nav::AirwayRecord::Level));
                rtd.push_back(std::move(r));
                if (k == b) break;
            }
        } else {
            error = "unknown item " + words[i];
            return false;
        }
    }
    // Each section needs at least one line. DAPT and AAPT fill the departure and arrival sections
    // where no procedure is flown.
    if (sid.empty() || rtd.empty() || ard.empty()) {
        error = "a route needs departure, enroute and arrival points";
        return false;
    }
    // The route builder's own assembly: without approach legs every arrival line but the
    // arrival-route legs becomes final ("5") in the arrival section as well.
    std::vector<std::string> plan;
    if (routebuilder::assemble_plan(sid, rtd, ard, plan) != routebuilder::PlanRefusal::None) {
        error = "the arrival needs an airport, missed-approach or go-around point after its first";
        return false;
    }
    // Courses are worked out on the assembled plan, so this has to follow assemble_plan and come
    // before the plan is written.
    routebuilder::plan_courses(plan, *dep);

    // The route file as the route builder writes it.
    routebuilder::RouteFile file;
    // The header text is made from plan, so it must be built before plan is moved into the file
    // below. The three section lists are likewise moved only after the assembly has used them.
    file.header = routebuilder::route_header(false, data.cycle(), "TRAVENOR DEMO",
                                             routebuilder::route_text(plan), "");
    file.apt1 = *dep;
    file.apt2 = *des;
    file.plan = std::move(plan);
    file.departure = std::move(sid);
    file.enroute = std::move(rtd);
    file.arrival = std::move(ard);
    out.folder = "Flplan/Flightplans";
    out.name = words[1];
    // A route is handed over as one text. The writer in main uses lines only when text is empty,
    // as it is for alternates and scenarios.
    out.lines.clear();
    out.text = routebuilder::route_file_text(file, false);
    return true;
}

} // namespace demoroutes
