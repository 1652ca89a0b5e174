// The calculation row: one route point with the leg that leads to it, as the main program keeps
// it in its calculation tables and writes it into the operating sections of release segment
// files, and as the simulator export reads it back. Made from a route record by keeping its
// columns 1-49, inserting the main program's 50 computed columns and appending the rest, so
// route-record column k >= 50 stands at row column k + 50. One table of fields for both programs.
#pragma once

#include <string>
#include <string_view>

#include "shared/navdb/route_record.h"

namespace shared::calc {

// A field of a fixed-column row: columns first..last, 1-based.
struct Field {
    int first, last;
};

// The route record column from which the inserted columns push everything along.
inline constexpr int kRecordSplit = 50;
// The computed columns inserted at the split in every calculation row.
inline constexpr int kInsertedColumns = 50;

// A route-record field where it stands in the calculation row.
constexpr Field From_Route(shared::navdb::Field f) {
    return f.first < kRecordSplit ? Field{f.first, f.last()}
                                  : Field{f.first + kInsertedColumns, f.last() + kInsertedColumns};
}

using shared::navdb::RouteRecord;

// The computed prefix and the fields the main program has always named in the row.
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

// The route-record columns the simulator export reads, where the row carries them.
inline constexpr Field AirportMark = From_Route(RouteRecord::AirportMark); // "APT"
inline constexpr Field ApproachKind{1, 1};   // on an approach line: the approach-kind letter
inline constexpr Field ApproachRunway{2, 4}; // and its runway, as in the procedure's name
inline constexpr Field KeyRegion = From_Route(RouteRecord::KeyRegion);
inline constexpr Field KeyClass = From_Route(RouteRecord::KeyClass); // "A" airport, "N", "V"..
inline constexpr Field OuterMarker = From_Route(RouteRecord::OuterMarker); // "OM"
inline constexpr Field AirportLeg = From_Route(RouteRecord::AirportLeg);   // "G" airport/runway
inline constexpr Field ApproachFix = From_Route(RouteRecord::ApproachFix); // "I" or "F"
inline constexpr Field AirwayLevel = From_Route(RouteRecord::AirwayLevel); // "V", "L", "H", "B"
inline constexpr Field PointRoleSection{144, 146}; // kind, role and section: "GD1"
inline constexpr Field Phase{147, 147}; // "1" climb .. "4" approach, written by the export
inline constexpr Field RestrictionMark = From_Route(RouteRecord::RestrictionMark);
inline constexpr Field Restriction = From_Route(RouteRecord::Restriction);
inline constexpr Field RunwayMark = From_Route(RouteRecord::RunwayMark); // "RW"
inline constexpr Field Runway = From_Route(RouteRecord::Runway);
inline constexpr Field FafNavaid = From_Route(RouteRecord::FafNavaid);

// The fields the add-on writers of the simulator export read besides.
inline constexpr Field AirwayName{1, 5}; // a joining point's airway, as EFIS98 names it
// Course digits 2-3, the course letter and distance digits 1-2: the ACS GPS programme's test
// of a leg that was flown (blank on points without a leg).
inline constexpr Field CourseToDistance{26, 30};
// Route-record columns 100-102: the course of a runway or approach point, the heading of a
// turn or outbound leg.
inline constexpr Field PointCourse = From_Route(RouteRecord::Check1);
inline constexpr Field FafNavaidHead{194, 198}; // the navaid field without its last character

// What the adventure's leg writer reads besides: the position block in its four number parts,
// the point's handling and its FIR.
inline constexpr Field LatDegrees{100, 102}; // sign and two degree digits
inline constexpr Field LatFraction{103, 107};
inline constexpr Field LonDegrees{108, 111}; // sign and three degree digits
inline constexpr Field LonFraction{112, 116};
inline constexpr Field IdentFreqBlock{14, 20};   // the frequency and level-kind columns
inline constexpr Field ScrollFreqMark{105, 105}; // "D": the point's scroll names that block first
inline constexpr Field NoVectors = From_Route(RouteRecord::NoVectors);
inline constexpr Field Turn = From_Route(RouteRecord::Turn);
inline constexpr Field Role = From_Route(RouteRecord::Role);       // "D" or "F": a vector leg
inline constexpr Field LegCode = From_Route(RouteRecord::LegCode); // "O", "P", "T", "R"
inline constexpr Field OutboundAlt = From_Route(RouteRecord::Check2);
inline constexpr Field Fir = From_Route(RouteRecord::Fir);

static_assert(OuterMarker.first == 127 && ApproachFix.first == 137 && AirwayLevel.first == 140);
static_assert(Restriction.first == 174 && Restriction.last == 176 && FafNavaid.last == 199);
static_assert(PointCourse.first == 150 && PointCourse.last == 152);
static_assert(From_Route(RouteRecord::Section).first == Section.first);
static_assert(From_Route(RouteRecord::MissedApproach).first == Missed.first);
static_assert(NoVectors.first == 132 && Role.first == 145 && LegCode.first == 149);
static_assert(OutboundAlt.first == 154 && Fir.first == 165);

// Reads and writes a field (see shared/text/columns.h for the rules at the row's end).
std::string_view get(std::string_view row, Field f);
double get_val(std::string_view row, Field f);
// The same by the export utility's reading, which takes no exponent (shared::Plain_Val).
double get_plain_val(std::string_view row, Field f);
void put(std::string& row, Field f, std::string_view text);
// True when the field holds only blanks or lies beyond the row.
bool blank(std::string_view row, Field f);

} // namespace shared::calc
