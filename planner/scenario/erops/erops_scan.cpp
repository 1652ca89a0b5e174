#include "planner/scenario/erops/erops_scan.h"

#include <cmath>
#include <string_view>

#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/scenario/erops/erops_tables.h"
#include "planner/scenario/erops/leg_wind.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/decimal.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

// One nautical mile of arc.
const double kStep = shared::Deg2Rad(1 / shared::kNmPerDegree);

// A column of a line; a blank beyond its end.
char Col(std::string_view line, int column) {
    const std::string_view c = shared::Cols(line, column, column);
    return c.empty() ? ' ' : c[0];
}

// The position block of a scenario line (50-71), as wide as GC_Calc reads it.
std::string Position(std::string_view line) {
    std::string p(shared::Cols(line, 50, 71));
    p.resize(22, ' ');
    return p;
}

// The sine and cosine of `a + e` from those of `a`, for an `e` below 1e-7: the series' later
// terms lie beyond a double's precision.
void Turn_By(double sin_a, double cos_a, double e, double& sin_ae, double& cos_ae) {
    const double sin_e = e - e * e * e / 6, cos_e = 1 - e * e / 2;
    sin_ae = sin_a * cos_e + cos_a * sin_e;
    cos_ae = cos_a * cos_e - sin_a * sin_e;
}

// A point of the walk along a leg (radians), with the sines and cosines of its latitude and
// longitude: each step needs them for the distance and course to the leg's end, and again,
// nearly, for its point as written.
struct Walk_Point {
    double lat = 0, lon = 0;
    double sin_lat = 0, cos_lat = 1, sin_lon = 0, cos_lon = 1;
    void Set(double la, double lo) {
        lat = la;
        lon = lo;
        sin_lat = std::sin(la);
        cos_lat = std::cos(la);
        sin_lon = std::sin(lo);
        cos_lon = std::cos(lo);
    }
};

// A step's point as Point_Text writes it and GC_Calc reads that text back, without the text:
// each step measures two distances from it. Its latitude and longitude lie within half a unit
// of the text's last digit of the walk's, unless the longitude was brought back within the
// circle.
struct Step_Point {
    double lat = 0, lon = 0; // 1/100000 degree, as the text gives them
    shared::GC_Point gc;
    double sin_lon = 0, cos_lon = 1;
};

Step_Point Of_Step(const Walk_Point& w) {
    const double la = shared::Rad2Deg(w.lat);
    double lo = shared::Rad2Deg(w.lon);
    const double lo_walk = lo;
    while (lo > 180) lo -= 360;
    while (lo < -180) lo += 360;
    const double la_digits = shared::Whole_Digits(std::abs(la) * 100000);
    const double lo_digits = shared::Whole_Digits(std::abs(lo) * 100000);
    Step_Point p{la < 0 ? -la_digits : la_digits, lo < 0 ? -lo_digits : lo_digits, {}, 0, 1};
    const double lat = shared::Deg2Rad(p.lat / 100000), lon = shared::Deg2Rad(p.lon / 100000);
    p.gc.lat = lat;
    p.gc.lon = lon;
    Turn_By(w.sin_lat, w.cos_lat, lat - w.lat, p.gc.sin_lat, p.gc.cos_lat);
    if (lo == lo_walk) {
        Turn_By(w.sin_lon, w.cos_lon, lon - w.lon, p.sin_lon, p.cos_lon);
    } else {
        p.sin_lon = std::sin(lon);
        p.cos_lon = std::cos(lon);
    }
    return p;
}

// A position of the scenario's pairs as the pair's text gives it: the latitude and longitude
// texts (1-17) and their values.
struct Pair_Point {
    std::string text;
    double lat = 0, lon = 0; // 1/100000 degree, as read from the text
    shared::GC_Point gc;
    double sin_lon = 0, cos_lon = 1;
};

Pair_Point Of_Position(const std::string& position) {
    Pair_Point p{position.substr(0, 17),
                 shared::Cols_Val(position, 1, 8),
                 shared::Cols_Val(position, 9, 17),
                 {},
                 0,
                 1};
    p.gc = shared::GC_Point_Of(shared::Deg2Rad(p.lat / 100000), shared::Deg2Rad(p.lon / 100000));
    p.sin_lon = std::sin(p.gc.lon);
    p.cos_lon = std::cos(p.gc.lon);
    return p;
}

