/*
 * Draws the route builder's map: route records become points on the picture box, with markers,
 * labels and the legs between them. Frame turns the chosen centre and scale into a view, Project
 * turns latitude and longitude into canvas coordinates, and Draw_Point moves a pen along so that a
 * leg starts where the previous point was. Pen, view, leg switches and colour live in the
 * program's shared route state, so the order of calls decides what gets joined. Map_Redraw clears
 * the picture and draws the route; Map_New then adds the candidates on top.
 */
#include "routebuilder/ui/route_map.h"

#include <cmath>

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/ui/map_draw.h"
#include "routebuilder/ui/map_positions.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

constexpr double kPi = 3.14159;

} // namespace

Route_Map::Route_Map(Program& program, ui::ListBox& ots_points)
    : p_(program), ots_points_(ots_points) {}

ui::Canvas& Route_Map::canvas() const {
    return p_.frm_rout().picMAP.canvas();
}

bool Route_Map::Down(const char* key) const {
    const ui::ToolBar& bar = p_.frm_rout().Toolbar1;
    return bar.ButtonValue(bar.position_of(key));
}

// Has to run after a change of map_centre or map_scale and before Project, which reads the values
// set here. The scale is the span of latitude, in degrees, over the canvas height. Degrees of
// longitude shrink with the cosine of the latitude, so the width covers more of them: scale 8 at
// latitude 60 gives 8 / 0.5, about 16 degrees.
void Route_Map::Frame() {
    MDL_ROUT& s = p_.rout;
    s.map_lat0 = Field_Degrees(s.map_centre, kBlockLat);
    s.map_lon0 = Field_Degrees(s.map_centre, kBlockLon);
    s.map_lon_span = s.map_scale / std::cos(s.map_lat0 * kPi / 180);
}

