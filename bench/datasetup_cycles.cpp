// Cycle activation over the synthetic world database (about 160 MB in close to a million
// lines): its files installed from a cycle folder into NAVDB with the direct segments
// appended (goal under 1.5 s).
#include "datasetup/cycle_copy.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/synthetic.h"
#include "platform/fs/paths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fsys = std::filesystem;

// Lays out a temporary installation once, then times repeated runs of copy_cycle on it. The
// generated database is written as a cycle folder below NAVDB, two one-record segment files go
// into dct, and the folder's file names are collected for the copy. Every iteration works on the
// same installation, so from the second one on the copy meets the results of the one before.
void BM_ActivateWorldCycle(benchmark::State& state) {
    std::string tmpl = (fsys::temp_directory_path() / "xvkcycleXXXXXX").string();
    const fsys::path root = mkdtemp(tmpl.data());
    std::string error;
    const auto lines = navindex::gen::synthetic_world(navindex::gen::WorldSize{});
    if (!navindex::gen::write_navdb((root / "NAVDB" / "xvk209901").string(), lines, false, error))
        std::abort();
    fsys::create_directories(root / "dct");
    // Binary mode keeps the CR LF as written: 160 characters plus 2 make a 162-byte file.
    std::ofstream(root / "dct" / "dctnav.dat", std::ios::binary) << std::string(160, 'P') + "\r\n";
    std::ofstream(root / "dct" / "dctawy.dat", std::ios::binary) << std::string(190, 'S') + "\r\n";
    const platform::fs::Installation inst(root);
    std::vector<std::string> names;
    for (const auto& e : fsys::directory_iterator(root / "NAVDB" / "xvk209901"))
        names.push_back(e.path().filename().string());
    std::uintmax_t bytes = 0;
    // Counts the cycle's files without the two segment files, so the reported throughput leaves
    // those out.
    for (const auto& n : names) bytes += fsys::file_size(root / "NAVDB" / "xvk209901" / n);
    for (auto _ : state) {
        const auto r =
            datasetup::copy_cycle(inst, inst.folder() + "\\NAVDB\\xvk209901", names, true, true);
        if (!r.ok) std::abort();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    std::error_code ec;
    fsys::remove_all(root, ec);
}
BENCHMARK(BM_ActivateWorldCycle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
