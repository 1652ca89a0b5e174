/*
 * Draws terrain, boundaries, fixes and published routes by reading the chart data file one record
 * at a time. Each layer opens its own section and loops until the reader reports no more, so the
 * layers share the file's read position and must run one after another, not interleaved. Lines go
 * through the leg drawing routines after a check that both ends lie on the earth; fixes are
 * projected here, and their names are handed to a label collection that is written later.
 */
#include "plotter/chart/dat_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "plotter/chart/chart_colours.h"
#include "plotter/chart/fix_symbols.h"
#include "plotter/chart/font_angle.h"
#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/data/dat_file.h"

namespace plotter {
namespace {

inline constexpr int DatNearFactor = 10;

// A damaged file can hold any double: a point off the earth is no point of the chart.
bool OnEarth(const Position& p) {
    return std::abs(p.lat) <= 9000 && std::abs(p.lon) <= 18000;
}

Position BoundaryPoint(const DatBoundaryRecord& r, int i) {
    // Byte 0 is the point count and each point takes ten bytes, five for latitude and five for
    // longitude; point 2 starts at byte 21.
    const std::uint8_t* p = &r[1 + 10 * static_cast<std::size_t>(i)];
    return {PackedCoordinate(p), PackedCoordinate(p + 5)};
}

} // namespace

void DrawDatTerrain(Context& ctx, DeviceContext& dc, bool colour, int width) {
    dc.SelectPen(colour ? ChartPen{TerrainLightGrey, width, PenSolid}
                        : ChartPen{ChartGrey, 1, PenSolid});
    ctx.dat.OpenDatSection(DatTerrainSection);
    DatTerrainRecord r{};
    Position previous{0, 0};
    while (ctx.dat.ReadDatRecord11(r)) {
        const Position p{PackedCoordinate(&r[1]), PackedCoordinate(&r[6])};
        if (r[0] == 0 && OnEarth(previous) && OnEarth(p))
            DrawLeg(ctx, dc, GreatCircleLine, previous, p, DatNearFactor, 0);
        // Kept even when the point is off the earth, so that both legs touching a damaged point
        // are left out instead of its neighbours being joined across the gap.
        previous = p;
    }
}

void DrawDatBoundaries(Context& ctx, DeviceContext& dc, bool colour, int width) {
    dc.SelectPen(colour ? ChartPen{ChartLightGrey, width, PenSolid}
                        : ChartPen{ui::vbBlack, 1, PenDash});
    ctx.dat.OpenDatSection(DatBoundarySection);
    DatBoundaryRecord r{};
    while (ctx.dat.ReadDatPolyline(r)) {
        const int n = r[0];
        // An empty polyline ends the whole layer; one with a single point draws nothing but lets
        // the reading go on.
        if (n == 0) break;
        for (int i = 1; i < n; ++i) {
            const Position a = BoundaryPoint(r, i - 1), b = BoundaryPoint(r, i);
            if (OnEarth(a) && OnEarth(b)) DrawLeg(ctx, dc, ParallelLine, a, b, DatNearFactor, 0);
        }
    }
}

void DrawDatFixes(Context& ctx, DeviceContext& dc, const DatFixSwitches& s, LabelBoxes& labels) {
    dc.SetTextAlign(AlignLeft | AlignTop);
    ctx.dat.OpenDatSection(DatFixSection);
    DatFixRecord r{};
    while (ctx.dat.ReadDatFix16(r)) {
        const int kind = DatFixKind(r);
        const bool station = kind == 2 || kind == 3;
        // A kind above 5 matches no switch and is passed over.
        const bool shown = ((kind == 0 || kind == 4) && s.waypoints) || (station && s.stations) ||
                           (kind == 1 && s.airports) || (kind == 5 && s.obsolete);
        if (!shown) continue;
        int x, y;
        if (!ctx.projection.LatLongToScreen(DatFixLatitude(r), DatFixLongitude(r), x, y) ||
            !ctx.projection.IsOnScreen(x, y))
            continue;
        if (s.symbols) {
            switch (kind) {
            case 1:
                DrawSquare(dc, x, y, s.symbol_size, s.colour);
                break;
            case 2:
                DrawHexagon(dc, x, y, s.symbol_size, s.colour);
                break;
            case 3:
                DrawDoubleCircle(dc, x, y, s.symbol_size, s.colour);
                break;
            // Kinds 0, 4 and 5 arrive here: both sorts of waypoint and the obsolete fixes share
            // the triangle.
            default:
                DrawTriangle(dc, x, y, s.symbol_size, s.colour);
                break;
            }
        }
        // Without symbols the name stands at the fix itself, or as near as it is free.
        const int size = s.symbols ? s.symbol_size : 0;
        // The name is only handed over here; its text appears when the caller runs Write_Names.
        labels.Keep_Name(dc, station ? NameRank::Station : NameRank::Lesser, DatFixName(r), x, y,
                         size);
    }
}

void DrawDatFixes(Context& ctx, DeviceContext& dc, const DatFixSwitches& s) {
    LabelBoxes labels;
    DrawDatFixes(ctx, dc, s, labels);
    labels.Write_Names(dc);
}

void DrawDatRoutes(Context& ctx, DeviceContext& dc, bool colour, const DatRouteSwitches& s) {
    bool any = false;
    for (bool on : s.groups) any = any || on;
    if (!any) return;
    // The starting value is far from a real text angle, so the first leg with both ends on the
    // screen sets the font.
    ctx.last_label_angle = 32767;
    ctx.dat.OpenDatSection(DatRouteSection);
    // Taken before FontAngle starts changing the selection, and put back after its scope has
    // closed, so the caller keeps its font.
    const ChartFont font = dc.CurrentFont();
    {
        FontAngle fonts(dc);
        const ChartPen route_pen{colour ? ui::vbRed : ui::vbBlack, 1, PenSolid};
        const ChartPen black_pen{ui::vbBlack, 1, PenSolid};
        DatRouteRecord r{};
        while (ctx.dat.ReadDatRoute(r)) {
            const int n = r[0];
            if (n == 0) break;
            // The low four bits hold the group. Groups 2 to 7 use switches 0 to 5; a group outside
            // that range has no switch and is drawn whenever the layer runs.
            const int group = r[1] & 0x0F;
            if (group >= 2 && group <= 7 && !s.groups[static_cast<std::size_t>(group - 2)])
                continue;
            // The name takes up to seven bytes from byte 2 and needs no closing zero when it fills
            // them all.
            std::size_t name_length = 0;
            while (name_length < 7 && r[2 + name_length] != 0) ++name_length;
            const std::string name(reinterpret_cast<const char*>(&r[2]), name_length);
            const bool coloured = (r[1] & 0x40) != 0, black = (r[1] & 0x80) != 0;
            // With both pen bits set neither pen is chosen here, because each leg then selects
            // both in turn.
            const bool two_way = coloured && black;
            if (coloured && !black) dc.SelectPen(route_pen);
            if (black && !coloured) dc.SelectPen(black_pen);
            for (int i = 1; i < n; ++i) {
                const DatRoutePoint a = DatRoutePointAt(r, i - 1), b = DatRoutePointAt(r, i);
                const Position from{a.lat, a.lon}, to{b.lat, b.lon};
                if (!OnEarth(from) || !OnEarth(to)) continue;
                int x1, y1, x2, y2;
                const Projection& p = ctx.projection;
                // An angle is taken only when both ends show and differ, since a leg of no length
                // has no direction; other legs keep the last angle.
                if (p.LatLongToScreen(from.lat, from.lon, x1, y1) &&
                    p.LatLongToScreen(to.lat, to.lon, x2, y2) && p.IsOnScreen(x1, y1) &&
                    p.IsOnScreen(x2, y2) && (x1 != x2 || y1 != y2)) {
                    const int angle = TextAngle(x2 - x1, y2 - y1);
                    // Small changes keep the current font, which spares a new one for nearly
                    // parallel legs: after 450, an angle of 470 changes nothing and 490 does.
                    if (std::abs(angle - ctx.last_label_angle) > 30) {
                        fonts.SetAngle(angle);
                        ctx.last_label_angle = angle;
                    }
                }
                LegLabels labels;
                labels.bearing = s.bearings;
                labels.distance = s.distances;
                // The bearing, distance and label place of a leg are stored with its end point, so
                // they come from b.
                labels.bearing_value = b.bearing;
                labels.label = {b.label_lat, b.label_lon};
                labels.distance_value = b.distance;
                labels.kilometres = s.kilometres;
                labels.name = name;
                if (!two_way) {
                    DrawLabelledLeg(ctx, dc, GreatCircleLine, from, to, DatNearFactor, 0, labels);
                    continue;
                }
                dc.SelectPen(route_pen);
                DrawLabelledLeg(ctx, dc, GreatCircleLine, from, to, DatNearFactor, 1, labels);
                // The return line runs from to back to from, so the same offset of 1 falls on the
                // other side. It carries the reverse bearing, and no distance, which the first
                // line has already written.
                labels.distance = false;
                labels.bearing_value = b.reverse_bearing;
                dc.SelectPen(black_pen);
                DrawLabelledLeg(ctx, dc, GreatCircleLine, to, from, DatNearFactor, 1, labels);
            }
        }
    }
    dc.SelectFont(font);
}

} // namespace plotter
