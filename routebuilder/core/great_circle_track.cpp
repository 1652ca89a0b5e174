#include "routebuilder/core/great_circle_track.h"

#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "shared/geo/great_circle.h"
#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace routebuilder {
namespace {

using shared::kPi;
using shared::kTwoPi;

constexpr double kNmPerRadian = 10813.32 / 3.14159;
constexpr double kLateralNm = 300;
constexpr double kGoalRadius = 800;
constexpr double kPathThreshold = 1500;
constexpr double kDestinationThreshold = 2000;
constexpr int kAirportLine = 42;
constexpr int kLine = 50;
constexpr double kMeridianHair = 1e-5;

struct Point {
    double lat = 0, lon = 0; // radians
};

// The 22-character position block of a record, blank where the record is shorter.
std::string block_of(const std::string& record) {
    return shared::navdb::get(record, shared::navdb::WaypointLine::Position);
}

// Latitude and longitude in degrees from record columns 50-57 and 58-66.
Point point_of(const std::string& record) {
    return {shared::Cols_Val(record, 50, 57) / 100000, shared::Cols_Val(record, 58, 66) / 100000};
}

std::string signed_digits(double degrees, const char* pattern) {
    return (degrees < 0 ? "-" : "0") + shared::Format(std::fabs(degrees) * 100000, pattern);
}

// The first 17 characters of a position block for a point in radians.
std::string position_text(const Point& p) {
    return signed_digits(shared::Rad2Deg(p.lat), "0000000") +
           signed_digits(shared::Rad2Deg(p.lon), "00000000");
}

// A lattice or path line: the position at 1-17 (or an airport's block at 1-22) and, unless
// none is given, the distance to the destination at 24-29.
std::string line_of(const std::string& position, int width, const double* distance) {
    std::string line(static_cast<std::size_t>(width), ' ');
    shared::Put_Cols(line, 1, static_cast<int>(position.size()), position);
    if (distance) shared::Put_Cols(line, 24, 29, shared::Format(*distance, "0000.0").substr(0, 6));
    return line;
}

double course_nm(double radians) {
    return radians * 180 / kPi * shared::kNmPerDegree;
}

// The side candidate delta (radians) from p on the whole-degree course of `degrees`.
Point candidate(const Point& p, double degrees, double delta) {
    const double t = shared::Deg2Rad(std::fmod(shared::Round_Even(degrees), 360.0));
    Point c;
    c.lat =
        ASin(std::sin(p.lat) * std::cos(delta) + std::cos(p.lat) * std::sin(delta) * std::cos(t));
    if (std::cos(c.lat) == 0)
        c.lon = p.lon;
    else
        c.lon =
            Modulo(p.lon + ASin(std::sin(t) * std::sin(delta) / std::cos(c.lat)) + kPi, kTwoPi) -
            kPi;
    return c;
}

// The next point of the march from p towards the end point e, s radians on. The latitude
// formula holds off the end point's meridian; on it, and on the opposite meridian (over the
// pole), the latitude steps by s.
Point next_point(const Point& p, const Point& e, double course, double s) {
    Point n;
    n.lon = p.lon + s * std::sin(course);
    const double denom = std::cos(p.lat) * std::cos(e.lat) * std::sin(e.lon - p.lon);
    // Within a hair of the end point's meridian the formula divides noise by noise: a course
    // of 3.14159 alone moves the longitude by 2.65e-6 of a step, and sin(3.14159) is 2.65e-6.
    if (std::fabs(std::sin(e.lon - p.lon)) > kMeridianHair && denom != 0) {
        n.lat = std::atan((std::sin(p.lat) * std::cos(e.lat) * std::sin(e.lon - n.lon) -
                           std::cos(p.lat) * std::sin(e.lat) * std::sin(p.lon - n.lon)) /
                          denom);
        if (std::isfinite(n.lat)) return n;
    }
    n.lon = p.lon;
    const bool opposite = std::cos(e.lon - p.lon) < 0;
    if (!opposite) {
        n.lat = e.lat > p.lat ? std::min(p.lat + s, e.lat) : std::max(p.lat - s, e.lat);
        return n;
    }
    // Over the nearer pole, then down the end point's meridian.
    const double pole = p.lat + e.lat >= 0 ? kPi / 2 : -kPi / 2;
    n.lat = p.lat + (pole > 0 ? s : -s);
    if (std::fabs(n.lat) > kPi / 2) {
        n.lat = (pole > 0 ? kPi : -kPi) - n.lat;
        n.lon = e.lon;
    }
    return n;
}

} // namespace

double ASin(double x) {
    x = std::clamp(x, -1.0, 1.0);
    return 2 * std::atan(x / (1 + std::sqrt(1 - x * x)));
}

