// Saving the trunc route being edited (a reusable route piece) and opening one for editing.
#pragma once

#include <functional>

namespace routebuilder {

class Program;

// Writes the trunc route file through the save dialog, its kind told by the enabled airport
// button (departure: outbound; destination: inbound; neither: between points). The file is
// replaced whole or not at all; route_saved stays as it was. True when written.
bool RTR_Save(Program& p);

// Opens a trunc route file chosen by the user. The file is read and checked whole first; only a
// good one runs `prepare` (the command's clearing of the editor) and is then taken over. A
// cancel changes nothing; a damaged file is reported and changes nothing. True when opened.
bool RTR_Open(Program& p, const std::function<void()>& prepare);

} // namespace routebuilder
