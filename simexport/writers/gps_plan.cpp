/*
 * Turns airport records and leg lines into the numbered waypoint lines of a GPS plan held in
 * memory. Coordinates come from the shared position converter, and each finished line is appended
 * to the plan's text. The plan's counter is the only numbering, so waypoints must be added in
 * flying order: departure, legs, destination.
 */
#include "simexport/writers/gps_plan.h"

#include "platform/text/lines.h"
#include "shared/geo/coords.h"
#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/trim.h"

namespace simexport {

namespace {

namespace calc = shared::calc;
using shared::navdb::AirportRecord;

// The leg line's procedure or airway name where "DIR" marks a direct leg.
constexpr calc::Field kGpsDirect{1, 3};

std::string Gps_Number_Key(int n) {
    return "waypoint." + shared::Format(n, "0") + "=";
}

std::string Gps_Trimmed(std::string_view row, calc::Field f) {
    return std::string(shared::RTrim(calc::get(row, f)));
}

} // namespace

void Gps_Plan::line(std::string_view l) {
    platform::text::append_crlf(text, l);
}

std::string Gps_Elevation(std::string_view airport) {
    const double feet = shared::Plain_Val(shared::navdb::get(airport, AirportRecord::Elevation));
    // The mask pads to seven digits, so a plus can replace the leading zero without changing the
    // width: 1234 gives "0001234.00", then "+001234.00".
    std::string t = shared::Format(feet, "0000000.00");
    if (feet >= 0) t[0] = '+';
    return t;
}

std::string Gps_Airport_Place(std::string_view airport) {
    const shared::Gps_Position p =
        shared::FSGps_Kord(shared::navdb::get(airport, AirportRecord::Position));
    return ", " + p.lat + ", " + p.lon + ", " + Gps_Elevation(airport);
}

void Gps_Airport_Waypoint(Gps_Plan& plan, std::string_view code, std::string_view airport) {
    plan.line(Gps_Number_Key(plan.counter) + std::string(code) + ", A" +
              Gps_Airport_Place(airport) + ",");
    ++plan.counter;
}

void FSGps_List(std::string_view line, Gps_Plan& plan) {
    const shared::Gps_Position p = shared::FSGps_Kord(calc::get(line, calc::Position));
    const std::string kind(calc::get(line, calc::KeyClass));
    // Leaving before the counter moves keeps the waypoint numbers consecutive.
    if (kind == "A") return;
    const std::string ident = Gps_Trimmed(line, calc::Ident);
    // The elevation is a fixed zero here; only airport waypoints take one from their record.
    const std::string place = ", " + p.lat + ", " + p.lon + ", +000000.00";
    std::string out;
    if (kind == "G") {
        out = Gps_Number_Key(plan.counter) + ident + ", I" + place + ",";
    } else {
        const std::string letter = kind == "N" || kind == "V" ? kind : "I";
        // An airway point puts the region, untrimmed, before its ident and ends in the track name:
        // region "ED", ident "ABC", kind "V" at number 3 starts "waypoint.3=EDABC, V+LOCWAY".
        // Other points end in a bare comma.
        if (calc::get(line, calc::PointKind) == "R" && calc::get(line, kGpsDirect) != "DIR")
            out = Gps_Number_Key(plan.counter) + std::string(calc::get(line, calc::KeyRegion)) +
                  ident + ", " + letter + "+LOCWAY" + place + ", " +
                  Gps_Trimmed(line, calc::TrackName);
        else
            out = Gps_Number_Key(plan.counter) + ident + ", " + letter + place + ",";
    }
    plan.line(out);
    ++plan.counter;
}

} // namespace simexport
