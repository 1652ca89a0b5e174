// The report map's drawing as text, one line per display item, for the map tests:
//   LINE x1 y1 x2 y2 colour width style | CIRCLE x y r colour | TEXT x y "text"
// Coordinates are pixels rounded to tenths; colours by name where the map uses them.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/canvas.h"
#include "shared/navdb/records.h"
#include "shared/text/columns.h"

namespace map_test {

inline std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

inline std::string Colour(ui::Color c) {
    switch (c) {
    case ui::RGB(0, 0, 0):
        return "black";
    case ui::RGB(0, 128, 0):
        return "green";
    case ui::RGB(0, 0, 255):
        return "blue";
    case ui::RGB(255, 0, 0):
        return "red";
    default:
        return "#" + std::to_string(c);
    }
}

inline std::string Style(int s) {
    return s == ui::vbDot ? "dot" : s == ui::vbDash ? "dash" : s == ui::vbSolid ? "solid" : "?";
}

inline std::vector<std::string> Listing(const ui::Canvas& c) {
    std::vector<std::string> out;
    for (const auto& item : c.items()) {
        if (const auto* l = std::get_if<ui::LineItem>(&item.shape))
            out.push_back("LINE " + Num(l->x1) + " " + Num(l->y1) + " " + Num(l->x2) + " " +
                          Num(l->y2) + " " + Colour(l->pen.color) + " " +
                          std::to_string(l->pen.width) + " " + Style(l->pen.style));
        else if (const auto* ci = std::get_if<ui::CircleItem>(&item.shape))
            out.push_back("CIRCLE " + Num(ci->x) + " " + Num(ci->y) + " " + Num(ci->radius) + " " +
                          Colour(ci->pen.color));
        else if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            out.push_back("TEXT " + Num(t->x) + " " + Num(t->y) + " \"" + t->text + "\"");
        else
            out.push_back("OTHER");
    }
    return out;
}

// The texts drawn, in order.
inline std::vector<std::string> Texts(const ui::Canvas& c) {
    std::vector<std::string> out;
    for (const auto& item : c.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) out.push_back(t->text);
    return out;
}

// A position block of degrees: "04236361-07100528+0000" style (sign "0" or "-").
inline std::string Block(double lat, double lon) {
    char b[64];
    const long la = std::lround(std::fabs(lat) * 100000), lo = std::lround(std::fabs(lon) * 100000);
    std::snprintf(b, sizeof b, "%c%07ld%c%08ld00000", lat < 0 ? '-' : '0', la, lon < 0 ? '-' : '0',
                  lo);
    return b;
}

// A waypoint line: ident (8-12), position, key ident (77-81), kind (94), role (95), area.
inline std::string Waypoint(const char* ident, double lat, double lon, char kind, char role = ' ',
                            const char* area = "EUR") {
    using shared::navdb::NavRecord;
    std::string r(160, ' ');
    shared::navdb::put(r, NavRecord::Ident, ident);
    shared::navdb::put(r, NavRecord::Position, Block(lat, lon));
    shared::navdb::put(r, NavRecord::KeyRegion, "ED");
    shared::navdb::put(r, NavRecord::KeyClass, "E");
    shared::navdb::put(r, NavRecord::KeyIdent, ident);
    r[93] = kind;
    r[94] = role;
    shared::navdb::put(r, NavRecord::Area, area);
    return r;
}

// An airport record: ICAO (1-4), position, "A" at 95.
inline std::string Airport(const char* icao, double lat, double lon, const char* area = "EUR") {
    std::string r = Waypoint("", lat, lon, ' ', 'A', area);
    shared::navdb::put(r, shared::navdb::AirportRecord::Icao, icao);
    return r;
}

// An overlay line: first alternate, kind, point, second alternate.
inline std::string Overlay(const char* a1, double lat1, double lon1, const char* kind, double plat,
                           double plon, const char* a2, double lat2, double lon2) {
    std::string l(81, ' ');
    shared::Put_Cols(l, 1, 4, a1);
    shared::Put_Cols(l, 6, 27, Block(lat1, lon1));
    shared::Put_Cols(l, 28, 31, kind);
    shared::Put_Cols(l, 33, 49, Block(plat, plon).substr(0, 17));
    shared::Put_Cols(l, 55, 58, a2);
    shared::Put_Cols(l, 60, 81, Block(lat2, lon2));
    return l;
}

} // namespace map_test
