/*
 * Works out whether the departure, enroute and arrival sections join into one route.
 * completeness_bits compares the idents at the section ends and returns one bit for the airports
 * and one for each join. Route_Check feeds it the rows of the three lists with the current mode,
 * then stores the bits and the complete flag in p.rout; complete means all three bits, 1 + 2 + 4 =
 * 7.
 */
#include "routebuilder/core/route_check.h"

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/mdl_rout.h"
#include "routebuilder/core/program.h"
#include "shared/navdb/route_record.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

constexpr std::uint8_t kAirportsSet = 1, kDepartureJoins = 2, kArrivalJoins = 4;
constexpr std::uint8_t kAllBits = kAirportsSet | kDepartureJoins | kArrivalJoins;

// Idents of two sections meet only when both sections have lines.
bool same(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // Two empty optionals compare equal in C++, so without the first two tests two empty sections
    // would count as joined.
    return a && b && *a == *b;
}

} // namespace

std::uint8_t completeness_bits(std::uint8_t edit_mode, std::uint8_t airports_set,
                               const Rows& departure, const Rows& enroute, const Rows& arrival) {
    std::uint8_t bits = 0;
    if (edit_mode == kEditMain) {
        // Both low bits are needed in main mode: 3 passes, 1 or 2 alone does not.
        if ((airports_set & 3) == 3) bits |= kAirportsSet;
        if (!enroute.empty()) {
            // Without departure rows there is nothing to join, so an enroute section alone earns
            // this bit.
            if (departure.empty()) bits |= kDepartureJoins;
            if (same(last_ident(departure), first_ident(enroute))) bits |= kDepartureJoins;
        }
        // A departure that ends on the arrival's first point sets both joins, so a route with no
        // enroute rows can still reach 7.
        if (same(last_ident(departure), first_ident(arrival)))
            bits |= kDepartureJoins | kArrivalJoins;
    } else if (edit_mode == kEditAlternate) {
        if ((airports_set & 2) != 0) bits |= kAirportsSet;
        // Granted without looking at the departure rows.
        bits |= kDepartureJoins;
    } else {
        return 0;
    }
    if (same(last_ident(enroute), first_ident(arrival))) bits |= kArrivalJoins;
    if (!arrival.empty()) {
        // An airport point before the end joins the arrival; the scan ends where the route
        // comes back to its last point.
        const std::string end = navdb::get(arrival.back(), RouteRecord::Ident);
        // The last row is left out, so an arrival of one row gains nothing here. With idents A, B,
        // C, B the scan tests A and B, then stops; the mark is tested before the break, so that B
        // still counts.
        for (std::size_t i = 0; i + 1 < arrival.size(); ++i) {
            if (navdb::get(arrival[i], RouteRecord::AirportMark) == "APT") bits |= kArrivalJoins;
            if (navdb::get(arrival[i], RouteRecord::Ident) == end) break;
        }
    }
    return bits;
}

void Route_Check(Program& p) {
    MDL_ROUT& s = p.rout;
    const Frm_RDBG& t = p.frm_rdbg();
    s.route_bits = completeness_bits(s.edit_mode, s.airports_set, rows_of(t.LstSID),
                                     rows_of(t.LstRTD), rows_of(t.LstARD));
    s.route_complete = (s.route_bits & kAllBits) == kAllBits ? 1 : 0;
}

} // namespace routebuilder
