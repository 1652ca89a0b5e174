// The index build of XVK_NAVIND over a synthetic world-scale database (300,000 nav records,
// 150,000 airway records, 20,000 airports, 400,000 procedure records): the goal is under 3 s
// on one core. Also the cost of reading one record by number.
#include "navindex/create_indices.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/synthetic.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/files.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The world database, written once per process (plain or encoded) into a temporary folder.
class World {
public:
    explicit World(bool encoded) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "navworldXXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        std::string error;
        const auto lines = navindex::gen::synthetic_world(navindex::gen::WorldSize{});
        if (!navindex::gen::write_navdb((root_ / "NAVDB").string(), lines, encoded, error))
            std::abort();
    }
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

const World& world(bool encoded) {
    static const World plain(false);
    static const World coded(true);
    return encoded ? coded : plain;
}

void BM_CreateIndices(benchmark::State& state) {
    const World& w = world(state.range(0) != 0);
    const platform::fs::Installation inst(w.root());
    for (auto _ : state) {
        platform::request::IndexHandler handler(inst);
        navindex::IndexBuild build(inst, handler, {});
        build.Create_Indices();
    }
}
BENCHMARK(BM_CreateIndices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadNavRecordByNumber(benchmark::State& state) {
    const World& w = world(false);
    shared::navdb::RecordFile nav;
    nav.open(w.root() / "NAVDB" / "nav.dat", shared::navdb::NavRecord::Length, false);
    std::string rec;
    std::int64_t n = 1;
    for (auto _ : state) {
        nav.read(n, rec);
        benchmark::DoNotOptimize(rec.data());
        n = n * 7919 % nav.count() + 1; // scattered record numbers
    }
}
BENCHMARK(BM_ReadNavRecordByNumber);

} // namespace

BENCHMARK_MAIN();
