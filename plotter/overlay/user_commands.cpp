#include "plotter/overlay/user_commands.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/extended_trig.h"
#include "plotter/geo/sphere.h"
#include "plotter/overlay/line_chunks.h"
#include "plotter/text_numbers.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

constexpr std::int64_t MaxFontHeight = 32767;
constexpr long double PiExtendedDegrees = 3.141592653589793238462643383279502884L / 180;

std::string_view CutAtLineEnd(std::string_view s) {
    std::size_t end = 0;
    while (end < s.size() && s[end] != '\r' && s[end] != '\n') ++end;
    return s.substr(0, end);
}

std::string_view SkipBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// A colour component as meant: the remainder taken into 0..255, also for a negative number.
int ColourComponent(int value) {
    const int r = value % 256;
    return r < 0 ? r + 256 : r;
}

void SetFontSize(UserCommandState& st, DeviceContext& dc, int size) {
    if (size < 0) return;
    const std::int64_t height = -(static_cast<std::int64_t>(dc.PixelsPerInchX()) * size) / 72;
    // A size whose height does not fit the device's coordinates (the range the projection
    // clamps its points to) is ignored, as a negative one: the frames and line heights built
    // from it could no longer be counted in pixels.
    if (height < -MaxFontHeight) return;
    st.font_size = size;
    st.char_height = static_cast<int>(height);
    dc.SelectFont(st.Font(dc.PixelsPerInchX()));
    const ChartTextMetrics m = dc.GetTextMetrics();
    st.average_char_width = m.average_char_width;
    st.line_height = m.height + m.external_leading;
}

void SetColour(UserCommandState& st, DeviceContext& dc, std::string_view args) {
    int rgb[3] = {0, 0, 0};
    for (int& v : rgb) v = ColourComponent(TextToInteger(TakeFirstWord(args)));
    st.color = ui::RGB(rgb[0], rgb[1], rgb[2]);
    dc.SelectPen({st.color, 1, PenSolid});
    dc.SetTextColor(st.color);
}

void SetAlign(UserCommandState& st, std::string_view args) {
    while (!args.empty()) {
        const std::string w = UpperText(TakeFirstWord(args));
        if (w == "LEFT")
            st.horizontal = AlignLeft;
        else if (w == "CENTER")
            st.horizontal = AlignCenter;
        else if (w == "RIGHT")
            st.horizontal = AlignRight;
        else if (w == "TOP")
            st.vertical = AlignTop;
        else if (w == "BOTTOM")
            st.vertical = AlignBottom;
        if (w.empty()) break;
    }
}

int HorizontalShift(int horizontal, int width) {
    if (horizontal == AlignCenter) return -width / 2;
    if (horizontal == AlignRight) return -width;
    return 0;
}

void Polygon(DeviceContext& dc, const int (&x)[4], const int (&y)[4]) {
    dc.MoveTo(x[0], y[0]);
    for (int i = 1; i < 4; ++i) dc.LineTo(x[i], y[i]);
    dc.LineTo(x[0], y[0]);
}

enum class TextKind { Plain, Box, Stack };

void WriteText(Context& ctx, UserCommandState& st, DeviceContext& dc, std::string_view args,
               TextKind kind) {
    if (kind == TextKind::Stack) st.stacking = false;
    dc.SelectFont(st.Font(dc.PixelsPerInchX()));
    Position p;
    if (!ParseCommandPosition(TakeFirstWord(args), p)) return;
    const std::string_view text = args;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(p.lat, p.lon, x, y)) return;
    st.stacking = true;
    st.stack_x = x;
    st.stack_y = y;
    if (!ctx.projection.IsNearScreen(x, y, 2)) return;
    dc.SetTextAlign(kind == TextKind::Box ? st.horizontal : st.horizontal | st.vertical);
    dc.TextOut(x, y, text);
    if (kind != TextKind::Box) return;
    const int W = dc.TextWidth(text), w = st.average_char_width, h = st.line_height;
    const int t = HorizontalShift(st.horizontal, W);
    const int left = x + t - w, right = x + t + W + w, top = y - h / 4, bottom = y + 5 * h / 4;
    dc.SelectPen({st.color, 1, PenSolid});
    Polygon(dc, {left, right, right, left}, {top, top, bottom, bottom});
}

void WriteStacked(UserCommandState& st, DeviceContext& dc, std::string_view text) {
    if (!st.stacking) return;
    st.stack_y += st.line_height;
    dc.TextOut(st.stack_x, st.stack_y, text);
}

int Round(double v) {
    return static_cast<int>(std::trunc(v + 0.5));
}

