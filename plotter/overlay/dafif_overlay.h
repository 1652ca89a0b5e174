// World-wide DAFIF data laid over the chart: ATS route segments and the ORTCA grid early in the
// drawing pass, waypoints, airports and navaids late. The extracts are read in full on every
// repaint, record by record, and nothing of them stays in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string_view>

#include "platform/fs/input_file.h"
#include "plotter/chart/device_context.h"
#include "plotter/chart/label_boxes.h"

namespace plotter {

class Projection;

// The eighteen layer switches of the Dafif menu, each a byte 0 or 1 like the map window's other
// options.
struct DafifFlags {
    std::uint8_t airports7000 = 0; // class 7000 and above
    std::uint8_t airports5000 = 0; // 5000 to 6999
    std::uint8_t airports3000 = 0; // 3000 to 4999
    std::uint8_t airports0 = 0;    // 2999 and below
    std::uint8_t atsBoth = 0;
    std::uint8_t atsHigh = 0;
    std::uint8_t atsLow = 0;
    std::uint8_t ortca = 0;
    std::uint8_t vorHA = 0;
    std::uint8_t vorL = 0;
    std::uint8_t vorT = 0;
    std::uint8_t ndbH = 0;  // every navaid class but HA, L, T and MH
    std::uint8_t ndbMH = 0; // MH
    std::uint8_t wptB = 0;
    std::uint8_t wptH = 0;
    std::uint8_t wptL = 0;
    std::uint8_t wptR = 0;
    std::uint8_t wptT = 0;
};

// Opens a data file from the plotter's data folders; `shown` is the file's own shown-once flag
// of the "CAN'T OPEN FILE" box.
using DafifFileOpener = std::function<bool(platform::fs::InputFile& stream, std::string_view name,
                                           std::ios::openmode mode, bool& shown)>;

struct DafifFonts {
    ChartFont small;
    ChartFont medium;
    ChartFont large;
};

inline constexpr int DafifPass1 = 1; // ATS routes, ORTCA
inline constexpr int DafifPass2 = 2; // waypoints, airports, navaids

// The five files' shown-once flags, for the run.
struct DafifShown {
    bool routes = false;
    bool waypoints = false;
    bool airports = false;
    bool navaids = false;
    bool ortca = false;
};

struct DafifDrawing {
    DafifFlags flags;
    DafifFonts fonts;
    const Projection* projection = nullptr;
    double map_range = 0; // NM; above 300 the ORTCA grid of 5-degree quadrangles
    DafifFileOpener open;
    // The names of the chart's drawing: the overlay's names are kept there (navaids' ranked
    // as stations'), to be placed with the chart's; without, written at their points.
    LabelBoxes* labels = nullptr;
};

// `pass` is a bit set of DafifPass1 and DafifPass2.
void DrawDafif(DeviceContext& dc, const DafifDrawing& d, int pass, DafifShown& shown);

// Whether a label at the point can show on the surface. The layers keep points up to two map
// sizes away, which over a world-wide extract is most of it; what cannot reach the surface
// would be clipped anyway and is left out of the drawing.
bool LabelReachesSurface(const DeviceContext& dc, int x, int y);

// The ORTCA layer from an open text stream.
void DrawOrtca(DeviceContext& dc, const DafifDrawing& d, std::istream& in);

} // namespace plotter
