// A pilot's rules over every demo flight and every file the simulator export writes for it.
// Each demo flight (a schedule row whose city pair has a route file) is released by the main
// program on the demo day with each of its default alternates, the demo's own release of
// TVA 0052 with its routed alternate among them, and TVA 0051 and 0052 once more on each North
// Atlantic track route the demo installation lays out; each release is opened in the export
// utility, which writes both adventures, the ACS GPS, EFIS98, SquawkBox and PS1.3 files and the
// GPS plans. Every cleared altitude, speed, heading, frequency and hand-off is then checked against
// the rules a pilot flies by, written from the domain: the fields' elevations and transition
// altitudes come from the demo's airport table, the plan's top level from the release's rows.
// The flights are released once for the whole sweep: one test walks the table of rules.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shared/ps1/ps1_records.h"
#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace pilot_sweep {
namespace {

namespace fs = std::filesystem;
using test_support::Slurp;

// The sweep reads the demo's tables straight from the source tree, while releases and exports are
// made in a copied installation, so a run leaves the tables here untouched.
const fs::path kSource = TRAVENOR_SOURCE_DIR;

// ---------------------------------------------------------------------------------------------
// The domain: airports and the demo flights, from the demo's own tables.

struct Field {
    std::string icao;
    double lat = 0, lon = 0;
    // Adventures and plans give levels in hundreds of feet, so the rules multiply a level by 100
    // before comparing it with this or with the transition altitude.
    double elevation = 0;  // ft
    double transition = 0; // ft
};

// Empty parts between separators are kept, so columns hold their places, but nothing follows a
// trailing separator: "a,,b" gives three parts, "a,b," gives two and an empty string none. Callers
// must check the size before indexing.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, sep)) out.push_back(part);
    return out;
}

// Text with CR LF or bare LF ends comes out the same, because one trailing CR is dropped. A
// newline at the very end adds no empty line, and index n is line n + 1 as an editor counts it.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::map<std::string, Field> Demo_Fields() {
    std::map<std::string, Field> out;
    for (const std::string& l : Lines_Of(Slurp(kSource / "demo/navdata/airports.csv"))) {
        // Blank lines, remarks and the header row must go before the conversions below, since
        // std::stod throws on text that is not a number.
        if (l.empty() || l[0] == '#' || l.rfind("icao,", 0) == 0) continue;
        const auto c = Split(l, ',');
        // Column 12 is the last one read, so 13 parts are needed. A row that ends in an empty
        // thirteenth column splits into 12 parts and is left out too.
        if (c.size() < 13) continue;
        out[c[0]] =
            Field{c[0], std::stod(c[7]), std::stod(c[8]), std::stod(c[10]), std::stod(c[12])};
    }
    return out;
}

// Great-circle distance by the spherical law of cosines: the angle between the points in degrees,
// at 60 nautical miles a degree. Two points on one meridian a degree of latitude apart give 60.
double Nm(double lat1, double lon1, double lat2, double lon2) {
    const double r = M_PI / 180;
    const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
    // Rounding can carry the cosine of two equal points just past 1, where acos returns NaN. The
    // clamp keeps the result at 0, so a comparison with a limit still works.
    return std::acos(std::clamp(c, -1.0, 1.0)) / r * 60;
}

// One release to sweep: the flight, the alternate and its role.
struct Release {
    std::string flight; // "TVA 0052"
    // This is the zero-based line of Schedule.sdl and is typed as the list index when the flight
    // is chosen, so it counts the lines the reader below passes over.
    int row = 0;        // its place in the main program's flight list
    std::string dep, des, alt;
    std::string role; // "first alternate, direct" ...
    // The number selects the button Opt_ALT1 or Opt_ALT2 in the main program and follows the order
    // of the destination's alternate list.
    int slot = 1;     // 1 or 2
    bool routed = false;
    std::string via;              // a route file other than the pair's first: "EIDWKBOS.T01"
    std::string srwy, drwy, arwy; // runways typed where the release names none
    // Empty until The_Sweep has released the flight; the rules open this file to learn the plan's
    // levels.
    std::string file;             // the release's file name in Flplan\Segment
    fs::path out;                 // the folder its exports were gathered in
    std::string route;            // the segment name the writers name files by
    std::string adv;              // the adventure's name, "TVA_52"
};

// Runways a pilot types where a route names none: the landing runways of the demo's airports.
const std::map<std::string, std::string> kRunways = {
    {"KBOS", "22L"}, {"KBDL", "24"},  {"KJFK", "31R"}, {"KEWR", "22L"}, {"BIKF", "01"},
    {"BIRK", "01"},  {"EIDW", "28"},  {"EINN", "24"},  {"EGAA", "25"},  {"EDDF", "25C"},
    {"EDDM", "26R"}, {"EGLL", "27R"}, {"CYQX", "21"},  {"KPHL", "27R"}, {"ZBAA", "36L"},
    {"ZSPD", "35R"}, {"ZSSS", "36R"}, {"ZSHC", "25"},
};

