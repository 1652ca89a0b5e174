/*
 * Draws legs between chart positions by breaking them down to straight screen pieces. DrawRouteLeg
 * resolves names, works out the label values and hands over to DrawLabelledLeg, which writes the
 * labels once and then splits the line by its kind. The pieces come back through DrawLeg with
 * empty labels, so no piece is labelled again. Two things last from call to call in the context:
 * the end of the leg drawn last, near which the next names are looked up, and a two-entry memo of
 * courses from the projection centre.
 */
#include "plotter/chart/route_legs.h"

#include "plotter/chart/course_angles.h"
#include "plotter/chart/destination.h"
#include "plotter/chart/fix_symbols.h"
#include "plotter/chart/font_angle.h"
#include "plotter/context.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/geo/sphere.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace plotter {
namespace {

bool IsPole(double lat) {
    return lat == 9000 || lat == -9000;
}

void DrawStraight(Context& ctx, DeviceContext& dc, const Position& from, const Position& to,
                  int near_factor, int offset, bool far_side_test) {
    int x1, y1, x2, y2;
    if (!ctx.projection.SegmentNearScreen(from.lat, from.lon, to.lat, to.lon, near_factor, x1, y1,
                                          x2, y2))
        return;
    // The short leg from a pole passes false here; other callers have a line dropped when it would
    // cut across the chart from behind the globe.
    if (far_side_test) {
        if (BehindTheGlobe(ctx, from.lat, from.lon, to.lat, to.lon)) return;
    }
    if (offset != 0) {
        double course, distance;
        GreatCircle(from.lat, from.lon, to.lat, to.lon, course, distance);
        // The sign follows the course, so a leg and its reverse move to opposite sides: with
        // offset 3, course 090 adds 3 pixels and course 270 subtracts 3.
        const int d = course < 180 ? offset : -offset;
        // A steep line moves in x and a flat one in y, so that the shift separates the lines
        // instead of sliding them along themselves.
        if (std::abs(x1 - x2) < std::abs(y1 - y2)) {
            x1 += d;
            x2 += d;
        } else {
            y1 += d;
            y2 += d;
        }
    }
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Needs both ends on the screen and apart from each other. Lengths are compared as squares, in
// average character widths, so a label is left out when the leg is too short to carry it.
void WriteLabels(Context& ctx, DeviceContext& dc, const Position& from, const Position& to,
                 const LegLabels& labels) {
    int x1, y1, x2, y2;
    if (!ctx.projection.LatLongToScreen(from.lat, from.lon, x1, y1) ||
        !ctx.projection.LatLongToScreen(to.lat, to.lon, x2, y2))
        return;
    if (!ctx.projection.IsOnScreen(x1, y1) || !ctx.projection.IsOnScreen(x2, y2)) return;
    if (x1 == x2 && y1 == y2) return;
    double dx = x2 - x1, dy = y2 - y1;
    const bool leftward = dx < 0;
    const double l2 = dx * dx + dy * dy;
    const double c = dc.GetTextMetrics().average_char_width;
    int lx, ly;
    if (labels.distance && l2 > 9 * c * c &&
        ctx.projection.LatLongToScreen(labels.label.lat, labels.label.lon, lx, ly)) {
        // A value of 2469 is 123.45 NM, written as 123, or 228.63 km, written as 229.
        const double nm = labels.distance_value * 0.05 * (labels.kilometres ? 1.852 : 1.0);
        dc.SetTextAlign(AlignBottom | AlignCenter);
        dc.TextOut(lx, ly, std::to_string(static_cast<long long>(nm + 0.5)));
        if (l2 > 16 * c * c) {
            dc.SetTextAlign(AlignTop | AlignCenter);
            dc.TextOut(lx, ly, labels.name);
        }
        dc.SetTextAlign(AlignBottom | AlignLeft);
    }
    const bool true_bearing = labels.bearing_value < 0;
    // The true label is one character longer for its T, so it asks for a longer leg.
    const double need = true_bearing ? 15 : 13;
    if (labels.bearing && l2 > need * need * c * c) {
        // TextAngle keeps the text reading rightward, so on a leftward leg it must end at the
        // start point to lie along the leg.
        if (leftward) dc.SetTextAlign(AlignBottom | AlignRight);
        dc.TextOut(x1, y1, BearingLabel(labels.bearing_value));
        dc.SetTextAlign(AlignBottom | AlignLeft);
    }
}

} // namespace

// The memo's key includes the projection centre, so entries from an earlier view cannot match
// after the centre moves. Coordinates are compared exactly, which suits pieces that pass on the
// very same end point.
void CentreCourse(Context& ctx, double lat, double lon, double& course, double& distance) {
    double clat, clon;
    ctx.projection.GetProjectionCentre(clat, clon);
    for (const CentreCourseMemo& m : ctx.centre_memo)
        if (m.valid && m.lat == lat && m.lon == lon && m.centre_lat == clat &&
            m.centre_lon == clon) {
            course = m.course;
            distance = m.distance;
            return;
        }
    GreatCircle(clat, clon, lat, lon, course, distance);
    CentreCourseMemo& m = ctx.centre_memo[static_cast<std::size_t>(ctx.centre_memo_next)];
    // Switches between slots 0 and 1, so the next miss overwrites the older entry and the end just
    // worked out stays for the following piece.
    ctx.centre_memo_next = 1 - ctx.centre_memo_next;
    m = {clat, clon, lat, lon, course, distance, true};
}

bool BehindTheGlobe(Context& ctx, double lat1, double lon1, double lat2, double lon2) {
    double clat, clon;
    ctx.projection.GetProjectionCentre(clat, clon);
    // A quick distance in double precision settles most ends well within the horizon.
    constexpr double margin = 1;
    if (GreatCircleDistance(clat, clon, lat1, lon1) < FarSideDistance - margin ||
        GreatCircleDistance(clat, clon, lat2, lon2) < FarSideDistance - margin)
        return false;
    double c1, d1, c2, d2;
    CentreCourse(ctx, lat1, lon1, c1, d1);
    CentreCourse(ctx, lat2, lon2, c2, d2);
    // With both ends 6000 NM away, courses 170 and 190 give true, while 170 and 175 give false
    // because both ends lie on the same side.
    return d1 > FarSideDistance && d2 > FarSideDistance && ((c1 < 180) != (c2 < 180));
}

// Turns a leftward leg round before taking its angle, and negates the result because screen y
// grows downward. For example (-10, 10) becomes (10, -10) and gives about 450, text rising at 45
// degrees.
int TextAngle(int dx, int dy) {
    if (dx < 0) {
        dx = -dx;
        dy = -dy;
    }
    int angle = static_cast<int>(std::atan2(dy, dx) * 57.29577951308232 * -10);
    if (angle > 900) angle -= 1800;
    if (angle < -900) angle += 1800;
    return angle;
}

std::string BearingLabel(std::int16_t bearing_value) {
    // The tenth is dropped, not rounded: 1239 reads 123 and -3125 reads 312 with a T.
    const int degrees = std::abs(static_cast<int>(bearing_value)) / 10;
    char text[16];
    std::snprintf(text, sizeof text, " %03d\xB0%s", degrees, bearing_value < 0 ? "T " : " ");
    return text;
}

void DrawParallel(Context& ctx, DeviceContext& dc, double lat, double from, double to, double step,
                  int near_factor, int offset) {
    // A damaged file's longitude beyond the date line would never be reached.
    if (!(from >= -18000 && from <= 18000 && to >= -18000 && to <= 18000 && step > 0)) return;
    double course, distance;
    GreatCircle(lat, from, lat, to, course, distance);
    // The great-circle course from start to end decides which way round to go; a course outside
    // both 90-degree sectors draws nothing.
    const bool east = course >= 45 && course <= 135;
    const bool west = course >= 225 && course <= 315;
    if (!east && !west) return;
    // Bounds the loops at a little over one full turn: a step of 500 allows 74 passes.
    const int limit = static_cast<int>(36000 / step) + 2;
    const auto piece = [&](double a, double b) {
        DrawLeg(ctx, dc, StraightLine, {lat, a}, {lat, b}, near_factor, offset);
    };
    if (east) {
        // The first multiple strictly east of the start: with step 500, both 1000 and 1230 give
        // 1500. The westward branch mirrors this, giving 500 and 1000.
        double x = (std::floor(from / step) + 1) * step;
        for (int n = 0; n < limit; ++n) {
            // Past the date line the count goes on from the other side: 18500 becomes -17500, so
            // the next piece runs from 18000 to -17500.
            if (x > 18000) x = step - 18000;
            if (IsAtOrEastOf(x, to)) break;
            piece(from, x);
            from = x;
            x += step;
        }
        if (IsAtOrWestOf(from, to)) piece(from, to);
    } else {
        double x = (std::ceil(from / step) - 1) * step;
        for (int n = 0; n < limit; ++n) {
            if (x < -18000) x = 18000 - step;
            if (IsAtOrWestOf(x, to)) break;
            piece(from, x);
            from = x;
            x -= step;
        }
        if (IsAtOrEastOf(from, to)) piece(from, to);
    }
}

void DrawLabelledLeg(Context& ctx, DeviceContext& dc, int kind, const Position& from,
                     const Position& to, int near_factor, int offset, const LegLabels& labels) {
    // Pieces drawn through DrawLeg set this too, so after a split great circle it holds the last
    // computed point.
    ctx.last_leg_end = to;
    dc.SetBkTransparent(true);
    if (labels.bearing || labels.distance) WriteLabels(ctx, dc, from, to, labels);
    if (kind == ParallelLine && from.lat == to.lat) {
        DrawParallel(ctx, dc, from.lat, from.lon, to.lon, 500, near_factor, offset);
        return;
    }
    // Also takes a ParallelLine whose latitudes differ, which is then drawn straight.
    if (kind != GreatCircleLine) {
        DrawStraight(ctx, dc, from, to, near_factor, offset, true);
        return;
    }
    // Most legs of the data layers are short: a quick distance in double precision tells, with
    // a margin, that the leg is one straight piece.
    if (!IsPole(from.lat) &&
        GreatCircleDistance(from.lat, from.lon, to.lat, to.lon) < GreatCircleStep - 1) {
        DrawLeg(ctx, dc, StraightLine, from, to, near_factor, offset);
        return;
    }
    double course, distance;
    GreatCircle(from.lat, from.lon, to.lat, to.lon, course, distance);
    if (distance <= GreatCircleStep && IsPole(from.lat)) {
        DrawStraight(ctx, dc, from, to, near_factor, offset, false);
        return;
    }
    if (IsPole(from.lat)) {
        // Off the pole along the meridian first: the course from a pole names no direction.
        const double sign = from.lat > 0 ? 1 : -1;
        // The opposite pole has no meaningful longitude, so meridian 0 serves for the whole way.
        const double to_lon = to.lat == -from.lat ? 0 : to.lon;
        const Position near_pole{sign * 8959, to_lon};
        DrawLeg(ctx, dc, StraightLine, {from.lat, 0}, near_pole, near_factor, offset);
        DrawLeg(ctx, dc, GreatCircleLine, near_pole, to, near_factor, offset);
        return;
    }
    if (distance <= GreatCircleStep) {
        // One piece: straight to the end itself rather than to the end worked out again.
        DrawLeg(ctx, dc, StraightLine, from, to, near_factor, offset);
        return;
    }
    Position previous = from;
    for (double covered = 0; covered < distance;) {
        // Points are measured from the leg's start, not from the previous point, so errors do not
        // add up. A leg of 700 NM gets ends at 310, 620 and 700.
        covered = std::min(covered + GreatCircleStep, distance);
        const Position next = Destination(from, course, covered);
        DrawLeg(ctx, dc, StraightLine, previous, next, near_factor, offset);
        previous = next;
    }
}

void DrawLeg(Context& ctx, DeviceContext& dc, int kind, const Position& from, const Position& to,
             int near_factor, int offset) {
    DrawLabelledLeg(ctx, dc, kind, from, to, near_factor, offset, LegLabels{});
}

void DrawRouteLeg(Context& ctx, DeviceContext& dc, int kind, std::string_view from_word,
                  std::string_view to_word, int near_factor, int offset, bool bearing,
                  bool distance, bool kilometres, FontAngle* fonts, const LegSymbols& symbols) {
    // Both names are looked up near the same earlier point. If either fails, the function returns
    // before changing it, and the next leg still searches from there.
    const Position ref = ctx.last_leg_end;
    Position from, to;
    if (!FindFix(ctx.dat, from_word, from.lat, from.lon, ref.lat, ref.lon)) return;
    if (!FindFix(ctx.dat, to_word, to.lat, to.lon, ref.lat, ref.lon)) return;
    ctx.last_leg_end = to;
    double course, nm, back;
    GeodesicInverse(from.lat, from.lon, to.lat, to.lon, course, nm, back);
    LegLabels labels;
    labels.bearing = bearing;
    labels.distance = distance;
    labels.kilometres = kilometres;
    labels.distance_value = static_cast<std::int32_t>(nm * 20 + 0.5);
    // The label sits halfway. From a pole it is reached backward from the other end, since a
    // course at the pole names no direction.
    labels.label =
        IsPole(from.lat) ? Destination(to, back, nm / 2) : Destination(from, course, nm / 2);
    // Within these latitudes the variation gives a magnetic bearing, stored as zero or more;
    // outside them the true bearing is stored negative.
    if (from.lat >= -6500 && from.lat < 7300) {
        const double magnetic = NormalizeCourse(course + MagneticVariation(from.lat, from.lon));
        labels.bearing_value = static_cast<std::int16_t>(magnetic * 10 + 0.5);
    } else {
        // The floor of 0.1 keeps due north from becoming 0, which would read as magnetic: course 0
        // is stored as -1.
        labels.bearing_value = static_cast<std::int16_t>(-(course < 0.1 ? 0.1 : course) * 10 - 0.5);
    }
    // The font is turned before any label is written, under the same on-screen conditions that
    // WriteLabels checks.
    if ((bearing || distance) && fonts) {
        int x1, y1, x2, y2;
        if (ctx.projection.LatLongToScreen(from.lat, from.lon, x1, y1) &&
            ctx.projection.LatLongToScreen(to.lat, to.lon, x2, y2) &&
            ctx.projection.IsOnScreen(x1, y1) && ctx.projection.IsOnScreen(x2, y2) &&
            (x1 != x2 || y1 != y2))
            fonts->SetAngle(TextAngle(x2 - x1, y2 - y1));
    }
    if (symbols.on) {
        // Kept so that the leg is drawn in the caller's pen whatever the triangles select.
        const ChartPen pen = dc.CurrentPen();
        for (const Position& p : {from, to}) {
            int x, y;
            if (ctx.projection.LatLongToScreen(p.lat, p.lon, x, y))
                DrawTriangle(dc, x, y, symbols.size, symbols.color);
        }
        dc.SelectPen(pen);
    }
    DrawLabelledLeg(ctx, dc, kind, from, to, near_factor, offset, labels);
}

} // namespace plotter
