#include "plotter/ps1/label_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/ui/host.h"
#include "plotter/context.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/ps1/apt_record.h"
#include "plotter/ps1/ps1_bytes.h"

namespace plotter {

namespace {

constexpr std::size_t WptRecordBytes = 12;
constexpr std::size_t StaRecordBytes = 14;

std::string Folder(Context& ctx, const char* key) {
    return ctx.control ? ctx.control->CtlLookup(key) : std::string();
}

// Degrees of a ddmm.mm coordinate.
double Degrees(double v) {
    return std::trunc(v / 100) + std::fmod(v, 100) / 60;
}

// Where the widened chart rectangle (IsOnScreen's) can show a point: a band of latitudes and
// one of longitudes about the centre's, so that records far from the chart are passed over
// without projecting them. Latitude and longitude have no extremes inside a region that holds
// no pole (parallels are arcs round the cone's apex, meridians straight lines from it; on the
// globe's view likewise), so they lie on the rectangle's border, sampled finely with a degree
// added each way, or at a pole inside it, which opens the bands. Where a border point shows no
// earth nothing is passed over.
struct ChartBand {
    double low = -9000, high = 9000; // ddmm.mm
    double centre_lon = 0;           // degrees
    double west = -181, east = 181;  // degrees from the centre's longitude
    static double FromCentre(double lon, double centre) {
        double d = std::fmod(lon - centre, 360.0);
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return d;
    }
    explicit ChartBand(const Projection& p) {
        const int w = p.width(), h = p.height();
        if (w <= 0 || h <= 0) return;
        double clat = 0, clon = 0;
        p.GetProjectionCentre(clat, clon);
        const double centre = Degrees(clon);
        double lo = 9000, hi = -9000, we = 180, ea = -180;
        constexpr int Steps = 64;
        for (int i = 0; i <= Steps; ++i) {
            const int xs[] = {-w + 3 * w * i / Steps, -w + 3 * w * i / Steps, -w, 2 * w};
            const int ys[] = {-h, 2 * h, -h + 3 * h * i / Steps, -h + 3 * h * i / Steps};
            for (int k = 0; k < 4; ++k) {
                double lat = 0, lon = 0;
                p.ScreenToLatLong(xs[k], ys[k], lat, lon);
                if (lat == InvalidCoordinate || lon == InvalidCoordinate || !std::isfinite(lat) ||
                    !std::isfinite(lon))
                    return;
                lo = std::min(lo, lat);
                hi = std::max(hi, lat);
                const double d = FromCentre(Degrees(lon), centre);
                we = std::min(we, d);
                ea = std::max(ea, d);
            }
        }
        int x = 0, y = 0;
        bool pole = false;
        if (p.LatLongToScreen(9000, clon, x, y) && p.IsOnScreen(x, y)) hi = 9000, pole = true;
        if (p.LatLongToScreen(-9000, clon, x, y) && p.IsOnScreen(x, y)) lo = -9000, pole = true;
        low = lo - 100;
        high = hi + 100;
        if (pole || ea - we > 300) return;
        centre_lon = centre;
        west = we - 1;
        east = ea + 1;
    }
    bool Holds(const Position& pos) const {
        if (pos.lat < low || pos.lat > high) return false;
        if (west < -180 && east > 180) return true;
        const double d = FromCentre(Degrees(pos.lon), centre_lon);
        return d >= west && d <= east;
    }
};

// A record whose position is out of range is left out: in the Lambert view every position
// projects, so an impossible one would put its label at a wrong place.
void DrawLabel(Context& ctx, DeviceContext& dc, const ChartBand& band, const Position& pos,
               std::string_view label) {
    if (IsInvalidPosition(pos) || !band.Holds(pos)) return;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(pos.lat, pos.lon, x, y)) return;
    if (!ctx.projection.IsOnScreen(x, y)) return;
    dc.TextOut(x, y, label);
}

// Reads whole records up to the limit, in blocks of many records; a trailing partial record is
// never taken.
template <std::size_t N, class F> void ForEachRecord(std::ifstream& in, F&& each) {
    constexpr std::size_t BlockRecords = 4096;
    std::vector<unsigned char> block(N * BlockRecords);
    int taken = 0;
    while (taken < Ps1MaxRecords) {
        in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
        const std::size_t records = static_cast<std::size_t>(in.gcount()) / N;
        for (std::size_t i = 0; i < records && taken < Ps1MaxRecords; ++i, ++taken)
            each(block.data() + i * N);
        if (records < BlockRecords) return;
    }
}

} // namespace

void DrawPs1Waypoints(Context& ctx, DeviceContext& dc, ui::Host& host, bool& message_shown) {
    const std::string name = Folder(ctx, "PS12Dir") + "747WPT.DAT";
    std::ifstream in(PlotterFilePath(name, ctx.working), std::ios::binary);
    if (!in) {
        if (!message_shown) {
            host.MsgBoxTitled(name, ui::vbOKOnly | ui::vbCritical, "CAN'T FIND 747WPT.DAT FILE");
            message_shown = true;
        }
        return;
    }
    dc.SetTextAlign(AlignLeft | AlignTop);
    const ChartBand band(ctx.projection);
    ForEachRecord<WptRecordBytes>(in, [&](const unsigned char* r) {
        std::string label;
        for (int i = 7; i < 12 && r[i] != 0; ++i) label += ps1::Upper(static_cast<char>(r[i]));
        DrawLabel(ctx, dc, band, ps1::Ps1Position(r, r + 3), label);
    });
}

bool DrawPs1StationFile(Context& ctx, DeviceContext& dc, bool colour,
                        const platform::fs::Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    dc.SetTextColor(colour ? ui::vbRed : ui::vbBlack);
    dc.SetTextAlign(AlignLeft | AlignTop);
    const ChartBand band(ctx.projection);
    ForEachRecord<StaRecordBytes>(in, [&](const unsigned char* r) {
        std::size_t n = 3;
        if (r[2] == '_') n = r[1] == '_' ? 1 : 2;
        std::string label;
        for (std::size_t i = 0; i < n; ++i) label += ps1::Upper(static_cast<char>(r[i]));
        DrawLabel(ctx, dc, band, ps1::Ps1Position(r + 7, r + 10), label);
    });
    return true;
}

bool DrawPs1AirportFile(Context& ctx, DeviceContext& dc, bool colour,
                        const platform::fs::Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    dc.SetTextColor(colour ? ui::RGB(165, 42, 42) : ui::vbBlack);
    dc.SetTextAlign(AlignLeft | AlignTop);
    const ChartBand band(ctx.projection);
    ForEachRecord<ps1::AptRecordBytes>(in, [&](const unsigned char* r) {
        if (r[14] == '_') return;
        std::string label;
        for (int i = 14; i < 18 && r[i] != 0; ++i) label += ps1::Upper(static_cast<char>(r[i]));
        DrawLabel(ctx, dc, band, ps1::Ps1Position(r, r + 3), label);
    });
    return true;
}

void DrawPs1Stations(Context& ctx, DeviceContext& dc, bool colour) {
    const std::string folder = Folder(ctx, "PS12Dir");
    for (const char* file : Ps1StationFiles)
        DrawPs1StationFile(ctx, dc, colour, PlotterFilePath(folder + file, ctx.working));
}

void DrawPs1Airports(Context& ctx, DeviceContext& dc, bool colour) {
    const std::string folder = Folder(ctx, "PS13Dir");
    for (const char* file : Ps1AirportFiles)
        DrawPs1AirportFile(ctx, dc, colour, PlotterFilePath(folder + file, ctx.working));
}

} // namespace plotter
