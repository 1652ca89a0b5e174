/*
 * Solves crossings and turns on the sphere from courses and distances, keeping no state between
 * calls. IntersectCourses makes a segment of each course and leaves the search to
 * IntersectSegments, which closes in on the crossing round by round. IntersectCourseWithCircle
 * instead solves a spherical triangle directly, in radians, and ComputeTurn places a turn's centre
 * and roll-out point with two Destination calls.
 */
#include "plotter/chart/intersections.h"

#include "plotter/chart/course_angles.h"
#include "plotter/chart/destination.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/sphere.h"

#include <algorithm>
#include <cmath>

namespace plotter {
namespace {

constexpr double Deg = Pi / 180;

bool IsPole(const Position& p) {
    return p.lat == 9000 || p.lat == -9000;
}

void Course(const Position& a, const Position& b, double& course, double& distance) {
    GreatCircle(a.lat, a.lon, b.lat, b.lon, course, distance);
}

} // namespace

// The cases where an end of 3-4 lies exactly on the bearing of P2 are answered first. Otherwise
// each segment must have its ends on both sides of the other, and the search then shrinks 3-4
// around the crossing as seen from P1.
bool IntersectSegments(const Position& p1, const Position& p2, const Position& p3_in,
                       const Position& p4_in, int count, Position& point, double& distance,
                       std::ostream* trace) {
    const auto say = [trace](const char* text) {
        if (trace) *trace << text << '\n';
    };
    point = Position{InvalidCoordinate, InvalidCoordinate};
    distance = 11000;
    if (count <= 0) count = 200;
    // No definite bearing leads away from a pole, and everything below compares bearings.
    if (IsPole(p1) || IsPole(p2) || IsPole(p3_in) || IsPole(p4_in)) return false;
    Position p3 = p3_in, p4 = p4_in;
    double c12, d12, c13, d13, c14, d14, c34, d34, c31, d31, c32, d32;
    Course(p1, p2, c12, d12);
    Course(p1, p3, c13, d13);
    Course(p1, p4, c14, d14);
    Course(p3, p4, c34, d34);
    Course(p3, p1, c31, d31);
    Course(p3, p2, c32, d32);
    // Both ends lie on the bearing of P2. The answer is an end nearer than P2, with P3 tried
    // first.
    if (c13 == c12 && c14 == c12) {
        if (d13 < d12) {
            point = p3;
            distance = d13;
            say("3-4 OVERLAPS");
            return true;
        }
        if (d14 < d12) {
            point = p4;
            distance = d14;
            say("4-3 OVERLAPS");
            return true;
        }
        say("ALL IN LINE - NO OVERLAP");
        return false;
    }
    if (c13 == c12) {
        if (d12 >= d13) {
            point = p3;
            distance = d13;
            say("POINT 3 IN LINE");
            return true;
        }
        say("POINT 3 TOO FAR");
        return false;
    }
    if (c14 == c12) {
        if (d12 >= d14) {
            point = p4;
            distance = d14;
            say("POINT 4 IN LINE");
            return true;
        }
        say("POINT 4 TO FAR");
        return false;
    }
    if (AngleDifference(c12, c13) == 180 || AngleDifference(c12, c14) == 180) {
        say("ANGLE IS 180");
        return false;
    }
    if (SameSideOf(c13, c12, c14)) {
        if (trace) *trace << "SAME SIDE OF 1-2  " << c13 << ' ' << c12 << ' ' << c14 << '\n';
        return false;
    }
    if (SameSideOf(c31, c34, c32)) {
        if (trace) *trace << "SAME SIDE OF 3-4  " << c31 << ' ' << c34 << ' ' << c32 << '\n';
        return false;
    }
    double prev = 20000;
    // P3 and P4 are moved from here on, which is why the search works on copies.
    Position x = p3;
    for (int i = 0; i < count; ++i) {
        const double a = std::fabs(AngleDifference(c12, c13));
        const double c = std::fabs(AngleDifference(c13, c14));
        // The search has landed on the crossing: the bearings to both ends agree.
        if (c == 0) break;
        // Divides 3-4 in proportion to the angles seen from P1. With c12 = 90, c13 = 80, c14 = 110
        // and d34 = 60, a is 10 and c is 30, so the trial point lies 20 NM from P3.
        const double d = a / c * d34;
        x = Destination(p3, c34, d);
        // Once d settles, the counter jumps so that just one more round follows. The test on i
        // matters: without it the last round would set the counter back and the loop would not
        // end. The starting prev of 20000 keeps the first round from passing as settled.
        if (i < count - 2 && std::fabs(d - prev) < 0.001) i = count - 2;
        double cx = 0;
        Course(p1, x, cx, distance);
        // A trial point still on P3's side of the line replaces P3, otherwise P4, so the crossing
        // stays between the two.
        if (std::fabs(AngleDifference(c13, cx)) < a) {
            p3 = x;
            Course(p1, p3, c13, d13);
        } else {
            p4 = x;
            Course(p1, p4, c14, d14);
        }
        Course(p3, p4, c34, d34);
        prev = d;
    }
    point = x;
    // Still 11000 when the loop broke off in its first round, before a distance was measured.
    if (distance == 11000) Course(p1, x, c12, distance);
    return true;
}

bool IntersectCourses(const Position& p1, double course1, const Position& p2, double course2,
                      int count, Position& point, double& distance, std::ostream* trace) {
    double length = 3 * GreatCircleDistance(p1.lat, p1.lon, p2.lat, p2.lon);
    // Points 20 NM apart give 60, raised to 100; points 300 NM apart give 900, cut to 700.
    // Crossings beyond that length are not found.
    length = std::clamp(length, 100.0, 700.0);
    return IntersectSegments(p1, Destination(p1, course1, length), p2,
                             Destination(p2, course2, length), count, point, distance, trace);
}

int IntersectCourseWithCircle(const Position& p, double course, double correction,
                              const Position& centre, double radius, Position& first,
                              Position& second) {
    first = second = Position{InvalidCoordinate, InvalidCoordinate};
    const double t = course - correction;
    double cq = 0, dq = 0;
    Course(p, centre, cq, dq);
    double a = dq / NmPerDegree * Deg;
    const double r = radius / NmPerDegree * Deg;
    // A circle of no size (a DME leg without its distance) is met nowhere.
    if (!(r > 0)) return 0;
    // The angle at P between the course and the direction to the centre, folded into -Pi to Pi. In
    // the triangle of P, the centre and a rim point it lies opposite the side r.
    double s = (cq - t) * Deg;
    if (s < -Pi) s += 2 * Pi;
    if (s > Pi) s -= 2 * Pi;
    const auto along = [&](double u) { return Destination(p, t, u / Deg * NmPerDegree); };
    // Straight at the centre: the points where the course crosses the circle's rim (on the
    // circle itself the construction below gives the far point).
    if (s == 0 && a > 0 && std::sin(r) != std::sin(a)) {
        // With the centre 10 NM ahead, a radius of 4 gives 6 and 14 NM; a radius of 15, with P
        // inside, gives 25 NM only.
        if (r > a) {
            first = along(a + r);
            return 1;
        }
        first = along(a - r);
        second = along(a + r);
        return 2;
    }
    // Napier's analogy for the third side, from P to the rim, where x is the angle at the rim
    // point. It captures `a` by reference, so the adjustment of `a` further down takes effect
    // here.
    const auto u_of = [&](double x) {
        return 2 * std::atan2(std::tan((r - a) / 2) * std::sin((s + x) / 2), std::sin((s - x) / 2));
    };
    // The sine rule: k is the sine of the angle at the rim point. Beyond 1 either way the course
    // misses the circle, and the negated test below also turns away a k that is not a number.
    double k = std::sin(a) * std::sin(s) / std::sin(r);
    int n = 0;
    double u = 0;
    if (!(k <= 1 && k >= -1)) return 0;
    if (k == 1) {
        n = 1;
        u = u_of(std::asin(k));
    } else {
        double x = std::asin(k);
        if (std::sin(r) > std::sin(a)) {
            n = 1;
            u = u_of(x);
        } else if (std::sin(r) == std::sin(a)) {
            n = 1;
            // P lies on the rim, where r - a is 0 and u_of would lose its tangent factor, so `a`
            // is made slightly smaller. Straight at the centre the far point is a diameter away;
            // at 90 degrees or more from it, P itself is the point.
            a -= 0.00001;
            k = std::sin(a) * std::sin(s) / std::sin(r);
            x = std::asin(std::clamp(k, -1.0, 1.0));
            if (s == 0)
                u = 2 * r;
            else if (s >= Pi / 2 || s <= -Pi / 2)
                u = 0;
            else
                u = u_of(x);
        } else {
            n = 2;
            // An arcsine fits two angles, x and Pi - x, and each gives one of the two crossings.
            double u2 = u_of(Pi - x);
            if (u2 < 0) u2 += 2 * Pi;
            second = along(u2);
            u = u_of(x);
        }
    }
    if (u < 0) u += 2 * Pi;
    first = along(u);
    if (n == 2 && GreatCircleDistance(p.lat, p.lon, second.lat, second.lon) <
                      GreatCircleDistance(p.lat, p.lon, first.lat, first.lon))
        std::swap(first, second);
    return n;
}

void ComputeTurn(const Position& p, double present, bool right, double new_course, int speed,
                 Position& roll_out, Position& centre) {
    double dh = new_course - present;
    // Measures the change in the direction of the turn: left from 10 to 350 is 340, negated and
    // normalised to 20. A change of 354 or more also counts as no turn.
    if (!right) dh = -dh;
    dh = NormalizeCourse(dh);
    if (dh <= 6 || dh >= 354) {
        roll_out = centre = p;
        return;
    }
    const double v = speed * 1.6878097222222221;
    const double time = 2 * Pi * v * (1 / 32.174) / std::tan(25 * Deg);
    // time * v is the circumference of the full circle, so 0.5 / Pi makes it a radius. It grows
    // with the square of the speed: 200 gives about 1.25 NM, 400 about 5.
    const double radius_nm = time * v * 0.5 / Pi * 0.00016457884684539383;
    centre = Destination(p, NormalizeCourse(right ? present + 90 : present - 90), radius_nm);
    // Seen from the centre, P lies at present - 90 in a right turn, and the bearing moves on by
    // dh. Right from 0 to 90 puts the centre east of P and the roll-out point north of the centre.
    roll_out = Destination(centre, right ? present + (dh - 90) : present - (dh - 90), radius_nm);
}

} // namespace plotter
