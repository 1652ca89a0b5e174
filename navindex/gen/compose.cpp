/*
 * Turns the source tables into fixed-column record texts and writes them as record files. compose
 * fills the nav lines first, because airways and procedures find their points in those finished
 * lines through PointTable and copy column ranges out of them. The single-record builders each
 * start from a blank record and set fields, so a field that gets no value stays as the blank
 * record has it. write_navdb and write_directs then take the finished NavdbLines, and every record
 * file goes through write_records.
 */
#include "navindex/gen/compose.h"

#include "shared/navdb/position.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace navindex::gen {

using namespace shared::navdb;

namespace {

// Pads with zeros to the width. The sign of a negative value takes one of the columns, so
// digits(-12, 5) gives "-0012". A value with more digits than the width comes back longer and is
// not cut here.
std::string digits(long v, int width) {
    char buf[32];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%0*ld", width - 1, -v);
    else
        std::snprintf(buf, sizeof buf, "%0*ld", width, v);
    return buf;
}

std::string position_of(double lat, double lon, double var) {
    return format_position(to_units(lat, lon, var));
}

// Looks points up by ident in finished nav lines. It holds a reference to the caller's vector, and
// find returns pointers into it, so that vector must outlive the table and must not grow while the
// table or a found pointer is in use.
class PointTable {
public:
    explicit PointTable(const std::vector<std::string>& nav) : nav_(nav) {
        for (std::size_t i = 0; i < nav.size(); ++i)
            by_ident_[get(nav[i], WaypointLine::KeyIdent)].push_back(i);
    }

    // "IDENT" or "IDENT:RG"; `prefer` breaks a tie by region.
    const std::string* find(const std::string& token, const std::string& prefer,
                            std::string& error) const {
        const auto colon = token.find(':');
        const std::string ident = token.substr(0, colon);
        const std::string region = colon == std::string::npos ? "" : token.substr(colon + 1);
        // The ident goes through get just as the indexed idents did, so both sides of the
        // comparison are field texts. The region below is treated the same way.
        const auto it = by_ident_.find(get(ident, Field{1, 5}));
        std::vector<std::size_t> hits;
        if (it != by_ident_.end()) {
            for (auto i : it->second) {
                const std::string r = get(nav_[i], WaypointLine::KeyRegion);
                if (region.empty() || r == get(region, Field{1, 2})) hits.push_back(i);
            }
        }
        // The preferred region counts only when the token names none and several points match. It
        // must leave exactly one: with hits in K6, EG and EG and a preference for EG two remain,
        // so the full list stays and the point is reported as ambiguous.
        if (hits.size() > 1 && region.empty() && !prefer.empty()) {
            std::vector<std::size_t> pref;
            for (auto i : hits)
                if (get(nav_[i], WaypointLine::KeyRegion) == get(prefer, Field{1, 2}))
                    pref.push_back(i);
            if (pref.size() == 1) hits = pref;
        }
        if (hits.size() == 1) return &nav_[hits[0]];
        error = hits.empty() ? "unknown point " + token : "ambiguous point " + token;
        return nullptr;
    }

private:
    const std::vector<std::string>& nav_;
    std::map<std::string, std::vector<std::size_t>> by_ident_;
};

// Lays a grid of points over whole degrees, both limits included. Both steps must be above zero
// for the loops to end. The table counts longitude west positive, while SourcePoint has east
// positive, hence the changed sign below.
std::vector<SourcePoint> oceanic_points(const SourceOceanic& o) {
    std::vector<SourcePoint> out;
    for (int lat = o.lat_from; lat <= o.lat_to; lat += o.lat_step) {
        for (int lon = o.lon_from; lon <= o.lon_to; lon += o.lon_step) {
            SourcePoint p;
            char id[8];
            // Latitude 50 with longitude 30 gives "5030N". Only the last two digits of the
            // longitude are used, which keeps the ident to five characters, so longitude 130 gives
            // the same ident on that latitude.
            std::snprintf(id, sizeof id, "%02d%02dN", lat, lon % 100);
            p.ident = id;
            p.region = o.region;
            p.cls = "E";
            p.kind = "W";
            p.area = o.area;
            p.fir = o.fir;
            p.lat = lat;
            p.lon = -lon;
            out.push_back(std::move(p));
        }
    }
    return out;
}

// The characters a point or airport copies from the first record of its FIR (of its UIR when it
// names no FIR): only those a table states, so a FIR left with its record's own carries none.
class FirChars {
public:
    explicit FirChars(const std::vector<SourceFirPoint>& firs) {
        // try_emplace ignores an ident that is already there, so the first record of a FIR
        // decides, even when its characters are empty and a later record has some.
        for (const auto& f : firs) first_.try_emplace(f.ident, f.chars);
    }

