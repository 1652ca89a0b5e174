/*
 * Runs the map window: takes its settings from the control store, draws the chart and answers the
 * mouse. Create must come first, since it sets the application and frame pointers that setup,
 * painting and the mouse methods use; SetupWindow then turns the stored settings into a view and
 * checked menu items. Mouse points become latitudes and longitudes through the projection in the
 * application's context. While a window-position change is open, painting is held back, and its
 * end takes over the new size.
 */
#include "plotter/app/main_win.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/ui/host.h"
#include "plotter/app/command_ids.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/procedure_file_name.h"
#include "plotter/chart/device_context.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/coord_text.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/text_numbers.h"
#include "plotter/text_words.h"

namespace plotter {
namespace {

// The degree sign as one Latin-1 byte, so the status text is not UTF-8.
constexpr char kDegree = '\xB0';

// printf's "%*.*f", without its cost: the read-out runs for every mouse move.
void AppendFixed(std::string& text, double value, int width, int decimals) {
    char buf[64];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // A number too long for the buffer comes out as blanks, not as cut-off digits.
    const std::size_t n = r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - buf) : 0;
    if (static_cast<int>(n) < width) text.append(static_cast<std::size_t>(width) - n, ' ');
    text.append(buf, n);
}

// Empty text and anything that begins with 0 count as off; any other text counts as on, even the
// word OFF.
bool SwitchedOn(const std::string& value) {
    return !value.empty() && value[0] != '0';
}

} // namespace

// The terminator has no clock yet, because the application that holds it is not known until
// Create.
MainWin::MainWin() : Terminator(120, nullptr) {
    BorderStyle(0);
    BackColor(ui::vbWhite);
    canvas().ScaleMode(ui::vbPixels);
    on_paint = [this] { Paint(); };
    on_mouse_move = [this](int, int, double x, double y) {
        MouseMove(static_cast<int>(x), static_cast<int>(y));
    };
    on_mouse_down = [this](int button, int, double x, double y) {
        if (button == ui::vbLeftButton) LeftButtonDown(static_cast<int>(x), static_cast<int>(y));
    };
    on_mouse_up = [this](int button, int, double x, double y) {
        if (button == ui::vbRightButton) RightButtonUp(static_cast<int>(x), static_cast<int>(y));
    };
    on_dbl_click = [this] { LeftDoubleClick(); };
}

void MainWin::Create(OrteliaApp& app, FrameWin& frame) {
    app_ = &app;
    frame_ = &frame;
    // The terminator reads the plotter's clock, which the application holds.
    Terminator = TTerminator(120, [this] { return ClockSeconds(); });
    CtlStore& ctl = app.control();
    // SetupWindow toggles flags instead of setting them, so what it ends with depends on these
    // starting values.
    Options = MapOptions{};
    Flags = ViewFlags{};
    Loaded = LoadedState{};
    const std::string ps13 = ctl.CtlLookup("PS13Dir");
    const std::string route = ctl.CtlLookup("ROUTEDIR");
    const std::string type = ctl.CtlLookup("NatFileType");
    if (type == "TXT")
        track_filter = "TEXT (*.TXT)|*.TXT|HTML (*.HTM;*.HTML)|*.HTM;*.HTML|ALL FILES (*.*)|*.*";
    else if (type == "ALL")
        track_filter = "ALL FILES (*.*)|*.*|TEXT (*.TXT)|*.TXT|HTML (*.HTM;*.HTML)|*.HTM;*.HTML";
    else
        track_filter = "HTML (*.HTM;*.HTML)|*.HTM;*.HTML|TEXT (*.TXT)|*.TXT|ALL FILES (*.*)|*.*";
    procedure_filter = "ALL FILES (*.*)|*.*|STAR, APP (*.ARR;*.APP)|*.ARR;*.APP";
    if (ctl.CtlLookup("ROUTEFILETYPE") == "PLN")
        route_filter = "FLIGHT PLAN (*.PLN)|*.PLN|ROUTE (*.ROU)|*.ROU|ALL FILES (*.*)|*.*";
    else
        route_filter = "ROUTE (*.ROU)|*.ROU|FLIGHT PLAN (*.PLN)|*.PLN|ALL FILES (*.*)|*.*";
    track_dir = ctl.CtlLookup("NatTrackDir");
    procedure_dir = ps13 + "deparr";
    route_dir = route.empty() ? ps13 + "routes" : route;
}

