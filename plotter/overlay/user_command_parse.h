// A line of the drawing-command language taken apart once: the keyword and the arguments as
// numbers, positions and texts, so that drawing it only projects and draws. The lines of
// USER.TXT and of a flight plan are taken apart when the file is read, not at every repaint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/types.h"
#include "plotter/geo/position.h"

namespace plotter {

enum class UserKeyword : std::uint8_t {
    None, // empty, a comment, an unknown keyword: does nothing
    NoDraw,
    Draw,
    FontSize,
    Color,
    Align,
    Text,
    TextBox,
    TextStack,
    Stack,
    TextAlong,    // TEXTR
    TextBoxAlong, // TEXTBOXR
    Line,
    Arc,
};

struct UserCommand {
    UserKeyword keyword = UserKeyword::None;
    // The command's position words are positions: without them it draws nothing.
    bool has_positions = false;
    // TEXT family: the text's place; TEXTR: the point S on the geodesic where the text stands;
    // LINE: the first end; ARC: the centre.
    Position at{0, 0};
    // LINE: the second end.
    Position to{0, 0};
    // TEXTR: the course from S on towards the second position.
    double course = 0;
    // ARC: the radius in NM and the bearings, as the command brings them into order.
    double radius = 0, from = 0, until = 0;
    // FONTSIZE: the size; LINE: the pen style.
    int number = 0;
    ui::Color colour = 0;
    // ALIGN: the last horizontal and the last vertical word, -1 for none.
    int horizontal = -1, vertical = -1;
    // The TEXT family, STACK, TEXTR: the text as written.
    std::string text;
};

UserCommand ParseUserCommand(std::string_view line);

// How many lines have been taken apart so far in this program: lets tests see that a repaint
// of an unchanged file takes none apart.
std::size_t UserCommandLinesParsed();

// A position word: 5530N, 55N30, 55/30 or N5530.50/W03000.25 (hemisphere letters upper case).
// False, with 0/0, for anything else, also for a position off the earth.
bool ParseCommandPosition(std::string_view word, Position& position);

} // namespace plotter
