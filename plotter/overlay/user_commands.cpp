#include "plotter/overlay/user_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/extended_trig.h"
#include "plotter/geo/sphere.h"

namespace plotter {

namespace {

constexpr std::int64_t MaxFontHeight = 32767;
constexpr long double PiExtendedDegrees = 3.141592653589793238462643383279502884L / 180;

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

void ApplyColour(UserCommandState& st, DeviceContext& dc, ui::Color colour) {
    st.color = colour;
    dc.SelectPen({st.color, 1, PenSolid});
    dc.SetTextColor(st.color);
}

void ApplyAlign(UserCommandState& st, const UserCommand& c) {
    if (c.horizontal >= 0) st.horizontal = c.horizontal;
    if (c.vertical >= 0) st.vertical = c.vertical;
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

void WriteText(Context& ctx, UserCommandState& st, DeviceContext& dc, const UserCommand& c,
               TextKind kind) {
    if (kind == TextKind::Stack) st.stacking = false;
    dc.SelectFont(st.Font(dc.PixelsPerInchX()));
    if (!c.has_positions) return;
    const Position& p = c.at;
    const std::string_view text = c.text;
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

// The text's point S and the course on from it come taken apart; the turn is the view's.
void WriteAlong(Context& ctx, UserCommandState& st, DeviceContext& dc, const UserCommand& c,
                bool box, double map_range) {
    const ChartFont font = st.Font(dc.PixelsPerInchX());
    if (!c.has_positions) return;
    const Position& s = c.at;
    const std::string_view text = c.text;
    int xs = 0, ys = 0;
    if (!ctx.projection.LatLongToScreen(s.lat, s.lon, xs, ys)) return;
    st.stack_x = xs;
    st.stack_y = ys;
    if (!ctx.projection.IsNearScreen(xs, ys, 2)) return;
    dc.SetTextAlign(AlignBottom | AlignCenter);
    double tlat = 0, tlon = 0;
    DestinationsFrom(s.lat, s.lon, map_range).Point(c.course, tlat, tlon);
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

void DrawCommandLine(Context& ctx, UserCommandState& st, DeviceContext& dc, const UserCommand& c) {
    if (!c.has_positions) return;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(c.at.lat, c.at.lon, x, y) ||
        !ctx.projection.LatLongToScreen(c.to.lat, c.to.lon, x, y))
        return;
    dc.SelectPen({st.color, 1, c.number});
    DrawLeg(ctx, dc, GreatCircleLine, c.at, c.to, 100, 0);
}

// The chords of an arc go through the one clipping of the layers: at small ranges their ends
// lie far beyond the device's coordinates, and ends clamped one coordinate at a time would turn
// a chord off its course.
constexpr int ArcNearFactor = 100;

// The bearings of an arc's points: the start bearing's sine and cosine, then each turned by 10
// degrees. The points stay those of the bearings to far below a pixel at any range (36 steps of
// double rounding), without a sine per point.
struct ArcTurns {
    explicit ArcTurns(double from) {
        long double sin_start = 0, cos_start = 0;
        SinCosExtended(from * PiExtendedDegrees, sin_start, cos_start);
        sin_b = static_cast<double>(sin_start);
        cos_b = static_cast<double>(cos_start);
        static const Ten ten;
        sin_step = ten.sin;
        cos_step = ten.cos;
    }
    void Next() {
        const double s = sin_b * cos_step + cos_b * sin_step;
        cos_b = cos_b * cos_step - sin_b * sin_step;
        sin_b = s;
    }
    double sin_b, cos_b, sin_step, cos_step;

private:
    struct Ten {
        Ten() {
            long double s = 0, c = 0;
            SinCosExtended(10 * PiExtendedDegrees, s, c);
            sin = static_cast<double>(s);
            cos = static_cast<double>(c);
        }
        double sin, cos;
    };
};

// Point `i` of an arc (0: on the start bearing) on the device, as the chords' walk takes it.
bool ArcPoint(const Projection& projection, const UserCommand& c, const DestinationsFrom& around,
              std::size_t i, Projection::DevicePoint& p) {
    if (i == 0) {
        double lat = 0, lon = 0;
        around.Point(c.from, lat, lon);
        return projection.Project(lat, lon, p);
    }
    ArcTurns turns(c.from);
    for (std::size_t step = 0; step < i; ++step) turns.Next();
    double phi = 0, lambda = 0;
    around.RadiansFromSinCos(turns.sin_b, turns.cos_b, phi, lambda);
    return projection.ProjectRadians(phi, lambda, p);
}

// Works out the chords of an arc: the points from its start bearing in steps of 10 degrees, the
// chords between them clipped, joined chords in one run. An arc whose every point lies near the
// screen is given to the outlines (when there are any) for the views to come.
void ArcChords(Context& ctx, const UserCommand& c, ArcGeometry& arcs, ArcRuns& out,
               ArcOutlines* outlines, std::size_t index) {
    arcs.Start(out);
    out.centre_projects = false;
    const Position& centre = c.at;
    const double from = c.from, to = c.until;
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(centre.lat, centre.lon, x, y)) return;
    out.centre_projects = true;
    const DestinationsFrom around(centre.lat, centre.lon, c.radius);
    double lat = 0, lon = 0;
    around.Point(from, lat, lon);
    Projection::DevicePoint last;
    if (!ctx.projection.Project(lat, lon, last)) return;
    const auto in = [&ctx](const Projection::DevicePoint& p) {
        return !p.clamped && ctx.projection.IsNearScreen(p.x, p.y, ArcNearFactor);
    };
    const bool cone = ctx.projection.type() == Lambert;
    bool whole = outlines && (cone || ctx.projection.type() == Orthographic) && in(last);
    std::vector<double>& xs = arcs.RealX();
    std::vector<double>& ys = arcs.RealY();
    xs.assign(1, last.real_x);
    ys.assign(1, last.real_y);
    double dl_lo = cone ? ctx.projection.FromCentreMeridian(DdmmToRadians(lon)) : 0, dl_hi = dl_lo;
    ArcTurns turns(from);
    std::vector<ui::PolylinePixel>& run = arcs.Scratch();
    run.clear();
    const auto flush = [&] {
        if (run.size() > 1) arcs.Add(out, run);
        run.clear();
    };
    for (double bearing = from + 10; bearing <= to; bearing += 10) {
        turns.Next();
        double phi = 0, lambda = 0;
        around.RadiansFromSinCos(turns.sin_b, turns.cos_b, phi, lambda);
        Projection::DevicePoint next;
        if (!ctx.projection.ProjectRadians(phi, lambda, next)) {
            whole = false;
            break;
        }
        if (whole) {
            whole = in(next);
            xs.push_back(next.real_x);
            ys.push_back(next.real_y);
            const double dl = cone ? ctx.projection.FromCentreMeridian(lambda) : 0;
            dl_lo = std::min(dl_lo, dl);
            dl_hi = std::max(dl_hi, dl);
        }
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (ctx.projection.ClipNearScreen(last, next, ArcNearFactor, x1, y1, x2, y2)) {
            const ui::PolylinePixel a{x1, y1};
            if (run.empty() || !(run.back() == a)) {
                flush();
                run.push_back(a);
            }
            run.push_back({x2, y2});
        } else {
            flush();
        }
        last = next;
    }
    flush();
    // An arc that goes off the screen here keeps the outline of a view it did not.
    if (outlines && whole) outlines->Record(index, ctx.projection.view(), xs, ys, dl_lo, dl_hi);
}

// The arc in this view from its outline: false when it has none here or a pixel of it could not
// be told, and the arc is to be worked out in full. Each point the outline leaves unsure is
// worked out by itself.
bool PlaceArc(Context& ctx, const UserCommand& c, ArcGeometry& arcs, ArcRuns& out,
              std::size_t index) {
    std::vector<ui::PolylinePixel>& pixels = arcs.Scratch();
    std::vector<std::uint16_t>& unsure = arcs.Unsure();
    if (!arcs.Outlines().Place(index, ArcNearFactor, pixels, unsure)) return false;
    if (!unsure.empty()) {
        const DestinationsFrom around(c.at.lat, c.at.lon, c.radius);
        for (const std::uint16_t i : unsure) {
            Projection::DevicePoint p;
            if (!ArcPoint(ctx.projection, c, around, i, p) || p.clamped ||
                !ctx.projection.IsNearScreen(p.x, p.y, ArcNearFactor))
                return false;
            pixels[i] = {p.x, p.y};
        }
    }
    arcs.Start(out);
    out.centre_projects = true;
    arcs.Add(out, pixels);
    return true;
}

void DrawArc(Context& ctx, UserCommandState& st, DeviceContext& dc, const UserCommand& c,
             ArcGeometry* kept, std::size_t index) {
    if (!c.has_positions) return;
    ArcGeometry fresh;
    if (!kept) fresh.Begin(0, 1, ctx.projection.view());
    ArcGeometry& arcs = kept ? *kept : fresh;
    ArcRuns& arc = arcs.At(kept ? index : 0);
    if (!arc.known && !(kept && PlaceArc(ctx, c, arcs, arc, index)))
        ArcChords(ctx, c, arcs, arc, kept ? &arcs.Outlines() : nullptr, index);
    arc.known = kept != nullptr;
    if (!arc.centre_projects) return;
    dc.SelectPen({st.color, 1, PenSolid});
    for (const ui::PolylinePoints& run : arcs.Runs(arc)) dc.Polyline(run);
}

// What every run of USER.TXT starts with, whatever the last source left.
void StartUserText(UserCommandState& st, DeviceContext& dc) {
    dc.SetBkTransparent(true);
    dc.SetTextAlign(st.horizontal | st.vertical);
    SetFontSize(st, dc, 8);
    ApplyColour(st, dc, ui::RGB(255, 255, 255));
    st.drawing = true;
}

} // namespace

ChartFont UserCommandState::Font(int pixels_per_inch) const {
    ChartFont f;
    if (char_height != 0)
        f.face.size =
            -static_cast<double>(char_height) * 72.0 / (pixels_per_inch > 0 ? pixels_per_inch : 96);
    return f;
}

void RunUserCommands(Context& ctx, UserCommandState& st, DeviceContext& dc, std::string_view line,
                     double map_range) {
    if (line.empty()) return;
    RunUserCommand(ctx, st, dc, ParseUserCommand(line), map_range);
}

void RunUserCommand(Context& ctx, UserCommandState& st, DeviceContext& dc, const UserCommand& c,
                    double map_range, ArcGeometry* arcs, std::size_t index) {
    switch (c.keyword) {
    case UserKeyword::None:
        return;
    case UserKeyword::NoDraw:
        st.drawing = false;
        return;
    case UserKeyword::Draw:
        st.drawing = true;
        return;
    default:
        break;
    }
    if (!st.drawing) return;
    switch (c.keyword) {
    case UserKeyword::FontSize:
        SetFontSize(st, dc, c.number);
        break;
    case UserKeyword::Color:
        ApplyColour(st, dc, c.colour);
        break;
    case UserKeyword::Align:
        ApplyAlign(st, c);
        break;
    case UserKeyword::Text:
        WriteText(ctx, st, dc, c, TextKind::Plain);
        break;
    case UserKeyword::TextBox:
        WriteText(ctx, st, dc, c, TextKind::Box);
        break;
    case UserKeyword::TextStack:
        WriteText(ctx, st, dc, c, TextKind::Stack);
        break;
    case UserKeyword::Stack:
        WriteStacked(st, dc, c.text);
        break;
    case UserKeyword::TextAlong:
        WriteAlong(ctx, st, dc, c, false, map_range);
        break;
    case UserKeyword::TextBoxAlong:
        WriteAlong(ctx, st, dc, c, true, map_range);
        break;
    case UserKeyword::Line:
        DrawCommandLine(ctx, st, dc, c);
        break;
    case UserKeyword::Arc:
        DrawArc(ctx, st, dc, c, arcs, index);
        break;
    case UserKeyword::None:
    case UserKeyword::NoDraw:
    case UserKeyword::Draw:
        break;
    }
}

void DrawUserTextFile(Context& ctx, UserCommandState& st, DeviceContext& dc,
                      const platform::fs::Path& file, double map_range) {
    UserTextCache once;
    DrawUserTextFile(ctx, st, dc, once, file, map_range);
}

void DrawUserTextFile(Context& ctx, UserCommandState& st, DeviceContext& dc, UserTextCache& cache,
                      const platform::fs::Path& file, double map_range) {
    const std::vector<UserCommand>* commands = cache.Commands(file);
    if (!commands) return;
    StartUserText(st, dc);
    cache.arcs.Begin(cache.reads(), commands->size(), ctx.projection.view());
    for (std::size_t i = 0; i < commands->size(); ++i)
        RunUserCommand(ctx, st, dc, (*commands)[i], map_range, &cache.arcs, i);
}

} // namespace plotter
