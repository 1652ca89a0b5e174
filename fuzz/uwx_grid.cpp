// Upper-wind grid files, as an outside program may leave them: opened through the file cache
// as the calculation opens them, every record read one by one and in a range, and the winds at
// a few positions and levels made into the wind texts; the autorouter's legs walked through it.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "routebuilder/tracks/wind_distance.h"
#include "shared/uwx/uwx_cache.h"
#include "shared/uwx/uwx_file.h"
#include "shared/uwx/uwx_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace shared::uwx;
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const auto path = s.write("Weather\\UWX\\FUZZ.UWX", fuzz::as_text(data, size));

    UwxFileCache cache;
    UwxStatus status = UwxStatus::ok;
    const UwxFile* file = cache.get(path, status);
    if ((file != nullptr) != (status == UwxStatus::ok)) std::abort();
    if (!file) return 0;
    const std::int32_t count = file->grid().record_count();
    if (file->grid().byte_size() > static_cast<std::int64_t>(size)) std::abort();

    UwxRecord rec;
    for (std::int32_t n = 1; n <= count; ++n)
        if (file->read(n, rec) != UwxStatus::ok) std::abort();
    if (file->read(0, rec) == UwxStatus::ok || file->read(count + 1, rec) == UwxStatus::ok)
        std::abort();
    std::vector<UwxRecord> range;
    if (file->read_range(1, count, range) != UwxStatus::ok) std::abort();

    const double points[][3] = {{0, 0, 0},         {90, -180, 630},     {-90, 180, 50},
                                {51.5, -0.4, 350}, {-33.9, 151.2, 410}, {12.3, 45.6, 1000}};
    for (const auto& p : points) {
        if (cache.read_at(path, p[0], p[1], p[2], rec) != UwxStatus::ok) std::abort();
        (void)wind_value_text("12", rec);
        (void)temperature_text(rec.temperature);
    }

    // Autorouter legs (radians) at every level: long westbound legs step through the grid,
    // across the date line and near a pole.
    const double legs[][4] = {{0, 0, 0, -0.9},         {0.9, 0.5, 0.7, -1.2}, {0, -3.1, 0, 3.1},
                              {1.55, 0, 1.5, 3.0},     {-0.5, 2.0, 0.6, 1.0}, {0.2, 0.2, 0.2, 0.2},
                              {-1.57, 1.0, 1.57, -1.0}};
    for (int level = 0; level < kLevelCount; ++level)
        for (const auto& l : legs) {
            double sum = 0;
            if (!routebuilder::tracks::wind_sum(cache, *file, level, l[0], l[1], l[2], l[3], sum))
                std::abort();
            const double e = routebuilder::tracks::esad_of(1000, 450, sum);
            if (!(e >= 0)) std::abort();
        }
    return 0;
}