    std::string carried(std::string line, const std::string& fir, const std::string& uir) const {
        // The UIR is looked up only when the point names no FIR at all. A FIR that is named but
        // not in the table does not fall back to it, and the line is returned unchanged.
        const auto it = first_.find(fir.empty() ? uir : fir);
        if (it != first_.end() && !it->second.empty()) put(line, NavRecord::FirChars, it->second);
        return line;
    }

private:
    std::map<std::string, std::string> first_;
};

} // namespace

// Region and ident are each written twice, once in the leading fields and once in the key fields.
// PointTable searches the key fields, while the airway descriptor takes its idents from the
// leading one, so the two must agree.
std::string nav_line(const SourcePoint& p) {
    auto r = blank_record<NavRecord>();
    r.set(NavRecord::Country, p.region);
    r.set(NavRecord::Ident, p.ident);
    r.set(NavRecord::Frequency, p.frequency);
    r.set(NavRecord::Name, p.name);
    r.set(NavRecord::Position, position_of(p.lat, p.lon, p.var));
    r.set(NavRecord::KeyRegion, p.region);
    r.set(NavRecord::KeyClass, p.cls);
    r.set(NavRecord::KeyIdent, p.ident);
    r.set(NavRecord::Kind, p.kind);
    r.set(NavRecord::Area, p.area);
    r.set(NavRecord::Fir, p.fir);
    r.set(NavRecord::Uir, p.uir);
    return r.text();
}

std::string airport_line(const SourceAirport& a) {
    auto r = blank_record<AirportRecord>();
    r.set(AirportRecord::Icao, a.icao);
    r.set(AirportRecord::Iata, a.iata);
    r.set(AirportRecord::Name, a.name);
    r.set(AirportRecord::Position, position_of(a.lat, a.lon, a.var));
    r.set(AirportRecord::Country, a.country);
    r.set(AirportRecord::Class, "A");
    r.set(AirportRecord::KeyIdent, a.icao);
    r.set(AirportRecord::Kind, "A");
    // The runway length is stored in hundreds of feet, rounded to the nearest: 10449 ft gives
    // "104" and 10499 ft gives "105".
    r.set(AirportRecord::Runway, digits(std::lround(a.runway_ft / 100.0), 3));
    r.set(AirportRecord::IcaoAgain, a.icao);
    r.set(AirportRecord::Area, a.area);
    r.set(AirportRecord::Fir, a.fir);
    r.set(AirportRecord::Uir, a.uir);
    r.set(AirportRecord::Elevation, digits(a.elevation_ft, 5));
    r.set(AirportRecord::TransitionAltitude, digits(a.transition_ft, 5));
    return r.text();
}

std::string fir_line(const SourceFirPoint& f) {
    auto r = blank_record<FirRecord>();
    r.set(FirRecord::Ident, f.ident);
    r.set(FirRecord::Kind, f.kind);
    // The position block is built with a variation of 0 and only its first 17 characters are used:
    // 8 for the latitude, then 9 for the longitude.
    const std::string block = position_of(f.lat, f.lon, 0);
    r.set(FirRecord::Latitude, block.substr(0, 8));
    r.set(FirRecord::Longitude, block.substr(8, 9));
    // Without characters in the table the record gets its own default: the first four of the
    // ident, a blank and the kind. FirChars reads the table and not this line, so the default
    // stays in the FIR record.
    r.set(FirRecord::Chars, f.chars.empty() ? get(f.ident, Field{1, 4}) + " " + f.kind : f.chars);
    return r.text();
}