// GC_Calc of the pair of the step's point (its text made only where the values meet) and a
// position, the cosine of their longitudes' difference taken from their sines and cosines.
double Distance(const Step_Point& step, const Walk_Point& w, const Pair_Point& position) {
    if (step.lat == position.lat && step.lon == position.lon &&
        Point_Text(w.lat, w.lon) == position.text)
        return 0;
    const double cos_dlon = position.cos_lon * step.cos_lon + position.sin_lon * step.sin_lon;
    return shared::GC_Distance_Of(position.gc.sin_lat * step.gc.sin_lat +
                                  position.gc.cos_lat * step.gc.cos_lat * cos_dlon);
}

// GC_Rad's central angle from the walk's point to the leg's end, and its course there as the
// course's sine and cosine: the sines and cosines of the points and of the central angle are
// taken from those the walk keeps rather than computed again. `end` holds the end's latitude and
// longitude, their sines and cosines. At angle 0 the course stays as it was.
void Toward(const Walk_Point& w, const Walk_Point& end, double& angle, double& sin_course,
            double& cos_course) {
    const double cos_dlon = w.cos_lon * end.cos_lon + w.sin_lon * end.sin_lon;
    const double x = end.sin_lat * w.sin_lat + w.cos_lat * end.cos_lat * cos_dlon;
    const double d = shared::ArcCos(x);
    angle = d;
    if (d == 0) return;
    // ArcCos gives the true arc cosine of a number of 0 or more; below 0, and outside -1 to 1,
    // the cosine and sine of its angle come from the angle itself.
    const bool near = x >= 0 && x < 1;
    const double cos_d = near ? x : std::cos(d);
    const double sin_d = near ? std::sqrt((1 - x) * (1 + x)) : std::sin(d);
    const double c = (end.sin_lat - cos_d * w.sin_lat) / sin_d / w.cos_lat;
    // The course's sign as the sine of the longitudes' difference gives it: that of the
    // difference itself within half a circle.
    const double dlon = end.lon - w.lon;
    const bool west = std::abs(dlon) <= 3 ? dlon < 0 : std::sin(dlon) < 0;
    // The course itself as GC_Rad takes it: its arc cosine steps by pi's shortfall at 0, where
    // a course due east or west along the equator stands, so that a cosine taken from the
    // numbers would walk another way.
    double crs = shared::ArcCos(c);
    if (west) crs = shared::kTwoPi - crs;
    sin_course = std::sin(crs);
    cos_course = std::cos(crs);
}

double Esad(double g, double V, double w) {
    // A speed that cancels the wind (a missing table with no wind) gives no distance at all.
    return V + w == 0 ? 0 : g * V / (V + w);
}

// The component at a point D NM before the end of a leg of L NM: the share of the leg still
// ahead weighs the start's component.
double Component(double at_start, double at_end, double D, double L) {
    return L == 0 ? 0 : at_end + (at_start - at_end) * D / L;
}

double Radians(std::string_view row, int first, int last) {
    return shared::Deg2Rad(shared::Cols_Val(row, first, last) / 100000);
}

} // namespace

std::string Point_Text(double lat, double lon) {
    const double la = shared::Rad2Deg(lat);
    double lo = shared::Rad2Deg(lon);
    while (lo > 180) lo -= 360;
    while (lo < -180) lo += 360;
    return std::string(la < 0 ? "-" : "0") + shared::Format(std::abs(la) * 100000, "0000000") +
           (lo < 0 ? "-" : "0") + shared::Format(std::abs(lo) * 100000, "00000000");
}