// Every schedule row whose city pair has a route file, with each default alternate.
std::vector<Release> Demo_Releases() {
    // Builds the list without running any program: flight, city pair, alternate, slot and role are
    // filled here, while the release file, output folder and export names stay empty until
    // The_Sweep sets them.
    std::vector<Release> out;
    const auto rows = Lines_Of(Slurp(kSource / "demo/schedule/Schedule.sdl"));
    std::set<std::string> done;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& r = rows[i];
        // Short lines are passed over because the fixed columns below reach to column 27. The
        // index i still counts them, so a flight keeps its place in the list.
        if (r.size() < 30) continue;
        // The schedule has fixed columns: the carrier in the first three, the number in columns 7
        // to 10. They are joined with a space, as in "TVA 0052", and later code cuts the name at
        // these same offsets.
        const std::string number = r.substr(0, 3) + " " + r.substr(6, 4);
        const std::string dep = r.substr(11, 4), des = r.substr(23, 4);
        if (!fs::exists(kSource / "demo/planner/Flplan/Flightplans" / (dep + des + ".001")))
            continue;
        // Only the first row of a city pair goes on. Later flights over the same pair are dropped,
        // which keeps the number of program runs down to the pairs and their alternates.
        if (!done.insert(dep + des).second) continue;
        std::vector<std::string> alts;
        for (const std::string& a :
             Lines_Of(Slurp(kSource / "demo/planner/Flplan/Airports" / (des + ".ALT"))))
            if (a.size() >= 4 && a[0] != '*' && std::isalpha(static_cast<unsigned char>(a[0])))
                alts.push_back(a.substr(0, 4));
        // The programs are driven with two alternate slots, so names after the second in the list
        // are not used. A destination with one alternate gives one release, and one with none
        // gives none.
        for (std::size_t k = 0; k < alts.size() && k < 2; ++k) {
            Release rel;
            rel.flight = number;
            rel.row = static_cast<int>(i);
            rel.dep = dep;
            rel.des = des;
            rel.alt = alts[k];
            rel.slot = static_cast<int>(k) + 1;
            rel.role = k == 0 ? "first alternate, direct" : "second alternate, direct";
            out.push_back(rel);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The files, as a pilot reads them.

struct Clearance {
    // Counted from 1, as an editor shows it, so that a finding can be looked up in the written
    // adventure.
    int line;
    double level; // hundreds of feet
};
struct Contact {
    int line;
    int next;        // comnext: 0 a centre, 2 the approach, ...
    double freq;     // MHz
    double lat, lon; // where the aircraft is (the last point flown to)
    // When set, the three values below place the contact better than lat and lon do, since the
    // aircraft was still on its way when the wait ended.
    bool waited;     // flown on until within a distance of a point first
    double wait_lat, wait_lon, wait_nm;
};
struct Jump {
    int line;
    // The level is the one cleared when the line was read, as a position line carries no level
    // that is kept here.
    double lat, lon, level;
};
struct Loop_Point {
    int line;
    double lat, lon, level;
};
// One part of an adventure: the flight to the destination, its go-around, the flight to the
// alternate, the alternate's go-around.
struct Part {
    std::vector<Clearance> clearances;
    std::vector<Contact> contacts;
    std::vector<Jump> jumps;
    std::vector<Loop_Point> points;
};
struct Adventure {
    // A part has an entry only if its label was met in the text, so a rule must look it up with
    // find and accept that it is absent.
    std::map<std::string, Part> parts; // "main", "missed", "alternate", "missed alternate"
    // Each pair is "key line N" and the value. The rules cut the key off the front again to choose
    // a band or range, so the key must stay the first word. These are kept for the whole
    // adventure, not by part.
    std::vector<std::pair<std::string, double>> headings, frequencies;
    std::string text;
};

// Finds the first bracketed pair of plain decimals, latitude first: "(42.3,-71.0)" gives 42.3 and
// -71.0. Anything else within the brackets, such as a variable or a space, gives no position.
std::optional<std::pair<double, double>> Position_In(const std::string& s) {
    static const std::regex pos(R"(\(([-0-9.]+),([-0-9.]+)\))");
    std::smatch m;
    if (!std::regex_search(s, m, pos)) return std::nullopt;
    return std::make_pair(std::stod(m[1]), std::stod(m[2]));
}

// True only if the whole text is a number. Leading spaces pass, trailing ones do not. The value is
// written even when the answer is false: "12a" returns false and leaves 12 in v, so a caller that
// ignores the result gets the leading digits or 0.
bool Number(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0';
}

// Reads the adventure from top to bottom as if it were flown once, without following jumps or
// conditions. The cleared level and the last position are carried from line to line and across
// part labels, so each point, jump and contact gets the values in force where it stands.
Adventure Read_Adventure(const std::string& text, const Field& dep) {
    Adventure a;
    a.text = text;
    std::string part = "main";
    // Before the first point loop the aircraft is taken to be at the departure field, so a contact
    // on the ground is placed there.
    double level = 0, lat = dep.lat, lon = dep.lon;
    std::optional<Contact> pending;
    bool waited = false;
    double wlat = 0, wlon = 0, wnm = 0;
    const auto lines = Lines_Of(text);
    for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
        std::string l = lines[n];
        // A semicolon starts a remark. Without one, find returns npos and substr takes the whole
        // line.
        const std::size_t semi = l.find(';');
        const std::string code = l.substr(0, semi);
        std::string t = code;
        t.erase(0, t.find_first_not_of(' '));
        while (!t.empty() && t.back() == ' ') t.pop_back();
        // A label switches every line after it to the new part until the next label. Lines before
        // the first label belong to "main".
        if (t == "misap:") part = "missed";
        if (t == "alternate:") part = "alternate";
        if (t == "misapa:") part = "missed alternate";
        Part& p = a.parts[part];
        const std::size_t eq = t.find('=');
        // Only a bare "key=value" counts as an assignment. A space anywhere in the trimmed text
        // marks another kind of statement, which is left alone.
        if (eq != std::string::npos && t.find(' ') == std::string::npos) {
            const std::string key = t.substr(0, eq), value = t.substr(eq + 1);
            double v = 0;
            if (key == "clralt" && Number(value, v)) {
                // The level is stored for the clearance itself and also kept for the points and
                // jumps that follow, so a point after clralt=240 is judged at 24,000 ft.
                level = v;
                p.clearances.push_back({n + 1, v});
            }
            if ((key == "ahdg" || key == "obsh1" || key == "o") && Number(value, v))
                a.headings.push_back({key + " line " + std::to_string(n + 1), v});
            if ((key == "comf" || key == "navq1" || key == "navq2" || key == "adfq" || key == "k" ||
                 key == "chcomft" || key == "chcomfg") &&
                Number(value, v))
                a.frequencies.push_back({key + " line " + std::to_string(n + 1), v});
            if (key == "comnext" && Number(value, v)) {
                // A contact takes two lines: comnext says who is called, the comf after it gives
                // the frequency. Position and wait are copied here, at the moment of the call. A
                // second comnext before any comf replaces the first.
                pending = Contact{n + 1, static_cast<int>(v), 0, lat, lon, waited, wlat, wlon, wnm};
                // The wait belongs to this one contact. Left set, it would place the next call at
                // the old waiting point as well.
                waited = false;
            }
            // A comf with no comnext open makes no contact, though its value is still checked as a
            // frequency through the list above.
            if (key == "comf" && pending && Number(value, v)) {
                pending->freq = v;
                p.contacts.push_back(*pending);
                pending.reset();
            }
        }
        if (t.rfind("while ground_distance(", 0) == 0) {
            const auto pos = Position_In(t);
            // The last ")>" is the comparison of the loop. What follows it decides the meaning: a
            // plain number is a wait until within that distance, anything else is the ordinary
            // loop of flying to a point.
            const std::size_t gt = t.rfind(")>");
            double d = 0;
            if (pos && gt != std::string::npos && Number(t.substr(gt + 2), d)) {
                // A wait on a distance of its own: flown on until within it.
                waited = true;
                wlat = pos->first;
                wlon = pos->second;
                wnm = d;
            } else if (pos) {
                // An ordinary loop moves the aircraft: its point becomes the position for later
                // contacts and is recorded at the current level. A wait leaves the position as it
                // was.
                lat = pos->first;
                lon = pos->second;
                p.points.push_back({n + 1, lat, lon, level});
            }
        }
        if (t.rfind("Set_Position ", 0) == 0 || t.rfind("setposition ", 0) == 0) {
            // Both spellings take their arguments after the first space. The first two must be
            // numbers for the jump to count, further ones are ignored, and the jump does not move
            // the position that contacts are given.
            const std::string rest = t.substr(t.find(' ') + 1);
            const auto c = Split(rest, ',');
            double la = 0, lo = 0;
            if (c.size() >= 2 && Number(c[0], la) && Number(c[1], lo))
                p.jumps.push_back({n + 1, la, lo, level});
        }
    }
    return a;
}

// The highest level of the plan: every row of the release with a flight or metric level, and
// the planned levels of its alternates (columns 25-27 of the alternate slots, lines 8-12).
double Top_Level(const std::string& release) {
    // Stays 0 when no row holds a level. The altitude rules then report every clearance as too
    // high, so an unreadable release shows up as failures.
    double top = 0;
    const auto lines = Lines_Of(release);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        double v = 0;
        if (n >= 7 && n <= 11 && l.size() >= 27 && l[0] != '*' && Number(l.substr(24, 3), v))
            top = std::max(top, v);
        // Column 20 holds the letter and the next three the level. The length test comes first so
        // that neither index runs past a short line.
        if (l.size() < 23 || (l[19] != 'F' && l[19] != 'S')) continue;
        if (Number(l.substr(20, 3), v)) top = std::max(top, v);
    }
    return top;
}

