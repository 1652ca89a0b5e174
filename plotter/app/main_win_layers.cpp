/*
 * Answers the chart pass's calls for single layers by collecting what each drawer needs from the
 * window, the application's context and the pass's own settings, and handing it on. What must last
 * beyond one repaint, such as the message-shown flags, the USER.TXT cache and the drawing
 * commands' state, stays in the window and is lent to the drawer. USER.TXT and the user route work
 * on the same command state, so what one leaves there the other finds.
 */
#include "plotter/app/main_win_layers.h"

#include <sstream>

#include "plotter/app/control_keys.h"

#include "platform/ui/host.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/data/data_file_open.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/overlay/user_commands.h"
#include "plotter/overlay/user_route.h"
#include "plotter/overlay/utc_time.h"
#include "plotter/ps1/label_layers.h"
#include "plotter/ps1/procedure_drawing.h"

namespace plotter {

namespace {

// Builds the settings that both terminator drawings share, so the present one and those of the
// next hours differ only in the call made with them.
RingDrawing Rings(Context& ctx, bool terminator, bool twilight, const ChartPen& terminator_pen,
                  const ChartPen& twilight_pen, int width, int height, bool labels,
                  const ChartFont& font) {
    RingDrawing d;
    d.show_terminator = terminator;
    d.show_twilight = twilight;
    d.terminator_pen = terminator_pen;
    d.twilight_pen = twilight_pen;
    d.width = width;
    d.height = height;
    d.labels = labels;
    d.font = font;
    Projection& p = ctx.projection;
    // Both callbacks hold the projection by reference: they use it as it stands when called, and
    // the RingDrawing must not outlive it.
    d.project = [&p](double lat, double lon, int& x, int& y) {
        return p.LatLongToScreen(lat, lon, x, y);
    };
    d.near = [&p](int x, int y, int k) { return p.IsNearScreen(x, y, k); };
    return d;
}

} // namespace

void MainWinLayers::DrawTerminator(DeviceContext& dc, bool terminator, bool twilight,
                                   const ChartPen& terminator_pen, const ChartPen& twilight_pen,
                                   int width, int height, bool labels, const ChartFont& font) {
    win_.Terminator.DrawTerminator(dc, Rings(app_.context(), terminator, twilight, terminator_pen,
                                             twilight_pen, width, height, labels, font));
}

void MainWinLayers::DrawNextHours(DeviceContext& dc, int count, bool terminator, bool twilight,
                                  bool labels, const ChartPen& terminator_pen,
                                  const ChartPen& twilight_pen, int width, int height,
                                  const ChartFont& font) {
    win_.Terminator.DrawNextHours(dc, count,
                                  Rings(app_.context(), terminator, twilight, terminator_pen,
                                        twilight_pen, width, height, labels, font));
}

std::optional<shared::LocalTime> MainWinLayers::TerminatorTime() {
    TTerminator& t = win_.Terminator;
    // RefreshNow has to come before startTime is read, so that any change it makes is in the time
    // returned.
    t.RefreshNow();
    const UtcFields f = UtcFieldsOf(t.startTime);
    shared::LocalTime time;
    time.date.year = f.year;
    time.date.month = f.month;
    time.date.day = f.day;
    time.hour = f.hour;
    time.minute = f.minute;
    time.second = f.second;
    return time;
}

void MainWinLayers::DrawDafif(DeviceContext& dc, int pass, const MapFonts& fonts) {
    DafifDrawing d;
    d.flags = win_.Dafif;
    d.fonts = {fonts.small, fonts.medium, fonts.large};
    d.projection = &app_.context().projection;
    d.map_range = win_.GetMapRange();
    d.labels = app_.context().chart_labels;
    OrteliaApp& app = app_;
    d.open = [&app](platform::fs::InputFile& in, std::string_view name, std::ios::openmode mode,
                    bool& shown) {
        return OpenDataFile(app.control(), app.context().working, in, name, mode, "", shown,
                            [&app](const std::string& text, const std::string& caption) {
                                app.host().MsgBoxTitled(text, ui::vbOKOnly, caption);
                            });
    };
    // Pass number 1 selects DafifPass1 and any other DafifPass2. DafifOnce belongs to the window,
    // so its shown flags outlast this DafifDrawing.
    plotter::DrawDafif(dc, d, pass == 1 ? DafifPass1 : DafifPass2, win_.DafifOnce);
}

void MainWinLayers::DrawToolLines(DeviceContext& dc, ui::Color colour) {
    win_.DrawToolLines(dc, colour);
}

void MainWinLayers::DrawPs1Waypoints(DeviceContext& dc) {
    plotter::DrawPs1Waypoints(app_.context(), dc, app_.host(), win_.wpt_message_shown);
}

void MainWinLayers::DrawPs1Stations(DeviceContext& dc) {
    plotter::DrawPs1Stations(app_.context(), dc, d_.colour);
}

void MainWinLayers::DrawPs1Airports(DeviceContext& dc) {
    plotter::DrawPs1Airports(app_.context(), dc, d_.colour);
}

// Having nothing to draw counts as success, so the chart pass gets false only when
// DrawPs1Procedure itself returns it.
bool MainWinLayers::DrawProcedure(DeviceContext& dc, const MapFonts& fonts, int line,
                                  int char_width) {
    LoadedState& loaded = win_.Loaded;
    // Kind 2 is a flight plan, which is kept in user_plan and handed over by DrawUserRoute;
    // reading one leaves the procedure's legs empty.
    if (loaded.route_kind != 0 && loaded.route_kind != 1) return true;
    if (!loaded.procedure_loaded && !loaded.route_loaded) return true;
    ProcedureDrawing p;
    p.procedure = &loaded.procedure;
    p.route_kind = loaded.route_kind;
    p.sid_file = loaded.sid_file != 0;
    p.runway = loaded.runway;
    p.runway_side = loaded.runway_side;
    p.elevation = loaded.elevation;
    p.file_date = loaded.file_date;
    p.file_name = loaded.procedure_file;
    p.colour = d_.colour;
    p.waypoint_data = d_.options.waypoint_data;
    // Points into the window's state, so a box shown during this drawing is still remembered at
    // the next repaint; ReadProcedureCommand and ReadRouteCommand reset it for a new file.
    p.start_reported = &loaded.start_reported;
    // Both trace options write into this one stream, so with both on their output is mixed in the
    // order it was written.
    std::ostringstream trace;
    if (IsDebugOptionOn(app_.control())) p.trace = &trace;
    if (IsIntersectionTraceOn(app_.control())) p.intersection_trace = &trace;
    p.small = fonts.small;
    p.medium = fonts.medium;
    p.line = line;
    p.char_width = char_width;
    p.width = d_.width;
    p.height = d_.height;
    const bool ok = DrawPs1Procedure(app_.context(), dc, app_.host(), p);
    // Written out before the result is returned, so a failed drawing leaves its trace too.
    if (p.trace || p.intersection_trace) app_.dump() << trace.str();
    return ok;
}

void MainWinLayers::DrawUserTextFile(DeviceContext& dc) {
    Context& ctx = app_.context();
    plotter::DrawUserTextFile(ctx, win_.user_commands, dc, win_.user_text,
                              PlotterFilePath("USER.TXT", ctx.working), win_.GetMapRange());
    // Said as a chosen file that is too large is said, once for each version of the file.
    if (win_.user_text.TakeTooLarge())
        app_.host().MsgBoxTitled("USER.TXT (more than 64 MB)", ui::vbOKOnly | ui::vbCritical,
                                 "FILE TOO LARGE:");
}

void MainWinLayers::DrawUserRoute(DeviceContext& dc, const ChartPen& leg_pen,
                                  const ChartPen& closing_pen, int line, int char_width) {
    // No test of route_kind is made here; a plan read earlier stays in Loaded until
    // ReadRouteCommand clears it for the next flight plan.
    plotter::DrawUserRoute(app_.context(), win_.user_commands, win_.Loaded.user_plan, dc, leg_pen,
                           closing_pen, line, char_width, win_.GetMapRange());
}

} // namespace plotter
