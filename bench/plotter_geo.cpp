// Speed of the plotter's earth geometry, which runs for every point of every layer and every
// mouse move: the ellipsoidal inverse over the random pairs of the reference sample, the
// sphere's course and distance and its destination point, the magnetic variation, and the
// projections both ways in the Lambert and orthographic views. Each figure is per call.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

} // namespace

BENCHMARK_MAIN();