// The main route's levels at its top of climb and at its top of descent (the cruise level the
// descent leaves): the leg rows the TOC and TOD rows of the release's main section mark.
std::pair<double, double> Cruise_Ends(const std::string& release) {
    // Holds the section's rows without the marked TOC and TOD rows, because the marks count the
    // leg rows only. Pushing a marked row here would shift every later index.
    std::vector<std::string> rows;
    int state = 0; // 1: the count line is next, 2: in the rows
    double toc = 0, tod = 0;
    // Reads the level of a leg row from columns 21 to 23. The mark may have a fraction, which the
    // cast cuts off: 14.30 means row 14. A row outside those read so far gives 0, which the caller
    // takes as unknown.
    const auto level_of = [&](double row) {
        double v = 0;
        const int k = static_cast<int>(row);
        if (k >= 0 && k < static_cast<int>(rows.size()) && rows[k].size() >= 23)
            Number(rows[k].substr(20, 3), v);
        return v;
    };
    for (const std::string& l : Lines_Of(release)) {
        if (l == "[OPERATING - MAIN]") {
            state = 1;
            continue;
        }
        if (state == 0) continue;
        // The line right after the section header is a count, not a row, so it is skipped unread.
        if (state == 1) {
            state = 2;
            continue;
        }
        if (!l.empty() && l[0] == '[') break;
        double marked = 0;
        // Columns 120 to 124 hold the mark. A row that starts with "* TO" but is too short or has
        // no number there is kept as an ordinary row.
        if (l.rfind("* TO", 0) == 0 && l.size() >= 124 && Number(l.substr(119, 5), marked)) {
            if (l.rfind("* TOC", 0) == 0) toc = level_of(marked);
            // The descent leaves the level of the row before the marked one, hence the minus 1:
            // with a mark of 14.30 the top of climb reads row 14, the top of descent row 13.
            if (l.rfind("* TOD", 0) == 0) tod = level_of(marked - 1);
            continue;
        }
        rows.push_back(l);
    }
    return {toc, tod};
}

// ---------------------------------------------------------------------------------------------
// The releases and their exports, made once.

struct Sweep {
    fs::path work, inst;
    std::vector<Release> releases;
    std::map<std::string, Field> fields;
    // Collects every problem as text, so one failed release does not hide the next. The test stops
    // before the rules if anything stands here.
    std::string setup_error;
};

// Gives the command's exit code, or -1 if it was ended by a signal or could not be started. A
// caller that compares with 0 therefore catches all three cases.
int Shell(const std::string& cmd) {
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The new file is found by elimination, not by time: the name must have the flight's prefix, end
// in .RLS and be absent from the listing taken before the run. An empty result means no new name
// appeared, as when an existing file was overwritten.
std::string Newest_Release(const fs::path& segment, const std::string& prefix,
                           const std::set<std::string>& before) {
    for (const auto& e : fs::directory_iterator(segment)) {
        const std::string n = e.path().filename().string();
        if (n.rfind(prefix, 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".RLS" &&
            !before.count(n))
            return n;
    }
    return {};
}

// The set is sorted by name, and the choice of a route file relies on that order. A folder that
// does not exist gives an empty set.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> out;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

// Copies regular files with their subfolders and replaces files of the same name. A missing source
// is no error and leaves the target uncreated, so a rule sees the file as not written.
void Gather(const fs::path& from, const fs::path& to) {
    if (!fs::exists(from)) return;
    fs::create_directories(to);
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), from);
        fs::create_directories((to / rel).parent_path());
        fs::copy_file(e.path(), to / rel, fs::copy_options::overwrite_existing);
    }
}

