// The main program's calls of the data-request library at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace planner {

class Program;

// The program's version, handed to the library as "XVK2003 V<major>.<minor>.<revision>".
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// "XVK2003 V1.0.0" ("XVK2003_L V1.0.0" in the 800x600 build).
std::string Version_Text(const Program& prg);

// Sets log_name, hands the locale "C" to the library, starts the debug log afresh and writes the
// library's answer to it as a decimal number. The 800x600 build makes no locale call and writes
// nothing after starting the log.
void Request_Locale(Program& prg);

// Hands the version text to the library.
void Request_Version(Program& prg);

// Sets the library's working folder to the installation folder; a failure (the folder is not
// there) is shown as "SET PATH ERROR" with the folder named, and ends the program as failed.
// Returns the library's answer.
std::int32_t Request_WorkDir(Program& prg);

// The clock tick's first step: utc_now := the current UTC.
void Clock_UTC(Program& prg);

} // namespace planner
