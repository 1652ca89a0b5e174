// The calculation row: one route point with the leg that leads to it, as one fixed-column text
// row of the calculation tables. Made from a route record by keeping its columns 1-49,
// inserting `rte_ofs` blank columns and appending the rest, so record column k >= 50 stands at
// row column k + rte_ofs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ListBox;
}

namespace planner {

// A field of a fixed-column row: columns first..last, 1-based.
struct Field {
    int first, last;
};

// The fields of a calculation row (with the usual 50 inserted columns).
namespace calc {
inline constexpr Field TrackName{1, 6};    // airway, procedure or track; "* TOC " / "* TOD "
inline constexpr Field Ident{8, 12};       // point ident
inline constexpr Field IdentBlock{1, 13};  // name and ident, as the level profile shows them
inline constexpr Field Freq{14, 19};       // navaid frequency; "D-" and a distance in markers
inline constexpr Field MarkerDist{14, 18}; // "D-000" of the marker rows
inline constexpr Field LevelKind{20, 20};  // "F" flight level, "S" metric level
inline constexpr Field Level{21, 23};      // hundreds of feet, "000"
inline constexpr Field Course{25, 27};     // magnetic course, "000"
inline constexpr Field CourseLetter{28, 28};
inline constexpr Field LegDist{29, 33};   // NM, "000.0"
inline constexpr Field LegTime{35, 37};   // minutes, "000"
inline constexpr Field LegFuel{39, 42};   // kg, "0000"
inline constexpr Field GrossWt{44, 49};   // kg, "000000"
inline constexpr Field TripFuel{51, 56};  // kg, "000000"
inline constexpr Field Elapsed{57, 61};   // "HH.MM"
inline constexpr Field Esad{63, 67};      // NM, "000.0" with "."
inline constexpr Field WcSign{69, 69};    // "-" headwind
inline constexpr Field Wc{70, 72};        // knots, "000"
inline constexpr Field WindBlock{74, 85}; // hour, direction, speed, temperature sign and value
inline constexpr Field WindHour{74, 75};
inline constexpr Field WindDir{76, 78};
inline constexpr Field WindSpeed{79, 81};
inline constexpr Field TempSign{82, 82};
inline constexpr Field Temp{83, 85};
inline constexpr Field Tas{86, 89};       // kt, "0000"
inline constexpr Field SpeedKind{90, 90}; // "M", "K" or "N"
inline constexpr Field Mach{91, 93};      // hundredths, "000"
inline constexpr Field PlannedLevel{95, 97};
inline constexpr Field Position{100, 121}; // position block
inline constexpr Field Lat{100, 107};
inline constexpr Field Lon{108, 116};
inline constexpr Field MagVar{117, 121};
inline constexpr Field MarkerRow{120, 124};    // reserved rows: index of the row marked, "00000"
inline constexpr Field Missed{136, 136};       // "M" missed-approach point
inline constexpr Field CrtCode{142, 143};      // cruising-level rule file code
inline constexpr Field AirportPoint{144, 144}; // "G"
inline constexpr Field PointKind{145, 145};    // "T" track, "A" airport, "R" join point
inline constexpr Field Section{146, 146};      // "1", "3", "4", "5"
inline constexpr Field AltMark{173, 173};
inline constexpr Field MinAlt{174, 178};
inline constexpr Field MaxAlt{180, 184};
inline constexpr Field SpeedCode{200, 200};
inline constexpr Field Metric{201, 201};
} // namespace calc

// The route record column from which the inserted columns push everything along.
inline constexpr int kRecordSplit = 50;
// Width of the reserved rows appended by the route and default-alternates loaders, beyond
// rte_ofs (rte_ofs + 154 blanks: 204 with the usual 50).
inline constexpr int kReservedRowBase = 154;

// Reads and writes a field (see shared/text/columns.h for the rules at the row's end).
std::string_view get(std::string_view row, Field f);
double get_val(std::string_view row, Field f);
void put(std::string& row, Field f, std::string_view text);

// A calculation row from a route record: columns 1-49, rte_ofs blanks, the rest of the record;
// then the leg distance is copied into the ESAD field. A record shorter than 49 columns is
// padded with blanks up to the split first, so that every row has its computed columns.
std::string Calc_Row(std::string_view route_record, int rte_ofs);

// One reserved row as the route loaders append it: rte_ofs + 154 blanks.
std::string Reserved_Row(int rte_ofs);

// Fills a calculation table from route records: emptied, one calculation row per record, then
// the two reserved rows. A table of n points has n + 2 rows.
void Fill_Calc_Table(ui::ListBox& table, const std::vector<std::string>& route_records,
                     int rte_ofs);

// The number of route points of a calculation table (its rows less the two reserved rows).
int Route_Points(const ui::ListBox& table);

} // namespace planner