// The static is filled on the first call and returned by reference afterwards, so the costly
// program runs happen once per process. The lambda has three stages: copy the installation,
// release every flight, then export each release into a folder of its own.
Sweep& The_Sweep() {
    static Sweep s = [] {
        Sweep w;
        w.fields = Demo_Fields();
        // The process number keeps test processes that run at the same time apart. Leftovers of an
        // earlier process with the same number are removed before use.
        w.work = fs::temp_directory_path() / ("pilot_sweep_" + std::to_string(::getpid()));
        fs::remove_all(w.work);
        fs::create_directories(w.work);
        w.inst = w.work / "install";
        if (!travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR,
                                                       w.inst)) {
            // Without an installation nothing can be run, so the sweep is returned with no
            // releases and the test stops on this text.
            w.setup_error = "no demo installation";
            return w;
        }
        // The common start of every command. Paths and the user name stand in single quotes so
        // that spaces reach the program intact, and the fixed day makes the releases independent
        // of the clock.
        const std::string drive = std::string("'") + XVK_DRIVE_EXE + "' --install '" +
                                  w.inst.string() + "' --today 2026-12-15 --user 'TRAVENOR DEMO' ";
        const fs::path segment = w.inst / "Flplan" / "Segment";
        // The route sets of the demo message's tracks that the demo installation lays out beside
        // the pairs' own routes: TVA 0051 flies each westbound member, TVA 0052 each eastbound
        // one, to a direct alternate.
        struct Track_Route {
            const char* flight;
            // The slot must match a release from Demo_Releases, which is then copied. A row whose
            // flight has no such alternate adds nothing.
            int slot;
            // The suffix after the city pair: dep, des and ".T01" make "EIDWKBOS.T01".
            const char* file;
            const char* track;
        };
        const Track_Route tracks[] = {
            {"TVA 0051", 1, ".T01", "A"}, {"TVA 0051", 2, ".T02", "C"},
            {"TVA 0051", 1, ".T03", "B"}, {"TVA 0052", 2, ".T01", "Z"},
            {"TVA 0052", 2, ".T02", "Y"},
        };
        std::vector<Release> all = Demo_Releases();
        // Loops over a second, fresh list because the body appends to the first, and growing a
        // vector while walking it would invalidate the loop's iterators.
        for (const Release& r : Demo_Releases())
            for (const Track_Route& t : tracks)
                if (r.flight == t.flight && r.slot == t.slot) {
                    // The copy keeps flight, row, alternate and slot. Only the route file and the
                    // role text differ, so the pair's own route is still released beside it.
                    Release nat = r;
                    nat.via = r.dep + r.des + t.file;
                    nat.role += std::string(", NAT track ") + t.track;
                    all.push_back(nat);
                }
        // The demo's own release: TVA 0052 with Shannon along its alternate route.
        for (Release r : all) {
            // This release takes the place of the direct one in slot 1. The empty via keeps a
            // track variant of the same flight from being mistaken for it.
            if (r.flight == "TVA 0052" && r.slot == 1 && r.via.empty()) {
                Release own = r;
                own.role = "first alternate, routed";
                own.routed = true;
                // The name is fixed because no program run makes this file: it is expected in the
                // copied installation's Segment folder, and the loop goes on without releasing
                // anything.
                own.file = "TVA0052_349-001.RLS";
                w.releases.push_back(own);
                continue;
            }
            // Must be taken before the program runs, as it is the only means of telling the new
            // release from those already there.
            const std::set<std::string> before = Names(segment);
            const fs::path script = w.work / "release.xvk";
            // The main program lists a pair's route files in name order.
            std::string route_choice;
            if (!r.via.empty()) {
                // Counts the pair's files in name order to find the list row. With .001 and .T01
                // present, .T01 comes second and gets 1, since digits sort before letters.
                int at = 0, found = -1;
                for (const std::string& n : Names(w.inst / "Flplan" / "Flightplans"))
                    if (n.rfind(r.dep + r.des + ".", 0) == 0) {
                        if (n == r.via) found = at;
                        ++at;
                    }
                if (found < 0) {
                    w.setup_error += "no route " + r.via + "\n";
                    continue;
                }
                // Row 0 is switched off before the wanted row is switched on. In this order the
                // choice also holds when the wanted row is row 0 itself.
                route_choice = "select frm_MANAGER.Lst_COMP 0 off\nselect frm_MANAGER.Lst_COMP " +
                               std::to_string(found) + " on\n";
            }
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the program below opens the script.
            std::ofstream(script) << "choose frm_MANAGER.Lst_Flight " << r.row << "\n"
                                  << route_choice << "click frm_MANAGER.Opt_ALT" << r.slot << "\n"
                                  << "click frm_MANAGER.Opt_DB\n"
                                  << "click frm_MANAGER.Cmd_Calc\n"
                                  << "click Frm_REPORT.Cmd_RLS\nquit\n";
            const fs::path log = w.work / "release.out";
            if (Shell(drive + "XVK2003 '" + script.string() + "' > '" + log.string() + "' 2>&1") !=
                0) {
                // The program's own output is added to the message, because the log is overwritten
                // by the next release. The loop goes on, so one run reports every flight that
                // failed.
                w.setup_error += r.flight + " was not released: " + Slurp(log) + "\n";
                continue;
            }
            // The prefix is the flight without its space and with an underscore: "TVA 0052" looks
            // for "TVA0052_".
            r.file = Newest_Release(segment, r.flight.substr(0, 3) + r.flight.substr(4, 4) + "_",
                                    before);
            if (r.file.empty()) {
                w.setup_error += r.flight + " left no release: " + Slurp(log) + "\n";
                continue;
            }
            // Proves that the list choice took effect: the release must name the route file.
            // Otherwise the sweep would test the pair's first route under a track's name.
            if (!r.via.empty() && Slurp(segment / r.file).find(r.via) == std::string::npos)
                w.setup_error += r.flight + " was not released on " + r.via + "\n";
            w.releases.push_back(r);
        }
        // Each release exported, its files gathered before the next one's replace them.
        const fs::path sims = w.inst / "Simulators";
        int k = 0;
        for (Release& r : w.releases) {
            // Each release needs its own folder because the adventure's name depends on the flight
            // number alone: TVA_52 is written for each alternate and each track.
            r.out = w.work / ("out" + std::to_string(k++));
            for (const char* d :
                 {"FS2002/flights/fs2kadv", "FS98/ADV", "EFIS98/FlightPlans", "PS13/ROUTES",
                  "FS2004/ACS-GPS/Programs", "FS98/ACS-GPS/Programs", "Documents"}) {
                // Emptying the folders first means that what is gathered afterwards came from this
                // release and not from the one before.
                fs::remove_all(sims / d);
                fs::create_directories(sims / d);
            }
            // These two folders are kept and lose only their .PLN files, since other contents may
            // belong to the installation.
            for (const char* d : {"FS2002/flights/myflts", "FS2000/PILOTS"})
                if (fs::exists(sims / d))
                    for (const auto& e : fs::directory_iterator(sims / d))
                        if (e.path().extension() == ".PLN") fs::remove(e.path());
            for (const char* d : {"Flplan/SQBOX", "Flplan/FS2K"}) {
                fs::remove_all(w.inst / d);
                fs::create_directories(w.inst / d);
            }
            // The utility is run twice with this one script file. The first run only loads the
            // release and prints the segment name and runway boxes; the second is written from
            // those answers and does the export.
            const fs::path script = w.work / "export.xvk";
            std::ofstream x(script);
            x << "file Flplan\\Segment\\" << r.file << "\n"
              << "click frm_XVK_FS.CmdLoad\n"
              << "dump-state Seg_Name\n"
              << "dump frm_XVK_FS.Txt_SRWY\n"
              << "dump frm_XVK_FS.Txt_DRWY\n"
              << "dump frm_XVK_FS.Txt_ARWY\n";
            // The stream lives on to the end of the loop body, so without this close the buffered
            // lines might not be on disk when the program reads them.
            x.close();
            const fs::path probe = w.work / "probe.out";
            Shell(drive + "XVK_FS '" + script.string() + "' > '" + probe.string() + "' 2>&1");
            // The boxes as the load left them: a runway a route names stands, the others a
            // pilot types.
            const std::string shown = Slurp(probe);
            // Finds the box's DUMP entry and takes the text after "text=" up to the line end. No
            // entry and an empty box both give an empty string.
            const auto box = [&](const std::string& name) {
                const std::size_t at = shown.find("DUMP frm_XVK_FS." + name);
                if (at == std::string::npos) return std::string();
                const std::size_t t = shown.find("text=", at);
                const std::size_t e = shown.find('\n', t);
                // The "text=" must come before the next DUMP entry, or it belongs to another box.
                // The search starts 5 characters on so as not to find this entry's own word.
                if (t == std::string::npos || t > shown.find("DUMP", at + 5)) return std::string();
                return shown.substr(t + 5, e - t - 5);
            };
            // The name is what follows "Seg_Name=", 9 characters long, up to the line end. Most
            // export files are named by it, so an empty one makes the rules look for files that do
            // not exist.
            const std::size_t seg = shown.find("Seg_Name=");
            r.route = seg == std::string::npos
                          ? std::string()
                          : shown.substr(seg + 9, shown.find('\n', seg) - seg - 9);
            // std::stoi drops the leading zeros: "TVA 0052" gives 52 and so "TVA_52".
            r.adv = "TVA_" + std::to_string(std::stoi(r.flight.substr(4)));
            // Gives a script line only for an empty box, so a runway from the route is never
            // overwritten. An airport missing from kRunways gives no line and the box stays empty.
            const auto runway = [&](const std::string& name, const std::string& icao) {
                const std::string now = box(name);
                if (!now.empty()) return std::string();
                const auto it = kRunways.find(icao);
                return it == kRunways.end() ? std::string()
                                            : "set frm_XVK_FS." + name + " " + it->second + "\n";
            };
            // Opening the file again truncates it, so none of the first script's lines remain. One
            // session then writes both adventures, which go to different folders, followed by the
            // other formats.
            std::ofstream y(script);
            y << "file Flplan\\Segment\\" << r.file << "\n"
              << "click frm_XVK_FS.CmdLoad\n"
              << runway("Txt_SRWY", r.dep) << runway("Txt_DRWY", r.des) << runway("Txt_ARWY", r.alt)
              << "set frm_XVK_FS.Chk_Jump 1\n"
              << "click frm_XVK_FS.Opt_FS2k\n"
              << "answer OK\nclick frm_XVK_FS.CmdADV\n"
              << "click frm_XVK_FS.Opt_FS98\n"
              << "answer OK\nclick frm_XVK_FS.CmdADV\n"
              << "choose frm_XVK_FS.TabStrip1 2\n"
              << "set frm_XVK_FS.Chk_EfisGA 1\n"
              << "set frm_XVK_FS.Chk_SQBOX 1\n"
              << "click frm_XVK_FS.Cmd_EXEC\n"
              << "choose frm_XVK_FS.TabStrip1 1\n"
              << "click frm_XVK_FS.Cmd_FS2K_Pref\n"
              << "dump frm_XVK_FS.Lbl_Stat\n"
              << "menu frm_XVK_FS.mnuEnd\n";
            y.close();
            const fs::path log = w.work / "export.out";
            // A failed export is noted with its log but the files are still gathered, and the next
            // release still gets its turn.
            if (Shell(drive + "--run-starts XVK_FS '" + script.string() + "' > '" + log.string() +
                      "' 2>&1") != 0)
                w.setup_error += r.flight + " " + r.alt + " was not exported: " + Slurp(log);
            Gather(sims, r.out / "Simulators");
            Gather(w.inst / "Flplan" / "SQBOX", r.out / "SQBOX");
            Gather(w.inst / "Flplan" / "FS2K", r.out / "FS2K");
            // The copy needs the folder to exist. Gather has made it by now, because SQBOX and
            // FS2K were created in the installation above and a source that exists always creates
            // its target.
            fs::copy_file(log, r.out / "export.out", fs::copy_options::overwrite_existing);
        }
        return w;
    }();
    return s;
}

