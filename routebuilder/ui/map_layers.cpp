// The route map's layers around the route: grid, FIR and UIR boundaries, cities, the great
// circle with its lattice, airports, navaids, and the organised-track points the overlay
// draws. Each is drawn again at every redraw; the navaids of the area are read again from their
// files only when one of them changed, the airports from the picker's list when it did.
#include <cmath>
#include <string>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/busy_pointer.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/ui/area_navaids.h"
#include "routebuilder/ui/cities_file.h"
#include "routebuilder/ui/map_draw.h"
#include "routebuilder/ui/map_positions.h"
#include "routebuilder/ui/route_map.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

// The airport, city and navaid layers leave out a point only when it is this far off on both
// axes; what else lies outside the picture the drawing clips away.
constexpr double kFar = 30000;

// How far beyond its point an airport's and a navaid's symbol reach, with some to spare.
constexpr double kAirportReach = 10, kNavaidReach = 8;

bool far_off(Route_Map::XY p) {
    return std::fabs(p.x) >= kFar && std::fabs(p.y) >= kFar;
}

std::string whole(double v) {
    return shared::Format(v, "0");
}

// The encoding flag of a record file, plain when it is missing or empty.
std::int16_t encoding_of(const platform::fs::Path& file) {
    std::string first;
    return shared::Is_ENC(file, first).value_or(shared::kPlain);
}

} // namespace

void Route_Map::Map_GridLines() {
    if (!Down(map_keys::Grid)) return;
    const MDL_ROUT& s = p_.rout;
    Map_Draw d(p_.frm_rout().picMAP.canvas());
    const double w = d.width(), h = d.height();
    d.Style(ui::vbDot);
    const double scale = s.map_scale;
    const double step = scale < 4 ? 1 : scale < 16 ? scale / 4 : scale * 1.25 / 4;
    const double lat_base = std::floor(s.map_lat0 / step) * step;
    const double lon_base = std::floor(s.map_lon0 / step) * step;
    // Runs of whole degrees: start, end and step each to the nearest whole number.
    const double by = std::max(1.0, shared::Round_Even(step));
    const double lat_from = shared::Round_Even(std::max(-90.0, lat_base - 4 * step));
    const double lat_to = shared::Round_Even(std::min(90.0, lat_base + 4 * step));
    for (double g = lat_from; g <= lat_to; g += by) {
        const double dy = (g - s.map_lat0) * h / scale;
        if (!(std::fabs(dy) < kFar)) continue;
        d.Line(w, h / 2 - dy, 0, h / 2 - dy, map_colour::Black, 1);
        d.Label(whole(std::fabs(g)) + (g >= 0 ? " N" : " S"));
    }
    const double lon_from = shared::Round_Even(lon_base - 5 * step);
    const double lon_to = shared::Round_Even(lon_base + 5 * step);
    for (double g = lon_from; g <= lon_to; g += by) {
        const double dx = (g - s.map_lon0) * w / s.map_lon_span;
        if (!(std::fabs(dx) < kFar)) continue;
        d.Line(w / 2 + dx, h, w / 2 + dx, 0, map_colour::Black, 1);
        std::string label;
        if (g >= 0 && g < 180)
            label = whole(g) + " E";
        else if (g >= 180)
            label = whole(std::fabs(g - 360)) + " W";
        else if (g > -180)
            label = whole(std::fabs(g)) + " W";
        else
            label = whole(g + 360) + " E";
        d.Label(label);
    }
    d.Style(ui::vbSolid);
}