double Modulo(double x, double y) {
    if (x >= 0) return x - std::floor(x / y) * y;
    return x + std::floor(-x / y + 1) * y;
}

void GC_Track(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_RDBG& t = p.frm_rdbg();
    const std::string& first = p.frm_rout().Txt_APT1.Text();
    const std::string& last = p.frm_rout().Txt_APT2.Text();
    s.goal_radius = kGoalRadius;
    Point start = point_of(first), end = point_of(last);
    t.Lst_GC.Clear();
    t.Lst_GCSel.Clear();
    t.Lst_GCX.Clear();
    if (!first.empty()) t.Lst_GC.AddItem(std::string(shared::Cols(first, 50, 66)));
    if (t.LstSID.ListCount() > 0) {
        const std::string& leg = t.LstSID.List(t.LstSID.ListCount() - 1);
        start = point_of(leg);
        t.Lst_GC.AddItem(std::string(shared::Cols(leg, 50, 66)));
    }
    if (t.LstARD.ListCount() > 0) end = point_of(t.LstARD.List(0));

    const Point a{shared::Deg2Rad(start.lat), shared::Deg2Rad(start.lon)};
    const Point e{shared::Deg2Rad(end.lat), shared::Deg2Rad(end.lon)};
    double d = 0, course = 0;
    shared::GC_Rad(a.lat, a.lon, e.lat, e.lon, d, course);
    s.dist_nm = std::trunc(course_nm(d));
    const double spacing = s.dist_nm > 2000   ? 150
                           : s.dist_nm > 1000 ? 100
                           : s.dist_nm > 150  ? 50
                                              : 0;
    const std::string from = block_of(first), to = block_of(last);
    if (spacing > 0) {
        const double step = spacing / kNmPerRadian;
        const double delta = kLateralNm / kNmPerRadian;
        Get_Dist(s, from + to);
        const double total = s.dist_nm;
        double layer = total;
        int k = 0;
        t.Lst_GCSel.AddItem(line_of(from, kAirportLine, &total));
        if (total > kPathThreshold) {
            const double n = std::floor((total - s.goal_radius) / s.goal_radius);
            if (n != 0) {
                layer = total / n;
                k = 1;
            }
        } else {
            t.Lst_GCSel.AddItem(line_of(to, kAirportLine, nullptr));
        }
        // A generous bound: the longitude steps crowd the points together away from the
        // equator, so a track may take many times its length over the spacing.
        const long bound = 100 * static_cast<long>(d / step + 1) + 1000;
        Point at = a;
        double c = 0;
        for (long points = 0; points < bound; ++points) {
            double r = 0;
            shared::GC_Rad(at.lat, at.lon, e.lat, e.lon, r, c);
            const Point next = next_point(at, e, c, step);
            double r_next = 0, c_next = c;
            shared::GC_Rad(next.lat, next.lon, e.lat, e.lon, r_next, c_next);
            if (!std::isfinite(next.lat) || !std::isfinite(next.lon) || r_next >= r) break;
            const std::string text = position_text(next);
            t.Lst_GC.AddItem(text);
            Get_Dist(s, text + "     " + from);
            if (k > 0 && s.dist_nm > layer * k) {
                Get_Dist(s, text + "     " + to);
                t.Lst_GCSel.AddItem(line_of(text, kLine, &s.dist_nm));
                const auto side = [&](double degrees) {
                    const std::string pos = position_text(candidate(next, degrees, delta));
                    Get_Dist(s, pos + "     " + to);
                    return line_of(pos, kLine, &s.dist_nm);
                };
                t.Lst_GCX.AddItem(side(shared::Rad2Deg(c) + 90));
                t.Lst_GCX.AddItem(t.Lst_GCSel.List(t.Lst_GCSel.ListCount() - 1));
                t.Lst_GCX.AddItem(side(shared::Rad2Deg(c) - 90));
                ++k;
            }
            at = next;
            if (r < 2 * step) break;
        }
    }
    if (s.dist_nm > kDestinationThreshold) {
        const std::string destination = line_of(to, kLine, nullptr);
        t.Lst_GCSel.AddItem(destination);
        for (int i = 0; i < 3; ++i) t.Lst_GCX.AddItem(destination);
    }
    if (t.LstARD.ListCount() > 0)
        t.Lst_GC.AddItem(std::string(shared::Cols(t.LstARD.List(0), 50, 66)));
    if (!last.empty()) t.Lst_GC.AddItem(std::string(shared::Cols(last, 50, 66)));
    if (s.edit_mode == kEditTrunc) {
        t.Lst_GCSel.Clear();
        t.Lst_GCX.Clear();
    }
}

} // namespace routebuilder
