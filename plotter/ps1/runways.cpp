/*
 * Looks up an airport's group of records in the PS13Dir region files and either picks one runway
 * out of it or draws them all. A group is the record the opening stops at plus those after it
 * marked `further`; the first record without that mark belongs to something else and ends the
 * group. The files hold a true heading for one direction of each runway, so the search works out
 * the magnetic number and tests both directions. The drawing needs no numbers and uses the true
 * heading directly.
 */
#include "plotter/ps1/runways.h"

#include <istream>
#include <string>

#include "platform/fs/input_file.h"
#include "platform/ui/host.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/destination.h"
#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/ps1/apt_record.h"

namespace plotter {

namespace {

std::string Ps13Folder(Context& ctx) {
    return ctx.control ? ctx.control->CtlLookup("PS13Dir") : "";
}

// Forward: 2 fits L, 3 C, 1 R, 0 no letter; the other direction swaps left and right.
bool SideFits(int code, int wanted, bool opposite) {
    // The two numberings differ: `wanted` counts 1 L, 2 C, 3 R, while `code` has 2 for L, 3 for C,
    // 1 for R. Seen from the other end 09L is 27R, so a wanted R then needs code 2.
    switch (wanted) {
    case 0:
        return code == 0;
    case 1:
        return code == (opposite ? 1 : 2);
    case 2:
        return code == 3;
    case 3:
        return code == (opposite ? 2 : 1);
    default:
        return false;
    }
}

void GetRwyCoordsMessage(ui::Host& host, bool report, const char* text) {
    if (report) host.MsgBoxTitled(text, ui::vbOKOnly, "GET RWY COORDS:");
}

} // namespace

bool GetRunwayCoords(Context& ctx, ui::Host& host, const WantedRunway& wanted, RunwayInfo& runway,
                     bool report) {
    // Cleared first, so nothing from an earlier lookup survives a failure, and an invalid position
    // tells the caller that the airport itself was not found.
    runway = RunwayInfo{};
    runway.pos = {InvalidCoordinate, InvalidCoordinate};
    const std::string folder = Ps13Folder(ctx);
    platform::fs::InputFile in;
    if (!ps1::OpenAptForAirport(folder, ctx.working, wanted.airport, in) || !in.good()) {
        if (report)
            host.MsgBoxTitled("PATH: " + folder + "\nAPT:  " + std::string(wanted.airport) +
                                  "\nFILE: " + std::to_string(in.good() ? 1 : 0),
                              ui::vbOKOnly, "CAN'T FIND:");
        return false;
    }
    // A damaged record's impossible position is never handed on as a runway.
    const auto found = [&](const Position& pos, double heading) {
        if (IsInvalidPosition(pos)) {
            if (report)
                host.MsgBoxTitled("BAD LAT/LNG IN FILE AT APT:  " + std::string(wanted.airport),
                                  ui::vbOKOnly, "GET RWY COORDS:");
            return false;
        }
        runway.pos = pos;
        runway.heading = heading;
        return true;
    };
    Position airport;
    double variation = 0;
    unsigned char r[ps1::AptRecordBytes];
    for (bool first = true;; first = false) {
        in.read(reinterpret_cast<char*>(r), ps1::AptRecordBytes);
        if (in.gcount() == 0) {
            GetRwyCoordsMessage(host, report, "UNEXPECTED END OF FILE");
            return false;
        }
        if (in.gcount() < static_cast<std::streamsize>(ps1::AptRecordBytes)) {
            GetRwyCoordsMessage(host, report, "RECORD TOO SHORT");
            return false;
        }
        const ps1::AptRecord rec = ps1::AptRecordFromBytes(r);
        // The group ended without a match, so the airport's own position stands in for the runway.
        // This must come before the record is used, as it is no longer one of this airport's.
        if (!first && !rec.further) return found(airport, wanted.number * 10);
        if (first) {
            // From here a failure tells the airport found from the runway missing.
            airport = runway.pos = rec.pos;
            runway.elevation = rec.elevation;
            variation = IsInvalidPosition(airport) ? 0 : MagVarInRange(airport.lat, airport.lon);
        }
        // Variation counts west as positive, so it is added to the true heading: 270 with 6.8 west
        // gives 276, the fraction being dropped. The two lines below bring the sum back into 1 to
        // 360.
        int n = rec.true_heading + static_cast<int>(variation);
        if (n > 360) n -= 360;
        if (n < 1) n += 360;
        // The record can ask for its number to be rounded down or up; otherwise 275 gives 27 and
        // 276 gives 28.
        const int v = rec.RoundedDown() ? n / 10 : rec.RoundedUp() ? (n + 9) / 10 : (n + 4) / 10;
        const int code = rec.SideCode();
        if (v == wanted.number && SideFits(code, wanted.side, false)) return found(rec.pos, n);
        // The same strip from its other end: 28 + 18 = 46, less 36 is 10, and heading 276 becomes
        // 96.
        const int other = v + 18 > 36 ? v + 18 - 36 : v + 18;
        if (other == wanted.number && SideFits(code, wanted.side, true))
            return found(rec.pos, n + 180 > 360 ? n + 180 - 360 : n + 180);
    }
}

bool GetStartRunway(Context& ctx, ui::Host& host, const WantedRunway& wanted, Position& pos) {
    RunwayInfo runway;
    const bool ok = GetRunwayCoords(ctx, host, wanted, runway);
    // Copied on failure too: DrawProcedurePanel still takes the variation at this position when
    // the lookup gave false.
    pos = runway.pos;
    return ok;
}

bool DrawAirportRunways(Context& ctx, DeviceContext& dc, ui::Host& host, bool colour,
                        std::string_view ident, bool report) {
    platform::fs::InputFile in;
    if (!ps1::OpenAptForAirport(Ps13Folder(ctx), ctx.working, ident, in) || !in.good()) {
        if (report)
            host.MsgBoxTitled(std::string(ident), ui::vbOKOnly | ui::vbCritical,
                              "AIRPORT NOT IN DATABASE:");
        return false;
    }
    dc.SelectPen({colour ? ui::RGB(0, 255, 0) : ui::vbBlack, 1, PenSolid});
    unsigned char r[ps1::AptRecordBytes];
    // Running out of records simply ends the drawing here, where GetRunwayCoords reports it as a
    // failure.
    for (bool first = true; in.read(reinterpret_cast<char*>(r), ps1::AptRecordBytes);
         first = false) {
        const ps1::AptRecord rec = ps1::AptRecordFromBytes(r);
        if (!first && !rec.further) break;
        // A damaged record's impossible centre would put a line anywhere.
        if (IsInvalidPosition(rec.pos)) continue;
        // The record's position is the middle of the runway, so each end lies half the length
        // away: 12000 ft gives 6000 ft, about 0.987 NM.
        const double half = rec.length * 0.5 * NmPerFoot;
        const Position a = Destination(rec.pos, rec.true_heading, half);
        const Position b = Destination(rec.pos, rec.true_heading + 180, half);
        DrawLeg(ctx, dc, StraightLine, a, b, 10, 0);
    }
    return true;
}

} // namespace plotter
