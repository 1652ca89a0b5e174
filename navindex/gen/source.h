// Our compact source tables of navigation data, from which a NAVDB is composed.
#pragma once

#include <string>
#include <vector>

namespace navindex::gen {

struct SourceAirport {
    std::string icao, iata, name, country, area, fir, uir;
    double lat = 0, lon = 0, var = 0; // degrees; north, east and west variation positive
    int elevation_ft = 0, runway_ft = 0, transition_ft = 0;
};

// A navaid or waypoint. cls: waypoint-key class letter ("V" VOR, "N" NDB, "E" waypoint);
// kind: the kind letter of column 94 ("V", "I", "N", "W").
struct SourcePoint {
    std::string ident, region, cls, kind, frequency, name, area, fir, uir;
    double lat = 0, lon = 0, var = 0;
};

// An airway or direct segment: its points by ident, or "IDENT:RG" where an ident is not
// unique. level: "H", "L" or "B"; oneway: "", "F" or "B"; lower/upper as stored ("FL245",
// "05000").
struct SourceAirway {
    std::string name, level, oneway, cruise_table, lower, upper, area;
    std::vector<std::string> points;
};

// One leg of a procedure: the fix ident ("" for a leg without fix), the airport when
// `airport_leg`, the descriptor marks and the leg's values: `approach_fix` "I" (initial) or
// "F" (final approach fix), an altitude restriction in feet (`altitude` < 0 for none; "+"
// qualifies it as at or above), a course in whole degrees (0 for none) and the navaid field
// (six characters at most, a frequency such as "108.90").
struct SourceLeg {
    std::string fix;
    bool airport_leg = false, missed_approach = false;
    char turn = ' ', approach_fix = ' ', altitude_qualifier = ' ';
    int altitude = -1, course = 0;
    std::string navaid;
};

// type: "SID" (departure route, has a runway), "TRANS" (departure transition), "STAR",
// "APP" (approach), "GA" (go-around of the approach named in `approach`).
struct SourceProcedure {
    std::string airport, type, name, runway, join_fix, approach;
    std::vector<SourceLeg> legs;
};

// chars: the record's six characters (columns 72-77) when the table states them, padded with
// blanks; empty for the record's own (ident and kind), which no point copies.
struct SourceFirPoint {
    std::string ident, kind; // kind "F", "U" or "B"
    double lat = 0, lon = 0;
    std::string chars;
};

// A block of whole-degree oceanic positions, named as the tracks name them ("5520N" is
// 55N 020W), every `lat_step` and `lon_step` degrees; longitudes in degrees west.
struct SourceOceanic {
    int lat_from = 0, lat_to = 0, lon_from = 0, lon_to = 0, lat_step = 1, lon_step = 1;
    std::string region, area, fir;
};

struct SourceData {
    std::string cycle; // six characters for Cycle.inf
    std::vector<SourceAirport> airports;
    std::vector<SourcePoint> points;
    std::vector<SourceOceanic> oceanic;
    std::vector<SourceAirway> airways;
    std::vector<SourceProcedure> procedures;
    std::vector<SourceFirPoint> firs;
    // The direct segments of the folder dct (directs.csv): points of their own and segments.
    std::vector<SourcePoint> direct_points;
    std::vector<SourceAirway> directs;
};

// Reads the tables of a folder: airports.csv, navaids.csv, waypoints.csv, oceanic.csv,
// airways.csv, procedures.csv, firs.csv, cycle.txt and, when present, directs.csv. False with a
// message naming the file and line of the first fault.
bool read_source_folder(const std::string& folder, SourceData& out, std::string& error);

} // namespace navindex::gen