void MainWin::SetupWindow() {
    CtlStore& ctl = app_->control();
    Context& ctx = app_->context();
    if (ctl.CtlLookup("Distance") == "KM") ToggleMenuFlag(Options.kilometres, 51733, false);
    // Three words: centre, range and projection. The default, N5000/W03500 1000 Lambert, asks for
    // 50N 35W and range 1000, and its third word leaves the projection alone.
    const std::string initial = ctl.CtlLookup("InitialMap");
    std::string_view words = initial;
    const std::string centre(TakeFirstWord(words));
    double range = TextToDouble(TakeFirstWord(words));
    const std::string projection = UpperText(std::string(TakeFirstWord(words)));
    // The view's range is in nautical miles, so 1852 given in kilometres becomes 1000. The
    // Distance key has to be handled before this.
    if (Options.kilometres) range /= 1.852;
    double lat = 0, lon = 0;
    // A centre that names nothing takes the key's default centre, not the invalid marker.
    if (!FindFix(ctx.dat, centre, lat, lon, View.centre_lat, View.centre_lon) ||
        !(std::fabs(lat) <= 9000 && std::fabs(lon) <= 18000)) {
        // Coordinates are ddmm numbers with south and west negative, so this is 50N 35W. The
        // negated test above also catches a NaN, for which its comparisons are false.
        lat = 5000;
        lon = -3500;
    }
    SetCentreRange(lat, lon, range);
    if (projection == "ORTHO" || projection == "ORTHOGRAPHIC") SetOrthographic(false);
    if (IsNorthAtlanticView()) {
        SelectChart("NAT");
        SelectChartItem(Flags.charts[0], ChartTable()[0].command, false);
    }
    // Here an empty value counts as on, unlike in SwitchedOn; only a leading 0 turns it off.
    // FIXDISPLAY and ROUTEDISPLAY below are read the same way.
    if (ctl.CtlLookup("ColorVideo").substr(0, 1) != "0")
        ToggleMenuFlag(Options.video_color, cmd::VideoColor, false);
    drawing_color = Options.video_color;
    if (SwitchedOn(ctl.CtlLookup("ColorPrinter")))
        ToggleMenuFlag(Options.printer_color, 51734, false);
    if (SwitchedOn(ctl.CtlLookup("AutoRedraw")))
        ToggleMenuFlag(Options.auto_redraw, cmd::AutoRedraw, false);
    if (SwitchedOn(ctl.CtlLookup("SHOWUSER"))) ToggleMenuFlag(Options.show_user, 11853, false);
    // The printer starts in landscape, while neither orientation item is checked.
    app_->host().printer_orientation(ui::OrientLandscape);
    // OptionFlag's result is followed without a null test, so each number in these lists needs a
    // row in the option table.
    for (int command : {51760, 11854, 51696, 51736, 51697, 51698})
        ToggleMenuFlag(*OptionFlag(Options, command), command, false);
    if (ctl.CtlLookup("FIXDISPLAY").substr(0, 1) != "0")
        for (int command : {51755, 51729, 51725})
            ToggleMenuFlag(*OptionFlag(Options, command), command, false);
    if (ctl.CtlLookup("ROUTEDISPLAY").substr(0, 1) != "0")
        for (int command : RouteGroupCommands())
            ToggleMenuFlag(*OptionFlag(Options, command), command, false);
}

// Flips the byte, copies it to the menu's check mark and repaints if automatic redrawing is on or
// the caller forces it. When the flag is auto_redraw itself, its new value decides: switching it
// on repaints, switching it off does not.
void MainWin::ToggleMenuFlag(Flag& flag, int command, bool force) {
    flag = flag ? 0 : 1;
    if (frame_)
        if (ui::Menu* item = frame_->MenuItem(command)) item->Checked(flag != 0);
    if (Options.auto_redraw || force) Invalidate();
}

// Returns the old size, so a caller can draw at another size and restore the first with a second
// call. It asks for no repaint.
std::pair<int, int> MainWin::SwapDrawingSize(int width, int height) {
    const std::pair<int, int> before{width_px_, height_px_};
    width_px_ = width;
    height_px_ = height;
    return before;
}

void MainWin::SizeChanged() {
    width_px_ = Width() / ui::twips_per_pixel;
    height_px_ = Height() / ui::twips_per_pixel;
    Invalidate();
}

void MainWin::WindowPosChanging() {
    ++position_nesting_;
}

// Changes may be nested: only the end of the outermost one takes over the size and repaints, so a
// group of moves costs one drawing. A call without an open change leaves the count at 0 and still
// updates the size.
void MainWin::WindowPosChanged() {
    if (position_nesting_ > 0) --position_nesting_;
    if (position_nesting_ == 0) SizeChanged();
}

void MainWin::Paint() {
    ui::Canvas& c = canvas();
    c.ScaleMode(ui::vbPixels);
    // Painting is drawing anew: the display list starts empty.
    if (position_nesting_ == 0) c.Cls();
    Paint(c);
}