// Columns count from 1. Airway "UL9" in area "EUR" from ABCDE to FGHIJ gives "UL9  /EUR   :
// ABCDE-FGHIJ". For "DCT" the slash is part of the name field, in column 5, so column 6 stays
// blank.
std::string airway_descriptor(const std::string& name, const std::string& area,
                              const std::string& first, const std::string& last) {
    std::string d(25, ' ');
    put(d, Field{1, 5}, name == "DCT" ? "DCT /" : name);
    if (name != "DCT") put(d, Field{6, 1}, "/");
    put(d, Field{7, 3}, area);
    put(d, Field{13, 1}, ":");
    put(d, Field{15, 5}, first);
    put(d, Field{20, 1}, "-");
    put(d, Field{21, 5}, last);
    return d;
}

// What belongs to the point is copied by column from its finished nav line, so the modelled
// variation and the carried FIR characters come along without being worked out again. Columns 50
// to 81 have the same place in both records.
std::string airway_line(const SourceAirway& a, const std::string& descriptor,
                        const std::string& point, bool last_point) {
    auto r = blank_record<AirwayRecord>();
    r.set(Field{1, 5}, a.name);
    r.set(AirwayRecord::IdentAndFrequency, get(point, NavRecord::IdentAndFrequency));
    r.set(AirwayRecord::Descriptor, descriptor);
    r.set(Field{50, 32}, get(point, Field{50, 32}));
    // Only the last point of a direct segment gets the end mark; named airways have none.
    if (a.name == "DCT" && last_point) r.set(AirwayRecord::SegmentEnd, "E");
    r.set(AirwayRecord::Level, a.level);
    r.set(AirwayRecord::OneWay, a.oneway);
    r.set(AirwayRecord::CruiseTable, a.cruise_table);
    r.set(AirwayRecord::Copied, get(point, NavRecord::Copied));
    r.set(AirwayRecord::FirChars, get(point, NavRecord::FirChars));
    r.set(AirwayRecord::Lower, a.lower);
    r.set(AirwayRecord::Upper, a.upper);
    return r.text();
}

// fix_line may be a nav record, an airport record or empty. Its columns 50 to 81 are copied as
// they stand, which relies on both record kinds keeping the same layout there. An empty one leaves
// these columns blank.
std::string procedure_line(const SourceProcedure& p, const SourceLeg& leg,
                           const std::string& fix_line) {
    auto r = blank_record<ProcedureRecord>();
    r.set(ProcedureRecord::ShortName, p.name);
    r.set(Field{21, 6}, p.name);
    if (p.type == "GA") {
        r.set(ProcedureRecord::ApproachSlash, "/");
        r.set(ProcedureRecord::ApproachName, p.approach);
    }
    if (p.type == "TRANS" || p.type == "APP" || p.type == "GA")
        r.set(ProcedureRecord::JoinFix, p.join_fix);
    if (!p.runway.empty()) r.set(Field{41, 5}, "RW" + p.runway);
    if (!fix_line.empty()) r.set(Field{50, 32}, get(fix_line, Field{50, 32}));
    if (leg.airport_leg) r.set(ProcedureRecord::AirportLeg, "G");
    if (leg.missed_approach) r.set(ProcedureRecord::MissedApproach, "M");
    if (leg.approach_fix != ' ')
        r.set(ProcedureRecord::ApproachFix, std::string(1, leg.approach_fix));
    if (leg.turn != ' ') r.set(ProcedureRecord::Turn, std::string(1, leg.turn));
    // A course of 0 counts as not given, so due north has to be stated as 360. For the altitude it
    // is a negative value that means none, and 0 is written as "00000".
    if (leg.course > 0) r.set(ProcedureRecord::Course, digits(leg.course, 3));
    if (leg.altitude >= 0) {
        r.set(ProcedureRecord::AltitudeQualifier, std::string(1, leg.altitude_qualifier));
        r.set(ProcedureRecord::Altitude, digits(leg.altitude, 5));
    }
    if (!leg.navaid.empty()) r.set(ProcedureRecord::Navaid, leg.navaid);
    // "TRANS" is coded as a departure, like "SID". Any type that is not a departure, "STAR" or
    // "APP", "GA" among them, falls through to " F".
    const bool departure = p.type == "SID" || p.type == "TRANS";
    r.set(ProcedureRecord::Type, departure          ? " D"
                                 : p.type == "STAR" ? " E"
                                 : p.type == "APP"  ? "AF"
                                                    : " F");
    r.set(ProcedureRecord::Role, departure ? "D" : p.type == "STAR" ? "E" : "F");
    r.set(ProcedureRecord::Airport, p.airport);
    if (!p.runway.empty()) {
        r.set(ProcedureRecord::RunwayMark, "RW");
        r.set(Field{137, 3}, p.runway);
    }
    return r.text();
}