void Route_Map::Map_FIR() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    if (s.map_centre.empty()) return;
    const ui::Busy_Pointer busy(p_.host());
    Frame();
    // One five-character entry per FIR or UIR of the route: the ident and "F" or "U".
    std::string list;
    for (int i = 0; i < w.LstMAP.ListCount(); ++i) {
        const std::string& line = w.LstMAP.List(i);
        std::string ident;
        char letter = 'F';
        if (!navdb::blank(line, RouteRecord::Fir)) {
            ident = navdb::get(line, RouteRecord::Fir);
        } else if (!navdb::blank(line, RouteRecord::Uir)) {
            ident = navdb::get(line, RouteRecord::Uir);
            letter = 'U';
        }
        if (!ident.empty() && list.find(ident) == std::string::npos) list += ident + letter;
    }
    const auto fir_path = p_.installation().resolve(navdb::files::Fir);
    s.data_encoded = encoding_of(fir_path);
    const navdb::RecordFile fir =
        p_.records().open(fir_path, navdb::FirRecord::Length, s.data_encoded == shared::kEncoded);
    Map_Draw d(w.picMAP.canvas());
    for (std::size_t e = 0; e + 5 <= list.size(); e += 5) {
        const auto run = navdb::find_fir(p_.library().index(), list.substr(e, 4), list[e + 4], fir);
        if (!run.empty()) {
            XY start{0, 0}, prev{0, 0};
            s.line_mode = 0;
            for (const navdb::Hit& hit : run) {
                const XY at = Pen_To(Field_Degrees(hit.record, navdb::FirRecord::Latitude),
                                     Field_Degrees(hit.record, navdb::FirRecord::Longitude), false);
                if (s.line_mode == 0) {
                    start = at;
                    s.line_mode = 1;
                } else {
                    d.Line(prev.x, prev.y, at.x, at.y, map_colour::Blue, 1);
                }
                prev = at;
            }
            d.Line(prev.x, prev.y, start.x, start.y, map_colour::Blue, 1);
        }
        list[e + 4] = '-';
    }
    if (list.size() > 3) {
        d.Text_At(15, 20);
        d.Label("FIR/UIR-List :  " + list.substr(0, list.size() - 1));
    }
}

void Route_Map::Map_City() {
    std::string data;
    if (!platform::fs::read_file(p_.installation().resolve(kCitiesFile), data)) return;
    const ui::Busy_Pointer busy(p_.host());
    Frame();
    ui::Canvas& c = p_.frm_rout().picMAP.canvas();
    const Map_Labels::Pass pass(labels_, c);
    c.ForeColor(Map_Colour(map_colour::Brown));
    Map_Draw d(c, &labels_);
    for (const City& city : Read_Cities(data)) {
        const XY at = Pen_To(city.lat, city.lon, false);
        if (far_off(at)) continue;
        d.Box(at.x - 3, at.y - 3, at.x + 3, at.y + 3, map_colour::Brown);
        d.Label(city.label);
    }
    c.ForeColor(Map_Colour(map_colour::Black));
}

void Route_Map::Map_GC() {
    if (!Down(map_keys::Gc)) return;
    Frm_RDBG& t = p_.frm_rdbg();
    Frame();
    Map_Draw d(p_.frm_rout().picMAP.canvas());
    const auto at = [this](const std::string& line) {
        return Project(Field_Degrees(line, kBlockLat), Field_Degrees(line, kBlockLon), true);
    };
    for (int i = 1; i < t.Lst_GC.ListCount(); ++i) {
        const XY a = at(t.Lst_GC.List(i - 1)), b = at(t.Lst_GC.List(i));
        d.Line(a.x, a.y, b.x, b.y, map_colour::Olive, 2);
        d.Circle(b.x, b.y, 3, map_colour::Olive);
    }
    if (t.Lst_GCX.ListCount() == 0) return;
    for (int i = 0; i < t.Lst_GCX.ListCount(); ++i) {
        const XY p = at(t.Lst_GCX.List(i));
        d.Line(p.x - 5, p.y - 5, p.x + 5, p.y + 5, map_colour::Olive, 1);
        d.Line(p.x - 5, p.y + 5, p.x + 5, p.y - 5, map_colour::Olive, 1);
    }
    // The chosen path's last point is the goal, which carries no circle.
    for (int i = 0; i + 1 < t.Lst_GCSel.ListCount(); ++i) {
        const XY p = at(t.Lst_GCSel.List(i));
        d.Circle(p.x, p.y, 6, map_colour::Olive);
    }
}