void MainWin::Paint(ui::Canvas& canvas) {
    // Leaving here loses nothing on screen, since the end of the position change invalidates the
    // window.
    if (position_nesting_ != 0) return;
    ui::Host& host = app_->host();
    host.mouse_pointer(ui::vbHourglass);
    DeviceContext dc(canvas);
    if (Flags.test_pattern) {
        DrawTestPattern(dc, 0, 0, width_px_, height_px_,
                        printing ? Options.printer_color != 0 : Options.video_color != 0);
    } else {
        if (Loaded.procedure_view && Loaded.extent_fit && Loaded.route_kind != 0) {
            // A first pass nobody sees, only to learn what the route covers.
            std::unique_ptr<ui::Canvas> scratch = dc.MakeScratchCanvas();
            DeviceContext measure(*scratch);
            // Lowest and highest latitude, then lowest and highest longitude. The extent starts
            // inside out, so the first point that widens it sets both ends, and an untouched one
            // shows by its low end lying above its high end.
            double e[4] = {9000, -9000, 18000, -18000};
            DrawMap(measure, 0, 0, width_px_, height_px_, e[0], e[1], e[2], e[3]);
            // Nothing drawn leaves the extent empty: fitting to it would throw the view away.
            if (e[0] <= e[1] && e[2] <= e[3]) FitViewToBox(e[0], e[1], e[2], e[3]);
            // Cleared even when nothing was drawn, so the measuring pass is not repeated with each
            // paint.
            Loaded.extent_fit = 0;
        }
        double e[4] = {9000, -9000, 18000, -18000};
        DrawMap(dc, 0, 0, width_px_, height_px_, e[0], e[1], e[2], e[3]);
    }
    host.mouse_pointer(ui::vbDefault);
    // `printing` holds for one drawing. It has to stay set until here because the test pattern
    // chooses its colour option by it; the repaint then draws the window with the screen's option
    // again.
    if (printing) {
        printing = 0;
        Invalidate();
    }
}

// Builds the status line for a pixel. Over the test pattern, or where the projection gives no
// position, it holds the pixel numbers alone; elsewhere the position, the variation there, and the
// course and distance from the projection centre follow.
std::string MainWin::StatusText(int x, int y) const {
    char buf[160];
    int n = std::snprintf(buf, sizeof buf, "%4d:%4d  ", x, y);
    std::string text(buf, static_cast<std::size_t>(n));
    if (Flags.test_pattern) return text;
    const Projection& projection = app_->context().projection;
    double lat = 0, lon = 0;
    projection.ScreenToLatLong(x, y, lat, lon);
    if (lat == InvalidCoordinate || lon == InvalidCoordinate) return text;
    double centre_lat = 0, centre_lon = 0;
    projection.GetProjectionCentre(centre_lat, centre_lon);
    const double variation = MagneticVariation(lat, lon);
    double course = 0, distance = 0, back = 0;
    GeodesicInverse(centre_lat, centre_lon, lat, lon, course, distance, back);
    // The centre stays from one drawing to the next: its variation is worked out once.
    if (centre_lat != variation_centre_.lat || centre_lon != variation_centre_.lon) {
        variation_centre_ = Position{centre_lat, centre_lon};
        centre_variation_ = MagneticVariation(centre_lat, centre_lon);
    }
    // West variation is positive, so it is added. The course starts at the centre, so the centre's
    // variation applies, while VAR shows the one under the pointer. Course 355 with 10 W gives
    // 365, shown as 5; course 5 with 10 E gives -5, shown as 355. Exactly 0 becomes 360.
    double magnetic = course + centre_variation_;
    if (magnetic <= 0)
        magnetic += 360;
    else if (magnetic > 360)
        magnetic -= 360;
    const bool km = Options.kilometres != 0;
    text += FormatLatitude(lat);
    text += '/';
    text += FormatLongitude(lon);
    text += "  VAR ";
    AppendFixed(text, std::fabs(variation), 5, 1);
    text += kDegree;
    text += variation >= 0 ? "W  " : "E  ";
    AppendFixed(text, course, 6, 2);
    text += kDegree;
    text += "T ";
    AppendFixed(text, magnetic, 6, 2);
    text += kDegree;
    text += "M ";
    AppendFixed(text, km ? distance * 1.852 : distance, 8, 2);
    text += km ? " KM" : " NM";
    return text;
}

void MainWin::MouseMove(int x, int y) {
    frame_->MessageBar.Caption(StatusText(x, y));
}

void MainWin::LeftButtonDown(int x, int y) {
    // Each double click leaves one left press to pass over, so that press adds no further position
    // to the entry.
    if (double_clicks_ != 0) {
        --double_clicks_;
        return;
    }
    double lat = 0, lon = 0;
    app_->context().projection.ScreenToLatLong(x, y, lat, lon);
    if (lat == InvalidCoordinate || lon == InvalidCoordinate) return;
    app_->AppendPositionEntry(FormatLatitude(lat) + "/" + FormatLongitude(lon));
}

void MainWin::LeftDoubleClick() {
    ++double_clicks_;
}

void MainWin::RightButtonUp(int x, int y) {
    double lat = 0, lon = 0;
    app_->context().projection.ScreenToLatLong(x, y, lat, lon);
    // Tested before the chart checks are cleared, so a click off the map leaves the view and its
    // menu marks as they were.
    if (lat == InvalidCoordinate || lon == InvalidCoordinate) return;
    // Once centred on the clicked point, the view is no longer the ready-made chart that was
    // checked.
    ClearChartChecks();
    // Range 0 is refused by the range limits: the range stays.
    SetCentreRange(lat, lon, 0);
    Invalidate();
}

void MainWin::ShowError(const std::string& text, const std::string& caption) {
    app_->host().MsgBoxTitled(text, ui::vbOKOnly | ui::vbCritical, caption);
}

} // namespace plotter
