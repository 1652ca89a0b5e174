// The result group of one critical point of a STOPS/EROPS scenario in Lst_ETOUT: the point line
// (where the aircraft is, with its time, fuel and weight there) and two diversion lines (distance,
// time, fuel, minimum fuel and arrival weight to an alternate, from the aircraft's STOPS/EROPS
// cruise tables), the range warning line, the extra fuel the worst diversion lacks, and at an ETP
// the time window of the pair's two airports in Lst_EROTIMES.
#pragma once

#include <string>

namespace planner {

class Program;

// The three lines Lst_ETOUT begins with.
inline constexpr const char* kEtoutHeading1 =
    "TYP:  WPID  DIST  EET   TRIP    FOB     GWT     LAT  /LON       STATUS";
inline constexpr const char* kEtoutHeading2 =
    "APT:  ICAO  ESAD  DVT   TRIPDV  MIN     AGW     CRS/FL /ICE     IN OUT";
inline constexpr const char* kEtoutRule =
    "======================================================================";

inline constexpr const char* kStopsRangeWarning = "WARNING : OUT OF STOPS RANGE!";
inline constexpr const char* kEropsRangeWarning = "WARNING : OUT OF EROPS RANGE!";

// Writes the group of the point `point` (17 characters) found `dist` NM before the end row `j`
// of Lst_EWPT on a leg of `L` NM, between scenario lines k - 1 (behind) and k (ahead), of kind
// "ETP:", "EEP:" or "EEX:" in `mode` "S" or "E". Sets `status` to "R" when an EROPS point lies
// beyond the EROPS range of both alternates; raises ero_fuel; sets leg_time and leg_fuel of every
// diversion the table gives a speed for. A leg of 0 NM puts the point at the leg's end.
void EROPS_Point(Program& prg, int j, int k, double L, double esad_next, double esad_prev,
                 double dist, const std::string& point, const std::string& mode,
                 std::string& status, const std::string& kind);

} // namespace planner