void WriteAlong(Context& ctx, UserCommandState& st, DeviceContext& dc, std::string_view args,
                bool box, double map_range) {
    const ChartFont font = st.Font(dc.PixelsPerInchX());
    Position p1, p2;
    if (!ParseCommandPosition(UpperText(TakeFirstWord(args)), p1)) return;
    if (!ParseCommandPosition(UpperText(TakeFirstWord(args)), p2)) return;
    double d = TextToDouble(TakeFirstWord(args));
    const std::string_view text = args;
    double c = 0, D = 0, back = 0;
    GeodesicInverse(p1.lat, p1.lon, p2.lat, p2.lon, c, D, back);
    if (d == 0) d = D / 2;
    Position s;
    double slat = 0, slon = 0;
    // Only the point: its final course would cost a second inverse.
    DestinationsFrom(p1.lat, p1.lon, d).Point(c, slat, slon);
    SetPosition(s, slat, slon);
    int xs = 0, ys = 0;
    if (!ctx.projection.LatLongToScreen(s.lat, s.lon, xs, ys)) return;
    st.stack_x = xs;
    st.stack_y = ys;
    if (!ctx.projection.IsNearScreen(xs, ys, 2)) return;
    dc.SetTextAlign(AlignBottom | AlignCenter);
    double c2 = 0, d2 = 0;
    GeodesicInverse(s.lat, s.lon, p2.lat, p2.lon, c2, d2, back);
    double tlat = 0, tlon = 0;
    DestinationsFrom(s.lat, s.lon, map_range).Point(c2, tlat, tlon);
    int xt = 0, yt = 0;
    ctx.projection.LatLongToScreen(tlat, tlon, xt, yt);
    const double a =
        std::atan2(static_cast<double>(xs) - xt, static_cast<double>(yt) - ys) * 180 / Pi;
    int tenths = 900 - static_cast<int>(std::trunc(10 * a));
    if (tenths > 900) tenths -= 1800;
    if (tenths < -900) tenths += 1800;
    // A turned-font cache made for one text holds just this angle: the font turned by it.
    ChartFont turned = font;
    turned.escapement = tenths < 0 ? tenths + 3600 : tenths;
    dc.SelectFont(turned);
    double b = 90 - a;
    if (b > 90) b -= 180;
    if (b < -90) b += 180;
    const double sb = std::sin(b * Pi / 180);
    const double cb = std::cos(b * Pi / 180);
    const int h = st.line_height, half = h / 2;
    const int tx = xs + Round(-sb * half), ty = ys + Round(-cb * half);
    dc.TextOut(tx, ty, text);
    if (!box) return;
    const int W = dc.TextWidth(text), w = st.average_char_width;
    const int P = (W + w) / 2;
    const double ux = cb, uy = -sb, vx = -sb, vy = -cb;
    double kx[4], ky[4];
    kx[0] = tx - P * ux - (h / 4) * vx;
    ky[0] = ty - P * uy - (h / 4) * vy;
    kx[1] = kx[0] + (W + w) * ux;
    ky[1] = ky[0] + (W + w) * uy;
    kx[2] = kx[1] + (3 * h / 2) * vx;
    ky[2] = ky[1] + (3 * h / 2) * vy;
    kx[3] = kx[2] - (W + w) * ux;
    ky[3] = ky[2] - (W + w) * uy;
    int ix[4], iy[4];
    for (int i = 0; i < 4; ++i) {
        ix[i] = Round(kx[i]);
        iy[i] = Round(ky[i]);
    }
    dc.SelectPen({st.color, 1, PenSolid});
    Polygon(dc, ix, iy);
}

void DrawCommandLine(Context& ctx, UserCommandState& st, DeviceContext& dc, std::string_view args) {
    const std::string style = std::string(TakeFirstWord(args));
    Position p1, p2;
    if (!ParseCommandPosition(TakeFirstWord(args), p1)) return;
    if (!ParseCommandPosition(TakeFirstWord(args), p2)) return;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(p1.lat, p1.lon, x, y) ||
        !ctx.projection.LatLongToScreen(p2.lat, p2.lon, x, y))
        return;
    int pen = PenSolid;
    if (style == "DASH")
        pen = PenDash;
    else if (style == "DOT")
        pen = PenDot;
    else if (style == "DASHDOT")
        pen = PenDashDot;
    else if (style == "DASHDOTDOT")
        pen = PenDashDotDot;
    dc.SelectPen({st.color, 1, pen});
    DrawLeg(ctx, dc, GreatCircleLine, p1, p2, 100, 0);
}

