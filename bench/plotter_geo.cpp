// Speed of the plotter's earth geometry, which runs for every point of every layer and every
// mouse move: the ellipsoidal inverse over the random pairs of the reference sample, the
// sphere's course and distance and its destination point, the magnetic variation, and the
// projections both ways in the Lambert and orthographic views; and the fix lookup by name over a
// full cached fix section of the chart data file. Each figure is per call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "plotter/data/dat_bytes.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/geo/projection.h"
#include "plotter/geo/sphere.h"

namespace {

struct Pair {
    double lat1, lon1, lat2, lon2;
};

// The random pairs of the GeographicLib reference sample.
const std::vector<Pair>& RandomPairs() {
    static const std::vector<Pair> pairs = [] {
        std::vector<Pair> v;
        std::ifstream in(TRAVENOR_SOURCE_DIR "/tests/fixtures/plotter/geodesic_grs80.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream s(line);
            std::string kind;
            Pair p{};
            if (s >> kind >> p.lat1 >> p.lon1 >> p.lat2 >> p.lon2 && kind == "random")
                v.push_back(p);
        }
        if (v.empty()) std::abort();
        return v;
    }();
    return pairs;
}

template <typename F> void OverPairs(benchmark::State& state, F f) {
    const std::vector<Pair>& pairs = RandomPairs();
    std::size_t i = 0;
    for (auto _ : state) {
        f(pairs[i]);
        if (++i == pairs.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GeodesicInverse(benchmark::State& state) {
    OverPairs(state, [](const Pair& p) {
        double course, distance, reverse;
        plotter::GeodesicInverse(p.lat1, p.lon1, p.lat2, p.lon2, course, distance, reverse);
        benchmark::DoNotOptimize(course);
        benchmark::DoNotOptimize(distance);
        benchmark::DoNotOptimize(reverse);
    });
}
BENCHMARK(BM_GeodesicInverse);

void BM_GreatCircle(benchmark::State& state) {
    OverPairs(state, [](const Pair& p) {
        double course, distance;
        plotter::GreatCircle(p.lat1, p.lon1, p.lat2, p.lon2, course, distance);
        benchmark::DoNotOptimize(course);
        benchmark::DoNotOptimize(distance);
    });
}
BENCHMARK(BM_GreatCircle);

void BM_DestinationPoint(benchmark::State& state) {
    OverPairs(state, [](const Pair& p) {
        double lat, lon, final_course;
        plotter::DestinationPoint(p.lat1, p.lon1, p.lon2 / 100 + 180, 2500, lat, lon, final_course);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
        benchmark::DoNotOptimize(final_course);
    });
}
BENCHMARK(BM_DestinationPoint);

void BM_MagneticVariation(benchmark::State& state) {
    OverPairs(state, [](const Pair& p) {
        benchmark::DoNotOptimize(plotter::MagneticVariation(p.lat1, p.lon1));
    });
}
BENCHMARK(BM_MagneticVariation);

plotter::Projection View(int type) {
    plotter::Projection p;
    // A full-screen chart of the North Atlantic band at 3,000 NM.
    p.SetProjection(5000, -3000, 1.0, 3000, 6000, 0, 0, 1600, 1000, 1000 * 1600 / 3000, type);
    return p;
}

void BM_LatLongToScreen(benchmark::State& state) {
    const plotter::Projection p = View(static_cast<int>(state.range(0)));
    OverPairs(state, [&](const Pair& q) {
        int x, y;
        benchmark::DoNotOptimize(p.LatLongToScreen(q.lat1, q.lon1, x, y));
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}
BENCHMARK(BM_LatLongToScreen)->Arg(plotter::Lambert)->Arg(plotter::Orthographic);

void BM_ScreenToLatLong(benchmark::State& state) {
    const plotter::Projection p = View(static_cast<int>(state.range(0)));
    int x = 0, y = 0;
    for (auto _ : state) {
        double lat, lon;
        p.ScreenToLatLong(x, y, lat, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
        x = (x + 37) % 1600;
        y = (y + 23) % 1000;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScreenToLatLong)->Arg(plotter::Lambert)->Arg(plotter::Orthographic);

// 18,000 fixes of five-letter names in one cached section; the name looked up is held by three
// fixes, the last of them the last record.
void BM_FindFix(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_bench_findfix_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    constexpr int Fixes = 18000;
    std::string body;
    for (int i = 0; i < Fixes; ++i) {
        // Five letters counted in base 26 from a scrambled start, so first letters vary.
        std::string name(5, 'A');
        for (int k = 4, v = i * 7919 + 12345; k >= 0; --k, v /= 26)
            name[k] = static_cast<char>('A' + v % 26);
        if (i == 17 || i == 9000 || i == Fixes - 1) name = "KOPAS";
        name.resize(5, '\0');
        body += name + '\0' + plotter::PackedCoordinateBytes(4000 + (i % 500) * 10) +
                plotter::PackedCoordinateBytes(-3000 + (i / 500) * 100);
    }
    std::string head = std::string("bench") + '\x1A';
    const std::uint32_t offset = static_cast<std::uint32_t>(head.size() + 56);
    std::string dir_entries;
    for (std::uint32_t v : {offset, static_cast<std::uint32_t>(Fixes)})
        for (int i = 0; i < 4; ++i) dir_entries += static_cast<char>((v >> (8 * i)) & 0xFF);
    dir_entries += std::string(48, '\0');
    std::ofstream(dir / "ORTELIA.DAT", std::ios::binary) << head << dir_entries << body;
    plotter::DatReader dat;
    dat.working_folder = [&] { return std::optional<std::string>(dir.string()); };
    dat.SetDataFilePath("ORTELIA.DAT");
    dat.OpenDatSection(plotter::DatFixSection);
    if (dat.cache_state() != plotter::DatCacheState::Cached) std::abort();
    for (auto _ : state) {
        double lat, lon;
        benchmark::DoNotOptimize(plotter::FindFix(dat, "KOPAS", lat, lon, 5000, -2000));
        benchmark::DoNotOptimize(lat);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_FindFix)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
