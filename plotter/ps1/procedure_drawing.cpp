/*
 * Draws a procedure or route by flying its legs in order and keeping the position, heading and
 * altitude reached so far. The start draws the airport runways and sets the first state; each leg
 * is then sent by its type code to a handler that may draw a turn, finds where the leg ends and
 * marks the fix there. After the handler, one common step draws the straight part from the last
 * drawn point to the new position. The panel comes last, and only when the start succeeded.
 */
#include "plotter/ps1/procedure_drawing.h"

#include <cmath>
#include <string_view>

#include "platform/ui/host.h"
#include "plotter/chart/chart_colours.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/course_angles.h"
#include "plotter/chart/destination.h"
#include "plotter/chart/fix_symbols.h"
#include "plotter/chart/intersections.h"
#include "plotter/chart/lat_long_grid.h"
#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/data/airport_lookup.h"
#include "plotter/geo/sphere.h"

namespace plotter {

namespace {

constexpr double NmPerFootOfHeight = 0.0025; // 400 ft per NM
// How far past the edges still counts as near, in chart widths and heights: on an 800-pixel chart
// x may run from -80000 to 80800.
constexpr int NearFactor = 100;

// Tells the turn direction from the leg type. A code not listed turns left: 12 goes right, 11
// left.
bool IsRight(int type) {
    switch (type) {
    case 12:
    case 14:
    case 62:
    case 64:
    case 22:
    case 72:
    case 32:
    case 42:
    case 52:
    case 82:
    case 46:
    case 56:
    case 86:
        return true;
    default:
        return false;
    }
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// One flight of the loaded legs: the walk state lives for this drawing only.
class ProcedureWalk {
public:
    ProcedureWalk(Context& ctx, DeviceContext& dc, ui::Host& host, const ProcedureDrawing& d)
        : ctx_(ctx), dc_(dc), host_(host), d_(d), blue_(d.colour ? ui::vbBlue : ui::vbBlack) {}

    bool Start();
    // The start with or without its boxes.
    bool StartPass(bool report);
    void Leg(const DepArr& leg);

private:
    double Var(const Position& p) const { return MagVarInRange(p.lat, p.lon); }
    // Headings in the legs are magnetic and the geometry needs true courses. With a variation of
    // 10, heading 90 becomes course 80.
    double TrueCourse(double heading, const Position& at) const {
        return NormalizeCourse(heading - Var(at));
    }
    void Add(const Position& p) { ExtendDrawnExtent(ctx_, p.lat, p.lon); }
    bool Screen(const Position& p, int& x, int& y) const {
        return ctx_.projection.LatLongToScreen(p.lat, p.lon, x, y);
    }
    bool Near(int x, int y) const { return ctx_.projection.IsNearScreen(x, y, NearFactor); }
    // Whether a circle of real pixels touches the near rectangle, with its centre in the range
    // of whole pixels.
    bool CircleNear(double x, double y, double r) const;
    void SolidPen() { dc_.SelectPen({blue_, 1, PenSolid}); }
    void Turn(double target, bool right);
    void Fix(const DepArr& leg, const Position& at);
    void Direct(const DepArr& leg);
    void ToAltitude(const DepArr& leg);
    void ToDme(const DepArr& leg);
    void ToRadial(const DepArr& leg);
    void TurnDirect(const DepArr& leg);
    void TraceCourses(int step, double leg_course, double radial, double var, int crs);

    Context& ctx_;
    DeviceContext& dc_;
    ui::Host& host_;
    const ProcedureDrawing& d_;
    ui::Color blue_;
    // While it is set there is no earlier point to draw a line from.
    bool first_leg_ = true;
    Position cur_;
    // Magnetic degrees; converted with the variation of the place where it is used.
    double heading_ = 360;
    double altitude_ = 0;
    // Set by a runway fix and not cleared: altitude legs after it are flown as climbs.
    bool runway_passed_ = false;
    int x_ = 0, y_ = 0;  // the current screen point
    Position point_pos_; // the position of the current screen point (route legs start there)
};

bool ProcedureWalk::CircleNear(double x, double y, double r) const {
    const Projection& p = ctx_.projection;
    const double w = p.width(), h = p.height();
    const double limit = 1 << 30;
    // Written as a negated test so that a value that is not a number fails too.
    if (!(std::fabs(x) < limit && std::fabs(y) < limit && r < limit)) return false;
    return x + r >= -NearFactor * w && x - r <= (NearFactor + 1) * w && y + r >= -NearFactor * h &&
           y - r <= (NearFactor + 1) * h;
}

// Without a flag from the caller, each failed start shows its boxes. With one, the first failure
// sets it and later drawings fail without a word.
bool ProcedureWalk::Start() {
    const bool report = !d_.start_reported || !*d_.start_reported;
    const bool ok = StartPass(report);
    if (!ok && d_.start_reported) *d_.start_reported = true;
    return ok;
}

bool ProcedureWalk::StartPass(bool report) {
    const std::string& airport = d_.procedure->airport;
    const bool route = d_.route_kind == 1;
    const std::string start = airport.substr(0, 4);
    // A route's text holds both airports: "ABCD-EFGH" gives ABCD and EFGH, and the character
    // between is skipped. The length test keeps substr from throwing on a short text.
    const std::string end = airport.size() > 5 ? airport.substr(5, 4) : std::string();
    if (route) {
        if (!DrawAirportRunways(ctx_, dc_, host_, d_.colour, start, report)) return false;
        if (!DrawAirportRunways(ctx_, dc_, host_, d_.colour, end, report)) return false;
    } else if (!DrawAirportRunways(ctx_, dc_, host_, d_.colour, airport, report)) {
        return false;
    }
    // Chosen after the runways, which are drawn on the same device context.
    SolidPen();
    dc_.SetTextAlign(AlignLeft | AlignTop);
    dc_.SetTextColor(ui::vbBlack);
    const WantedRunway wanted{airport, d_.runway, d_.runway_side};
    if (route) {
        Position dep, arr;
        // Relies on DrawPs1Procedure having turned away a context without a control store.
        ControlStore& ctl = *ctx_.control;
        if (!FindAirport747(ctl, ctx_.working, start, dep.lat, dep.lon)) {
            if (report) host_.MsgBoxTitled(start, ui::vbOKOnly, "CAN'T FIND START AIRPORT:");
            return false;
        }
        if (!FindAirport747(ctl, ctx_.working, end, arr.lat, arr.lon)) {
            if (report) host_.MsgBoxTitled(end, ui::vbOKOnly, "CAN'T FIND END AIRPORT:");
            return false;
        }
        dc_.SelectPen({blue_, 1, PenDot});
        DrawLeg(ctx_, dc_, GreatCircleLine, dep, arr, NearFactor, 0);
        Add(dep);
        Add(arr);
        // The first leg of a route is drawn from the departure airport.
        cur_ = point_pos_ = dep;
        Screen(dep, x_, y_);
        altitude_ = 0;
    } else if (d_.sid_file) {
        RunwayInfo rw;
        if (!GetRunwayCoords(ctx_, host_, wanted, rw, report)) {
            // A valid latitude means that the airport was found and only its runway was not, which
            // decides the wording.
            if (report)
                host_.MsgBoxTitled(rw.pos.lat != InvalidCoordinate ? "CAN'T FIND RUNWAY INFO"
                                                                   : "CAN'T FIND AIRPORT INFO",
                                   ui::vbOKOnly | ui::vbCritical, "");
            return false;
        }
        Add(rw.pos);
        heading_ = rw.heading;
        altitude_ = rw.elevation;
        // A departure first runs half a mile along the runway heading, and its first leg begins at
        // the end of that line.
        const Position b = Destination(rw.pos, TrueCourse(heading_, rw.pos), 0.5);
        Add(b);
        int ax = 0, ay = 0, bx = 0, by = 0;
        if (ctx_.projection.SegmentNearScreen(rw.pos.lat, rw.pos.lon, b.lat, b.lon, NearFactor, ax,
                                              ay, bx, by)) {
            dc_.MoveTo(ax, ay);
            dc_.LineTo(bx, by);
        }
        // Replaces the segment's end, which may have been cut for drawing, with the projection of
        // the point itself.
        Screen(b, bx, by);
        cur_ = point_pos_ = b;
        x_ = bx;
        y_ = by;
        // The first leg begins 200 ft above the runway: an elevation of 13 gives 213.
        altitude_ += 200;
        // Keeps the runway heading as the one the first leg turns from, and lets that leg draw its
        // line.
        first_leg_ = false;
    } else {
        RunwayInfo rw;
        // The runway only widens the drawn extent here, so a failure is no reason to stop.
        if (GetRunwayCoords(ctx_, host_, wanted, rw, false)) Add(rw.pos);
    }
    return true;
}

// Flies a turn from the present heading to the true course `target`, draws its arc and moves the
// walk to its end. It reads `heading_` but leaves it alone, so callers set the new heading
// afterwards.
void ProcedureWalk::Turn(double target, bool right) {
    Position end, centre;
    ComputeTurn(cur_, TrueCourse(heading_, cur_), right, target, TurnSpeed(altitude_), end, centre);
    Projection::DevicePoint s, e, c;
    const bool s_ok = ctx_.projection.Project(point_pos_.lat, point_pos_.lon, s);
    const bool e_ok = ctx_.projection.Project(end.lat, end.lon, e);
    const bool c_ok = ctx_.projection.Project(centre.lat, centre.lon, c);
    // An end that does not project (off the globe's view) has no arc to it.
    if (s_ok && e_ok && c_ok && (e.x != x_ || e.y != y_ || s.clamped || e.clamped)) {
        // Whole pixels where all three are exact; where one is clamped (small ranges) the real
        // pixels, so that the arc keeps its centre and its ends.
        const bool exact = !s.clamped && !e.clamped && !c.clamped;
        const double sx = exact ? x_ : s.real_x, sy = exact ? y_ : s.real_y;
        const double ex = exact ? e.x : e.real_x, ey = exact ? e.y : e.real_y;
        const double ccx = exact ? c.x : c.real_x, ccy = exact ? c.y : c.real_y;
        const double r = std::hypot(ex - ccx, ey - ccy);
        if (exact ? Near(x_, y_) && Near(e.x, e.y) : CircleNear(ccx, ccy, r)) {
            // Kept between 1 and 2^30, so that a tiny turn still has a radius and a huge one fits
            // an int.
            const int radius = std::max(1, static_cast<int>(std::min(std::lround(r), 1L << 30)));
            // Angles from east in 0..2 pi: a negative one would also draw the radius.
            const auto angle = [&](double x, double y) {
                // Screen y grows downwards, hence the centre's y minus the point's.
                const double a = std::atan2(ccy - y, x - ccx);
                return a < 0 ? a + 2 * M_PI : a;
            };
            const double a_start = angle(sx, sy);
            const double a_end = angle(ex, ey);
            const int icx = static_cast<int>(std::lround(ccx)),
                      icy = static_cast<int>(std::lround(ccy));
            dc_.SelectPen({blue_, 1, PenSolid});
            // The arc runs anticlockwise from its first angle to its second, so a right turn swaps
            // the ends. From north to east the aircraft goes from pi to pi/2 around the centre,
            // drawn as pi/2 to pi.
            if (right)
                dc_.Arc(icx, icy, radius, a_end, a_start);
            else
                dc_.Arc(icx, icy, radius, a_start, a_end);
        }
    }
    cur_ = point_pos_ = end;
    x_ = e.x;
    y_ = e.y;
    Add(end);
}

void ProcedureWalk::Fix(const DepArr& leg, const Position& at) {
    int x = 0, y = 0;
    // A fix that does not project loses only its symbol and text; the caller still moves the walk
    // on.
    if (!Screen(at, x, y)) return;
    ProcedureFix f;
    f.x = x;
    f.y = y;
    f.details = d_.waypoint_data;
    f.name = leg.fix;
    f.type = leg.type;
    f.lat = at.lat;
    f.lon = at.lon;
    f.speed = leg.speed;
    f.altitude = ParseAltitudeText(leg.alt);
    f.constraint = leg.altRestr;
    f.text_offset = d_.line;
    f.line_step = d_.char_width;
    int line = 0;
    DrawProcedureFix(ctx_, dc_, f, line);
}

// Goes to the fix without a turn; the line to it is drawn afterwards by Leg.
void ProcedureWalk::Direct(const DepArr& leg) {
    Fix(leg, leg.pos);
    cur_ = leg.pos;
    Add(cur_);
    heading_ = leg.hdg;
    const std::string_view n = leg.fix;
    // Two digits must follow the letters: "RW27L" counts as a runway, "RWY27" does not.
    if (leg.type == 89 && n.size() >= 4 && (n.substr(0, 2) == "MM" || n.substr(0, 2) == "RW") &&
        IsDigitChar(n[2]) && IsDigitChar(n[3])) {
        // With the restriction 'X' the leg's own altitude holds, otherwise the elevation given for
        // the drawing.
        altitude_ = leg.altRestr == 'X' ? ParseAltitudeText(leg.alt) : d_.elevation;
        runway_passed_ = true;
    }
}

// Turns to the leg's heading, then flies straight for the distance that the change of height
// takes. The fix is marked at that computed point, not at the leg's own position.
void ProcedureWalk::ToAltitude(const DepArr& leg) {
    const double target = TrueCourse(leg.hdg, cur_);
    Turn(target, IsRight(leg.type));
    const double wanted = ParseAltitudeText(leg.alt);
    // Types 11 to 14 climb; 61 to 64 descend until a runway has been passed.
    const bool climbing = leg.type <= 14 || runway_passed_;
    // From 1000 to 3000 ft is 2000 x 0.0025 = 5 NM. A height already passed gives a negative
    // distance, which becomes 0, and the leg ends where its turn did.
    double distance = (climbing ? wanted - altitude_ : altitude_ - wanted) * NmPerFootOfHeight;
    if (distance < 0) distance = 0;
    const Position end = Destination(cur_, target, distance);
    Fix(leg, end);
    cur_ = end;
    Add(cur_);
    altitude_ = wanted;
    heading_ = leg.hdg;
}

void ProcedureWalk::ToDme(const DepArr& leg) {
    Turn(TrueCourse(leg.hdg, cur_), IsRight(leg.type));
    // A text without a slash leaves the distance at 0 after its box, and the leg is still flown.
    double dme = 0;
    if (leg.fix.find('/') == std::string::npos)
        host_.MsgBoxTitled(leg.fix, ui::vbOKOnly, "DME MISSING '/' IN PROCEDURE");
    else
        dme = NumberAfterSlash(leg.fix);
    Position first, second;
    // Takes the magnetic heading and the variation apart, unlike IntersectCourses below, which is
    // given true courses.
    const int n = IntersectCourseWithCircle(cur_, leg.hdg, Var(cur_), leg.pos, dme, first, second);
    // When the course misses the circle, the leg ends where its turn ended.
    const Position end = n > 0 ? first : cur_;
    Fix(leg, end);
    cur_ = end;
    Add(cur_);
    heading_ = leg.hdg;
}

// Writes to the trace without testing it, so callers must have checked that there is one.
void ProcedureWalk::TraceCourses(int step, double leg_course, double radial, double var, int crs) {
    *d_.trace << "(" << step << ") TC1 " << leg_course << " TC2 " << radial << "  VAR " << var
              << "  CRS " << crs << " HDG " << heading_ << '\n';
}

// Turns to the leg's heading and flies it until it crosses the radial named in the fix text. The
// variation is taken at the leg's position and serves both courses: course 123 with variation 3 is
// the true radial 120.
void ProcedureWalk::ToRadial(const DepArr& leg) {
    const double var = Var(leg.pos);
    const double leg_course = NormalizeCourse(leg.hdg - var);
    int crs = 0;
    if (leg.fix.find_first_of("0123456789") == std::string::npos)
        host_.MsgBoxTitled(leg.fix, ui::vbOKOnly, "NON-NUMERIC COURSE IN PROCEDURE (SET TO 0):");
    else
        crs = FirstNumberInText(leg.fix);
    const double radial = NormalizeCourse(crs - var);
    // Kept for the trace, since the turn moves the current position.
    const Position start = cur_;
    Turn(leg_course, IsRight(leg.type));
    heading_ = leg.hdg;
    if (d_.trace) {
        PrintDepArr(*d_.trace, leg) << '\n';
        TraceCourses(1, leg_course, radial, var, crs);
        *d_.trace << "Start Lat " << start.lat << " Lng " << start.lon << '\n';
        *d_.trace << "Next  Lat " << cur_.lat << " Lng " << cur_.lon << '\n';
    }
    Position p1, p2;
    double d1 = 0, d2 = 0;
    // The radial and its opposite are tried one after the other, because the course may cross the
    // line on either side of the leg's position.
    const bool f1 =
        IntersectCourses(cur_, leg_course, leg.pos, radial, 0, p1, d1, d_.intersection_trace);
    const bool f2 = IntersectCourses(cur_, leg_course, leg.pos, NormalizeCourse(radial + 180), 0,
                                     p2, d2, d_.intersection_trace);
    dc_.SelectPen({ChartLightGrey, 1, PenDot});
    if (f1) DrawLeg(ctx_, dc_, StraightLine, leg.pos, p1, NearFactor, 0);
    if (f2) DrawLeg(ctx_, dc_, StraightLine, leg.pos, p2, NearFactor, 0);
    if (!f1 && !f2) {
        // With no crossing, the whole line is shown, reaching five times the distance to the
        // aircraft each way: 12 NM gives 60 NM on either side. The walk then stays at the end of
        // the turn.
        const double far = 5 * GreatCircleDistance(cur_.lat, cur_.lon, leg.pos.lat, leg.pos.lon);
        DrawLeg(ctx_, dc_, StraightLine, Destination(leg.pos, radial, far),
                Destination(leg.pos, NormalizeCourse(radial + 180), far), NearFactor, 0);
    }
    Position next = cur_;
    if (f1 && f2) {
        const double g1 = GreatCircleDistance(cur_.lat, cur_.lon, p1.lat, p1.lon);
        const double g2 = GreatCircleDistance(cur_.lat, cur_.lon, p2.lat, p2.lon);
        // Of two crossings the nearer one ends the leg; at equal distance it is the one on the
        // radial itself.
        next = g2 < g1 ? p2 : p1;
    } else if (f1) {
        next = p1;
    } else if (f2) {
        next = p2;
    }
    if (d_.trace) {
        TraceCourses(2, leg_course, radial, var, crs);
        *d_.trace << "Start Lat " << cur_.lat << " Lng " << cur_.lon << '\n';
        *d_.trace << f1 << " LL1 " << p1.lat << " " << p1.lon << '\n';
        *d_.trace << f2 << " LL2 " << p2.lat << " " << p2.lon << '\n';
    }
    Fix(leg, next);
    cur_ = next;
    Add(cur_);
}

void ProcedureWalk::TurnDirect(const DepArr& leg) {
    // A turn ends away from where it began, so the course to the fix has changed by then. The
    // second round aims again from the new place and turns by what remains.
    for (int round = 0; round < 2; ++round) {
        double course = 0, distance = 0;
        GreatCircle(cur_.lat, cur_.lon, leg.pos.lat, leg.pos.lon, course, distance);
        const double var = Var(cur_);
        Turn(course, IsRight(leg.type));
        // Back to magnetic, with the variation of the place where the turn began. It may pass 360,
        // as 355 + 10 = 365 does; TrueCourse brings it into range at its next use.
        heading_ = course + var;
    }
    Fix(leg, leg.pos);
    cur_ = leg.pos;
    Add(cur_);
}

void ProcedureWalk::Leg(const DepArr& leg) {
    // With no runway heading to start from, the first leg's own heading is taken, so that its turn
    // does not begin from the default of 360. This must come before the flag is cleared for
    // routes.
    if (first_leg_ && !d_.sid_file) heading_ = leg.hdg;
    if (d_.route_kind == 1) first_leg_ = false;
    // An arrival or approach starts where its first fix is: a leg flown from a heading before
    // any fix has no place to start from, and is left out.
    const bool direct = leg.type == 1 || leg.type == 49 || leg.type == 59 || leg.type == 89;
    if (!direct && IsInvalidPosition(cur_)) return;
    switch (leg.type) {
    case 1:
    case 49:
    case 59:
    case 89:
        Direct(leg);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 61:
    case 62:
    case 63:
    case 64:
        ToAltitude(leg);
        break;
    case 21:
    case 22:
    case 71:
    case 72:
        ToDme(leg);
        break;
    case 31:
    case 32:
    case 41:
    case 42:
    case 51:
    case 52:
    case 81:
    case 82:
        ToRadial(leg);
        break;
    case 45:
    case 46:
    case 55:
    case 56:
    case 85:
    case 86:
        TurnDirect(leg);
        break;
    default:
        return; // not drawn; the walk state stays as it was
    }
    int nx = 0, ny = 0;
    Screen(cur_, nx, ny);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A turn has already moved `point_pos_` to the arc's end, so this line covers only the
    // straight part.
    if (!first_leg_ && ctx_.projection.SegmentNearScreen(point_pos_.lat, point_pos_.lon, cur_.lat,
                                                         cur_.lon, NearFactor, x1, y1, x2, y2)) {
        // Selected again because the handlers use other pens, such as the dotted grey one for
        // radials.
        SolidPen();
        if (d_.route_kind == 1) {
            DrawLeg(ctx_, dc_, GreatCircleLine, point_pos_, cur_, NearFactor, 0);
        } else {
            dc_.MoveTo(x1, y1);
            dc_.LineTo(x2, y2);
        }
    }
    x_ = nx;
    y_ = ny;
    point_pos_ = cur_;
    first_leg_ = false;
}

} // namespace

bool DrawPs1Procedure(Context& ctx, DeviceContext& dc, ui::Host& host, const ProcedureDrawing& d) {
    // With nothing to draw the answer is still true; false means that the start failed.
    if (!d.procedure || !ctx.control) return true;
    ProcedureWalk walk(ctx, dc, host, d);
    if (!walk.Start()) return false;
    for (const DepArr& leg : d.procedure->legs) walk.Leg(leg);
    DrawProcedurePanel(ctx, dc, host, d);
    return true;
}

} // namespace plotter
