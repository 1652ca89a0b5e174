// Speed of the navigation index handler: an index of 500,000 keys built and closed (written),
// opened, and asked 1,000,000 lookups.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/request/index_handler.h"

namespace {

using platform::request::IndexHandler;

constexpr int kKeys = 500000;
constexpr int kLookups = 1000000;

// Waypoint-style keys (ident, area, region, class) in record order, not sorted.
std::vector<std::string> make_keys() {
    std::vector<std::string> keys;
    keys.reserve(kKeys);
    std::uint32_t x = 12345;
    const char* areas[] = {"EU", "US", "CA", "AF", "LA", "PA", "SP", "ME"};
    for (int i = 0; i < kKeys; ++i) {
        x = x * 1664525u + 1013904223u;
        std::string k;
        for (int c = 0; c < 5; ++c) k.push_back(static_cast<char>('A' + (x >> (c * 5)) % 26));
        k += areas[(x >> 27) % 8];
        k += static_cast<char>('A' + (x >> 3) % 26);
        k += static_cast<char>('A' + (x >> 9) % 26);
        k += "VNW"[i % 3];
        k.push_back('\0');
        k.append(50, ' ');
        keys.push_back(std::move(k));
    }
    return keys;
}

const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = make_keys();
    return k;
}

std::filesystem::path bench_folder() {
    static const std::filesystem::path dir = [] {
        char tmpl[] = "/tmp/travenor-bench-index-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) std::abort();
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

void build(IndexHandler& h, const std::string& name) {
    h.open(0, name);
    h.empty(0);
    const auto& k = keys();
    for (int i = 0; i < kKeys; ++i) h.insert(0, k[static_cast<std::size_t>(i)], i + 1);
    h.close(0);
}

void BM_BuildAndClose500k(benchmark::State& state) {
    const platform::fs::Installation inst(bench_folder());
    keys();
    for (auto _ : state) {
        IndexHandler h(inst);
        build(h, "build.ind");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_BuildAndClose500k)->Unit(benchmark::kMillisecond);

void BM_Open500k(benchmark::State& state) {
    const platform::fs::Installation inst(bench_folder());
    {
        IndexHandler h(inst);
        build(h, "lookup.ind");
    }
    for (auto _ : state) {
        IndexHandler h(inst);
        benchmark::DoNotOptimize(h.open(0, "lookup.ind"));
        h.close(0);
    }
}
BENCHMARK(BM_Open500k)->Unit(benchmark::kMillisecond);

// 1,000,000 exact lookups (operation 61), half of them for keys that are not in the index.
void BM_Lookup1M(benchmark::State& state) {
    const platform::fs::Installation inst(bench_folder());
    {
        IndexHandler h(inst);
        build(h, "lookup.ind");
    }
    IndexHandler h(inst);
    h.open(0, "lookup.ind");
    std::vector<std::string> probes;
    probes.reserve(kLookups);
    const auto& k = keys();
    for (int i = 0; i < kLookups; ++i) {
        std::string p = k[static_cast<std::size_t>((std::int64_t{i} * 7919) % kKeys)];
        if (i % 2 == 1) p[9] = 'X'; // no such class letter
        probes.push_back(std::move(p));
    }
    for (auto _ : state) {
        std::int64_t found = 0;
        for (const auto& p : probes) {
            std::int32_t recno = 0;
            h.lookup_record(0, p, recno);
            found += recno > 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_Lookup1M)->Unit(benchmark::kMillisecond);

// 1,000,000 range steps: operation 71 on an ident, then 72 while the ident matches.
void BM_RangeScan1M(benchmark::State& state) {
    const platform::fs::Installation inst(bench_folder());
    {
        IndexHandler h(inst);
        build(h, "lookup.ind");
    }
    IndexHandler h(inst);
    h.open(0, "lookup.ind");
    const auto& k = keys();
    for (auto _ : state) {
        std::int64_t steps = 0;
        for (int i = 0; steps < kLookups; ++i) {
            std::string buf =
                k[static_cast<std::size_t>((std::int64_t{i} * 7919) % kKeys)].substr(0, 5) +
                std::string(35, ' ');
            const std::string ident = buf.substr(0, 5);
            std::int32_t recno = 0;
            std::int32_t r = h.first_not_below(0, buf, recno);
            while (r >= 0 && buf.compare(0, 5, ident) == 0 && steps < kLookups) {
                ++steps;
                r = h.next(0, buf, recno);
            }
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_RangeScan1M)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
