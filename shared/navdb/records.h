// Typed navigation records: named fields over the fixed columns of each record kind.
// A record keeps its text as read (fixed-length records with their CR LF); fields lie within
// the record's characters, so the line end never takes part in a field.
#pragma once

#include "shared/navdb/field.h"

#include <string>
#include <string_view>
#include <utility>

namespace shared::navdb {

class Record {
public:
    Record() = default;
    explicit Record(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    std::string& text() { return text_; }

    std::string get(Field f) const { return navdb::get(text_, f); }
    void set(Field f, std::string_view v) { navdb::put(text_, f, v); }
    char at(int column) const { return navdb::at(text_, column); }
    bool blank(Field f) const { return navdb::blank(text_, f); }

private:
    std::string text_;
};

// Columns shared by nav, airport, airway and procedure records and by route records.
struct WaypointLine {
    static constexpr Field Text{1, 49};
    static constexpr Field Position{50, 22};
    static constexpr Field Latitude{50, 8};
    static constexpr Field Longitude{58, 9};
    static constexpr Field Variation{67, 5};
    static constexpr Field Key{72, 10};
    static constexpr Field KeyRegion{72, 2};
    static constexpr Field KeyClass{75, 1};
    static constexpr Field KeyIdent{77, 5};
};

// nav.dat, UNAV.DAT: navaids and waypoints.
struct NavRecord : Record, WaypointLine {
    static constexpr int Width = 160;
    static constexpr int Length = 162;
    static constexpr Field Country{1, 2};
    static constexpr Field UserMark{4, 1};
    static constexpr Field Ident{8, 5};
    static constexpr Field Frequency{14, 6};
    static constexpr Field IdentAndFrequency{8, 12};
    static constexpr Field Name{21, 29};
    static constexpr Field UserName{21, 28};
    static constexpr Field UserFlags{82, 3};
    static constexpr Field UserPoint{82, 1};
    static constexpr Field Kind{94, 1};
    static constexpr Field Copied{108, 15};
    static constexpr Field Area{112, 3};
    static constexpr Field AreaPrefix{112, 2};
    static constexpr Field Fir{115, 4};
    static constexpr Field Uir{119, 4};
    static constexpr Field FirChars{150, 6};
    static constexpr Field Created{156, 4};
    using Record::Record;
};

// apt.dat, UAPT.DAT: airports, one line each.
struct AirportRecord : Record, WaypointLine {
    static constexpr int Width = 160;
    static constexpr Field Icao{1, 4};
    static constexpr Field Iata{8, 3};
    static constexpr Field Name{21, 28};
    static constexpr Field Country{72, 2};
    static constexpr Field Class{75, 1};
    static constexpr Field Kind{95, 1};
    static constexpr Field Runway{100, 3};
    static constexpr Field IcaoAgain{108, 4};
    static constexpr Field Area{112, 3};
    static constexpr Field Fir{115, 4};
    static constexpr Field Uir{119, 4};
    static constexpr Field Elevation{124, 5};
    static constexpr Field TransitionAltitude{130, 5};
    static constexpr Field TransitionLevel{130, 3}; // the altitude's hundreds of feet
    static constexpr Field FirChars{150, 6};
    static constexpr Field Created{156, 4};
    using Record::Record;
};

// fir.dat: one boundary point of a FIR or UIR.
struct FirRecord : Record {
    static constexpr int Width = 160;
    static constexpr int Length = 162;
    static constexpr Field Ident{1, 4};
    static constexpr Field Kind{7, 1}; // "F" FIR, "U" UIR, "B" both
    static constexpr Field Latitude{50, 8};
    static constexpr Field Longitude{58, 9};
    static constexpr Field Chars{72, 6};
    using Record::Record;
};

// def.dat: one leg of a terminal procedure.
struct ProcedureRecord : Record, WaypointLine {
    static constexpr int Width = 190;
    static constexpr int Length = 192;
    static constexpr Field ShortName{1, 6};
    static constexpr Field ApproachSlash{26, 1};
    static constexpr Field ApproachName{27, 6};
    static constexpr Field Name{21, 29};
    static constexpr Field Procedure{21, 25};
    static constexpr Field JoinFix{35, 5};
    static constexpr Field KindMark{47, 1};
    static constexpr Field Descriptor{84, 5};
    static constexpr Field AirportLeg{84, 1};
    static constexpr Field MissedApproach{86, 1};
    static constexpr Field ApproachFix{87, 1}; // "I" initial, "F" final approach fix
    static constexpr Field Turn{88, 1};
    static constexpr Field Type{89, 2};
    static constexpr Field ApproachMark{89, 1};
    static constexpr Field TypeLetter{90, 1}; // "D" departure, "E" arrival, "F" approach/go-around
    static constexpr Field Role{95, 1};
    static constexpr Field Check1{100, 3};
    static constexpr Field Course{100, 3}; // whole degrees, blank when none
    static constexpr Field Check2{104, 3};
    static constexpr Field Airport{108, 4};
    static constexpr Field AltitudeQualifier{123, 1}; // blank "at", "+" at or above
    static constexpr Field Altitude{124, 5};          // restriction in feet, "00000"
    static constexpr Field RunwayMark{135, 2};
    static constexpr Field Runway{137, 2};
    static constexpr Field Navaid{144, 6}; // frequency of the final approach fix's aid
    using Record::Record;
};

// awy.dat, UAWY.DAT: one point of an airway or direct segment.
struct AirwayRecord : Record, WaypointLine {
    static constexpr int Width = 190;
    static constexpr int Length = 192;
    static constexpr Field Direct{1, 3}; // "DCT"
    static constexpr Field Ident{8, 5};
    static constexpr Field Frequency{14, 6};
    static constexpr Field IdentAndFrequency{8, 12};
    static constexpr Field Descriptor{21, 25};
    static constexpr Field AirwayKey{35, 11};
    static constexpr Field UserPoint{82, 1};
    static constexpr Field UserMarks{83, 4};
    static constexpr Field SegmentEnd{85, 1};
    static constexpr Field AltitudeRange{87, 1};
    static constexpr Field Level{90, 1};  // "H" high, "L" low, other both
    static constexpr Field OneWay{91, 1}; // "F" forward only, "B" backward only
    static constexpr Field CruiseTable{92, 2};
    static constexpr Field UserKind{94, 2};
    static constexpr Field Copied{108, 15};
    static constexpr Field Area{112, 3};
    static constexpr Field Lower{124, 5};
    static constexpr Field Upper{130, 5};
    static constexpr Field FirChars{150, 6};
    static constexpr Field Created{156, 4};
    using Record::Record;
};

// RTI.dat, URTI.DAT: one line per airway record, in the same order.
struct RtiRecord : Record {
    static constexpr int Width = 38;
    static constexpr int Length = 40;
    static constexpr Field Key{1, 10};
    static constexpr Field Descriptor{11, 25};
    static constexpr Field Level{36, 1};
    static constexpr Field OneWay{37, 1};
    static constexpr Field Kind{38, 1}; // "D" direct segment, "I" airway
    using Record::Record;
};

// A fresh record of the kind: all blanks, the kind's width.
template <class R> R blank_record() {
    return R(std::string(static_cast<std::size_t>(R::Width), ' '));
}

// The RTI line (38 characters, no line end) of an airway record as read and transformed.
RtiRecord rti_of(const AirwayRecord& rec);

} // namespace shared::navdb
