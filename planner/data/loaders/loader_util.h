// Small helpers the loaders share: the folder scanner, line reading and message boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

class Program;

// The names the shared folder scanner lists for `pattern` in the suite folder `folder` (under
// the installation folder), in its order. The scanner is reset first, as every user does.
std::vector<std::string> Scan_Folder(Program& prg, std::string_view folder,
                                     std::string_view pattern);

// The lines of a suite file (CR LF, LF or CR), or nothing when it cannot be read.
std::optional<std::vector<std::string>> Read_Lines(const Program& prg, std::string_view file);

// Message boxes with the suite's icons; each returns nothing, the loaders only inform.
void Warn(Program& prg, const std::string& text, const std::string& title);
void Error(Program& prg, const std::string& text, const std::string& title);

// The installation message of a missing installation file.
std::string Incomplete_Installation(std::string_view name);

// The first line of a file read in binary mode (up to CR or LF), or nothing.
std::optional<std::string> First_Line(const Program& prg, std::string_view file);

// The lines of a file stored plain or encoded: when its first line says encoded, every line
// passes the file transform. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> Decoded_Lines(const Program& prg, std::string_view file);

} // namespace planner
