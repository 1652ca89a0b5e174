// Building a schedule record from the schedule planner's entry fields.
#pragma once

#include <optional>
#include <string>

namespace shared::schedule {

// What the planner's entry fields hold when a record is built.
struct ScheduleEntry {
    bool scheduled = false;              // option "Scheduled"
    bool non_scheduled = false;          // option "Non Scheduled"
    bool temporary = false;              // option "Temporary"
    std::optional<std::string> company;  // the chosen airline record, none when nothing is chosen
    std::string flight_number;           // flight number box
    std::string departure;               // departure label (ICAO code first)
    std::string departure_time;          // STD box
    std::string destination;             // destination label
    std::string arrival_time;            // STA box
    std::string days;                    // weekday box
    std::string valid_from;              // From box
    std::string valid_to;                // To box
    std::optional<std::string> aircraft; // the chosen aircraft main record, none when not chosen
};

// The 101-column record of the entry fields. A missing company or aircraft leaves its columns
// blank; each field takes at most its width and at most the characters its value has.
std::string DO_REC(const ScheduleEntry& entry);

} // namespace shared::schedule