// The steps depend on each other: nav lines before airways, airports before procedures. On failure
// out keeps the records composed so far, so it is usable only after true.
bool compose(const SourceData& src, NavdbLines& out, std::string& error,
             const VariationModel& variation) {
    out = NavdbLines{};
    out.cycle = src.cycle;
    // The item is taken by value, so the source tables keep their own variation. Without a model
    // it is returned as it came.
    const auto modelled = [&](auto item) {
        if (variation) item.var = variation(item.lat, item.lon);
        return item;
    };
    const FirChars fir_chars(src.firs);
    const auto nav_of = [&](const SourcePoint& p) {
        return fir_chars.carried(nav_line(modelled(p)), p.fir, p.uir);
    };
    for (const auto& p : src.points) out.nav.push_back(nav_of(p));
    for (const auto& o : src.oceanic)
        for (const auto& p : oceanic_points(o)) out.nav.push_back(nav_of(p));
    // The procedures repeat their airport's record: the modelled one.
    std::vector<SourceAirport> airport_list;
    // The list is filled completely before the next loop takes addresses into it, since a growing
    // vector would move its elements and leave the pointers in airports dangling. When an ICAO
    // code occurs twice, the later airport serves the procedures.
    for (const auto& a : src.airports) airport_list.push_back(modelled(a));
    std::map<std::string, const SourceAirport*> airports;
    for (const auto& a : airport_list) {
        out.apt.push_back(fir_chars.carried(airport_line(a), a.fir, a.uir));
        airports[a.icao] = &a;
    }
    for (const auto& f : src.firs) out.fir.push_back(fir_line(f));

    // points refers to out.nav itself, so nothing may be added to out.nav from here on. This is
    // why the points of the direct segments go to out.dctnav.
    const PointTable points(out.nav);
    std::set<std::string> airway_keys;
    // Airways and direct segments share one key space: the airway index holds both.
    const auto add_airways = [&](const std::vector<SourceAirway>& list, const PointTable& table,
                                 std::vector<std::string>& into) {
        for (const auto& a : list) {
            std::vector<const std::string*> pts;
            for (const auto& t : a.points) {
                // Airways pass no preferred region, so an ident that exists in several regions
                // must be written as "IDENT:RG".
                const auto* p = table.find(t, "", error);
                if (!p) {
                    error = "airway " + a.name + ": " + error;
                    return false;
                }
                pts.push_back(p);
            }
            const std::string desc =
                airway_descriptor(a.name, a.area, get(*pts.front(), NavRecord::Ident),
                                  get(*pts.back(), NavRecord::Ident));
            // The key is columns 15 to 25 of the descriptor, such as "ABCDE-FGHIJ". The name is
            // not part of it, so two airways of different names with the same end idents clash,
            // while the same route listed backwards has another key.
            if (!airway_keys.insert(desc.substr(14)).second) {
                error = "airway " + a.name + ": its key \"" + desc.substr(14) + "\" is not unique";
                return false;
            }
            for (std::size_t i = 0; i < pts.size(); ++i)
                into.push_back(airway_line(a, desc, *pts[i], i + 1 == pts.size()));
        }
        return true;
    };
    if (!add_airways(src.airways, points, out.awy)) return false;
    for (const auto& p : src.direct_points) out.dctnav.push_back(nav_of(p));
    // Direct segments may use the ordinary points as well as their own, so they search a joined
    // copy. An ident present in both lists under different regions needs its region stated.
    std::vector<std::string> with_directs = out.nav;
    with_directs.insert(with_directs.end(), out.dctnav.begin(), out.dctnav.end());
    const PointTable direct_points(with_directs);
    if (!add_airways(src.directs, direct_points, out.dctawy)) return false;

    // The procedures of one airport follow each other, in the order of the table.
    std::vector<const SourceProcedure*> procs;
    for (const auto& p : src.procedures) procs.push_back(&p);
    std::vector<std::string> order;
    for (const auto* p : procs)
        if (std::find(order.begin(), order.end(), p->airport) == order.end())
            order.push_back(p->airport);
    // Airports rank by their first appearance, and the stable sort keeps the table order within
    // each. Procedures listed for airports B, A, B come out as B, B, A.
    std::stable_sort(procs.begin(), procs.end(), [&](const auto* x, const auto* y) {
        return std::find(order.begin(), order.end(), x->airport) <
               std::find(order.begin(), order.end(), y->airport);
    });
    for (const auto* p : procs) {
        const auto ap = airports.find(p->airport);
        if (ap == airports.end()) {
            error = "procedure " + p->name + ": unknown airport " + p->airport;
            return false;
        }
        const std::string apt_line = airport_line(*ap->second);
        for (const auto& leg : p->legs) {
            // A leg with neither the airport mark nor a fix keeps this empty, and procedure_line
            // then copies no position. The airport mark wins when both are given.
            std::string fix;
            if (leg.airport_leg) {
                fix = apt_line;
            } else if (!leg.fix.empty()) {
                // The country of the airport settles an ident that exists in several regions. Only
                // ordinary points are searched, not those of the direct segments.
                const auto* f = points.find(leg.fix, ap->second->country, error);
                if (!f) {
                    error = "procedure " + p->airport + " " + p->name + ": " + error;
                    return false;
                }
                fix = *f;
            }
            out.def.push_back(procedure_line(*p, leg, fix));
        }
    }
    return true;
}