void Route_Map::Map_APT() {
    if (p_.rout.map_centre.empty() || !Down(map_keys::Apt)) return;
    const ui::Busy_Pointer busy(p_.host());
    const Map_Labels::Pass pass(labels_, canvas());
    Frame();
    Map_Draw d(canvas(), &labels_);
    const std::vector<List_Airports::Airport>& airports = airports_.of(p_.frm_rapt().cboAPT);
    for (const List_Airports::Airport& a : airports) {
        const XY at = Project(a.lat, a.lon, false);
        if (far_off(at)) continue;
        if (!d.May_Show(at.x, at.y, kAirportReach, at.x, at.y, a.label())) continue;
        d.Circle(at.x, at.y, 5, map_colour::Blue);
        d.Circle(at.x, at.y, 7, map_colour::Blue);
        d.Label(a.label());
    }
    // The pen as drawing each airport in turn leaves it.
    if (!airports.empty()) Pen_To(airports.back().lat, airports.back().lon, false);
}

void Route_Map::Map_Navaids() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    if (s.map_centre.empty()) return;
    const Map_Labels::Pass pass(labels_, canvas());
    Map_APT();
    const bool vor = Down(map_keys::Vor), ndb = Down(map_keys::Ndb), wpt = Down(map_keys::Wpt);
    if (!vor && !ndb && !wpt) return;
    const ui::Busy_Pointer busy(p_.host());
    Frame();
    const auto nav_path = p_.installation().resolve(navdb::files::Nav);
    s.data_encoded = encoding_of(nav_path);
    const navdb::RecordFile nav =
        p_.records().open(nav_path, navdb::NavRecord::Length, s.data_encoded == shared::kEncoded);
    const std::string area =
        w.Cbo_AREA.ListIndex() >= 0 ? w.Cbo_AREA.List(w.Cbo_AREA.ListIndex()) : std::string();
    Map_Draw d(canvas(), &labels_);
    const std::vector<Area_Navaids::Navaid>& navaids =
        area_navaids_.of(p_.library().index(), area, nav);
    for (const Area_Navaids::Navaid& n : navaids) {
        const XY at = Project(n.lat, n.lon, true);
        if (far_off(at)) continue;
        // A circle in its colour, or a triangle, or nothing (nor a label).
        constexpr int kTriangle = -1, kNothing = -2;
        const int circle = vor && n.kind == 'I'   ? map_colour::Red
                           : vor && n.kind == 'V' ? map_colour::Blue
                           : ndb && n.kind == 'N' ? map_colour::Green
                           : wpt                  ? kTriangle
                                                  : kNothing;
        if (circle == kNothing) continue;
        // A triangle leaves the text position at its lower right corner.
        const XY text = circle == kTriangle ? XY{at.x + 4, at.y + 3} : at;
        if (!d.May_Show(at.x, at.y, kNavaidReach, text.x, text.y, n.label())) continue;
        if (circle == kTriangle)
            d.Triangle(at.x, at.y, n.mark == 'W' ? map_colour::Green : map_colour::Black);
        else
            d.Circle(at.x, at.y, 4, circle);
        d.Label(n.label());
    }
    // The pen as drawing each navaid in turn leaves it.
    if (!navaids.empty()) Pen_To(navaids.back().lat, navaids.back().lon, true);
}

void Route_Map::Map_NAT(char direction) {
    Frm_RDBG& t = p_.frm_rdbg();
    const auto folder = p_.installation().resolve(kTruncFolder);
    const std::vector<std::string> names = platform::fs::list(folder, "N!*.*");
    if (names.empty()) return;
    t.Lst_OTSW.Clear();
    t.Lst_OTSE.Clear();
    const int shown = (Down(map_keys::NatE) ? 1 : 0) + (Down(map_keys::NatW) ? 1 : 0);
    for (const std::string& name : names) {
        const auto dot = name.find('.');
        const char letter = dot != std::string::npos && dot + 1 < name.size() ? name[dot + 1] : ' ';
        std::string data;
        platform::fs::read_file(platform::fs::resolve_under(folder, name), data);
        ots_points_.Clear();
        for (std::string& point : read_nat_trunc_points(data))
            ots_points_.AddItem(std::move(point));
        if (letter != direction || ots_points_.ListCount() == 0) continue;
        for (int n = 0; n < shown; ++n) {
            t.Lst_OTSW.AddItem(ots_points_.List(0));
            t.Lst_OTSE.AddItem(ots_points_.List(ots_points_.ListCount() - 1));
        }
    }
}

} // namespace routebuilder
