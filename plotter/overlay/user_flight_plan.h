// The planned flight the main program wrote as a simulator flight plan: the "[flightplan]"
// keys, the waypoint lines and, in file order among them, the drawing lines that follow.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "plotter/geo/position.h"
#include "plotter/overlay/user_command_parse.h"

namespace ui {
class Host;
}

namespace plotter {

inline constexpr std::string_view UserTextType = "*USER";

struct UW_Wpt {
    std::int32_t number = -1; // -1: a text entry
    std::string ident;
    std::string type; // UserTextType for a text entry
    Position position{0, 0};
    std::int32_t altitude = 0; // feet
    std::string extra;         // the sixth field, or a text entry's whole line

    bool IsText() const { return type == UserTextType; }
};

class UW_FP {
public:
    void Clear();
    void SetHeader(std::string title, std::string cruising_altitude, std::string departure,
                   std::string destination);
    void AddWaypoint(std::int32_t number, std::string ident, std::string type,
                     const Position& position, std::int32_t altitude, std::string extra);
    // The first and last waypoints: false for an empty list; text entries alone give 0/0 twice.
    bool GetExtent(Position& first, Position& last) const;

    const std::string& title() const { return title_; }
    const std::string& cruising_altitude() const { return cruising_altitude_; }
    const std::string& departure_name() const { return departure_name_; }
    const std::string& destination_name() const { return destination_name_; }
    const std::vector<UW_Wpt>& waypoints() const { return waypoints_; }
    // The text entries' lines taken apart as they were added, one for each in list order: a
    // repaint draws them without reading their texts again.
    const std::vector<UserCommand>& text_commands() const { return text_commands_; }

private:
    std::string title_, cruising_altitude_, departure_name_, destination_name_;
    std::vector<UW_Wpt> waypoints_;
    std::vector<UserCommand> text_commands_;
};

// Reads the plan (the stream opened in binary); true when it held the "[flightplan]" header.
// Without it the host shows "[flightplan] header not found" (no box without a host). A waypoint
// line without its five fields or with a position that cannot be read is left out.
bool ReadFlightPlanFile(std::istream& in, UW_FP& plan, ui::Host* host = nullptr);

// True when the line begins with the key (letters in any case); the value is the rest.
bool MatchKeyPrefix(std::string_view line, std::string_view key, std::string& value);

// Pieces between separators; with `trim` their leading blanks and tabs go. A trailing
// separator adds no empty piece; two in a row give one.
void SplitString(std::string_view text, std::vector<std::string>& pieces, bool trim,
                 char separator);

// N47* 27.36' and W0* 27.00' as a position; out-of-range values become invalid.
Position ParsePlnPosition(std::string_view lat_text, std::string_view lon_text);
// Whether the text has its degrees, the "*" and the minutes' digits.
bool IsPlnCoordinateText(std::string_view text);

} // namespace plotter
