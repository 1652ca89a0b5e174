// The records of an aircraft file as typed views over their fixed columns. Each record keeps its
// whole line; the accessors read and write only their own columns, and a write never lengthens
// the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aircraft {

enum class RecordKind { Main, Fleet, StopsErops, Author };

// The editor's order of tests: "AUTHOR" at 1-6, "STOPS/EROPS" at 1-11, "M" at 35, else fleet.
RecordKind Kind_For_Editor(std::string_view line);
// The main program's order: "M" at 35, "STOPS/EROPS" at 1-11, "AUTHOR" at 1-6, else fleet.
RecordKind Kind_For_Planner(std::string_view line);

inline constexpr std::string_view kStopsMark = "STOPS/EROPS";
inline constexpr std::string_view kAuthorMark = "AUTHOR";
inline constexpr std::string_view kAuthorTitle = "AUTHOR / Password:";
inline constexpr int kMainRecordLength = 140; // the completeness mark stands in column 140
inline constexpr int kAuthorRecordLength = 140;

// Fields shared by the records: the aircraft ID at 22-33.
std::string Record_ID(std::string_view line);
void Set_Record_ID(std::string& line, std::string_view id);

// Aircraft main record ("M" in column 35).
struct MainRecord {
    std::string text;

    std::string type_name() const;         // 1-20, right blanks removed
    std::string aircraft_id() const;       // 22-33, without surrounding blanks
    std::string fuel_unit() const;         // 36-37 as they stand
    std::string wab_unit() const;          // 38-39
    std::string perf_unit() const;         // 40-41
    int engine_count() const;              // 42
    char wake_category() const;            // 43 (blank when the record is shorter)
    double climb_factor() const;           // 48-51, per mille
    double cruise_factor() const;          // 52-55
    double descent_factor() const;         // 56-59
    double dry_operating_weight() const;   // 60-65
    double max_zero_fuel_weight() const;   // 66-71
    double max_takeoff_weight() const;     // 72-77
    double max_landing_weight() const;     // 78-83
    double max_fuel() const;               // 84-89
    double speed() const;                  // 95-97
    double second_speed() const;           // 100-102
    double taxi_fuel() const;              // 105-109
    double contingency_percent() const;    // 113-114 as stored (0 is taken as 5 by the planner)
    double contingency_min() const;        // 115-119
    double contingency_max() const;        // 120-124
    double final_reserve_fuel() const;     // 125-129
    double final_reserve_time() const;     // 130-131
    double max_cruise_level() const;       // 132-134
    double max_passengers() const;         // 137-139
    char completeness_mark() const;        // 140
    void set_completeness_mark(char mark); // in place; a record short of column 140 is unchanged
};

// The main record's items that the main program plans with as they stand and that only a figure
// above 0 makes sense of: the weight the take-off is limited by, the speeds it divides
// distances by, the fuel it adds for the taxi.
struct PositiveItem {
    int start;
    int length;
    std::string_view label;
};
inline constexpr PositiveItem kPositiveMainItems[] = {
    {72, 6, "MAX TAKE-OFF WEIGHT"},
    {95, 3, "BLOCK SPEED"},
    {100, 3, "ALTERNATE CRUISE SPEED"},
    {105, 5, "TAXI FUEL"},
};
// The item of the main record starting at `start` that must be above 0, if it is one.
std::optional<PositiveItem> Positive_Main_Item(int start);
// The first of them that a main record holds blank, 0 or negative; none when all are above 0.
std::optional<PositiveItem> Unfit_Main_Item(std::string_view main_record);
// What the main program and an import say of it: "BLOCK SPEED (columns 95-97) is not above 0".
std::string Unfit_Item_Text(const PositiveItem& item);

// Fleet record: every line that carries none of the other marks.
struct FleetRecord {
    std::string text;

    std::string fleet_id() const;   // 1-20 without surrounding blanks
    std::string shown_id() const;   // 1-12 without surrounding blanks (the registration shown)
    std::string fuel_bias() const;  // 36-39 as they stand
    std::string equipment() const;  // 40-51, trimmed
    std::string selcal() const;     // 53-59, trimmed
    double dow_correction() const;  // 60-65 (signed)
    double zfw_correction() const;  // 66-71
    double tow_correction() const;  // 72-77
    double lw_correction() const;   // 78-83
    double fuel_correction() const; // 84-89
    std::string radio() const;      // 90-92, R/
    std::string survival() const;   // 95-98, S/
    std::string jackets() const;    // 100-103, J/
    std::string dinghies() const;   // 105-109, D/
    std::string colour() const;     // 110-119, A/

    // Blanks 1-21 and writes the fleet ID (at most 20 characters) from column 1.
    void set_fleet_id(std::string_view id);
    void set_fuel_bias(std::string_view bias); // 36-39
    // A line the readers take as a fleet record: an ID beginning with "AUTHOR" or
    // "STOPS/EROPS", or an "M" in column 35, would be read back as another kind.
    bool reads_as_fleet() const;
};

// STOPS/EROPS record ("STOPS/EROPS" in columns 1-11).
struct StopsRecord {
    std::string text;

    bool approved() const;              // "Y" in column 35
    double stops_value() const;         // 40-43
    std::string stops_table() const;    // 45-51, trimmed
    double stops_key_number() const;    // 53-55
    std::string stops_key_text() const; // 57-59
    double erops_value() const;         // 70-73
    std::string erops_table() const;    // 75-81, trimmed
    double erops_key_number() const;    // 83-85
    std::string erops_key_text() const; // 87-89
    // The row key of a table: the key number as three digits, "/" and the key text.
    std::string stops_key() const;
    std::string erops_key() const;
};

// Author record ("AUTHOR" in columns 1-6), always 140 characters when written.
struct AuthorRecord {
    std::string text;

    std::string author() const;   // 36-75 without surrounding blanks
    std::string password() const; // 90-119 without surrounding blanks

    // 140 blanks with the title at 1, the author (at most 40 characters) at 36 and, when the
    // file is written encoded and the password is not empty, the password at 90.
    static AuthorRecord Make(std::string_view author, std::string_view password, bool encoded);
};

} // namespace aircraft
