// The demo's DAFIF extracts beside ORTELIA.DAT: the demo airports, stations and waypoints with
// made-up classes and types, the demo airways as route segments of their levels with a few of
// another level, and an ORTCA grid of generated figures in 5- and 1-degree quadrangles.
#pragma once

#include <string>

namespace chartgen {

// Writes DAFA.BIN, DAFN.BIN, DAFW.BIN, DAFR.BIN and DAFORTCA.TXT into `folder` from the
// tables of `navdata`; false with the reason in `error`.
bool WriteDafifExtracts(const std::string& navdata, const std::string& folder, std::string& error);

} // namespace chartgen