// ---------------------------------------------------------------------------------------------
// The rules.

// One finding of a rule on a release's file.
struct Finding {
    // "where" names the file or target and usually the line, "what" the offending value. The test
    // joins them to the flight and alternate in its failure message.
    std::string where, what;
};

struct Target {
    // Also a lookup key: rules search for "GPS plans" and use the result without testing it, and
    // the CR LF rule compares with "PS1.3 route". Rename them in all those places together.
    std::string name;
    // The paths are those where files are expected, and most are given without checking that they
    // exist. The caller finds out by reading them.
    std::function<std::vector<fs::path>(const Release&)> files;
};

// The two simulators' adventures have the same name and differ only by folder.
fs::path Adv_File(const Release& r, bool fs98) {
    return r.out / "Simulators" / (fs98 ? "FS98/ADV" : "FS2002/flights/fs2kadv") / (r.adv + ".adv");
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> t = {
        {"FS2000/2 adventure", [](const Release& r) { return std::vector{Adv_File(r, false)}; }},
        {"FS98 adventure", [](const Release& r) { return std::vector{Adv_File(r, true)}; }},
        {"briefing",
         [](const Release& r) {
             return std::vector{r.out / "Simulators/FS2002/flights/fs2kadv" / (r.adv + ".BRF")};
         }},
        {"PS1.3 route",
         [](const Release& r) {
             return std::vector{r.out / "Simulators/PS13/ROUTES" / (r.route + ".ROU")};
         }},
        {"EFIS98 plans",
         [](const Release& r) {
             return std::vector{r.out / "Simulators/EFIS98/FlightPlans" / (r.route + ".efpu")};
         }},
        {"ACS GPS program",
         [](const Release& r) {
             return std::vector{r.out / "Simulators/FS2004/ACS-GPS/Programs" / (r.route + ".prg")};
         }},
        {"SquawkBox plan",
         [](const Release& r) { return std::vector{r.out / "SQBOX" / (r.route + ".sbp")}; }},
        {"GPS plans",
         [](const Release& r) {
             // Unlike the other targets this one searches, as the plans' names are not fixed here.
             // It returns only files that exist, so an empty list means that no plan was written.
             std::vector<fs::path> out;
             for (const fs::path& d :
                  {r.out / "FS2K", r.out / "Simulators/FS2002/flights/myflts",
                   r.out / "Simulators/FS2000/PILOTS", r.out / "Simulators/Documents"})
                 if (fs::exists(d))
                     for (const auto& e : fs::recursive_directory_iterator(d))
                         if (e.is_regular_file() && e.path().extension() == ".PLN")
                             out.push_back(e.path());
             return out;
         }},
    };
    return t;
}

// No findings means the rule holds, including when it had nothing to look at. That a file is
// present at all is the concern of the last rule.
struct Rule {
    std::string name;
    // The findings on one release; the rule reads what it needs of its files.
    std::function<std::vector<Finding>(const Release&, const Sweep&)> check;
};

std::string Where(const std::string& part, int line) {
    return part + " line " + std::to_string(line);
}

// The adventures of a release, both targets.
std::vector<std::pair<std::string, Adventure>> Adventures(const Release& r, const Sweep& s) {
    // Both files are read and parsed anew on every call, so rules share no state. An absent or
    // empty adventure is left out here. The departure must be in the airport table, as at() throws
    // otherwise.
    std::vector<std::pair<std::string, Adventure>> out;
    for (bool fs98 : {false, true}) {
        const std::string text = Slurp(Adv_File(r, fs98));
        if (text.empty()) continue;
        out.push_back({fs98 ? "FS98" : "FS2000/2", Read_Adventure(text, s.fields.at(r.dep))});
    }
    return out;
}

// An airport missing from the table gives a field of zeros, at latitude and longitude 0, rather
// than an exception. It is static so that the returned reference stays valid.
const Field& Field_Of(const Sweep& s, const std::string& icao) {
    static const Field none;
    const auto it = s.fields.find(icao);
    return it == s.fields.end() ? none : it->second;
}

// The field a part of the flight is flown to.
const Field& Part_Field(const Sweep& s, const Release& r, const std::string& part) {
    // "main" and "missed" belong to the destination, the two alternate parts to the alternate.
    return Field_Of(s, part == "alternate" || part == "missed alternate" ? r.alt : r.des);
}

// Each of the named parts of both adventures, with the field it is flown to.
void For_Parts(const Release& r, const Sweep& s, std::initializer_list<const char*> names,
               const std::function<void(const std::string& target, const std::string& part,
                                        const Part& p, const Field& field)>& each) {
    // A named part that the adventure does not have is passed over, so the callback runs at most
    // once for each part and target.
    for (const auto& [target, a] : Adventures(r, s))
        for (const char* part : names) {
            const auto it = a.parts.find(part);
            if (it != a.parts.end()) each(target, part, it->second, Part_Field(s, r, part));
        }
}

