// Reading a PS1 procedure (SID, STAR, approach) or route file into the procedure list.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "plotter/data/dep_arr.h"

namespace plotter {

// What a read fills: the legs, the procedure text (a line per leg) and, for a PS1 route file
// (route kind 1), the airport text of its start and end airports.
struct Ps1Procedure {
    std::vector<DepArr> legs;
    std::string text;
    std::string airport;
    int route_kind = 0;
};

// Reads the file's 22-byte records (opened in binary) into the procedure; true on success.
// Not read yet: always false, without a message.
bool ReadPs1ProcedureFile(std::istream& in, Ps1Procedure& procedure);

} // namespace plotter
