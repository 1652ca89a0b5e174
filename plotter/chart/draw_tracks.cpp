/*
 * Turns a text of fix names into legs: a pen is selected, the words are taken off one at a time,
 * and each neighbouring pair goes to DrawRouteLeg. DrawTracks runs this over the routes in
 * ctx.tracks, leaving out the directions switched off, and shares one FontAngle among them so that
 * turned label fonts are reused from track to track.
 */
#include "plotter/chart/draw_tracks.h"

#include "plotter/chart/font_angle.h"
#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/text_words.h"

namespace plotter {

void DrawRouteString(Context& ctx, DeviceContext& dc, const RouteOptions& options, int pen_kind,
                     int line_kind, int width, std::string_view text, int offset,
                     FontAngle* fonts) {
    if (pen_kind == 1)
        dc.SelectPen(options.colour ? ChartPen{ui::vbRed, width, PenSolid}
                                    : ChartPen{ui::vbBlack, 1, PenDashDot});
    else
        dc.SelectPen(options.colour ? ChartPen{ui::vbBlack, width, PenSolid}
                                    : ChartPen{ui::vbBlack, 1, PenDashDotDot});
    DrawRouteLegs(ctx, dc, options, line_kind, text, offset, fonts);
}

void DrawRouteLegs(Context& ctx, DeviceContext& dc, const RouteOptions& options, int line_kind,
                   std::string_view text, int offset, FontAngle* fonts) {
    const int size = dc.GetTextMetrics().average_char_width;
    const LegSymbols symbols{options.fix_symbols, size, options.colour ? ui::vbBlue : ui::vbBlack};
    // The placeholder stands in for the fix before the first, and the last call has an empty
    // current name: "A B" gives (***, A), (A, B), (B, empty).
    std::string_view previous = "***";
    for (bool more = true; more;) {
        const std::string_view current = TakeFirstWord(text);
        more = !current.empty();
        DrawRouteLeg(ctx, dc, line_kind, previous, current, 100, offset, options.bearings,
                     options.distances, options.kilometres, fonts, symbols);
        previous = current;
    }
}

void DrawTracks(Context& ctx, DeviceContext& dc, const RouteOptions& options, int line_width) {
    const ChartFont font = dc.CurrentFont();
    {
        // Copies the font selected now, so it must be built before a label selects a turned one.
        FontAngle fonts(dc);
        for (const TrackRoute& track : ctx.tracks.routes) {
            if (track.eastbound ? !options.eastbound : !options.westbound) continue;
            DrawRouteString(ctx, dc, options, track.eastbound ? 1 : 2, GreatCircleLine, line_width,
                            track.route, 1, &fonts);
        }
    }
    dc.SelectFont(font);
}

} // namespace plotter
