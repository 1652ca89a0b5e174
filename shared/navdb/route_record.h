// Route records: one point of a route as the route builder keeps it in its section tables,
// its flight plan and the sections of route and trunc route files. A waypoint line of a nav,
// airport or procedure record with the route builder's own columns written into it; the main
// program's route loaders, the route-set generator and the simulator export read the same
// columns.
#pragma once

#include "shared/navdb/records.h"

namespace shared::navdb {

struct RouteRecord : Record, WaypointLine {
    static constexpr Field Way{1, 6};         // airway or procedure name, "DCT  ", "APT"
    static constexpr Field AirportMark{1, 3}; // "APT" on an airport taken as a route point
    static constexpr Field Ident{8, 5};       // "*Proc" on a procedure leg without fix ident
    static constexpr Field AirportIcao{8, 4};
    static constexpr Field Frequency{14, 6};
    static constexpr Field IdentAndFrequency{8, 12};
    static constexpr Field Name{21, 29};       // blank on route points
    static constexpr Field Course{25, 3};      // "000", flight plan only
    static constexpr Field CourseTrue{28, 1};  // "T" when the course is true
    static constexpr Field Distance{29, 5};    // "000.0", flight plan only
    static constexpr Field OuterMarker{77, 2}; // "OM" on an outer-marker point
    static constexpr Field Descriptor{84, 5};
    static constexpr Field AirportLeg{84, 1}; // "G" on a procedure point at the airport or runway
    static constexpr Field MissedApproach{86, 1};
    static constexpr Field ApproachFix{87, 1}; // "I" initial, "F" final approach fix
    static constexpr Field NoVectors{82, 1};   // "D": the leg is never flown by vectors
    static constexpr Field Turn{88, 1};        // "L" or "R"
    static constexpr Field Attribute{89, 1};
    static constexpr Field AirwayLevel{90, 1}; // "V", "L" low, "H" high, "B" both
    static constexpr Field CruiseTable{92, 2};
    static constexpr Field Kind{94, 1};        // "V", "I", "N", "W", "G"
    static constexpr Field Role{95, 1};        // "A", "W", "T", "F", "E", "D", "R"
    static constexpr Field Section{96, 1};     // "1" departure, "2" arrival, "3" enroute, "4", "5"
    static constexpr Field LegCode{99, 1};     // "T", "P", "O"
    static constexpr Field Check1{100, 3};     // course or heading of a turn or outbound leg
    static constexpr Field Check2{104, 3};     // 0 when an outbound leg has no altitude handling
    static constexpr Field Elevation{100, 5};  // on an airport point of the terminal sections
    static constexpr Field TurnCourse{100, 4}; // course and "*" on a turn leg without constraint
    static constexpr Field Area{112, 3};
    static constexpr Field Fir{115, 4};
    static constexpr Field Uir{119, 4};
    static constexpr Field RestrictionMark{123, 1}; // blank when a restriction follows
    static constexpr Field Restriction{124, 3};     // altitude restriction, hundreds of feet
    static constexpr Field RunwayMark{135, 2};      // "RW" on a departure procedure's first point
    static constexpr Field Runway{137, 3};
    static constexpr Field FafNavaid{144, 6}; // navaid of the final approach fix
    using Record::Record;
};

} // namespace shared::navdb