Route_Map::XY Route_Map::Project(double lat, double lon, bool shift) const {
    const MDL_ROUT& s = p_.rout;
    const ui::Canvas& c = p_.frm_rout().picMAP.canvas();
    const double w = c.ScaleWidth(), h = c.ScaleHeight();
    // Keeps points across the 180 degree meridian beside the centre: with the centre at 170,
    // longitude -175 becomes 185 and lands 15 degrees to the right instead of 345 to the left.
    if (shift) {
        if (s.map_lon0 > 90 && lon < -90) lon += 360;
        if (s.map_lon0 < -90 && lon > 90) lon -= 360;
    }
    // Canvas y grows downwards, so north is subtracted: at scale 8 a point 2 degrees north of the
    // centre lies at h / 4.
    const double y = h / 2 - (lat - s.map_lat0) * h / s.map_scale;
    const double x = w / 2 + (lon - s.map_lon0) * w / s.map_lon_span;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Route_Map::XY Route_Map::Project_Line(std::string_view line, bool shift) const {
    return Project(Field_Degrees(line, RouteRecord::Latitude),
                   Field_Degrees(line, RouteRecord::Longitude), shift);
}

// Moves the pen without drawing. The longitude is stored as shifted, so map_lon can pass 180 (185
// in place of -175), and Project is told not to shift because that is already done.
Route_Map::XY Route_Map::Pen_To(double lat, double lon, bool shift) {
    MDL_ROUT& s = p_.rout;
    if (shift) {
        if (s.map_lon0 > 90 && lon < -90) lon += 360;
        if (s.map_lon0 < -90 && lon > 90) lon -= 360;
    }
    s.map_lat = lat;
    s.map_lon = lon;
    const XY at = Project(lat, lon, false);
    s.pen_x = static_cast<float>(at.x);
    s.pen_y = static_cast<float>(at.y);
    return at;
}

void Route_Map::Pen_At_Centre() {
    const ui::Canvas& c = p_.frm_rout().picMAP.canvas();
    p_.rout.pen_x = static_cast<float>(c.ScaleWidth() / 2);
    p_.rout.pen_y = static_cast<float>(c.ScaleHeight() / 2);
}

// Sets the view itself and clears nothing, so a single point can be added to a picture already
// drawn.
void Route_Map::Map_Point(std::string_view line, int index) {
    const Map_Labels::Pass pass(labels_, canvas());
    Frame();
    Map_Draw d(canvas(), &labels_);
    Draw_Point(d, line, index);
}

void Route_Map::Draw_Point(Map_Draw& d, std::string_view line, int index) {
    MDL_ROUT& s = p_.rout;
    // Pen_To overwrites the pen, so the leg's starting end has to be saved first.
    s.map_prev_x = s.pen_x;
    s.map_prev_y = s.pen_y;
    const XY at = Pen_To(Field_Degrees(line, RouteRecord::Latitude),
                         Field_Degrees(line, RouteRecord::Longitude), true);
    if (navdb::at(line, navdb::AirportRecord::Kind.first) == 'A') {
        // An airport gets no leg into it; the next leg starts at it.
        d.Circle(at.x, at.y, 5, map_colour::Blue);
        d.Circle(at.x, at.y, 7, map_colour::Blue);
        // The ICAO code: in an airport record and in a route record alike it is the ident of
        // the waypoint key (columns 1-4 of a route record name the route element, "APT").
        s.map_label = navdb::get(line, kAirportKeyIcao);
    } else {
        // line_from is the first row that may have a leg into it: with 1, row 0 gets its marker
        // and label only, and row 1 is joined to it. A line_mode other than 0 turns legs off
        // altogether.
        if (index >= s.line_from && s.line_mode == 0)
            d.Line(s.map_prev_x, s.map_prev_y, at.x, at.y, s.draw_colour, 2);
        s.map_label = navdb::get(line, RouteRecord::KeyIdent);
        switch (navdb::at(line, RouteRecord::Kind.first)) {
        case 'V':
            d.Circle(at.x, at.y, 4, map_colour::Blue);
            break;
        case 'I':
            d.Circle(at.x, at.y, 4, map_colour::Red);
            break;
        case 'N':
            d.Circle(at.x, at.y, 4, map_colour::Green);
            break;
        case 'W':
            d.Triangle(at.x, at.y, map_colour::Green);
            break;
        default:
            d.Triangle(at.x, at.y, map_colour::Black);
        }
    }
    d.Label(s.map_label);
}

// Rows without a position are passed over but still count in the index given to Draw_Point; the
// next row that has one is joined to the last point drawn.
void Route_Map::Walk(const ui::ListBox& list) {
    Map_Draw d(canvas(), &labels_);
    for (int i = 0; i < list.ListCount(); ++i)
        if (has_position(list.List(i))) Draw_Point(d, list.List(i), i);
}

void Route_Map::Map_Redraw() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    // The route's first leg starts where the caller put the pen (the current point at the
    // centre), not where the FIR or city layer left it.
    const float pen_x = s.pen_x, pen_y = s.pen_y;
    // A redraw writes no index: each is looked at on disk once.
    const platform::request::IndexHandler::Hold indexes(p_.library().index());
    const Map_Labels::Pass pass(labels_, canvas());
    Frame();
    w.picMAP.canvas().Cls();
    labels_.Drop();
    Map_GridLines();
    if (Down(map_keys::Fir)) {
        s.line_mode = 0;
        Map_FIR();
    }
    if (Down(map_keys::Country)) Map_City();
    Map_GC();
    s.pen_x = pen_x;
    s.pen_y = pen_y;

    s.line_mode = 0;
    s.draw_colour = map_colour::Red;
    Walk(w.LstMAP);

    // Mode 1 leaves the end points below as markers and labels, so they are not joined to the
    // route just walked.
    s.line_mode = 1;
    const auto first_of = [](const ui::ListBox& l) { return l.List(0); };
    const auto last_of = [](const ui::ListBox& l) { return l.List(l.ListCount() - 1); };
    if (s.route_section == kSectionDeparture || s.route_section == kSectionArrival) {
        const bool departure = s.route_section == kSectionDeparture;
        Map_Point((departure ? w.Txt_APT1 : w.Txt_APT2).Text(), 0);
        if (t.LstRTD.ListCount() > 0) {
            // A departure ends where the en-route section begins, at its first record; an arrival
            // starts from its last.
            const std::string end = departure ? first_of(t.LstRTD) : last_of(t.LstRTD);
            w.Txt_DefEnd.Text(end);
            Map_Point(end, 0);
        } else {
            w.Txt_DefEnd.Text("");
        }
    } else if (s.route_section == kSectionEnroute) {
        Map_Point(w.Txt_APT1.Text(), 0);
        if (t.LstARD.ListCount() > 0) {
            s.draw_colour = map_colour::Red;
            Map_Point(first_of(t.LstARD), 0);
        } else {
            w.Txt_DefEnd.Text("");
        }
        Map_Point(w.Txt_APT2.Text(), 0);
        // The organised tracks are chains, so their legs are switched on again.
        s.line_mode = 0;
        for (const ui::ListBox* nat : {&t.Lst_OTSW, &t.Lst_OTSE}) {
            if (nat->ListCount() == 0) continue;
            s.draw_colour = map_colour::Blue;
            Walk(*nat);
        }
    }

    s.line_mode = 0;
    Map_Navaids();

    // The next candidate chain starts at the route's last point unless the caller moves it.
    if (w.LstMAP.ListCount() > 0) {
        const std::string& last = w.LstMAP.List(w.LstMAP.ListCount() - 1);
        Pen_To(Field_Degrees(last, RouteRecord::Latitude),
               Field_Degrees(last, RouteRecord::Longitude), true);
    } else {
        Pen_To(0, 0, true);
    }
}