void DrawArc(Context& ctx, UserCommandState& st, DeviceContext& dc, std::string_view args) {
    Position centre;
    if (!ParseCommandPosition(TakeFirstWord(args), centre)) return;
    double radius = TextToDouble(TakeFirstWord(args));
    if (radius < 1) radius = 1;
    double from = TextToDouble(TakeFirstWord(args));
    double to = TextToDouble(TakeFirstWord(args));
    if (from == to) {
        from = 0;
        to = 360;
    }
    if (from > to) std::swap(from, to);
    if (from < 0) from = 0;
    if (to > 360) to = 360;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(centre.lat, centre.lon, x, y)) return;
    dc.SelectPen({st.color, 1, PenSolid});
    const DestinationsFrom around(centre.lat, centre.lon, radius);
    double lat = 0, lon = 0;
    around.Point(from, lat, lon);
    if (!ctx.projection.LatLongToScreen(lat, lon, x, y)) return;
    // Each step turns the bearing's sine and cosine by 10 degrees, in extended precision: the
    // points stay those of the bearings to far below a pixel, without a sine per point.
    long double sin_b = 0, cos_b = 0;
    SinCosExtended(from * PiExtendedDegrees, sin_b, cos_b);
    long double sin_step = 0, cos_step = 0;
    SinCosExtended(10 * PiExtendedDegrees, sin_step, cos_step);
    for (double bearing = from + 10; bearing <= to; bearing += 10) {
        int nx = 0, ny = 0;
        const long double s = sin_b * cos_step + cos_b * sin_step;
        cos_b = cos_b * cos_step - sin_b * sin_step;
        sin_b = s;
        around.PointFromSinCos(sin_b, cos_b, lat, lon);
        if (!ctx.projection.LatLongToScreen(lat, lon, nx, ny)) return;
        dc.MoveTo(x, y);
        dc.LineTo(nx, ny);
        x = nx;
        y = ny;
    }
}

} // namespace

ChartFont UserCommandState::Font(int pixels_per_inch) const {
    ChartFont f;
    if (char_height != 0)
        f.face.size =
            -static_cast<double>(char_height) * 72.0 / (pixels_per_inch > 0 ? pixels_per_inch : 96);
    return f;
}

bool ParseCommandPosition(std::string_view word, Position& position) {
    double lat = 0, lon = 0;
    if (ParseShortLatLong(word, lat, lon) || ParseLatLongPair(word, lat, lon)) {
        SetPosition(position, lat, lon);
        if (!IsInvalidPosition(position)) return true;
    }
    position = Position{0, 0};
    return false;
}

void RunUserCommands(Context& ctx, UserCommandState& st, DeviceContext& dc, std::string_view line,
                     double map_range) {
    if (line.empty()) return;
    std::string_view b = SkipBlanks(CutAtLineEnd(line));
    const std::string upper = UpperText(b);
    std::string_view a = upper;
    if (!a.empty() && a.front() == '#') return;
    const std::string_view keyword = TakeFirstWord(a);
    TakeFirstWord(b);
    if (keyword == "NODRAW")
        st.drawing = false;
    else if (keyword == "DRAW")
        st.drawing = true;
    if (!st.drawing) return;
    if (keyword == "FONTSIZE")
        SetFontSize(st, dc, TextToInteger(a));
    else if (keyword == "COLOR")
        SetColour(st, dc, a);
    else if (keyword == "ALIGN")
        SetAlign(st, b);
    else if (keyword == "TEXT")
        WriteText(ctx, st, dc, b, TextKind::Plain);
    else if (keyword == "TEXTBOX")
        WriteText(ctx, st, dc, b, TextKind::Box);
    else if (keyword == "TEXTSTACK")
        WriteText(ctx, st, dc, b, TextKind::Stack);
    else if (keyword == "STACK")
        WriteStacked(st, dc, b);
    else if (keyword == "TEXTR")
        WriteAlong(ctx, st, dc, b, false, map_range);
    else if (keyword == "TEXTBOXR")
        WriteAlong(ctx, st, dc, b, true, map_range);
    else if (keyword == "LINE")
        DrawCommandLine(ctx, st, dc, a);
    else if (keyword == "ARC")
        DrawArc(ctx, st, dc, b);
}

void DrawUserTextFile(Context& ctx, UserCommandState& st, DeviceContext& dc,
                      const platform::fs::Path& file, double map_range) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    dc.SetBkTransparent(true);
    dc.SetTextAlign(st.horizontal | st.vertical);
    SetFontSize(st, dc, 8);
    SetColour(st, dc, "255 255 255");
    st.drawing = true;
    std::string line;
    while (ReadLineChunk(in, line)) RunUserCommands(ctx, st, dc, line, map_range);
}

} // namespace plotter
