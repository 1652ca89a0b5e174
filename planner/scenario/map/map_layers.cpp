/*
 * Draws the layers of the route map on a canvas: the degree grid, the route's points and legs, and
 * the EROPS points with their alternates. Positions are cut from fixed-column records and turned
 * into pixels by Map_Projection, while labels go to the Map_Names object shared by the layers.
 * OutMap_Route handles one record per call and carries the previous point in the caller's x and y,
 * so its calls must follow the route's order. The grid and EROPS layers leave the draw style solid
 * for whatever is drawn next.
 */
#include "planner/scenario/map/map_layers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/list_control.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/numbers/format.h"

namespace planner::map {

namespace {

using shared::navdb::AirportRecord;
using shared::navdb::Field;
using shared::navdb::get;
using shared::navdb::RouteRecord;

// The overlay line: the alternate before the point, the point and the alternate after it.
namespace overlay {
// Each field is a start column and a length: the first latitude fills columns 6 to 13 and its
// longitude follows at once in 14 to 22.
inline constexpr Field Icao1{1, 4}, Lat1{6, 8}, Lon1{14, 9};
inline constexpr Field Kind{28, 3}; // "ETP", "EEP", "EEX" without the colon
inline constexpr Field PointLat{33, 8}, PointLon{41, 9};
inline constexpr Field Icao2{55, 4}, Lat2{60, 8}, Lon2{68, 9};
} // namespace overlay

// A grid value to the nearest whole degree, a half going up.
std::string Whole(double degrees) {
    // The sign is dropped, so the caller has to add the hemisphere letter. Both 2.5 and -2.5
    // become 3.
    return shared::Format(std::floor(std::fabs(degrees) + 0.5), "0");
}

// A line of width 1 from one point to another in black, dotted or dashed.
void Join(ui::Canvas& c, Map_Point from, Map_Point to, int style) {
    c.DrawWidth(1);
    c.DrawStyle(style);
    c.Line(from.x, from.y, to.x, to.y, kMapBlack);
    c.DrawStyle(ui::vbSolid);
}

} // namespace

void Circle(ui::Canvas& c, Map_Point p, double radius, ui::Color colour) {
    c.Circle(p.x, p.y, radius, colour);
}

void Triangle(ui::Canvas& c, Map_Point p, ui::Color colour) {
    // Pixel y grows downwards, so the tip lies 5 above the point and the base 3 below it.
    c.Line(p.x - 4, p.y + 3, p.x, p.y - 5, colour);
    c.Line(p.x, p.y - 5, p.x + 4, p.y + 3, colour);
    c.Line(p.x - 4, p.y + 3, p.x + 4, p.y + 3, colour);
}

void Double_Circle(ui::Canvas& c, Map_Names& names, Name_Rank rank, Map_Point p, double r1,
                   double r2, std::string_view text) {
    Circle(c, p, r1, kMapBlue);
    Circle(c, p, r2, kMapBlue);
    // The outer ring, rounded up, is passed as the half size of the mark: radii 3 and 5 give 5.
    names.Keep(c, rank, text, p, static_cast<int>(std::ceil(std::max(r1, r2))));
}

void OutMap_Grid(ui::Canvas& c, const Map_Projection& pr, bool grid, Map_Names& names) {
    if (!grid) return;
    const double z = pr.zoom(), w = pr.width(), h = pr.height();
    c.DrawStyle(ui::vbDot);
    // The step is one degree below zoom 4 and a quarter of the zoom from there on, so zoom 10
    // gives 2.5 degrees.
    const double s = z >= 4 ? z / 4 : 1;
    // Rounding down to a multiple of the step ties the lines to fixed degrees instead of to the
    // centre: centre 51.3 with step 2.5 gives 50.
    const double phi_b = std::floor(pr.phi0() / s) * s;
    const double lam_b = std::floor(pr.lam0() / s) * s;
    c.DrawWidth(1);
    // Parallels reach four steps to either side, cut off at the poles.
    const double first = std::max(phi_b - 4 * s, -90.0), last = std::min(phi_b + 4 * s, 90.0);
    // Counted steps, so that a fractional step adds up no rounding drift.
    for (int n = 0; first + n * s <= last + 1e-9; ++n) {
        const double phi = first + n * s;
        // Pixels north of the centre; the picture's height spans z degrees. With h 500, z 10 and a
        // centre of 51.3, latitude 55 gives 185 and is drawn at y 250 - 185 = 65.
        const double d = (phi - pr.phi0()) * h / z;
        if (std::fabs(d) >= kFarPixels) continue;
        c.Line(w, h / 2 - d, 0, h / 2 - d, kMapBlack);
        names.Write_Fixed(c, Whole(phi) + (phi < 0 ? " S" : " N"));
    }
    for (int n = -5; n <= 5; ++n) {
        const double lam = lam_b + n * s;
        const double d = (lam - pr.lam0()) * w / pr.k();
        if (std::fabs(d) >= kFarPixels) continue;
        // Only the label wraps at the date line, while the line itself keeps the unwrapped
        // longitude and so its place beside the centre. Thus -182 reads 178 E, 181 reads 179 W and
        // -30 reads 30 W.
        double shown = lam;
        const char* suffix = " E";
        if (lam < 0) {
            if (lam <= -180)
                shown = lam + 360;
            else
                suffix = " W";
        } else if (lam >= 180) {
            shown = lam - 360;
            suffix = " W";
        }
        c.Line(w / 2 + d, h, w / 2 + d, 0, kMapBlack);
        names.Write_Fixed(c, Whole(shown) + suffix);
    }
    c.DrawStyle(ui::vbSolid);
}

void OutMap_Route(ui::Canvas& c, const Map_Projection& pr, std::string_view record, double& x,
                  double& y, int index, Map_Names& names) {
    // The old position is copied before x and y are overwritten, as the leg is drawn from it.
    const Map_Point prev{x, y};
    const Map_Point p = pr.Project_Line(record);
    x = p.x;
    y = p.y;
    // An airport gets its rings but no line leading to it. Its position is already stored in x and
    // y, so the next point's leg starts from it.
    if (get(record, AirportRecord::Kind) == "A") {
        c.DrawWidth(1);
        Double_Circle(c, names, Name_Rank::Route, p, 3, 5, get(record, AirportRecord::Icao));
        return;
    }
    // The first record has no point before it, so x and y hold nothing to draw from yet.
    if (index > 0) {
        c.DrawWidth(2);
        c.Line(prev.x, prev.y, p.x, p.y, kMapRed);
    }
    c.DrawWidth(1);
    const std::string kind = get(record, RouteRecord::Kind);
    if (kind == "V")
        Circle(c, p, 4, kMapBlue);
    else if (kind == "I")
        Circle(c, p, 4, kMapRed);
    else if (kind == "N")
        Circle(c, p, 4, kMapGreen);
    else
        Triangle(c, p, kind == "W" ? kMapGreen : kMapBlack);
    names.Keep(c, Name_Rank::Route, get(record, RouteRecord::KeyIdent), p, kPointHalfSize);
}

void OutMap_EROPS(ui::Canvas& c, const Map_Projection& pr, const ui::ListControl& eromap,
                  Map_Names& names) {
    if (eromap.ListCount() == 0) return;
    auto mark = [&c, &names](Map_Point p, std::string_view label) {
        c.DrawStyle(ui::vbSolid);
        c.DrawWidth(1);
        Double_Circle(c, names, Name_Rank::Route, p, 3, 5, label);
    };
    for (int i = 0; i < eromap.ListCount(); ++i) {
        const std::string& l = eromap.List(i);
        const Map_Point p1 = pr.Project_Line(l, overlay::Lat1, overlay::Lon1);
        const Map_Point cp = pr.Project_Line(l, overlay::PointLat, overlay::PointLon);
        const std::string kind = get(l, overlay::Kind);
        mark(p1, get(l, overlay::Icao1));
        Triangle(c, cp, kMapBlack);
        // The point lies on the route: its label is printed on the picture's background, so
        // that the route line under it does not cross its letters.
        names.Keep(c, Name_Rank::Route, kind, cp, kPointHalfSize, true);
        // An ETP is joined to both alternates by dashed lines, an EEP only to the first and an EEX
        // only to the second, each by a dotted line. Both alternates are marked in every case.
        if (kind != "EEX") Join(c, p1, cp, kind == "EEP" ? ui::vbDot : ui::vbDash);
        const Map_Point p2 = pr.Project_Line(l, overlay::Lat2, overlay::Lon2);
        mark(p2, get(l, overlay::Icao2));
        if (kind != "EEP") Join(c, p2, cp, kind == "EEX" ? ui::vbDot : ui::vbDash);
    }
    c.DrawStyle(ui::vbSolid);
}

} // namespace planner::map