// The order here is the order of the printed table. The lambdas capture nothing and take all they
// need as arguments, so they can safely outlive this function.
std::vector<Rule> Rules() {
    std::vector<Rule> rules;
    rules.push_back({"every cleared altitude above the field and at most the plan's top level",
                     [](const Release& r, const Sweep& s) {
                         std::vector<Finding> f;
                         const double top = Top_Level(Slurp(s.inst / "Flplan/Segment" / r.file));
                         for (const auto& [target, a] : Adventures(r, s))
                             for (const auto& [part, p] : a.parts) {
                                 // The main part begins at one field and ends at another, so the
                                 // higher of the two counts: with 20 ft and 240 ft a clearance to
                                 // level 2, which is 200 ft, is reported.
                                 const double field =
                                     std::max(part == "main" ? Field_Of(s, r.dep).elevation : 0,
                                              Part_Field(s, r, part).elevation);
                                 for (const Clearance& c : p.clearances) {
                                     // A clearance exactly at the field is a finding, while one
                                     // exactly at the top level is allowed.
                                     if (c.level * 100 <= field)
                                         f.push_back({target + " " + Where(part, c.line),
                                                      std::to_string(c.level) + " at or below " +
                                                          std::to_string(field) + " ft"});
                                     if (c.level > top)
                                         f.push_back({target + " " + Where(part, c.line),
                                                      std::to_string(c.level) + " above FL" +
                                                          std::to_string(top)});
                                 }
                             }
                         return f;
                     }});
    rules.push_back(
        {"a go-around 1,000 to 5,000 ft above the field, at most its transition altitude",
         [](const Release& r, const Sweep& s) {
             std::vector<Finding> f;
             For_Parts(r, s, {"missed", "missed alternate"},
                       [&](const std::string& target, const std::string& part, const Part& p,
                           const Field& field) {
                           if (p.clearances.empty()) return;
                           // Only the first clearance of the part is the go-around altitude; later
                           // ones are not judged here. For a field at 20 ft, level 30 is 2,980 ft
                           // above it and passes if the transition altitude is at least 3,000 ft.
                           const Clearance& c = p.clearances.front();
                           const double above = c.level * 100 - field.elevation;
                           if (above < 1000 || above > 5000 || c.level * 100 > field.transition)
                               f.push_back({target + " " + Where(part, c.line),
                                            field.icao + " go-around to " +
                                                std::to_string(c.level * 100) + " ft"});
                       });
             return f;
         }});
    rules.push_back(
        {"on the climb-out no clearance below the one before it, on the descent none above",
         [](const Release& r, const Sweep& s) {
             std::vector<Finding> f;
             // The plan's two levels can differ after a step climb or descent, so the end of the
             // climb and the start of the descent are found separately and the steps between them
             // are left free.
             const auto ends = Cruise_Ends(Slurp(s.inst / "Flplan/Segment" / r.file));
             const double toc = ends.first, tod = ends.second;
             For_Parts(
                 r, s, {"main", "alternate"},
                 [&](const std::string& target, const std::string& part, const Part& p,
                     const Field&) {
                     const auto& c = p.clearances;
                     if (c.empty()) return;
                     // The climb-out ends at the level of the top of climb, the descent begins
                     // after the last clearance at the cruise level it leaves; on the way to
                     // an alternate both at its highest clearance.
                     double top = 0;
                     for (const Clearance& x : c) top = std::max(top, x.level);
                     const bool main = part == "main";
                     // The smaller of the plan's level and the highest clearance is used, so that
                     // some clearance always reaches it. A level of 0, which means none was found,
                     // falls back on the highest clearance.
                     const double climb_top = main && toc > 0 ? std::min(toc, top) : top;
                     const double cruise_end = main && tod > 0 ? std::min(tod, top) : top;
                     // "first" becomes the first clearance to reach the climb's end, "last" the
                     // last one at or above the cruise's end. For 60, 240, 370, 350, 110, 40 with
                     // 370 at the top of climb and 350 at the top of descent, first is 2 and last
                     // is 3, so the step from 370 to 350 is accepted.
                     std::size_t first = c.size(), last = 0;
                     for (std::size_t i = 0; i < c.size(); ++i) {
                         if (c[i].level >= climb_top && first == c.size()) first = i;
                         if (c[i].level >= cruise_end) last = i;
                     }
                     // Starts at 1 because each clearance is compared with the one before it.
                     // Equal levels pass in both directions.
                     for (std::size_t i = 1; i < c.size(); ++i) {
                         if (i <= first && c[i].level < c[i - 1].level)
                             f.push_back({target + " " + Where(part, c[i].line),
                                          "climb cleared down to " + std::to_string(c[i].level) +
                                              " after " + std::to_string(c[i - 1].level)});
                         if (i > last && c[i].level > c[i - 1].level)
                             f.push_back({target + " " + Where(part, c[i].line),
                                          "descent cleared up to " + std::to_string(c[i].level) +
                                              " after " + std::to_string(c[i - 1].level)});
                     }
                 });
             return f;
         }});
    rules.push_back(
        {"near the field a point is flown at most 3,000 ft above a three-degree path to it",
         [](const Release& r, const Sweep& s) {
             std::vector<Finding> f;
             For_Parts(r, s, {"main", "alternate"},
                       [&](const std::string& target, const std::string& part, const Part& p,
                           const Field& field) {
                           // Shared by jumps and points, which differ only in the word used in the
                           // finding.
                           const auto check = [&](int line, double lat, double lon, double level,
                                                  const char* what) {
                               const double d = Nm(lat, lon, field.lat, field.lon);
                               // Beyond 30 NM the aircraft may still be in cruise. The limit also
                               // passes over the start of the alternate part if it lies farther
                               // than that from the alternate.
                               if (d > 30) return;
                               const double above = level * 100 - field.elevation;
                               // A three-degree path climbs about 318 ft for each nautical mile.
                               // At 10 NM the limit is 3,000 + 3,180 = 6,180 ft above the field.
                               if (above > 3000 + 318 * d)
                                   f.push_back({target + " " + Where(part, line),
                                                std::string(what) + " " + std::to_string(d) +
                                                    " NM from " + field.icao + " at " +
                                                    std::to_string(level * 100) + " ft"});
                           };
                           for (const Jump& j : p.jumps)
                               check(j.line, j.lat, j.lon, j.level, "jump");
                           for (const Loop_Point& x : p.points)
                               check(x.line, x.lat, x.lon, x.level, "point");
                       });
             return f;
         }});
    rules.push_back(
        {"the approach hand-off within 40 NM of the field, and no centre after it",
         [](const Release& r, const Sweep& s) {
             std::vector<Finding> f;
             For_Parts(r, s, {"main", "alternate"},
                       [&](const std::string& target, const std::string& part, const Part& p,
                           const Field& field) {
                           // Set anew for each part, so a centre called on the way to the
                           // alternate is not held against the approach at the destination.
                           bool handed = false;
                           for (const Contact& c : p.contacts) {
                               if (c.next == 2) {
                                   // After a wait the aircraft is somewhere within wait_nm of the
                                   // waiting point, so the sum is the farthest it can be from the
                                   // field: 30 NM around a point 8 NM away gives 38.
                                   const double d =
                                       c.waited ? Nm(c.wait_lat, c.wait_lon, field.lat, field.lon) +
                                                      c.wait_nm
                                                : Nm(c.lat, c.lon, field.lat, field.lon);
                                   // One mile more than the rule's 40 is allowed before a finding
                                   // is made.
                                   if (d > 41)
                                       f.push_back({target + " " + Where(part, c.line),
                                                    "approach called " + std::to_string(d) +
                                                        " NM from " + field.icao});
                                   handed = true;
                               }
                               if (c.next == 0 && handed)
                                   f.push_back({target + " " + Where(part, c.line),
                                                "a centre called after the approach"});
                           }
                       });
             return f;
         }});
    rules.push_back(
        {"every heading 001-360 (0 only for none)", [](const Release& r, const Sweep& s) {
             // Headings come from two kinds of file: assignments in the adventures, where a value
             // must also be whole, and the legs of the PS1.3 route. A 0 is refused only for ahdg
             // and accepted for the other keys and the legs.
             std::vector<Finding> f;
             for (const auto& [target, a] : Adventures(r, s))
                 for (const auto& [where, v] : a.headings)
                     if (v < 0 || v > 360 || v != std::floor(v) ||
                         (where.rfind("ahdg", 0) == 0 && v == 0))
                         f.push_back({target + " " + where, std::to_string(v)});
             const std::string rou = Slurp(r.out / "Simulators/PS13/ROUTES" / (r.route + ".ROU"));
             const std::size_t n = shared::ps1::route_record_count(rou);
             // Legs are read from record 2 up to and including record n. A record that gives no
             // leg is passed over.
             for (std::size_t k = 2; k <= n; ++k) {
                 const auto leg = shared::ps1::read_leg(rou, k);
                 if (leg && (leg->heading < 0 || leg->heading > 360))
                     f.push_back(
                         {"PS1.3 record " + std::to_string(k), std::to_string(leg->heading)});
             }
             return f;
         }});
    rules.push_back({"every frequency in its band (COM 118-137, NAV 108-118 MHz, ADF 190-1750 kHz)",
                     [](const Release& r, const Sweep& s) {
                         std::vector<Finding> f;
                         for (const auto& [target, a] : Adventures(r, s))
                             for (const auto& [where, v] : a.frequencies) {
                                 // A frequency of 0 stands for none and belongs to no band, so it
                                 // is let through before the bands are tried.
                                 if (v == 0) continue;
                                 const std::string key = where.substr(0, where.find(' '));
                                 const bool com = key == "comf" || key.rfind("chcomf", 0) == 0;
                                 const bool adf = key == "adfq";
                                 // COM and ADF keys each have one band. The remaining keys may
                                 // hold either a VOR or an NDB frequency, so both bands are
                                 // accepted for them. The upper ends of the COM and VOR bands are
                                 // excluded, that of the NDB band is included.
                                 const bool ok =
                                     com   ? v >= 118 && v < 137
                                     : adf ? v >= 190 && v <= 1750
                                           : (v >= 108 && v < 118) || (v >= 190 && v <= 1750);
                                 if (!ok) f.push_back({target + " " + where, std::to_string(v)});
                             }
                         return f;
                     }});
    rules.push_back(
        {"the GPS, EFIS98, SquawkBox and ACS GPS plans: every altitude above the nearest field, "
         "at most the top level; every navaid frequency in its band",
         [](const Release& r, const Sweep& s) {
             std::vector<Finding> f;
             // Held in feet here, unlike in the adventure rules, because these plan files state
             // altitudes in feet.
             const double top = Top_Level(Slurp(s.inst / "Flplan/Segment" / r.file)) * 100;
             // The ground under a point: the elevation of the flight's nearest field.
             const auto ground = [&](double lat, double lon) {
                 // The start value is larger than any distance on earth, so the first field always
                 // replaces it. The result is an estimate from three fields, not terrain.
                 double best = 1e9, elevation = 0;
                 for (const std::string& icao : {r.dep, r.des, r.alt}) {
                     const Field& x = Field_Of(s, icao);
                     const double d = Nm(lat, lon, x.lat, x.lon);
                     if (d < best) best = d, elevation = x.elevation;
                 }
                 return elevation;
             };
             const auto altitude = [&](const std::string& where, double lat, double lon,
                                       double ft) {
                 // The same limits as for clearances: the top level itself is allowed, the
                 // ground's own height is not.
                 if (ft > top || ft <= ground(lat, lon))
                     f.push_back({where, std::to_string(ft) + " ft"});
             };
             const auto navaid = [&](const std::string& where, double v) {
                 if (v != 0 && !(v >= 108 && v < 118) && !(v >= 190 && v <= 1750))
                     f.push_back({where, "navaid " + std::to_string(v)});
             };
             // waypoint.N=ID, TYPE, N42* 18.00', W71* 3.60', +001000.00,
             const std::regex wpt(
                 R"(^waypoint\.\d+=([^,]*), ([^,]*), )"
                 R"(([NS])(\d+)\* ([\d.]+)', ([EW])(\d+)\* ([\d.]+)', ([+-][\d.]+),)");
             // The result is used without a test against end(), so the name must match the entry
             // in Targets exactly.
             const auto gps = std::find_if(Targets().begin(), Targets().end(),
                                           [](const Target& t) { return t.name == "GPS plans"; });
             for (const fs::path& p : gps->files(r)) {
                 int n = 0;
                 for (const std::string& l : Lines_Of(Slurp(p))) {
                     ++n;
                     const std::string where = p.filename().string() + " line " + std::to_string(n);
                     // The key with its equals sign is 18 characters long, and the number follows
                     // directly.
                     if (l.rfind("cruising_altitude=", 0) == 0 && std::stod(l.substr(18)) > top)
                         f.push_back({where, l});
                     std::smatch m;
                     // A field's own line stands at its elevation; 0 is a point without one.
                     if (!std::regex_search(l, m, wpt) || m[2] == "A" || std::stod(m[9]) == 0)
                         continue;
                     // Degrees and minutes become signed decimals, south and west negative: N42*
                     // 18.00' is 42.3 and W71* 3.60' is -71.06.
                     const double lat =
                         (m[3] == "S" ? -1 : 1) * (std::stod(m[4]) + std::stod(m[5]) / 60);
                     const double lon =
                         (m[6] == "W" ? -1 : 1) * (std::stod(m[7]) + std::stod(m[8]) / 60);
                     altitude(where + " " + m[1].str(), lat, lon, std::stod(m[9]));
                 }
             }
             // ID  LAT  LON  ALTITUDE(0: none)  COURSE  TYPE [FREQUENCY]
             const std::regex fix(
                 R"(^(\S+) +(-?[\d.]+) +(-?[\d.]+) +(\d{5}) +\d{3} +\S+(?: +([\d.]+))?)");
             // SquawkBox: DEP:DES:CRUISE-FEET on the first line.
             const auto sbp = Lines_Of(Slurp(r.out / "SQBOX" / (r.route + ".sbp")));
             // A missing plan gives no finding here; the last rule reports it.
             if (!sbp.empty()) {
                 const auto c = Split(sbp[0], ':');
                 const double dep = Field_Of(s, r.dep).elevation,
                              des = Field_Of(s, r.des).elevation;
                 // The count is tested first, so the third part is read only when it is there. The
                 // cruise altitude must be above both the departure and the destination field.
                 if (c.size() != 3 || std::stod(c[2]) > top ||
                     std::stod(c[2]) <= std::max(dep, des))
                     f.push_back({"SquawkBox line 1", sbp[0]});
             }
             // ACS GPS: a navaid's line "IDENT: FREQUENCY".
             const std::regex acs(R"(^\S+: ([\d.]+)$)");
             const auto prg =
                 Lines_Of(Slurp(r.out / "Simulators/FS2004/ACS-GPS/Programs" / (r.route + ".prg")));
             for (std::size_t i = 0; i < prg.size(); ++i) {
                 std::smatch m;
                 if (std::regex_search(prg[i], m, acs))
                     navaid("ACS GPS line " + std::to_string(i + 1), std::stod(m[1]));
             }
             const fs::path efis = r.out / "Simulators/EFIS98/FlightPlans";
             if (fs::exists(efis))
                 for (const auto& e : fs::directory_iterator(efis)) {
                     const auto lines = Lines_Of(Slurp(e.path()));
                     for (std::size_t i = 0; i < lines.size(); ++i) {
                         const std::string where =
                             e.path().filename().string() + " line " + std::to_string(i + 1);
                         // An airport section's fifth line is its navaid.
                         if ((lines[i] == "[DEPARTURE]" || lines[i] == "[ARRIVAL]") &&
                             i + 5 < lines.size() && !lines[i + 5].empty())
                             navaid(where, std::stod(lines[i + 5]));
                         std::smatch m;
                         if (!std::regex_search(lines[i], m, fix)) continue;
                         // An altitude of 00000 means none is given, so it must not be compared
                         // with the ground.
                         if (std::stod(m[4]) != 0)
                             altitude(where + " " + m[1].str(), std::stod(m[2]), std::stod(m[3]),
                                      std::stod(m[4]));
                         // The frequency is an optional last column. It is converted only if the
                         // line has one, since std::stod throws on empty text.
                         if (m[5].matched) navaid(where + " " + m[1].str(), std::stod(m[5]));
                     }
                 }
             return f;
         }});
    rules.push_back(
        {"a metric level (the plan's S levels) cleared at the hundred feet nearest its metres",
         [](const Release& r, const Sweep& s) {
             std::vector<Finding> f;
             // The metric levels of the plan's level profile, in tens of metres ("ODRAV/S1130").
             const std::string release = Slurp(s.inst / "Flplan/Segment" / r.file);
             const std::regex named(R"(/S(\d{4})\b)");
             // A set removes repeats and sorts, so the last element is the highest metric level. A
             // plan without any metric level leaves it empty and the rule passes.
             std::set<int> metres;
             for (std::sregex_iterator it(release.begin(), release.end(), named), end; it != end;
                  ++it)
                 metres.insert(std::stoi((*it)[1].str()) * 10);
             // Metres to the nearest hundred feet: S1130 is 11,300 m, or 37,073 ft, which is 370.7
             // hundreds and rounds to 371.
             const auto nearest = [](int m) { return std::round(m / 0.3048 / 100); };
             for (int m : metres)
                 For_Parts(
                     r, s, {"main"},
                     [&](const std::string& target, const std::string&, const Part& p,
                         const Field&) {
                         // Exact comparison works because the rounded value and a clearance
                         // written as a whole number are both exact in a double.
                         const double want = nearest(m);
                         if (std::none_of(p.clearances.begin(), p.clearances.end(),
                                          [&](const Clearance& c) { return c.level == want; }))
                             f.push_back({target, "no clearance to " +
                                                      std::to_string(int(want) * 100) + " ft for " +
                                                      std::to_string(m) + " m"});
                     });
             // The plans' cruising altitude: the highest metric level's.
             if (metres.empty()) return f;
             // rbegin is the highest level in the set. For 11,300 m the plans must show exactly
             // 37100.
             const double cruise = nearest(*metres.rbegin()) * 100;
             const auto sbp = Lines_Of(Slurp(r.out / "SQBOX" / (r.route + ".sbp")));
             // The tests run from left to right, so the third part is touched only when the file
             // has a first line and that line has three parts.
             if (sbp.empty() || Split(sbp[0], ':').size() != 3 ||
                 std::stod(Split(sbp[0], ':')[2]) != cruise)
                 f.push_back({"SquawkBox line 1", sbp.empty() ? "none" : sbp[0]});
             const auto gps = std::find_if(Targets().begin(), Targets().end(),
                                           [](const Target& t) { return t.name == "GPS plans"; });
             for (const fs::path& p : gps->files(r))
                 for (const std::string& l : Lines_Of(Slurp(p)))
                     if (l.rfind("cruising_altitude=", 0) == 0 && std::stod(l.substr(18)) != cruise)
                         f.push_back({p.filename().string(), l});
             return f;
         }});
    rules.push_back({"knots (at most 250) below FL100, no Mach code below FL200",
                     [](const Release& r, const Sweep&) {
                         std::vector<Finding> f;
                         const std::string rou =
                             Slurp(r.out / "Simulators/PS13/ROUTES" / (r.route + ".ROU"));
                         const std::size_t n = shared::ps1::route_record_count(rou);
                         // Without this, a missing route would pass, as the loop below would have
                         // no legs to judge.
                         if (n == 0) f.push_back({"PS1.3", "no route"});
                         for (std::size_t k = 2; k <= n; ++k) {
                             const auto leg = shared::ps1::read_leg(rou, k);
                             if (!leg) continue;
                             // The sign selects the unit. A value of 0 or more is in tens of feet,
                             // so 450 is 4,500 ft; a negative one is a flight level times ten, so
                             // -3500 is FL350 or 35,000 ft.
                             const double ft = leg->altitude >= 0 ? leg->altitude * 10.0
                                                                  : -leg->altitude / 10.0 * 100;
                             // One field holds both kinds of speed, and anything above 400 is
                             // taken as a Mach code. Thus 310 at 8,000 ft is a finding, 310 at
                             // 15,000 ft passes, and a Mach code passes only from 20,000 ft up.
                             const bool mach = leg->speed > 400;
                             if ((ft < 10000 && (mach || leg->speed > 250)) || (ft < 20000 && mach))
                                 f.push_back({"PS1.3 record " + std::to_string(k),
                                              std::to_string(leg->speed) + " at " +
                                                  std::to_string(ft) + " ft"});
                         }
                         return f;
                     }});
    rules.push_back(
        {"every target written, its text in CR LF lines", [](const Release& r, const Sweep&) {
             std::vector<Finding> f;
             for (const Target& t : Targets()) {
                 const auto files = t.files(r);
                 // Only a target that searches for its files can give an empty list. The others
                 // always name a path and are caught by the empty text below.
                 if (files.empty()) f.push_back({t.name, "not written"});
                 for (const fs::path& p : files) {
                     const std::string b = Slurp(p);
                     if (b.empty()) {
                         f.push_back({t.name, p.filename().string() + " not written"});
                         continue;
                     }
                     // This file is read by records and not by lines, so a byte equal to LF in it
                     // means nothing. It only has to hold something.
                     if (t.name == "PS1.3 route") continue;
                     // Looks for an LF without a CR before it, also at the very start. The break
                     // limits this to one finding per file.
                     for (std::size_t i = 0; i < b.size(); ++i)
                         if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r')) {
                             f.push_back({t.name, p.filename().string() + ": a line without CR"});
                             break;
                         }
                 }
             }
             return f;
         }});
    return rules;
}

