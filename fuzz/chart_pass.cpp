// One drawing pass of the chart over a fuzzed ORTELIA.DAT with every data layer on (terrain,
// boundaries, published routes with bearings and distances, every kind of fix with symbols, the
// tracks through the fix lookup): the pass ends, every line and text it draws lies at finite
// coordinates, and nothing is written outside the scratch folder.
#include <cstdint>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/finite_drawing.h"
#include "fuzz/support/scratch.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const std::string folder = inst.root().string();
    s.write("ORTELIA.DAT", fuzz::as_text(data, size));

    plotter::Context ctx;
    ctx.dat.working_folder = [folder] { return std::optional<std::string>(folder); };
    ctx.dat.SetDataFilePath("ORTELIA.DAT");
    ctx.tracks.Store("A", false, "ALPHA 57/20 58/30 BRAVO");
    ctx.tracks.Store("U", true, "CHARL 50/20 DELTA");
    plotter::MapDrawing d;
    d.width = 640;
    d.height = 480;
    d.view = {"NAT", 1000, 5000, -3500, 4500, 6000, -3500, 3730};
    d.options.ortelia_airports = d.options.obsolete_waypoints = true;
    d.options.route_bearings = d.options.route_distances = true;
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::MapLayers layers;
    plotter::DrawnExtent extent;
    if (!plotter::DrawMap(ctx, dc, d, layers, extent)) fuzz::fail("the pass ended early");
    fuzz::check_finite_drawing(canvas);
    s.check_contained();
    return 0;
}
