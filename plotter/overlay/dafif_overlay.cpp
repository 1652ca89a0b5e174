/*
 * Reads fixed-size records from binary files and draws them as route lines or names on the chart.
 * DrawDafif picks the layers from the pass bits and the switches; Layer opens a file and hands its
 * stream to a draw function, which walks the records with EachRecord. A record has to get past its
 * switch and then the position tests before it is drawn. The draw functions set pens, font and
 * colours on the shared device context and do not restore them.
 */
#include "plotter/overlay/dafif_overlay.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "plotter/chart/chart_band.h"
#include "plotter/data/dat_file.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/dafif_records.h"

namespace plotter {

namespace {

using namespace dafif;

// Degrees times 100 plus minutes: 9000 is 90 degrees, 18000 is 180. A NaN fails the comparisons
// and so counts as out of range.
bool InRange(double lat, double lon) {
    return lat >= -9000 && lat <= 9000 && lon >= -18000 && lon <= 18000;
}

// The screen point of a record's position when it is in range, projects and lies near the map.
bool Place(const Projection& p, double lat, double lon, int& x, int& y) {
    // The order matters: only a position in range is projected, and x and y are tested only once
    // the projection has succeeded.
    return InRange(lat, lon) && p.LatLongToScreen(lat, lon, x, y) && p.IsNearScreen(x, y, 2);
}

// Labels far from the chart are passed over before projecting them: the band holds what the
// map and its own size on every side can show, which covers the labels' margin on a map of at
// least twice that margin.
struct LabelBand {
    std::optional<ChartBand> band;
    explicit LabelBand(const DeviceContext& dc, const Projection& p) {
        // On a small map, or a surface larger than the map, a label could show from outside the
        // band. The band then stays empty and MayShow lets every point through to the full tests.
        if (p.width() >= 512 && p.height() >= 512 && dc.Width() <= p.width() &&
            dc.Height() <= p.height())
            band.emplace(p);
    }
    bool MayShow(double lat, double lon) const { return !band || band->Holds({lat, lon}); }
};

bool SegmentReachesSurface(const DeviceContext& dc, int x1, int y1, int x2, int y2) {
    // Drops a segment only when both ends lie beyond the same side. One that passes a corner
    // outside the surface is still drawn, which costs time but loses nothing.
    return !((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 > dc.Width() && x2 > dc.Width()) ||
             (y1 > dc.Height() && y2 > dc.Height()));
}

double Coordinate(const std::uint8_t* record, std::size_t at) {
    return PackedCoordinate(record + at);
}

// Whole records from the start until a read fails or comes short; the short piece is left.
template <std::size_t N, typename F> void EachRecord(std::istream& in, F f) {
    // One buffer serves all records, so the pointer given to f is good only during that call. A
    // return inside f skips that record, not the rest of the file.
    std::array<std::uint8_t, N> record;
    while (in.read(reinterpret_cast<char*>(record.data()), N) && in.gcount() == N) f(record.data());
}

void LabelStyle(DeviceContext& dc, const DafifDrawing& d) {
    dc.SelectFont(d.fonts.small);
    dc.SetTextAlign(AlignLeft | AlignTop);
    dc.SetBkTransparent(true);
}

void DrawRoutes(DeviceContext& dc, const DafifDrawing& d, std::istream& in) {
    const Projection& p = *d.projection;
    EachRecord<RouteSize>(in, [&](const std::uint8_t* r) {
        ChartPen pen;
        switch (r[RouteLevel]) {
        case 'B':
            if (!d.flags.atsBoth) return;
            pen = {ui::RGB(206, 251, 253), 3, PenSolid};
            break;
        case 'L':
            if (!d.flags.atsLow) return;
            pen = {ui::RGB(224, 255, 224), 3, PenSolid};
            break;
        case 'H':
            if (!d.flags.atsHigh) return;
            pen = {ui::RGB(235, 236, 254), 3, PenSolid};
            break;
        default:
            // A level other than B, L or H has no switch of its own: it is drawn whenever any
            // route switch has caused the file to be read.
            pen = {ui::vbBlack, 2, PenSolid};
            break;
        }
        const double lat1 = Coordinate(r, RouteLat1), lon1 = Coordinate(r, RouteLon1);
        const double lat2 = Coordinate(r, RouteLat2), lon2 = Coordinate(r, RouteLon2);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Both ends must be placed; a segment with one end out of range or too far from the map is
        // left out whole, not cut.
        if (!Place(p, lat1, lon1, x1, y1) || !Place(p, lat2, lon2, x2, y2)) return;
        if (!p.IsLongitudeVisible(lon1, lon2, 169)) return;
        if (!SegmentReachesSurface(dc, x1, y1, x2, y2)) return;
        dc.SelectPen(pen);
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    });
}

void DrawWaypoints(DeviceContext& dc, const DafifDrawing& d, std::istream& in) {
    LabelStyle(dc, d);
    const LabelBand band(dc, *d.projection);
    EachRecord<WaypointSize>(in, [&](const std::uint8_t* r) {
        ui::Color color = 0;
        switch (r[WaypointType]) {
        case 'B':
            if (!d.flags.wptB) return;
            color = ui::RGB(0, 128, 192);
            break;
        case 'H':
            if (!d.flags.wptH) return;
            color = ui::RGB(0, 128, 255);
            break;
        case 'L':
            if (!d.flags.wptL) return;
            color = ui::RGB(0, 224, 0);
            break;
        case 'R':
            if (!d.flags.wptR) return;
            color = ui::RGB(224, 0, 224);
            break;
        case 'T':
            if (!d.flags.wptT) return;
            color = ui::RGB(160, 224, 160);
            break;
        default:
            // Unlike a route of unknown level, a waypoint of unknown type is not drawn.
            return;
        }
        int x = 0, y = 0;
        const double lat = Coordinate(r, WaypointLat), lon = Coordinate(r, WaypointLon);
        if (!band.MayShow(lat, lon)) return;
        if (!Place(*d.projection, lat, lon, x, y) || !LabelReachesSurface(dc, x, y)) return;
        // The id is five bytes padded with blanks, without a terminating zero. The view points
        // into the record buffer, which the next read overwrites.
        std::string_view id(reinterpret_cast<const char*>(r + WaypointId), 5);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        dc.SetTextColor(color);
        Write_Name(dc, d.labels, x, y, id, NameRank::Lesser);
    });
}

void DrawAirports(DeviceContext& dc, const DafifDrawing& d, std::istream& in) {
    LabelStyle(dc, d);
    dc.SetTextColor(ui::RGB(165, 42, 42));
    const LabelBand band(dc, *d.projection);
    EachRecord<AirportSize>(in, [&](const std::uint8_t* r) {
        // The class is stored low byte first: 0x58, 0x1B gives 0x1B58 = 7000. The tests below run
        // from the highest class down, so 6999 falls to the 5000 switch.
        const int cls = r[AirportClass] | (r[AirportClass + 1] << 8);
        const bool wanted = cls >= 7000   ? d.flags.airports7000
                            : cls >= 5000 ? d.flags.airports5000
                            : cls >= 3000 ? d.flags.airports3000
                                          : d.flags.airports0;
        if (!wanted) return;
        int x = 0, y = 0;
        const double lat = Coordinate(r, AirportLat), lon = Coordinate(r, AirportLon);
        if (!band.MayShow(lat, lon)) return;
        if (!Place(*d.projection, lat, lon, x, y) || !LabelReachesSurface(dc, x, y)) return;
        Write_Name(dc, d.labels, x, y,
                   std::string_view(reinterpret_cast<const char*>(r + AirportId), 4),
                   NameRank::Lesser);
    });
}

void DrawNavaids(DeviceContext& dc, const DafifDrawing& d, std::istream& in) {
    LabelStyle(dc, d);
    const LabelBand band(dc, *d.projection);
    EachRecord<NavaidSize>(in, [&](const std::uint8_t* r) {
        // Both characters count: L and T need a blank after them, and a pair that matches none of
        // the first four goes with ndbH.
        const char a = static_cast<char>(r[NavaidClass]), b = static_cast<char>(r[NavaidClass + 1]);
        bool wanted = false;
        ui::Color color = 0;
        if (a == 'H' && b == 'A')
            wanted = d.flags.vorHA, color = ui::RGB(0, 0, 224);
        else if (a == 'L' && b == ' ')
            wanted = d.flags.vorL, color = ui::RGB(0, 0, 208);
        else if (a == 'T' && b == ' ')
            wanted = d.flags.vorT, color = ui::RGB(0, 0, 192);
        else if (a == 'M' && b == 'H')
            wanted = d.flags.ndbMH, color = ui::RGB(255, 128, 0);
        else
            wanted = d.flags.ndbH, color = ui::RGB(240, 112, 0);
        if (!wanted) return;
        int x = 0, y = 0;
        const double lat = Coordinate(r, NavaidLat), lon = Coordinate(r, NavaidLon);
        if (!band.MayShow(lat, lon)) return;
        if (!Place(*d.projection, lat, lon, x, y) || !LabelReachesSurface(dc, x, y)) return;
        dc.SetTextColor(color);
        Write_Name(dc, d.labels, x, y,
                   std::string_view(reinterpret_cast<const char*>(r + NavaidId), 4),
                   NameRank::Station);
    });
}

// Opens the file and draws its layer; false when it could not be opened.
template <typename F>
bool Layer(DeviceContext& dc, const DafifDrawing& d, std::string_view name, std::ios::openmode mode,
           bool& shown, F draw) {
    platform::fs::InputFile in;
    // An empty opener counts as a file that could not be opened; calling it would throw. Once the
    // file is open the result is true, even if it holds no records.
    if (!d.open || !d.open(in, name, mode, shown)) return false;
    draw(dc, d, in);
    return true;
}

} // namespace

bool LabelReachesSurface(const DeviceContext& dc, int x, int y) {
    constexpr int margin = 256; // more than the longest label
    // On a surface 800 wide, x from -256 to 1056 passes.
    return x >= -margin && y >= -margin && x <= dc.Width() + margin && y <= dc.Height() + margin;
}

void DrawDafif(DeviceContext& dc, const DafifDrawing& d, int pass, DafifShown& shown) {
    if (!d.projection) return;
    const DafifFlags& f = d.flags;
    const std::ios::openmode binary = std::ios::in | std::ios::binary;
    if (pass & DafifPass1) {
        const bool ats = f.atsBoth || f.atsHigh || f.atsLow;
        // Stays true when no route switch is on, so the ORTCA layer does not depend on the route
        // file then. It has no bearing on the second pass, which runs even if the route file is
        // missing.
        bool go_on = true;
        // A missing route file ends the pass; a missing ORTCA file only its own layer.
        if (ats) go_on = Layer(dc, d, "DAFR.BIN", binary, shown.routes, DrawRoutes);
        if (go_on && f.ortca) Layer(dc, d, "DAFORTCA.TXT", std::ios::in, shown.ortca, DrawOrtca);
    }
    if (pass & DafifPass2) {
        // The switches are tested first, so the file of a layer that is off is not opened and
        // cannot end the pass. A file that is wanted but fails to open ends it: without waypoints,
        // airports and navaids are not drawn either.
        if ((f.wptB || f.wptH || f.wptL || f.wptR || f.wptT) &&
            !Layer(dc, d, "DAFW.BIN", binary, shown.waypoints, DrawWaypoints))
            return;
        if ((f.airports7000 || f.airports5000 || f.airports3000 || f.airports0) &&
            !Layer(dc, d, "DAFA.BIN", binary, shown.airports, DrawAirports))
            return;
        if ((f.vorHA || f.vorL || f.vorT || f.ndbH || f.ndbMH) &&
            !Layer(dc, d, "DAFN.BIN", binary, shown.navaids, DrawNavaids))
            return;
    }
}

} // namespace plotter
