// The automatic first-run set-up of a set-up file carrying the synthetic world database (about
// 160 MB in close to a million lines): the folders, the import of XVK.CFG with its pending-event
// calls, and the cycle copy into NAVDB (goal under 4 s). The index build is XVK_NAVIND's own
// benchmark.
#include "datasetup/program.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/synthetic.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/test_host.h"
#include "shared/container/container_writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fsys = std::filesystem;

// Packs the generated database into one XVK.CFG and times how long a new program takes to set
// itself up from it. The staging tree serves only to fill the container and is deleted before the
// loop. Each iteration needs a new install folder, because a completed set-up is expected to leave
// no XVK.CFG behind; that rebuilding is kept off the clock. Creating the program, running start()
// and destroying program and host are all timed.
void BM_FirstRunSetupOfTheWorld(benchmark::State& state) {
    std::string tmpl = (fsys::temp_directory_path() / "xvksetupXXXXXX").string();
    const fsys::path work = mkdtemp(tmpl.data());
    const fsys::path stage = work / "stage", root = work / "install";
    std::string error;
    auto lines = navindex::gen::synthetic_world(navindex::gen::WorldSize{});
    const std::string cycle = "xvk" + lines.cycle;
    if (!navindex::gen::write_navdb((stage / "NAVDB" / cycle).string(), lines, false, error))
        std::abort();
    fsys::copy_file(stage / "NAVDB" / cycle / "Cycle.inf", stage / "NAVDB" / "Cycle.inf");
    const fsys::path container = work / "XVK.CFG";
    shared::container::ContainerWriter writer;
    if (!writer.open(platform::fs::Place::in_own_folder(container), false) ||
        !writer.add("\\NAVDB\\Cycle.inf", 9,
                    platform::fs::Place::in_own_folder(stage / "NAVDB" / "Cycle.inf")))
        std::abort();
    for (const auto& e : fsys::directory_iterator(stage / "NAVDB" / cycle)) {
        const std::string name = e.path().filename().string();
        if (!writer.add("\\NAVDB\\" + cycle + "\\" + name, name.size(),
                        platform::fs::Place::in_own_folder(e.path())))
            std::abort();
    }
    if (!writer.commit()) std::abort();
    // Must stay after the commit, since the writer was given the paths of these files.
    fsys::remove_all(stage);
    const auto bytes = fsys::file_size(container);

    for (auto _ : state) {
        state.PauseTiming();
        fsys::remove_all(root);
        fsys::create_directories(root);
        fsys::copy_file(container, root / "XVK.CFG");
        std::ofstream(root / "XVK_NAVIND") << "program file";
        state.ResumeTiming();
        ui::TestHost host;
        // The program gets a pointer to host, so host is declared first and outlives it.
        auto program = datasetup::make_program({root.string(), false, &host, {}});
        program->start();
        // Both conditions must hold, so a set-up that stopped early ends the benchmark instead of
        // giving a short time.
        if (!program->finished() || fsys::exists(root / "XVK.CFG")) std::abort();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    std::error_code ec;
    fsys::remove_all(work, ec);
}
BENCHMARK(BM_FirstRunSetupOfTheWorld)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
