// The map tools of the Display menu: Info, Distance and Intersection on the fixes typed or
// clicked into the position box, their answers in the result box, Clear, and the great-circle
// lines the drawing pass draws for them.
#include <iomanip>
#include <sstream>

#include "platform/ui/host.h"
#include "plotter/app/control_keys.h"
#include "plotter/app/main_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/procedure_file_name.h"
#include "plotter/app/string_utils.h"
#include "plotter/chart/device_context.h"
#include "plotter/chart/intersections.h"
#include "plotter/chart/route_legs.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/coord_text.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/text_words.h"

namespace plotter {

namespace {

// Looks up typed fixes, computes a course or crossing from them and keeps the points for later
// drawing. Each tool takes its words from ToolText, resolves them through ResolveToolFix and, on
// success, stores ToolPoints and ToolMode, writes the result and invalidates the window.
// DrawToolLines then works from that stored state alone. A tool that fails returns before storing
// anything, so the previous lines and result stay.
constexpr char kToolDegree = '\xB0';

// A failed tool says what it could not use; the box has no icon.
void ToolBox(ui::Host& host, const std::string& text, const std::string& caption) {
    host.MsgBoxTitled(text, ui::vbOKOnly, caption);
}

// Minutes that round up to 60 carry into the degrees.
std::string PositionResult(const Position& p) {
    return " " + FormatLatitude(p.lat) + " " + FormatLongitude(p.lon);
}

} // namespace

std::string MainWin::ToolText() const {
    std::string text = UpperText(app_->GetPositionText());
    TrimLeft(text);
    return text;
}

// The view's centre goes into the lookup along with the name. On failure the position is left
// untouched.
bool MainWin::ResolveToolFix(const std::string& text, Position& position) {
    double lat = 0, lon = 0;
    if (!FindFix(app_->context().dat, text, lat, lon, View.centre_lat, View.centre_lon))
        return false;
    SetPosition(position, lat, lon);
    return true;
}

void MainWin::ClearTool() {
    app_->ClearPositionText();
    app_->SetResultText("");
    // Mode 0 makes DrawToolLines return at once, so the old points need no clearing.
    ToolMode = 0;
    Invalidate();
}

void MainWin::InfoTool() {
    const std::string text = ToolText();
    Position p;
    if (!ResolveToolFix(text, p)) return ToolBox(app_->host(), text, "FIX NOT FOUND:");
    ToolPoints[0] = p;
    ToolMode = 1;
    app_->SetResultText(PositionResult(p));
    Invalidate();
}

// The magnetic course is kept above 0 and up to 360, so north reads 360: 350 with variation 15
// gives 365 and then 5, while 10 with -10 gives 0 and then 360.
std::string DistanceResult(double course, double variation, double distance) {
    double magnetic = course + variation;
    if (magnetic <= 0)
        magnetic += 360;
    else if (magnetic > 360)
        magnetic -= 360;
    std::ostringstream out;
    // The width holds for one number only and is set again for the second; the two decimals stay
    // in force. Course 45.5, variation -3.25 and distance 120 give 045.50 T, 042.25 M and 120.00
    // NM.
    out << std::fixed << std::setprecision(2) << std::setfill('0') << std::setw(6) << course
        << kToolDegree << "T " << std::setw(6) << magnetic << kToolDegree << "M "
        << std::setfill(' ') << distance << " NM";
    return out.str();
}

void MainWin::DistanceTool() {
    std::string rest = ToolText();
    const std::string first = SplitFirstWord(rest);
    Position p1, p2;
    const bool found1 = ResolveToolFix(first, p1);
    const bool found2 = ResolveToolFix(rest, p2);
    if (!found1 || !found2) return ToolBox(app_->host(), rest, "2 VALID FIXES NOT FOUND");
    double course = 0, distance = 0, back = 0;
    GeodesicInverse(p1.lat, p1.lon, p2.lat, p2.lon, course, distance, back);
    ToolMode = 2;
    ToolPoints[0] = p1;
    ToolPoints[1] = p2;
    // The variation is taken at the first fix, so the magnetic course is the one on leaving it.
    app_->SetResultText(DistanceResult(course, MagneticVariation(p1.lat, p1.lon), distance));
    Invalidate();
}

void MainWin::IntersectionTool() {
    std::string rest = ToolText();
    // The words pair up in order: the first two fixes are one line, the last two the other.
    std::array<Position, 4> p;
    bool all = true;
    // Every word is looked up, also after one that failed.
    for (Position& point : p) {
        const std::string word = SplitFirstWord(rest);
        if (!ResolveToolFix(word, point)) all = false;
    }
    Position crossing;
    double distance = 0;
    std::ostringstream trace;
    const bool tracing = IsIntersectionTraceOn(app_->control());
    // The crossing is computed only when all four fixes were found; otherwise the trace stays
    // empty.
    const bool crossed = all && IntersectSegments(p[0], p[1], p[2], p[3], 0, crossing, distance,
                                                  tracing ? &trace : nullptr);
    if (tracing) app_->dump() << trace.str();
    if (crossed) {
        ToolMode = 3;
        ToolPoints = p;
        app_->SetResultText(PositionResult(crossing));
        Invalidate();
        return;
    }
    ToolBox(app_->host(), rest, "LINES DO NOT INTERSECT, OR NOT 4 VALID FIXES");
}

void MainWin::DrawToolLines(DeviceContext& dc, ui::Color colour) {
    if (ToolMode == 0) return;
    Context& ctx = app_->context();
    // Without colour in force the lines are dashed.
    dc.SelectPen(ChartPen{colour, 1, ColourInForce() ? PenSolid : PenDash});
    const auto line = [&](const Position& from, const Position& to) {
        DrawLeg(ctx, dc, GreatCircleLine, from, to, 5, 0);
    };
    // The mode tells how many points are valid: one, two or four.
    switch (ToolMode) {
    case 1: {
        double lat = 0, lon = 0;
        // The line to the Info fix starts at the projection's centre, read at each drawing, so it
        // follows the map when the view moves.
        ctx.projection.GetProjectionCentre(lat, lon);
        Position centre;
        SetPosition(centre, lat, lon);
        line(centre, ToolPoints[0]);
        return;
    }
    case 2:
        line(ToolPoints[0], ToolPoints[1]);
        return;
    case 3:
        line(ToolPoints[0], ToolPoints[1]);
        line(ToolPoints[2], ToolPoints[3]);
        return;
    default:
        return;
    }
}

} // namespace plotter
