// Small release segment files for the loader's tests, made from named fields: leg rows of the
// calculation-row table, airport records of the navigation layer, written through the segment
// layer's own writer (plain or encoded).
#pragma once

#include <string>
#include <vector>

#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/segment/segment_file.h"

namespace fs_test {

namespace calc = shared::calc;

// One calculation row of 204 columns (the width the main program's rows have).
class Row {
public:
    Row(std::string_view way, std::string_view ident) : r_(204, ' ') {
        calc::put(r_, calc::TrackName, way);
        calc::put(r_, calc::Ident, ident);
    }
    Row& set(calc::Field f, std::string_view v) {
        calc::put(r_, f, v);
        return *this;
    }
    Row& sec(char c) { return set(calc::Section, std::string(1, c)); }
    Row& fl(int level) {
        set(calc::LevelKind, "F");
        return set(calc::Level, shared::Format(level, "000"));
    }
    // A metric level: its digits are the level in hundreds of feet as well.
    Row& sl(int level) {
        set(calc::LevelKind, "S");
        return set(calc::Level, shared::Format(level, "000"));
    }
    Row& dist(double nm) { return set(calc::LegDist, shared::Format(nm, "000.0")); }
    Row& restriction(std::string_view hundreds) { return set(calc::Restriction, hundreds); }
    operator std::string() const { return r_; }

private:
    std::string r_;
};

// A TOC or TOD row: the marker name and the row number of the leg it marks.
inline std::string Marker(bool toc, int row) {
    std::string r(184, ' ');
    calc::put(r, calc::TrackName, toc ? "* TOC " : "* TOD ");
    calc::put(r, calc::MarkerRow, shared::Format(row, "00000"));
    return r;
}

// An airport record: code, name, position block, transition altitude in feet and, as every
// record of the navigation data carries it, the longest runway in hundreds of feet (columns
// 100-102, which a leg line made of the record holds at 150-152).
inline std::string Airport(std::string_view icao, std::string_view name, std::string_view pos,
                           std::string_view ta, std::string_view longest = "100") {
    using shared::navdb::AirportRecord;
    AirportRecord a(std::string(160, ' '));
    a.set(AirportRecord::Icao, icao);
    a.set(AirportRecord::Name, name);
    a.set(AirportRecord::Position, pos);
    a.set(AirportRecord::Runway, longest);
    a.set(AirportRecord::TransitionAltitude, ta);
    return a.text();
}

// A release file around the given sections.
inline shared::Segment_File Release(std::vector<std::string> main, std::vector<std::string> alt1,
                                    std::vector<std::string> alt2 = {},
                                    std::vector<std::string> short_list = {}) {
    shared::Segment_File f;
    f.header = "TVA   0052 KBOS 22.30  EIDW 04.35  1.3.5.7 TRAVENOR AIRWAYS";
    f.route = "KBOSEIDW.001";
    f.aircraft = "A320-DEM-TVA";
    f.fleet = "TV-DEMA";
    f.departure = Airport("KBOS", "BOSTON LOGAN", "04236430-0710052000145", "18000", "101");
    f.destination = Airport("EIDW", "DUBLIN", "05342130-0062700700030", "05000");
    f.settings = "10000-SETTINGS";
    f.alternates = {Airport("EINN", "SHANNON", "05270200-0089248200040", "06000"),
                    Airport("EGAA", "BELFAST ALDERGROVE", "05465750-0062158300030", "07000"),
                    "*None", "*None", "*None"};
    f.load = {"90", "25", "2250", "0", "0", "51600", "62500", "78000", "66000"};
    f.cruise_mode = "NORMAL CRUISE M78";
    f.wind_mode = " 000";
    f.fix_wind = "1";
    f.fuel = {"0", "0", "0", "0", "0", "0", "0", "0", "0.8"};
    shared::Segment_Outputs o;
    o.main = std::move(main);
    o.alt1 = std::move(alt1);
    o.alt2 = std::move(alt2);
    o.short_list = std::move(short_list);
    f.outputs = std::move(o);
    return f;
}

inline std::string File_Text(const shared::Segment_File& f, bool encoded = false) {
    std::string text;
    for (const std::string& l : shared::Segment_Lines(f, encoded)) text += l + "\r\n";
    return text;
}

} // namespace fs_test
