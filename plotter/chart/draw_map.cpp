/*
 * Draws one whole chart pass onto a device context, back to front, so that later layers lie over
 * earlier ones. DrawMap works out the fonts, clears the page and sets the projection in the shared
 * context before the layers that depend on it. The small font's line height and character width
 * then space the text blocks. Fix names are collected during the pass and written after the fix
 * layers. The drawn extent goes into the context at the start and back to the caller only when the
 * pass runs to its end.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

#include "plotter/chart/chart_colours.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/dat_layers.h"
#include "plotter/chart/draw_tracks.h"
#include "plotter/chart/fix_symbols.h"
#include "plotter/chart/lat_long_grid.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/chart/map_font_sizes.h"
#include "plotter/context.h"
#include "plotter/geo/coord_text.h"

namespace plotter {

// Sets the layers shown at the start, with every route group on; options not named here keep their
// member defaults.
MapOptions MapOptions::StartValues() {
    MapOptions o;
    o.terrain = o.grid = o.labels = o.boundaries = 1;
    o.route_groups.fill(1);
    o.fix_symbols = o.ortelia_waypoints = o.ortelia_stations = o.show_parameters = 1;
    return o;
}
namespace {

ChartFont MapFont(const std::string& face, int height, int pixels_per_inch) {
    ChartFont f;
    if (!face.empty()) f.face.name = face;
    // Turns a negative pixel height back into points: -9 at 96 pixels per inch gives 6.75. A
    // resolution of zero or less counts as 96, which keeps the division valid.
    f.face.size = -height * 72.0 / (pixels_per_inch > 0 ? pixels_per_inch : 96);
    return f;
}

std::string DefaultNumber(double v) {
    std::ostringstream s;
    // The classic locale keeps the decimal point a point, and the stream's six significant digits
    // hide the tail left by a multiplication by 0.1.
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}

std::string ParallelText(double p) {
    // The parallel is in ddmm, so dividing by 100 drops the minutes: 4530 gives 45N and -4530
    // gives 45S.
    const long degrees = static_cast<long>(std::abs(p)) / 100;
    return std::to_string(degrees) + (p < 0 ? "S" : "N");
}

std::string TerminatorLine(const shared::LocalTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "SEA LEVEL TERMINATOR %02d %s %d/%02d%02dZ", t.date.day,
                  MonthAbbreviation(t.date.month), static_cast<int>(t.date.year), t.hour, t.minute);
    return text;
}

// The four validity lines of the last track message, placed for the North Atlantic and the
// Western Atlantic charts; other charts have no room kept for them.
void WriteValidityLines(Context& ctx, DeviceContext& dc, const MapDrawing& d, int line,
                        int char_width) {
    int x, y;
    if (d.view.name == "NAT") {
        int x1, y1, x2, y2;
        // A point that cannot be projected counts as 2, which leaves the lines near the edge of
        // the page. Only the first point's y and the second point's x are used.
        if (!ctx.projection.LatLongToScreen(5758, -6316, x1, y1)) x1 = y1 = 2;
        if (!ctx.projection.LatLongToScreen(5356, -7948, x2, y2)) x2 = y2 = 2;
        y = std::max(y1, 2);
        x = std::max(x2, 2) + 2;
    } else if (d.view.name == "WARS") {
        x = 2 * char_width;
        y = 0;
    } else {
        return;
    }
    dc.SetTextAlign(AlignLeft | AlignTop);
    const TrackList& t = ctx.tracks;
    dc.TextOut(x, y + 2 * line, t.eastHeader);
    dc.TextOut(x, y + 3 * line, t.eastValidity);
    dc.TextOut(x, y + 4 * line, t.westHeader);
    dc.TextOut(x, y + 5 * line, t.westValidity);
}

} // namespace

// The small font must be selected on dc, since the widths are measured in the current one. The
// rows start 10, 8, 6 and 4 character widths above the bottom edge, and the last needs a line
// height more. With H 800, C 6, L 14 and a widest text of 200, the box is 26, 738, 230, 792.
LabelBox ParameterBlockBox(DeviceContext& dc, const std::array<std::string, 4>& lines, int L, int C,
                           int H) {
    int width = 0;
    for (const std::string& l : lines) width = std::max(width, dc.TextWidth(l));
    // Two pixels round the texts, so that no line touches their ink.
    return {2 * L - 2, H - 10 * C - 2, 2 * L + width + 2, H - 4 * C + L + 2};
}

MapFontSizes ComputeMapFontSizes(Context& ctx, bool printing, int d) {
    MapFontSizes s;
    int p = printing ? 6 : 7;
    if (ctx.control)
        p = printing ? MapFontPrinterSize(*ctx.control) : MapFontVideoSize(*ctx.control);
    s.small_points = p;
    s.medium_points = p + (printing ? 2 : 3);
    s.large_points = p + 6;
    // Heights are negative pixels, cut toward zero: at 96 pixels per inch, 7, 10 and 13 points
    // become -9, -13 and -17.
    s.small_height = -(s.small_points * d) / 72;
    s.medium_height = -(s.medium_points * d) / 72;
    s.large_height = -(s.large_points * d) / 72;
    return s;
}

std::string RangeText(double range, bool kilometres) {
    // From 100 on the figure is rounded to a whole number, below that to one decimal: 50 NM is
    // written as 92.6 KM and 54 NM as 100 KM.
    double r = kilometres ? range * 1.852 : range;
    if (r >= 100)
        r = static_cast<double>(static_cast<long long>(r + 0.5));
    else
        r = static_cast<double>(static_cast<long long>(r * 10 + 0.5)) * 0.1;
    return "APPROXIMATE RANGE " + DefaultNumber(r) + (kilometres ? " KM" : " NM");
}

std::string ProjectionText(bool lambert, double parallel1, double parallel2) {
    if (!lambert) return "ORTHOGRAPHIC PROJECTION";
    return "LAMBERT PROJECTION - STD. PAR. " + ParallelText(parallel1) + ", " +
           ParallelText(parallel2);
}

// Returns true after a complete pass. It returns false, with the caller's extent untouched, when
// the procedure view has nothing loaded, after a flight plan has been drawn, or when DrawProcedure
// reports false.
bool DrawMap(Context& ctx, DeviceContext& dc, const MapDrawing& d, MapLayers& layers,
             DrawnExtent& extent) {
    const MapOptions& o = d.options;
    const bool c = d.colour;
    const int W = d.width, H = d.height;

    // Set-up: fonts, extent, the cleared page, the projection.
    const int D = dc.PixelsPerInchX();
    const MapFontSizes sizes = ComputeMapFontSizes(ctx, d.printing, D);
    const std::string face = ctx.control ? ctx.control->CtlLookup("MapFont") : std::string();
    MapFonts fonts;
    fonts.small = MapFont(face, sizes.small_height, D);
    fonts.medium = MapFont(face, sizes.medium_height, D);
    fonts.large = MapFont(face, sizes.large_height, D);
    ctx.drawn_extent = extent;
    dc.FillRect(0, 0, W, H, ui::vbWhite);
    ctx.projection.SetProjection(d.view.centre_lat, d.view.centre_lon, 1.0, d.view.parallel1,
                                 d.view.parallel2, 0, 0, W, H,
                                 static_cast<std::uint32_t>(ComputeMapScale(d.view.range, W, H)),
                                 d.lambert ? Lambert : Orthographic);
    // Selected before measuring, because L and C below and the parameter box all take the current
    // font's size.
    dc.SelectFont(fonts.small);
    const ChartTextMetrics tm = dc.GetTextMetrics();
    const int L = tm.height + tm.external_leading;
    const int C = tm.average_char_width;

    // The parameter block's area is kept clear of grid lines and fix names, which would
    // otherwise run through its lines.
    const std::array<std::string, 4> parameters = {
        "CENTER " + FormatLatitude(d.view.centre_lat) + "  " + FormatLongitude(d.view.centre_lon),
        RangeText(d.view.range, o.kilometres),
        ProjectionText(d.lambert, d.view.parallel1, d.view.parallel2),
        "INTENDED FOR SIMULATION USE."};
    LabelBoxes labels;
    if (o.show_parameters) labels.Keep_Clear(ParameterBlockBox(dc, parameters, L, C, H));
    // The label layers of this pass share the names written; none after it, however it ends.
    struct PassLabels {
        Context& ctx;
        ~PassLabels() { ctx.chart_labels = nullptr; }
    } pass_labels{ctx};
    // The collection is a local of this call, so the context must not keep its address.
    // pass_labels is declared after it and is therefore destroyed first, clearing the pointer on
    // every return.
    ctx.chart_labels = &labels;

    // A procedure view with no route loaded leaves out grid, boundaries and routes, but still gets
    // its terrain.
    const bool data_layers = !d.procedure_view || d.route_kind != NoRouteLoaded;
    // The line width follows the resolution: 2 pixels at 96 per inch, 15 at 600.
    if (o.terrain) DrawDatTerrain(ctx, dc, c, D / 40);
    if (data_layers) {
        if (o.grid)
            DrawLatLongGrid(ctx, dc, c, Pick(c, ui::vbGreen, ui::vbBlack), {}, labels.Kept_Clear());
        if (o.labels) {
            const ui::Color colour = Pick(c, ChartLightGrey, ui::vbBlack);
            DrawLatitudeLabels(ctx, dc, d.view.label_meridian, fonts.large, colour);
            DrawLongitudeLabels(ctx, dc, d.view.label_parallel, fonts.large, colour);
        }
        if (o.boundaries) DrawDatBoundaries(ctx, dc, c, c ? D / 24 : 1);
    }
    if (o.terminator || o.civil_twilight || o.next_six_hours) {
        const ChartPen thick{Pick(c, ui::vbYellow, ChartGrey), c ? 3 : 2, PenSolid};
        // On a black device the thin line is dashed as well, so that it differs from the thick one
        // by more than a pixel of width.
        const ChartPen thin{thick.color, 1, c ? PenSolid : PenDash};
        if (o.terminator || o.civil_twilight)
            layers.DrawTerminator(dc, o.terminator, o.civil_twilight, thick, thin, W, H, false,
                                  fonts.small);
        if (o.next_six_hours) {
            const ChartPen thick6{Pick(c, ui::vbCyan, ChartGrey), c ? 3 : 2, PenSolid};
            const ChartPen thin6{thick6.color, 1, c ? PenSolid : PenDash};
            layers.DrawNextHours(dc, 6, true, false, true, thick6, thin6, W, H, fonts.small);
        }
    }
    layers.DrawDafif(dc, 1, fonts);
    if (data_layers) {
        const ChartFont& track_font = d.printing ? fonts.small : fonts.medium;
        const auto route_text = [&] {
            dc.SelectFont(track_font);
            dc.SetTextAlign(AlignBottom | AlignCenter);
            dc.SetTextColor(ui::vbBlack);
        };
        route_text();
        const int line_scale = W > 1280 ? 2 : 1;
        RouteOptions ro;
        ro.colour = c;
        ro.eastbound = o.route_groups[0];
        ro.westbound = o.route_groups[1];
        ro.bearings = o.route_bearings;
        ro.distances = o.route_distances;
        ro.kilometres = o.kilometres;
        ro.fix_symbols = o.fix_symbols;
        DrawTracks(ctx, dc, ro, line_scale);
        // Set again so that the published routes do not depend on the font, alignment or colour
        // DrawTracks leaves behind.
        route_text();
        DatRouteSwitches rs;
        // Option groups 0 and 1 are the eastbound and westbound tracks. The shift by 2 makes the
        // option index equal to the group number stored in the file: a route of group 5 obeys
        // route_groups[5].
        for (std::size_t i = 0; i < 6; ++i) rs.groups[i] = o.route_groups[i + 2];
        rs.bearings = o.route_bearings;
        rs.distances = o.route_distances;
        rs.kilometres = o.kilometres;
        DrawDatRoutes(ctx, dc, c, rs);
    }

    const auto small_text = [&](int align) {
        dc.SelectFont(fonts.small);
        dc.SetTextAlign(align);
        dc.SetBkTransparent(true);
        dc.SetTextColor(ui::vbBlack);
    };
    small_text(AlignLeft | AlignTop);
    layers.DrawToolLines(dc, Pick(c, ui::vbMagenta, ui::vbBlack));
    // The procedure view with nothing loaded says how to load something, and draws no more.
    if (d.procedure_view && d.route_kind == NoRouteLoaded && !d.procedure_loaded) {
        dc.TextOut(10 * L, 10 * C, "NO FILE SELECTED");
        dc.TextOut(10 * L, 12 * C, "TRY:  FILE | SID/STAR/APP...");
        // The names collected so far are dropped here, and the rest of the layers are not reached.
        return false;
    }

    if (o.show_parameters) {
        small_text(AlignLeft | AlignTop);
        for (std::size_t i = 0; i < parameters.size(); ++i)
            dc.TextOut(2 * L, H - (10 - 2 * static_cast<int>(i)) * C, parameters[i]);
    }

    small_text(AlignRight | AlignTop);
    // The right-hand column grows upward from the row level with the last parameter line, two
    // character widths a row, so a line left out leaves no gap.
    int row = 4;
    const auto column = [&](const std::string& text) {
        dc.TextOut(W - 2 * L, H - row * C, text);
        row += 2;
    };
    // Read once, so the printed line and the terminator line agree when the layers supply no time
    // of their own.
    const PrintTimes now = ctx.clock ? ctx.clock() : SystemPrintTimes();
    column(PrintedLine(now));
    if (o.show_parameters) {
        if (o.terminator || o.civil_twilight || o.next_six_hours)
            column(TerminatorLine(layers.TerminatorTime().value_or(now.utc)));
        column("RESOLUTION " + std::to_string(W) + " X " + std::to_string(H));
        if (!d.procedure_view) {
            WriteValidityLines(ctx, dc, d, L, C);
            // WriteValidityLines may have switched to left alignment, while the column needs its
            // right edge at W - 2 * L.
            dc.SetTextAlign(AlignRight | AlignTop);
            if (!d.track_file.empty()) column("FILE:  " + d.track_file);
        }
    }

    if (o.variation)
        DrawVariationGrid(ctx, dc, W, H, fonts.small, Pick(c, ui::vbCyan, ui::vbBlack));

    // The text state is set afresh, since the variation grid may have changed it and the fix
    // layers write with whatever is selected.
    dc.SetTextAlign(AlignLeft | AlignTop);
    dc.SetTextColor(Pick(c, ui::vbBlue, ui::vbBlack));
    dc.SelectFont(fonts.small);
    dc.SetBkTransparent(true);
    if (o.ortelia_waypoints || o.ortelia_stations || o.ortelia_airports || o.obsolete_waypoints) {
        DatFixSwitches fs;
        fs.waypoints = o.ortelia_waypoints;
        fs.stations = o.ortelia_stations;
        fs.airports = o.ortelia_airports;
        fs.obsolete = o.obsolete_waypoints;
        fs.symbols = o.fix_symbols;
        // One average character width, so the symbols grow with the small font on a finer device.
        fs.symbol_size = C;
        fs.colour = Pick(c, ui::vbBlue, ui::vbBlack);
        DrawDatFixes(ctx, dc, fs, labels);
    }
    if (o.wpt_dat) layers.DrawPs1Waypoints(dc);
    if (o.sta_files) layers.DrawPs1Stations(dc);
    if (o.apt_files) layers.DrawPs1Airports(dc);
    layers.DrawDafif(dc, 2, fonts);
    // The fix names of every layer, stations' first.
    labels.Write_Names(dc);
    // Drawn after the fix names, so the user's own texts lie over them.
    if (o.show_user) layers.DrawUserTextFile(dc);
    if (d.procedure_view) {
        // A flight plan replaces the procedure drawing and ends the pass here.
        if (d.route_kind == FlightPlanLoaded) {
            const ui::Color blue = Pick(c, ui::vbBlue, ui::vbBlack);
            dc.SetTextAlign(AlignLeft | AlignTop);
            dc.SetTextColor(ui::vbBlack);
            layers.DrawUserRoute(dc, {blue, 2, PenSolid}, {blue, 1, PenDash}, L, C);
            return false;
        }
        if (!layers.DrawProcedure(dc, fonts, L, C)) return false;
    }
    // Handed back only now, so a pass that stopped early cannot pass on a partial extent.
    extent = ctx.drawn_extent;
    return true;
}

} // namespace plotter