// One test covers the whole table, so the programs' runs are shared. The two assertions end it
// early, since rules over an incomplete sweep would only repeat the setup's errors.
TEST(PilotSweep, EveryRuleOverEveryDemoFlightRoleAndTarget) {
    Sweep& s = The_Sweep();
    ASSERT_TRUE(s.setup_error.empty()) << s.setup_error;
    ASSERT_FALSE(s.releases.empty());
    // The structure a simulator's compiler reads, for every adventure written.
    std::string advs;
    // All adventures go to the checker in a single run. They are listed whether or not they were
    // written, each in quotes because of possible spaces in the path.
    for (const Release& r : s.releases)
        for (bool fs98 : {false, true}) advs += " '" + Adv_File(r, fs98).string() + "'";
    EXPECT_EQ(Shell("'" + (kSource / "tests/demo/check-adventure").string() + "'" + advs), 0);

    // The table: a row per rule, a column per release.
    std::ostringstream table;
    for (const Release& r : s.releases)
        table << r.flight << " " << r.dep << "-" << r.des << " " << r.alt << " (" << r.role
              << ")\n";
    for (const Rule& rule : Rules()) {
        table << rule.name << ":";
        for (const Release& r : s.releases) {
            const auto found = rule.check(r, s);
            table << " " << (found.empty() ? "ok" : "FAIL");
            // ADD_FAILURE does not stop the test, so one run lists every finding of every rule and
            // release, and the table is still completed.
            for (const Finding& x : found)
                ADD_FAILURE() << rule.name << "\n  " << r.flight << " " << r.dep << "-" << r.des
                              << " alternate " << r.alt << " (" << r.role << "): " << x.where
                              << ": " << x.what;
        }
        table << "\n";
    }
    // Printed on success as well, so the log shows which flights and rules were covered.
    std::cout << table.str();
    // The work folder is removed only after a clean result. On a failure the releases, scripts and
    // gathered exports stay for inspection, also when an assertion above ended the test.
    if (!::testing::Test::HasFailure()) fs::remove_all(s.work);
}

} // namespace
} // namespace pilot_sweep
