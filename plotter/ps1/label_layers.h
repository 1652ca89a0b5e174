// The three chart layers of PS1 navigation data as plain labels: the waypoints of 747WPT.DAT and
// the stations of the 747*.STA files (under PS12Dir), the airports of the 747*.APT files (under
// PS13Dir). Every file is read from disk at every drawing; nothing is kept between passes.
#pragma once

#include <string>

#include "platform/fs/files.h"
#include "plotter/chart/device_context.h"

namespace ui {
class Host;
}

namespace plotter {

struct Context;

inline constexpr int Ps1MaxRecords = 64001;
inline constexpr const char* Ps1StationFiles[] = {"747NPO.STA", "747NAM.STA", "747SAM.STA",
                                                  "747EUR.STA", "747AFR.STA", "747ASI.STA",
                                                  "747SPA.STA"};
inline constexpr const char* Ps1AirportFiles[] = {"747NPO.APT", "747NAM.APT", "747SAM.APT",
                                                  "747EUR.APT", "747AFR.APT", "747ASI.APT",
                                                  "747SPA.APT"};

// PS12Dir + "747WPT.DAT" in the text colour in force. A missing file shows its box only while
// `message_shown` is clear, and sets it.
void DrawPs1Waypoints(Context& ctx, DeviceContext& dc, ui::Host& host, bool& message_shown);
// One file each; false when it could not be opened (nothing drawn, no message).
bool DrawPs1StationFile(Context& ctx, DeviceContext& dc, bool colour,
                        const platform::fs::Path& path);
bool DrawPs1AirportFile(Context& ctx, DeviceContext& dc, bool colour,
                        const platform::fs::Path& path);
// The seven files of each kind, in order.
void DrawPs1Stations(Context& ctx, DeviceContext& dc, bool colour);
void DrawPs1Airports(Context& ctx, DeviceContext& dc, bool colour);

} // namespace plotter
