// The plotter's chart data file ORTELIA.DAT as the layers and the fix lookup read it: the input
// is the file; all four sections are read to their end, once from the cache and once from disk
// (a reader whose first opening found no file). Every record handed out fits its buffer, its
// count byte never names more than 50 points, every coordinate is a number, and nothing is
// written outside the scratch folder.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/scratch.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/fix_lookup.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckCoordinate(const std::uint8_t* five) {
    Check(std::isfinite(plotter::PackedCoordinate(five)));
}

void ReadAll(plotter::DatReader& r) {
    r.OpenDatSection(plotter::DatFixSection);
    plotter::DatFixRecord fix;
    while (r.ReadDatFix16(fix)) {
        Check(plotter::DatFixName(fix).size() <= 5);
        CheckCoordinate(&fix[6]);
        CheckCoordinate(&fix[11]);
    }
    r.OpenDatSection(plotter::DatBoundarySection);
    plotter::DatBoundaryRecord b;
    while (r.ReadDatPolyline(b)) {
        Check(b[0] <= 50);
        for (int i = 0; i < b[0]; ++i) CheckCoordinate(&b[1 + 10 * i]);
    }
    r.OpenDatSection(plotter::DatRouteSection);
    plotter::DatRouteRecord route;
    while (r.ReadDatRoute(route)) {
        Check(route[0] <= 50);
        for (int i = 0; i < route[0]; ++i)
            Check(std::isfinite(plotter::DatRoutePointAt(route, i).label_lon));
    }
    r.OpenDatSection(plotter::DatTerrainSection);
    plotter::DatTerrainRecord t;
    while (r.ReadDatRecord11(t)) CheckCoordinate(&t[1]);
    // The lookup over the fix section of this file.
    double lat = 0, lon = 0;
    if (plotter::FindFix(r, "ALPHA", lat, lon, 5000, -2000))
        Check(std::isfinite(lat) && std::isfinite(lon));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const std::string folder = inst.root().string();
    const auto in_scratch = [folder] { return std::optional<std::string>(folder); };

    plotter::DatReader uncached;
    uncached.working_folder = in_scratch;
    uncached.SetDataFilePath("ORTELIA.DAT");
    uncached.OpenDatSection(plotter::DatFixSection); // no file yet: uncached for good

    s.write("ORTELIA.DAT", fuzz::as_text(data, size));
    plotter::DatReader cached;
    cached.working_folder = in_scratch;
    cached.SetDataFilePath("ORTELIA.DAT");
    ReadAll(cached);
    Check(cached.cache_state() == plotter::DatCacheState::Cached);
    ReadAll(uncached);
    Check(uncached.cache_state() == plotter::DatCacheState::Uncached);
    s.check_contained();
    return 0;
}
