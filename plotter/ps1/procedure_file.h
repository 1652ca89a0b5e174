// Reading a PS1 procedure (SID, STAR, approach) or route file of 22-byte records into the
// procedure list, with a descriptive line per leg.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/files.h"
#include "plotter/ps1/dep_arr.h"

namespace ui {
class Host;
}

namespace plotter {

// What a read fills: the legs, the procedure text (a line per leg) and, for a PS1 route file
// (route kind 1), the airport text of its start and end airports ("EGLL-KJFK").
struct Ps1Procedure {
    std::vector<DepArr> legs;
    std::string text;
    std::string airport;
    int route_kind = 0;
};

// Reads the file (`in` opened on `path` in binary) into the procedure; true when read to its
// end. Documentation files, a length that is not whole records, bad positions and more than
// three bad values are reported in a box and give false; legs read before stay.
bool ReadPs1ProcedureFile(ui::Host& host, std::string_view path_text,
                          const platform::fs::Path& path, std::istream& in,
                          Ps1Procedure& procedure);

// Appends "[12] TURN RIGHT HEADING 005 UNTIL 3000" and the like, with a line feed.
void AppendProcedureText(std::string& text, int type, std::string_view fix, int heading,
                         int altitude_value);

} // namespace plotter