void EROPS_Scan(Calc_Context& cx, Erops_Point_Output& out) {
    Program& prg = cx.prg;
    const ui::ListBox& etop = prg.frm_dbg().Lst_ETOP;
    const ui::ListBox& ewpt = prg.frm_dbg().Lst_EWPT;
    const int last = etop.ListCount() - 1;
    if (last < 1) return;
    const double stops = prg.fman.stops_lim;

    int k = 1;
    std::string mode = "S", status = "S";
    double etp = -2, eep = -2, eex = -2;
    bool stop = false;
    std::string prev_pos = Position(etop.List(0)), next_pos = Position(etop.List(1));
    Pair_Point prev_at = Of_Position(prev_pos), next_at = Of_Position(next_pos);
    double separation = shared::GC_Calc(prev_pos + next_pos);
    // The course of the last step, as its sine and cosine: north at the start.
    double sin_course = 0, cos_course = 1;

    // The scan reads each table and each wind file once; neither changes while it runs.
    Erops_Tables_Read tables;
    const shared::uwx::UwxFileCache::Hold winds(cx.uwx_cache);
    const int count = ewpt.ListCount();
    for (int j = 1; j < count && !stop; ++j) {
        const std::string start = ewpt.List(j - 1), end = ewpt.List(j);
        // Once a leg, with the mode at its start and the weight at its start.
        std::string key;
        const double V = EROPS_Cruise(prg, mode, j - 1, key, &tables);
        const double level = shared::Cols_Val(key, 1, 3);
        const std::string from(shared::Cols(start, 100, 121)), to(shared::Cols(end, 100, 121));
        // The pair current at the start of the leg keeps these for the whole leg.
        const auto wind = [&](const std::string& a, const std::string& b) {
            return shared::Round_Even(Leg_Wind(cx, a, b, V, level));
        };
        const double ws_prev = wind(from, prev_pos), ws_next = wind(from, next_pos);
        const double we_prev = wind(to, prev_pos), we_next = wind(to, next_pos);
        Walk_Point at, leg_end;
        at.Set(Radians(start, 100, 107), Radians(start, 108, 116));
        leg_end.Set(Radians(end, 100, 107), Radians(end, 108, 116));
        const double L = shared::Cols_Val(end, 29, 33);

        double d = 0;
        do {
            Toward(at, leg_end, d, sin_course, cos_course);
            at.Set(at.lat + cos_course * kStep, at.lon + sin_course * kStep);
            const Step_Point step = Of_Step(at);
            // The distance to the end of the leg as it was before the step.
            const double D = shared::Rad2Deg(d) * shared::kNmPerDegree;
            const double esad_next =
                Esad(Distance(step, at, next_at), V, Component(ws_next, we_next, D, L));
            const double esad_prev =
                Esad(Distance(step, at, prev_at), V, Component(ws_prev, we_prev, D, L));
            const auto point = [&] { return Point_Text(at.lat, at.lon); };

            const std::string& before = etop.List(k - 1);
            const std::string& ahead = etop.List(k);
            if (etp < -1 && esad_next < esad_prev &&
                (Col(ahead, 13) == Col(before, 16) || Col(ahead, 14) == Col(before, 17))) {
                if (esad_next <= stops || esad_prev <= stops)
                    status = "S";
                else if (esad_next > stops && shared::Cols(ahead, 13, 14) == "S ")
                    status = "O";
                else
                    status = "E";
                etp = D;
                out.EROPS_Point(j, k, L, esad_next, esad_prev, D, point(), mode, status, "ETP:");
            }
            if (eep < -1 && mode == "S" && esad_prev > stops && esad_next > stops &&
                (Col(before, 17) == 'E' || Col(ahead, 14) == 'E')) {
                status = "E";
                mode = "E";
                eep = D;
                out.EROPS_Point(j, k, L, esad_next, esad_prev, D, point(), mode, status, "EEP:");
            }
            if (eex < -1 && mode == "E" && esad_next <= stops &&
                (Col(before, 16) == 'S' || Col(ahead, 13) == 'S')) {
                eex = D;
                mode = "S";
                status = "S";
                out.EROPS_Point(j, k, L, esad_next, esad_prev, D, point(), mode, status, "EEX:");
            }
            if (esad_prev > separation) {
                ++k;
                etp = -2;
                if (k > last) {
                    stop = true;
                    k = last;
                } else {
                    separation =
                        shared::GC_Calc(Position(etop.List(k - 1)) + Position(etop.List(k)));
                }
                prev_pos = Position(etop.List(k - 1));
                next_pos = Position(etop.List(k));
                prev_at = Of_Position(prev_pos);
                next_at = Of_Position(next_pos);
            }
        } while (!stop && d >= 2 * kStep);
        eep = -2;
        eex = -2;
    }
}

} // namespace planner
