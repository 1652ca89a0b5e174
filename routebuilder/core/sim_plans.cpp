/*
 * Turns an assembled route into two simulator flight plans and writes them. sim_plans does the
 * conversion in memory without touching files: both forms get a header, the departure airport, the
 * usable route points and the destination airport, with the same waypoint numbers in each.
 * PLN_Save takes the airports from the main form, calls it once, and writes the two results
 * independently of each other.
 */
#include "routebuilder/core/sim_plans.h"

#include "platform/fs/paths.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_io.h"
#include "shared/geo/coords.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::AirportRecord;
using navdb::RouteRecord;

// The order matters to PLN_Save: entry 0 is the parent folder of the other two, entry 1 takes form
// A and entry 2 form B.
constexpr const char* kPlanFolders[] = {"Flplan\\FS2K", "Flplan\\FS2K\\ROUTE",
                                        "Flplan\\FS2K\\ROUTE_FS9"};

std::string trimmed(std::string_view rec, navdb::Field f) {
    return std::string(shared::Trim(navdb::get(rec, f)));
}

std::string rtrimmed(std::string_view rec, navdb::Field f) {
    return std::string(shared::RTrim(navdb::get(rec, f)));
}

// Elevation in feet as "+000364.00" or "-0000010.00".
std::string elevation_text(std::string_view apt) {
    const double feet =
        shared::Cols_Val(apt, AirportRecord::Elevation.first, AirportRecord::Elevation.last());
    // The sign replaces the leading zero instead of being inserted: 364 feet is formatted as
    // "0000364.00" and becomes "+000364.00". A negative value already carries its minus sign.
    std::string text = shared::Format(feet, "0000000.00");
    if (feet >= 0) text[0] = '+';
    return text;
}

struct Place {
    std::string lat, lon;
};
// Used for airport records as well as route lines, so it relies on both having the position in the
// same columns.
Place place_of(std::string_view rec) {
    const shared::Gps_Position g = shared::FSGps_Kord(navdb::get(rec, RouteRecord::Position));
    return {g.lat, g.lon};
}

// ICAO, latitude, longitude and elevation of an airport record.
std::string airport_fields(std::string_view apt) {
    const Place pl = place_of(apt);
    return navdb::get(apt, AirportRecord::Icao) + ", " + pl.lat + ", " + pl.lon + ", " +
           elevation_text(apt);
}

void airport_entry(SimPlans& out, int n, std::string_view apt) {
    const std::string icao = rtrimmed(apt, AirportRecord::Icao);
    const Place pl = place_of(apt);
    const std::string tail = ", A, " + pl.lat + ", " + pl.lon + ", " + elevation_text(apt) + ",";
    const std::string head = "waypoint." + std::to_string(n) + "=";
    out.a.push_back(head + icao + tail);
    // The empty first value stands where the route points of form B have their region.
    out.b.push_back(head + ", " + icao + ", , " + icao + tail);
}

} // namespace

