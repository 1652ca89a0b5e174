// The schedule record: one flight of the company schedule as a 101-column text line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/time/dates.h"

namespace shared::schedule {

inline constexpr int kRecordLength = 101;

// A field of the record: 1-based first and last column.
struct Column {
    int first;
    int last;
    constexpr int width() const { return last - first + 1; }
};

namespace col {
inline constexpr Column company{1, 6}; // first 6 characters of the airline record
inline constexpr Column airline_code{1, 3};
inline constexpr Column flight_number{7, 10}; // "0000"
inline constexpr Column departure{12, 15};    // ICAO code
inline constexpr Column std_time{17, 21};     // "hh.mm" UTC
inline constexpr Column destination{24, 27};
inline constexpr Column sta{29, 33};
inline constexpr Column weekdays{36, 42};   // "1.3.5..": digit d on day d, Monday 1
inline constexpr Column valid_from{44, 53}; // "yyyy.mm.dd"
inline constexpr Column valid_to{56, 65};   // last day, inclusive
inline constexpr Column airline_name{68, 87};
inline constexpr Column aircraft{89, 100}; // aircraft ID
inline constexpr Column kind{101, 101};    // "S" scheduled, "N" non-scheduled, blank temporary
} // namespace col

// The field's characters as they stand; shorter (or empty) where the line is shorter. Records
// are taken as read, so a line of another length is never read past its end.
std::string_view field(std::string_view record, Column c);

// Writes a value over a field: at most the field's width and at most the value's length; the
// rest of the field stays, and the record never grows.
void put_field(std::string& record, Column c, std::string_view value);

// The layout of a record: 101 columns of text without control characters, the departure and
// arrival times as "hh.mm". A line without it is no record (cut, run into the next, written
// over, moved): every reader of schedule files keeps records by this one rule. Dates are not
// asked for: a record with a wrong date is still a record that the planner can show and correct.
bool has_record_layout(std::string_view line);

// Columns 89-100 with the blanks at the right removed.
std::string aircraft_id(std::string_view record);

// Column 101; a blank when the line is shorter.
char kind(std::string_view record);

// The flight type the main window takes: "S", "N" and "G" as they stand, anything else "N".
char flight_type(std::string_view record);

// True when the digit of `weekday` (1 Monday .. 7 Sunday) stands anywhere in columns 36-42.
bool operates_on(std::string_view record, int weekday);

// Days since 1970-01-01 of the first and last day of validity, made from year, month and day
// columns as a calendar date serial makes them; empty when a part is not all digits.
std::optional<std::int64_t> valid_from_day(std::string_view record);
std::optional<std::int64_t> valid_to_day(std::string_view record);

// The day lies within the validity, both ends included; false for unreadable dates.
bool valid_on(std::string_view record, std::int64_t day);

// Same company and flight number (columns 1-10) and same weekdays (36-42): the same flight when
// schedules are merged.
bool same_flight(std::string_view a, std::string_view b);

// Writes both validity dates as "yyyy.mm.dd" (a line too short for them keeps its length).
void put_validity(std::string& record, const CivilDate& from, const CivilDate& to);

} // namespace shared::schedule