// Draws over the existing picture in black, starting from wherever the pen is. Call it after
// Map_Redraw, which clears the canvas and leaves the pen at the route's last point.
void Route_Map::Map_New() {
    MDL_ROUT& s = p_.rout;
    const Map_Labels::Pass pass(labels_, canvas());
    s.line_mode = 0;
    s.draw_colour = map_colour::Black;
    Frame();
    Walk(p_.frm_rdbg().LstNEW);
}

void Route_Map::Zoom_Redraw() {
    MDL_ROUT& s = p_.rout;
    const Map_Labels::Pass pass(labels_, canvas());
    Pen_At_Centre();
    // The pen at the centre is no route point, so row 0 must not be joined to it.
    s.line_from = 1;
    if (s.overview_mode != 0) {
        Map_Over();
        return;
    }
    Map_Redraw();
    Map_New();
    // A waiting direct point was found among the navaids: show them around it again.
    if (s.map_direct_pick != 0) Map_Navaids();
}

// Doubles the scale, or adds 2 while a modifier key is held: 8 becomes 16 or 10. From 256 on the
// scale stays, but the map is still redrawn.
void Route_Map::Map_ZoomOut(int modifiers) {
    std::int32_t& scale = p_.rout.map_scale;
    if (scale < 256) {
        if (scale < 250 && modifiers != 0)
            scale += 2;
        else
            scale *= 2;
    }
    Zoom_Redraw();
}

void Route_Map::Map_ZoomIn(int modifiers) {
    std::int32_t& scale = p_.rout.map_scale;
    if (scale > 1) {
        // A step of 2 is taken only above 2, since Project divides by the scale and 2 - 2 would be
        // 0. Halving ends at 1, and 3 becomes 2.
        if (scale > 2 && modifiers != 0)
            scale -= 2;
        else
            scale = static_cast<std::int32_t>(shared::Round_Even(scale / 2.0));
    }
    Zoom_Redraw();
}

// Rebuilds the visible route list from both airports and all three sections, then draws it afresh.
// With nothing to list it returns before touching the picture.
void Route_Map::Map_Over() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    ui::ListBox& route = w.LstMAP;
    route.Clear();
    // The destination goes in first, so it becomes row 0 and sets the centre below. The departure
    // follows directly before the sections, so their first leg starts at it.
    for (const ui::TextBox* apt : {&w.Txt_APT2, &w.Txt_APT1})
        if (!apt->Text().empty()) route.AddItem(apt->Text());
    for (const ui::ListBox* section : {&t.LstSID, &t.LstRTD, &t.LstARD})
        for (int i = 0; i < section->ListCount(); ++i) route.AddItem(section->List(i));
    if (route.ListCount() == 0) return;

    s.map_centre = navdb::get(route.List(0), RouteRecord::Position);
    s.map_scale = 8;
    const Map_Labels::Pass pass(labels_, canvas());
    Pen_At_Centre();
    Frame();
    w.picMAP.canvas().Cls();
    labels_.Drop();
    s.draw_colour = map_colour::Red;
    s.line_from = 1;
    s.line_mode = 0;
    Walk(route);
    // Choosing the middle line runs the route list's click, which ends the overview there.
    const int k = static_cast<int>(shared::Round_Even(route.ListCount() / 2.0));
    // Rows count from 0: with 6 rows k is 3, the fourth. The selection comes last because its
    // click handler acts on the finished list.
    route.Selected(k, true);
}

} // namespace routebuilder
