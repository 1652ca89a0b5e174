// The map view's procedures: choosing a chart, the centre and range, the band the centre
// picks, fitting the view to a box or to what was loaded, and the exclusive check marks of
// the chart and projection items.
#include "plotter/app/main_win.h"

#include <cmath>

#include "platform/ui/host.h"
#include "plotter/app/chart_table.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/app/procedure_file_name.h"
#include "plotter/data/airport_lookup.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/sphere.h"
#include "plotter/ps1/runways.h"
#include "plotter/text_words.h"

namespace plotter {
namespace {

// Keeps the view's centre, range, projection and menu check marks in step. Charts other than the
// globe, loaded files and typed places go through SetCentreRange, which also picks the Lambert
// band for the new latitude, but only while Flags.lambert is set. Callers that want a Lambert view
// therefore set the flags first. Check marks are exclusive: the old ones are toggled off before
// the new one is toggled on.
constexpr int kOrthographicItem = 51724;

// The point halfway along the great circle from the first point to the second, and the
// distance between them.
Position Halfway(double lat1, double lon1, double lat2, double lon2, double& course,
                 double& distance) {
    GreatCircle(lat1, lon1, lat2, lon2, course, distance);
    Position mid;
    double final_course = 0;
    DestinationPoint(lat1, lon1, course, distance / 2, mid.lat, mid.lon, final_course);
    return mid;
}

} // namespace

void MainWin::SelectChart(std::string_view name) {
    const int row = ChartIndex(name);
    // An unknown name leaves the view as it is.
    if (row < 0) return;
    const ChartRow& chart = ChartTable()[static_cast<std::size_t>(row)];
    View.name = std::string(chart.name);
    View.label_meridian = chart.label_meridian;
    View.label_parallel = chart.label_parallel;
    if (chart.name != "GLOBE") {
        // These must be set before SetCentreRange, which reads Flags.lambert; coming from the
        // globe, the parallels would otherwise not be chosen for the new centre.
        Flags.lambert = 1;
        Flags.orthographic = 0;
        SetCentreRange(chart.centre_lat, chart.centre_lon, chart.range);
        return;
    }
    // The globe keeps the present centre and takes only its range from the table.
    SetOrthographic(true);
    View.range = chart.range;
}

void MainWin::SetCentreRange(double lat, double lon, double range) {
    View.centre_lat = lat;
    View.centre_lon = lon;
    SetMapRange(range);
    // The chart check marks stay, since a chart just chosen also comes through here.
    if (Flags.lambert) SetLambertBand(BandForLatitude(lat), false);
}

void MainWin::SetMapRange(double range) {
    // A range outside the limits is ignored, not clamped: 12000 leaves the old range in place.
    if (range >= kMinRange && range <= kMaxRange) View.range = range;
}

void MainWin::FitViewToBox(double min_lat, double max_lat, double min_lon, double max_lon) {
    double course = 0, d1 = 0, d2 = 0;
    const double mid_lat = Halfway(min_lat, 0, max_lat, 0, course, d1).lat;
    // The width is measured at the middle latitude, because meridians draw together towards the
    // poles.
    const double mid_lon = Halfway(mid_lat, min_lon, mid_lat, max_lon, course, d2).lon;
    const double d = std::max({d1, d2, 2.0});
    const double h = d / 2;
    // The range is half the larger side plus a margin, rounded up. A side of 60 gives 30 / 0.9, so
    // 34; a side of 80 gives 40 / 0.95, so 43. The floor of 2 keeps a single point from giving a
    // range of zero.
    const double range = std::ceil(h >= 35 ? h / 0.95 : h / 0.9);
    SetCentreRange(mid_lat, mid_lon, range);
}

// Tries the user's plan, then a route, then a procedure, and fits the view to the first one
// present. False means a position could not be found; with nothing loaded the view stays and the
// result is true.
bool MainWin::FitViewToLoadedFile() {
    ui::Host& host = app_->host();
    CtlStore& ctl = app_->control();
    if (Loaded.route_kind == 2) {
        Position first, last;
        if (!Loaded.user_plan.GetExtent(first, last)) return false;
        double course = 0, distance = 0;
        const Position mid = Halfway(first.lat, first.lon, last.lat, last.lon, course, distance);
        const bool north_south = course < 45 || course > 315 || (course > 135 && course < 225);
        // Courses within 45 degrees of north or south get more room than the others: 1000 NM on
        // course 010 gives a range of 550, on course 090 one of 400.
        distance *= north_south ? 1.1 : 0.8;
        Flags.lambert = 1;
        Flags.orthographic = 0;
        SetCentreRange(mid.lat, mid.lon, distance / 2);
        return true;
    }
    // The limits start reversed, minimum above maximum, so that the first position replaces them.
    double box[4] = {9000, -9000, 18000, -18000};
    for (const DepArr& leg : Loaded.procedure.legs) {
        // A leg without a fix of its own has no position to widen the box with.
        if (!LegHasOwnFix(leg.type)) continue;
        box[0] = std::min(box[0], leg.pos.lat);
        box[1] = std::max(box[1], leg.pos.lat);
        box[2] = std::min(box[2], leg.pos.lon);
        box[3] = std::max(box[3], leg.pos.lon);
    }
    if (Loaded.route_loaded) {
        const std::string& airports = Loaded.procedure.airport;
        const std::string start = airports.substr(0, 4);
        // The two names are four characters each with one separator between, as in KJFK-EGLL. The
        // size test keeps substr from throwing on a shorter text.
        const std::string end = airports.size() > 5 ? airports.substr(5, 4) : std::string();
        double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
        if (!FindAirport747(ctl, app_->context().working, start, lat1, lon1)) {
            host.MsgBoxTitled(start, ui::vbOKOnly, "CAN'T FIND START AIRPORT:");
            return false;
        }
        if (!FindAirport747(ctl, app_->context().working, end, lat2, lon2)) {
            host.MsgBoxTitled(end, ui::vbOKOnly, "CAN'T FIND END AIRPORT:");
            return false;
        }
        double course = 0, distance = 0;
        const Position mid = Halfway(lat1, lon1, lat2, lon2, course, distance);
        Flags.lambert = 1;
        Flags.orthographic = 0;
        SetCentreRange(mid.lat, mid.lon, distance / 2);
        return true;
    }
    if (Loaded.procedure_loaded) {
        RunwayInfo runway;
        if (!GetRunwayCoords(app_->context(), host,
                             {Loaded.procedure.airport, Loaded.runway, Loaded.runway_side}, runway))
            return false;
        Loaded.elevation = runway.elevation;
        // The runway joins the box too, so the box is valid even when no leg had a fix.
        box[0] = std::min(box[0], runway.pos.lat);
        box[1] = std::max(box[1], runway.pos.lat);
        box[2] = std::min(box[2], runway.pos.lon);
        box[3] = std::max(box[3], runway.pos.lon);
        Flags.lambert = 1;
        Flags.orthographic = 0;
        FitViewToBox(box[0], box[1], box[2], box[3]);
    }
    return true;
}

bool MainWin::CentreOnText(std::string text) {
    text = UpperText(std::move(text));
    Context& ctx = app_->context();
    double lat = 0, lon = 0;
    // Airports are tried first, so a name that is both an airport and a fix centres on the
    // airport.
    if (!FindAirport747(app_->control(), ctx.working, text, lat, lon) &&
        !FindFix(ctx.dat, text, lat, lon, View.centre_lat, View.centre_lon))
        return false;
    SetCentreRange(lat, lon, View.range);
    return true;
}

void MainWin::ClearChartChecks() {
    for (std::size_t i = 0; i < Flags.charts.size(); ++i)
        if (Flags.charts[i]) ToggleMenuFlag(Flags.charts[i], ChartTable()[i].command, false);
    if (Flags.sid_star_app) ToggleMenuFlag(Flags.sid_star_app, cmd::SidStarApp, false);
    if (Flags.test_pattern) ToggleMenuFlag(Flags.test_pattern, cmd::TestPattern, false);
}

void MainWin::SelectChartItem(Flag& flag, int command, bool force) {
    // Clearing comes first: a chart chosen again is switched off here and back on by the toggle
    // below, so it stays checked.
    ClearChartChecks();
    if (command != cmd::SidStarApp) Loaded.procedure_view = 0;
    ToggleMenuFlag(flag, command, force);
}

void MainWin::CheckProjectionItem(Flag& flag, int command, bool clear_charts) {
    for (std::size_t i = 0; i < Flags.bands.size(); ++i)
        if (Flags.bands[i]) ToggleMenuFlag(Flags.bands[i], LambertBands()[i].command, false);
    if (Flags.orthographic_item) ToggleMenuFlag(Flags.orthographic_item, kOrthographicItem, false);
    ToggleMenuFlag(flag, command, clear_charts);
    if (clear_charts) ClearChartChecks();
}

// The band indexes both the table and Flags.bands without a test, so it must be a valid row of
// each.
void MainWin::SetLambertBand(int band, bool clear_charts) {
    const LambertBand& b = LambertBands()[static_cast<std::size_t>(band)];
    View.parallel1 = b.parallel1;
    View.parallel2 = b.parallel2;
    Flags.lambert = 1;
    Flags.orthographic = 0;
    CheckProjectionItem(Flags.bands[static_cast<std::size_t>(band)], b.command, clear_charts);
}

void MainWin::SetOrthographic(bool clear_charts) {
    CheckProjectionItem(Flags.orthographic_item, kOrthographicItem, clear_charts);
    Flags.lambert = 0;
    Flags.orthographic = 1;
}

Position MainWin::GetMapCentrePosition() const {
    Position centre;
    // This is the centre the projection holds, not the one stored in View.
    app_->context().projection.GetProjectionCentre(centre.lat, centre.lon);
    return centre;
}

bool MainWin::IsNorthAtlanticView() const {
    const ChartRow& nat = ChartTable()[0];
    // The range is compared after rounding to a whole number, but the centre must match exactly,
    // as it does when SelectChart has copied it from the table. The third band must be checked as
    // well, so another projection does not count.
    return std::floor(View.range + 0.5) == nat.range && View.centre_lat == nat.centre_lat &&
           View.centre_lon == nat.centre_lon && Flags.bands[2] != 0;
}

} // namespace plotter
