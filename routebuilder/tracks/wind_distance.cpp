#include "routebuilder/tracks/wind_distance.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"
#include "shared/time/local_clock.h"
#include "shared/uwx/uwx_grid.h"
#include "shared/uwx/uwx_paths.h"

namespace routebuilder {
namespace tracks {
namespace {

using shared::kPi;

constexpr double kNmPerRadian = 10813.32 / kPi;
// A guard only: a leg on a grid of 1 degree takes at most about 110 steps.
constexpr int kMaxSteps = 100000;
// Half a nautical mile of great circle, in radians.
constexpr double kShortArc = 0.5 / kNmPerRadian;

// Degrees held inside the grid: longitudes wrapped into -180..180, latitudes held at the poles.
double wrapped_longitude(double degrees) {
    if (degrees >= -180 && degrees <= 180) return degrees;
    degrees = std::fmod(degrees + 180, 360.0);
    if (degrees < 0) degrees += 360;
    return degrees - 180;
}

// The record of the grid point nearest a sample: row and column counted from 90N and 180W
// and made whole (halves to even). Empty for a sample that is no number.
std::optional<std::int32_t> grid_record(const shared::uwx::UwxGrid& grid, int level, double lat,
                                        double lon) {
    if (!std::isfinite(lat) || !std::isfinite(lon)) return std::nullopt;
    const double g = grid.step();
    const int row = static_cast<int>(shared::Round_Even((90 - std::clamp(lat, -90.0, 90.0)) / g));
    const int column = static_cast<int>(shared::Round_Even((180 + wrapped_longitude(lon)) / g));
    return grid.record_number({level, row, column});
}

// The course half way along `covered` radians of the great circle that leaves (lat, lon) on
// `course` towards (lat2, lon2). A great circle turns as it goes, by some 15 degrees over a
// slanting leg of 400 NM at 70N, so the course where a step begins misjudges the wind
// component of the whole step; the middle holds it to a fraction of a per cent.
double middle_course(double lat, double lon, double course, double covered, double lat2,
                     double lon2) {
    const double half = covered / 2;
    // Over a mile or less the course cannot turn, and the formula's course turns to noise.
    if (!(half > kShortArc)) return course;
    const double lat_m = std::asin(std::clamp(std::sin(lat) * std::cos(half) +
                                                  std::cos(lat) * std::sin(half) * std::cos(course),
                                              -1.0, 1.0));
    const double lon_m = lon + std::atan2(std::sin(course) * std::sin(half) * std::cos(lat),
                                          std::cos(half) - std::sin(lat) * std::sin(lat_m));
    double rest = 0, c = course;
    shared::GC_Rad(lat_m, lon_m, lat2, lon2, rest, c);
    return std::isfinite(c) ? c : course;
}

} // namespace

const shared::uwx::UwxFile* MttWinds::grid(ui::Host& host, const std::filesystem::path& path,
                                           const std::string& name) {
    shared::uwx::UwxStatus status = shared::uwx::UwxStatus::ok;
    const shared::uwx::UwxFile* f = cache_.get(path, status);
    if (!f) report(host, name, status);
    return f;
}

const MttWinds::Located& MttWinds::locate(const platform::fs::Installation& install,
                                          const std::string& name) {
    if (holds_ > 0) {
        if (const auto it = paths_.find(name); it != paths_.end()) return it->second;
    }
    Located l;
    l.path = shared::uwx::uwx_path(install, name);
    l.exists = l.path && platform::fs::file_exists(*l.path);
    if (holds_ > 0) return paths_.emplace(name, std::move(l)).first->second;
    scratch_ = std::move(l);
    return scratch_;
}

void MttWinds::report(ui::Host& host, const std::string& name, shared::uwx::UwxStatus status) {
    if (!reported_.insert(name).second) return;
    host.MsgBox("The winds of " + name + " could not be read (" +
                    std::string(shared::uwx::status_text(status)) + ")." + "\r\r" +
                    "Its legs count as still air.   ",
                ui::vbExclamation, "UWX FILE..");
}

bool wind_sum(shared::uwx::UwxFileCache& cache, const shared::uwx::UwxFile& file, int level,
              double lat1, double lon1, double lat2, double lon2, double& sum) {
    const shared::uwx::UwxGrid& grid = file.grid();
    const double s = grid.step() * 100 * kPi / 10813.32;
    double w = 0;
    double d = 0, c = 0;
    shared::GC_Rad(lat1, lon1, lat2, lon2, d, c);
    for (int step = 0; step < kMaxSteps; ++step) {
        const double lon_n = lon1 + std::sin(c) * s;
        const double den = std::cos(lat1) * std::cos(lat2) * std::sin(lon2 - lon1);
        const double lat_n =
            den == 0 ? lat1
                     : std::atan((std::sin(lat1) * std::cos(lat2) * std::sin(lon2 - lon_n) -
                                  std::cos(lat1) * std::sin(lat2) * std::sin(lon1 - lon_n)) /
                                 den);
        shared::uwx::UwxRecord rec;
        const auto number =
            grid_record(grid, level, shared::Rad2Deg(lat_n), shared::Rad2Deg(lon_n));
        if (!number || cache.read(file.path(), *number, rec) != shared::uwx::UwxStatus::ok)
            return false;
        bool last = std::floor(std::sin(c) * s) == 0 || d < s;
        double d_n = 0, c_n = c;
        if (!last) {
            shared::GC_Rad(lat_n, lon_n, lat2, lon2, d_n, c_n);
            // A walk that comes no nearer the end (beside a pole) takes the rest as its last step.
            last = !(d_n < d);
        }
        // A step weighs what it covers of the leg: the longitude moves by sin(c) x s, which
        // away from the equator covers less than s, so s itself would count the leg as longer
        // than it is. The weights so sum to the leg.
        const double covered = last ? d : d - d_n;
        w -= rec.speed *
             std::cos(middle_course(lat1, lon1, c, covered, lat2, lon2) -
                      rec.direction * kPi / 180) *
             covered;
        if (last) break;
        lat1 = lat_n;
        lon1 = lon_n;
        d = d_n;
        c = c_n;
    }
    sum = w;
    return true;
}

double esad_of(double distance, double tas, double sum) {
    const double wc = sum * kNmPerRadian / distance;
    // The weights sum to the leg only within rounding: a headwind of the air speed itself
    // leaves a remainder of 1e-12 of it, not 0.
    if (tas + wc <= 1e-9 * std::max(1.0, std::fabs(tas))) return kMaxEsad;
    const double esad = tas * distance / (tas + wc);
    return esad < 0 ? 0 : esad;
}

std::string wind_file_name(Program& p, Frm_MTT& m, int hour) {
    if (m.File1.ListIndex() >= 0 && m.Chk_UWX.Value() == 0)
        return m.File1.List(m.File1.ListIndex());
    const shared::CivilDate d = shared::Local_Of_Calendar_Seconds(p.rout.mtt_time_over).date;
    const std::string dated = shared::Format(static_cast<double>(d.year), "0000") +
                              shared::Format(d.month, "00") + shared::Format(d.day, "00") + "." +
                              shared::Format(hour, "00") + "U";
    if (m.winds.locate(p.installation(), dated).exists) return dated;
    return p.rout.mtt_uwx;
}

} // namespace tracks

double Get_ESAD(Program& p, Frm_MTT& m, std::string_view from, std::string_view to, int hour) {
    MDL_ROUT& s = p.rout;
    Get_Dist(s, shared::Fit(from, 22) + shared::Fit(to, 22));
    const double distance = s.dist_nm;
    if (m.Chk_Zero.Value() != 0 || distance == 0) return distance;
    return Leg_ESAD(p, m, tracks::leg_end(from, 1), tracks::leg_end(to, 1), distance, hour);
}

double Leg_ESAD(Program& p, Frm_MTT& m, const tracks::LegEnd& from, const tracks::LegEnd& to,
                double distance, int hour) {
    MDL_ROUT& s = p.rout;
    if (m.Chk_Zero.Value() != 0 || distance == 0) return distance;

    const std::string name = tracks::wind_file_name(p, m, hour);
    if (s.uwx_used.find(name) == std::string::npos) s.uwx_used += name + " / ";
    const tracks::MttWinds::Located& at = m.winds.locate(p.installation(), name);
    if (!at.path) {
        m.winds.report(p.host(), name, shared::uwx::UwxStatus::not_found);
        return distance;
    }
    const shared::uwx::UwxFile* file = m.winds.grid(p.host(), *at.path, name);
    if (!file) return distance;

    double sum = 0;
    if (!tracks::wind_sum(m.winds.cache(), *file, shared::uwx::level_index(s.mtt_fl), from.lat,
                          from.lon, to.lat, to.lon, sum)) {
        m.winds.report(p.host(), name, shared::uwx::UwxStatus::read_failed);
        return distance;
    }
    return tracks::esad_of(distance, s.mtt_tas, sum);
}

} // namespace routebuilder
