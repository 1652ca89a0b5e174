// The route map under test: a route builder with every map layer up, the picture square, and
// its display list written out one item a line ("L x1 y1 x2 y2 width colour", "C x y r colour",
// "B x1 y1 x2 y2 colour", "T x y text colour"), coordinates to two decimals.
#pragma once

#include "router_fixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/request/index_handler.h"
#include "routebuilder/ui/route_map.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/records.h"

namespace routebuilder_test {

// A signed value in 1/100000 degree in a field of the given width ("05000000", "-0620000").
inline std::string Deg_Field(double v, int width) {
    const long n = std::lround(std::fabs(v) * 100000);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width - 1, n);
    return (v < 0 ? "-" : "0") + std::string(buf);
}
inline std::string Block(double lat, double lon) {
    return Deg_Field(lat, 8) + Deg_Field(lon, 9) + "00000";
}

// A route point: ident at 8-12 and 77-81, position, kind letter (94), FIR and UIR (115-122).
inline std::string Point(const std::string& ident, double lat, double lon, char kind = ' ',
                         const std::string& fir = "", const std::string& uir = "") {
    std::string r(160, ' ');
    r.replace(7, ident.size(), ident);
    r.replace(49, 22, Block(lat, lon));
    r.replace(76, ident.size(), ident);
    r[93] = kind;
    r.replace(114, fir.size(), fir);
    r.replace(118, uir.size(), uir);
    return r;
}
// An airport record: ICAO at 1-4, "A" in 95.
inline std::string Airport(const std::string& icao, double lat, double lon) {
    std::string r = Point(icao, lat, lon);
    r.replace(0, 4, icao);
    r[94] = 'A';
    return r;
}

inline std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

inline std::vector<std::string> Items(const ui::Canvas& c) {
    std::vector<std::string> out;
    for (const ui::DisplayItem& it : c.items()) {
        if (const auto* l = std::get_if<ui::LineItem>(&it.shape))
            out.push_back("L " + Num(l->x1) + " " + Num(l->y1) + " " + Num(l->x2) + " " +
                          Num(l->y2) + " " + std::to_string(l->pen.width) + " " +
                          std::to_string(l->pen.color) + (l->pen.style == ui::vbDot ? " dot" : ""));
        else if (const auto* ci = std::get_if<ui::CircleItem>(&it.shape))
            out.push_back("C " + Num(ci->x) + " " + Num(ci->y) + " " + Num(ci->radius) + " " +
                          std::to_string(ci->pen.color));
        else if (const auto* b = std::get_if<ui::BoxItem>(&it.shape))
            out.push_back("B " + Num(b->x1) + " " + Num(b->y1) + " " + Num(b->x2) + " " +
                          Num(b->y2) + " " + std::to_string(b->pen.color));
        else if (const auto* t = std::get_if<ui::TextItem>(&it.shape))
            out.push_back("T " + Num(t->x) + " " + Num(t->y) + " " + t->text + " " +
                          std::to_string(t->color));
        else
            out.push_back("?");
    }
    return out;
}

// Items of one kind ("L", "C", "B", "T").
inline std::vector<std::string> Of(const std::vector<std::string>& items, char kind) {
    std::vector<std::string> out;
    for (const std::string& i : items)
        if (i[0] == kind) out.push_back(i);
    return out;
}

inline std::string Colour(int index) {
    return std::to_string(ui::QBColor(index));
}

class RouteMapTest : public RouterTest {
protected:
    static constexpr double W = 480; // picMAP's width in pixels, its height scaled the same

    void SetUp() override {
        RouterTest::SetUp();
        Start();
        // The small layout's picture, 480 pixels square whatever the screen chose.
        w().picMAP.Width(7200);
        w().picMAP.Height(7200);
        ui::Canvas& c = w().picMAP.canvas();
        c.ScaleMode(ui::vbPixels);
        c.ScaleHeight(c.ScaleWidth());
        for (int pos = 1; pos <= w().Toolbar1.ButtonCount(); ++pos)
            w().Toolbar1.ButtonValue(pos, false);
        w().Cbo_AREA.Clear();
        for (const char* area : {"ALL  AREAS", "EUR", "CAN"}) w().Cbo_AREA.AddItem(area);
        w().Cbo_AREA.ListIndex(1);
        s().route_section = 0;
        Centre(50, 10, 8);
    }

    routebuilder::Route_Map& map() { return prg().route_map(); }
    const ui::Canvas& canvas() { return w().picMAP.canvas(); }
    std::vector<std::string> Drawn() { return Items(canvas()); }
    void Press(const char* key) { w().Toolbar1.ButtonValue(w().Toolbar1.position_of(key), true); }
    void Centre(double lat, double lon, int scale) {
        s().map_centre = Block(lat, lon);
        s().map_scale = scale;
    }
    // Where the map puts a position at the current centre and scale, in single precision.
    std::pair<float, float> At(double lat, double lon) {
        const double lat0 = std::stod(s().map_centre.substr(0, 8)) / 100000;
        const double lon0 = std::stod(s().map_centre.substr(8, 9)) / 100000;
        const double span = s().map_scale / std::cos(lat0 * 3.14159 / 180);
        return {static_cast<float>(W / 2 + (lon - lon0) * W / span),
                static_cast<float>(W / 2 - (lat - lat0) * W / s().map_scale)};
    }

    // NAVDB\nav.dat from the records given, with map.ind over it.
    void Nav_File(const std::vector<std::string>& records) {
        std::string data;
        for (const std::string& r : records) data += r + "\r\n";
        Write(root_ / "NAVDB" / "nav.dat", data);
        Map_Index(records);
    }
    // map.ind over the records given as nav.dat's first ones, each under its area.
    void Map_Index(const std::vector<std::string>& records) {
        platform::fs::Installation inst(root_);
        platform::request::IndexHandler h(inst);
        h.open(0, shared::navdb::files::MapInd);
        h.empty(0);
        for (std::size_t i = 0; i < records.size(); ++i)
            h.insert(0,
                     shared::navdb::insert_form(
                         shared::navdb::map_key(shared::navdb::NavRecord(records[i]))),
                     static_cast<std::int32_t>(i + 1));
        h.close(0);
    }
};

} // namespace routebuilder_test
