// The parts of a chosen file's name that the file commands keep: its folder, its name, its
// extension, the airport folder of a procedure and the runway of a SID file's extension.
#pragma once

#include <string>
#include <string_view>

#include "plotter/chart/print_clock.h" // MonthAbbreviation

namespace plotter {

// Up to and with the last separator ("\" or "/"); empty without one.
std::string FileFolder(std::string_view path);
// The name and extension after the last separator.
std::string FileNameWithExtension(std::string_view path);
// From the last "." of the name on (".04L"); empty without one.
std::string FileExtension(std::string_view path);
// The name of the folder that holds the file: between the last two separators. A file in a
// root folder has none: empty.
std::string FolderName(std::string_view path);

// A procedure file of an extension (upper case) other than ".APP", ".ARR" and ".ROU" is a SID.
bool IsSidExtension(std::string_view extension);
// The runway of a SID file's extension: the two digits after the dot, and the side from the
// letter after them (L 1, C 2, R 3, else 0). Runway 36 side 0 for any other file, and when
// the two characters are not both digits.
void SidRunway(bool sid_file, std::string_view extension, int& runway, int& side);

} // namespace plotter