namespace {

bool write_records(const std::string& folder, const char* name,
                   const std::vector<std::string>& recs, int width, bool encoded,
                   std::string& error) {
    RecordWriter w(width, encoded);
    for (const auto& r : recs) w.add(r);
    if (!w.write(platform::fs::Place::of_path(folder).child(name))) {
        error = folder + "/" + name + ": cannot be written";
        return false;
    }
    return true;
}

} // namespace

bool write_navdb(const std::string& folder, const NavdbLines& lines, bool encoded,
                 std::string& error) {
    platform::fs::Place::of_path(folder).make_folder();
    const auto write = [&](const char* name, const std::vector<std::string>& recs, int width) {
        return write_records(folder, name, recs, width, encoded, error);
    };
    if (!write("nav.dat", lines.nav, NavRecord::Width) ||
        !write("apt.dat", lines.apt, AirportRecord::Width) ||
        !write("fir.dat", lines.fir, FirRecord::Width) ||
        !write("def.dat", lines.def, ProcedureRecord::Width) ||
        !write("awy.dat", lines.awy, AirwayRecord::Width))
        return false;
    if (!write_file_replacing(platform::fs::Place::of_path(folder).child("Cycle.inf"),
                              lines.cycle + "\r\n")) {
        error = folder + "/Cycle.inf: cannot be written";
        return false;
    }
    return true;
}

// dctawy.dat is tried only once dctnav.dat has been written.
bool write_directs(const std::string& folder, const NavdbLines& lines, bool encoded,
                   std::string& error) {
    platform::fs::Place::of_path(folder).make_folder();
    return write_records(folder, "dctnav.dat", lines.dctnav, NavRecord::Width, encoded, error) &&
           write_records(folder, "dctawy.dat", lines.dctawy, AirwayRecord::Width, encoded, error);
}

} // namespace navindex::gen