SimPlans sim_plans(const std::string& apt1, const std::string& apt2, const Rows& plan,
                   bool alternate) {
    SimPlans out;
    out.name = trimmed(apt1, AirportRecord::Icao) + trimmed(apt2, AirportRecord::Icao) + "-" +
               (alternate ? "ALT" : "RTE");
    const std::string description = "description=" + trimmed(apt1, AirportRecord::Icao) + ", " +
                                    trimmed(apt2, AirportRecord::Icao);
    const std::string cruise =
        "cruising_altitude=" +
        shared::Format(shared::Cols_Val(apt1, AirportRecord::TransitionAltitude.first,
                                        AirportRecord::TransitionAltitude.last()),
                       "0");
    const std::string departure = "departure_id=" + airport_fields(apt1);
    const std::string destination = "destination_id=" + airport_fields(apt2);
    const std::string dep_name = "departure_name=" + rtrimmed(apt1, {21, 29});
    const std::string des_name = "destination_name=" + rtrimmed(apt2, {21, 29});
    // Both headers are assigned before any waypoint is appended, because the assignment replaces
    // all rows. Form B has the same header with the AppVersion line added in second place.
    out.a = {"[flightplan]", "title=" + out.name, description,           "type=IFR",  "routetype=3",
             cruise,         departure,           "departure_position=", destination, dep_name,
             des_name,       "alternate_name="};
    out.b = {"[flightplan]",
             "AppVersion=9.1.40901",
             "title=" + out.name,
             description,
             "type=IFR",
             "routetype=3",
             cruise,
             departure,
             "departure_position=",
             destination,
             dep_name,
             des_name,
             "alternate_name="};

    int n = 0;
    airport_entry(out, n++, apt1);
    // Holds the ident of the last point written, not of the last line read. Two lines with the
    // same ident therefore count as a repeat even when skipped lines lie between them.
    std::string last_ident;
    for (const std::string& r : plan) {
        const std::string ident = navdb::get(r, RouteRecord::Ident);
        // A point without a position cannot be placed, and a repeated ident, such as a departure's
        // last line opening the enroute section, would be numbered twice.
        if (navdb::blank(r, {50, 5}) || ident == last_ident) continue;
        const char letter = navdb::at(r, RouteRecord::KeyClass.first);
        // Airport lines are passed over because airport_entry writes the two end airports itself.
        if (letter == 'A') continue;
        // N and V are kept as they are; any other class letter is written as "I".
        const std::string kind = letter == 'N' || letter == 'V' ? std::string(1, letter) : "I";
        // An airway point needs role R, a name other than DIR and a class other than G; all others
        // are written without the airway name.
        const bool airway = letter != 'G' && navdb::at(r, RouteRecord::Role.first) == 'R' &&
                            navdb::get(r, {1, 3}) != "DIR";
        const Place pl = place_of(r);
        const std::string id = rtrimmed(r, RouteRecord::Ident);
        const std::string region = navdb::get(r, RouteRecord::KeyRegion);
        const std::string head = "waypoint." + std::to_string(n) + "=";
        const std::string where = pl.lat + ", " + pl.lon + ", +000000.00,";
        if (airway) {
            const std::string way = rtrimmed(r, RouteRecord::Way);
            // For region ED, ident ABC, class V and airway UL607 this gives "waypoint.1=EDABC,
            // V+LOCWAY, ..., UL607". Form A joins region and ident and puts a blank before the
            // airway; form B keeps them apart and has no such blank.
            out.a.push_back(head + region + id + ", " + kind + "+LOCWAY, " + where + " " + way);
            out.b.push_back(head + region + ", " + id + ", , " + id + ", " + kind + ", " + where +
                            way);
        } else {
            out.a.push_back(head + id + ", " + kind + ", " + where);
            out.b.push_back(head + region + ", " + id + ", , " + id + ", " + kind + ", " + where);
        }
        // Advanced only for a point that was written, so skipped lines leave no gap in the
        // numbers.
        ++n;
        last_ident = ident;
    }
    // The destination takes the next number: after two written points it is waypoint.3.
    airport_entry(out, n, apt2);
    return out;
}

bool PLN_Save(Program& p, const Rows& plan) {
    const platform::fs::Installation& inst = p.installation();
    const Frm_ROUT& w = p.frm_rout();
    const SimPlans plans =
        sim_plans(w.Txt_APT1.Text(), w.Txt_APT2.Text(), plan, p.rout.edit_mode == kEditAlternate);
    const std::string file = plans.name + ".PLN";
    // Each plan is tried; one that is not written is said, after the route's own "saved". A
    // name that is no plain file name makes no folder either.
    const auto folder = [&inst](const char* f) {
        return inst.folder_exists(f) || inst.make_folder(f);
    };
    // The file name is made from record text, so it is checked before use. When this is false the
    // tests below stop at once: no folder is made and both plans are reported as not saved. Flplan
    // itself must exist already; it is not created here.
    const bool named = platform::fs::is_plain_name(file) && inst.folder_exists("Flplan");
    bool written = true;
    for (int i : {1, 2}) {
        const std::string path = std::string(kPlanFolders[i]) + "\\" + file;
        // The parent folder is ensured before its subfolder, and the write is tried last. A
        // failure falls through to the box and the loop still goes on to the other plan.
        if (named && folder(kPlanFolders[0]) && folder(kPlanFolders[i]) &&
            inst.write_lines_atomic(path, i == 1 ? plans.a : plans.b))
            continue;
        Save_Failed(p, "The Simulator Flightplan", path);
        written = false;
    }
    return written;
}

} // namespace routebuilder
