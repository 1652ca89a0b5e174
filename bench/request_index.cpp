// Speed of the navigation index handler: an index of 500,000 keys built and closed (written),
// opened, and asked 1,000,000 lookups at each key width the navigation database has (4: fir.ind,
// def.ind; 5: nat.ind; 10: nav.ind, wpt.ind; 13: map.ind; 25: awy.ind; 40: awpt.ind). The
// lookups are timed beside two references in the same run, over the same keys and probes: a
// std::lower_bound over a sorted std::vector<std::string> and one over a flat block of
// fixed-width keys; the counters give the handler's time as a multiple of each (goal: at most
// 0.8 of the flat block at each width; the handler and the flat block take turns at going
// first, and each is timed on the thread's processor time). The first lookup, which makes the
// handler's search, is timed on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "bench/thread_time.h"
#include "platform/request/index_handler.h"

namespace {

using platform::request::IndexHandler;

constexpr int kKeys = 500000;
constexpr int kLookups = 1000000;

// Letters from the bits of `x`.
char letter(std::uint32_t x) {
    return static_cast<char>('A' + x % 26);
}

// Keys of `width` bytes shaped as the database's keys of that width, in record order, not
// sorted, each in insert form (the key, a NUL and blanks): 4 an ICAO code, 5 an ident; 10 an
// ident, area, region and class (nav.ind, wpt.ind); 13 the area before a nav key (map.ind); 25 an
// airway descriptor (airway, sequence, point); 40 an airway-point line: the point's key first,
// shared by the airways through it, then the descriptor, level, one-way and kind and the line
// end (awpt.ind).
std::vector<std::string> make_keys(std::size_t width) {
    std::vector<std::string> keys;
    keys.reserve(kKeys);
    std::uint32_t x = 12345;
    const char* areas[] = {"EU", "US", "CA", "AF", "LA", "PA", "SP", "ME"};
    const auto point_key = [&](std::uint32_t v, int i) {
        std::string k;
        for (int c = 0; c < 5; ++c) k.push_back(letter(v >> (c * 5)));
        k += areas[(v >> 27) % 8];
        k += letter(v >> 3);
        k += letter(v >> 9);
        k += "VNW"[i % 3];
        return k;
    };
    std::uint32_t point = 0;
    for (int i = 0; i < kKeys; ++i) {
        x = x * 1664525u + 1013904223u;
        std::string k;
        if (width <= 5) {
            for (std::size_t c = 0; c < width; ++c) k.push_back(letter(x >> (c * 5)));
        } else if (width == 10) {
            k = point_key(x, i);
        } else if (width == 13) {
            k = std::string("EURUSACANAFR").substr(3 * ((x >> 29) % 4), 3) + point_key(x, i);
        } else if (width == 25) {
            // About a hundred points to an airway.
            const int airway = i / 100, seq = i % 100;
            std::string a = {letter(airway >> 8), letter(airway), letter(airway / 26),
                             static_cast<char>('0' + airway % 10),
                             static_cast<char>('0' + airway / 10 % 10)};
            char num[8];
            std::snprintf(num, sizeof num, "%04d", seq * 10);
            k = a + " " + num + " " + point_key(x, i) + std::string(4, ' ');
        } else {
            // Three airways in turn through each point.
            if (i % 3 == 0) point = x;
            char num[8];
            std::snprintf(num, sizeof num, "%04u", (x >> 7) % 10000);
            std::string d = {letter(x >> 11), letter(x >> 16), static_cast<char>('0' + x % 10)};
            d += std::string(3, ' ') + num + point_key(x >> 1, i) + std::string(5, ' ');
            k = point_key(point, i / 3) + d + "HFI\r\n";
        }
        if (k.size() != width) std::abort();
        k.push_back('\0');
        k.append(50, ' ');
        keys.push_back(std::move(k));
    }
    return keys;
}

const std::vector<std::string>& keys(std::size_t width = 10) {
    static std::map<std::size_t, std::vector<std::string>> made;
    auto it = made.find(width);
    if (it == made.end()) it = made.emplace(width, make_keys(width)).first;
    return it->second;
}

// The folder of the index files, made at the first use and removed when the program ends.
class Bench_Folder {
public:
    Bench_Folder() {
        char tmpl[] = "/tmp/travenor-bench-index-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) std::abort();
        dir_ = tmpl;
    }
    ~Bench_Folder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Bench_Folder(const Bench_Folder&) = delete;
    Bench_Folder& operator=(const Bench_Folder&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

const std::filesystem::path& bench_folder() {
    static const Bench_Folder folder;
    return folder.dir();
}

void build(IndexHandler& h, const std::string& name, std::size_t width = 10) {
    h.open(0, name);
    h.empty(0);
    const auto& k = keys(width);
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

// The key of an index text: up to its NUL.
std::string key_of(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// The sorted keys as strings, and as one block of rows of the longest key's width padded with
// NULs, for the references.
struct References {
    std::vector<std::string> sorted;
    std::size_t width = 0;
    std::string flat;

    explicit References(std::size_t key_width) {
        for (const auto& k : keys(key_width)) sorted.push_back(key_of(k));
        std::sort(sorted.begin(), sorted.end());
        for (const auto& k : sorted) width = std::max(width, k.size());
        flat.assign(width * sorted.size(), '\0');
        for (std::size_t i = 0; i < sorted.size(); ++i)
            flat.replace(i * width, sorted[i].size(), sorted[i]);
    }
    // The probes are the texts a caller hands the handler: the key, a NUL and blanks.
    bool in_strings(const std::string& probe) const {
        const std::string_view key(probe.c_str());
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), key);
        return it != sorted.end() && *it == key;
    }
    // The keys of this benchmark all have the width of the rows: no padding of the probe.
    bool in_flat(const std::string& probe) const {
        const std::string_view key(probe.c_str());
        const auto row = [this](std::size_t i) {
            return std::string_view(flat.data() + i * width, width);
        };
        const auto index = std::views::iota(std::size_t{0}, sorted.size());
        const auto it = std::ranges::lower_bound(index, std::string_view(key), {}, row);
        return it != index.end() && row(*it) == key;
    }
};

// 1,000,000 exact lookups (operation 61) at the key width of the argument, half of them for keys
// that are not in the index (the last byte changed); in each iteration the same probes go
// through both references too.
void BM_Lookup1M(benchmark::State& state) {
    const auto width = static_cast<std::size_t>(state.range(0));
    const platform::fs::Installation inst(bench_folder());
    const std::string name = "lookup" + std::to_string(width) + ".ind";
    {
        IndexHandler h(inst);
        build(h, name, width);
    }
    IndexHandler h(inst);
    h.open(0, name);
    const References refs(width);
    std::vector<std::string> probes;
    probes.reserve(kLookups);
    const auto& k = keys(width);
    for (int i = 0; i < kLookups; ++i) {
        std::string p = k[static_cast<std::size_t>((std::int64_t{i} * 7919) % kKeys)];
        if (i % 2 == 1) p[width - 1] = '~'; // a byte no key holds
        probes.push_back(std::move(p));
    }
    // The first lookup after a reading of the file makes the handler's search, as the sorting
    // and the block make the references: that is timed apart (`first_lookup_ms`), the lookups
    // after it beside the references'.
    std::int32_t first_recno = 0;
    const double first =
        bench_time::Thread_Seconds([&] { h.lookup_record(0, probes.front(), first_recno); });
    double handler = 0, strings = 0, flat = 0;
    std::int64_t found = 0, in_strings = 0, in_flat = 0;
    const auto timed = [](auto&& f) { return bench_time::Thread_Seconds(f); };
    const auto run_handler = [&] {
        for (const auto& p : probes) {
            std::int32_t recno = 0;
            h.lookup_record(0, p, recno);
            found += recno > 0;
        }
    };
    const auto run_flat = [&] {
        for (const auto& p : probes) in_flat += refs.in_flat(p);
    };
    // The handler and the flat block take turns at going first, so that neither always meets
    // the caches as the other left them.
    std::int64_t turn = 0;
    for (auto _ : state) {
        double t = 0;
        if (turn++ % 2 == 0) {
            t = timed(run_handler);
            flat += timed(run_flat);
        } else {
            flat += timed(run_flat);
            t = timed(run_handler);
        }
        handler += t;
        strings += timed([&] {
            for (const auto& p : probes) in_strings += refs.in_strings(p);
        });
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(found);
    }
    if (found != in_flat || found != in_strings) state.SkipWithError("the references disagree");
    state.SetItemsProcessed(state.iterations() * kLookups);
    state.counters["width"] = static_cast<double>(width);
    state.counters["x_flat_block"] = flat > 0 ? handler / flat : 0;
    state.counters["x_sorted_strings"] = strings > 0 ? handler / strings : 0;
    state.counters["first_lookup_ms"] = first * 1e3;
}
BENCHMARK(BM_Lookup1M)
    ->ArgName("width")
    ->Arg(4)
    ->Arg(5)
    ->Arg(10)
    ->Arg(13)
    ->Arg(25)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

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
