// Export/import containers over the synthetic world database (about 160 MB in close to a
// million lines): unpacking a container that carries it (goal under 2 s) and ADD FILE of its
// nav.dat (about 49 MB) to a container of 100 MB (goal under 1.5 s). And a container of 20,000
// small new files, most of them in one folder (goal under 5 s).
#include "navindex/gen/compose.h"
#include "navindex/gen/synthetic.h"
#include "platform/fs/paths.h"
#include "shared/container/container_reader.h"
#include "shared/container/container_writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fsys = std::filesystem;

// The world database and a container carrying all of it, made once per process.
class World {
public:
    // Builds everything under one fresh temporary folder: the database in from/NAVDB, then
    // WORLD.XVX with one entry for each file there, then BIG.XVX. A failed step aborts, since
    // timings over incomplete data would mean nothing.
    World() {
        std::string tmpl = (fsys::temp_directory_path() / "xvxworldXXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        std::string error;
        const auto lines = navindex::gen::synthetic_world(navindex::gen::WorldSize{});
        if (!navindex::gen::write_navdb((root_ / "from" / "NAVDB").string(), lines, false, error))
            std::abort();
        shared::container::ContainerWriter w;
        if (!w.open(platform::fs::Place::in_own_folder(container()), false)) std::abort();
        for (const auto& e : fsys::directory_iterator(root_ / "from" / "NAVDB")) {
            const std::string name = e.path().filename().string();
            // The number passed is the length of the file name that ends the entry path, so
            // "nav.dat" gives 7, the literal used in the calls below.
            if (!w.add("\\NAVDB\\" + name, name.size(),
                       platform::fs::Place::in_own_folder(e.path())))
                std::abort();
        }
        if (!w.commit()) std::abort();
        // A container of about 100 MB for the append.
        shared::container::ContainerWriter big;
        if (!big.open(platform::fs::Place::in_own_folder(big_container()), false)) std::abort();
        // The file may not exist before the first commit, and file_size would throw then, so a
        // missing file counts as too small. The limit is 100 * 2^20 = 104,857,600 bytes, tested
        // only between whole entries, so the result can overshoot by up to one entry.
        while (fsys::exists(big_container()) ? fsys::file_size(big_container()) < 100u << 20
                                             : true) {
            if (!big.add("\\NAVDB\\nav.dat", 7,
                         platform::fs::Place::in_own_folder(root_ / "from" / "NAVDB" / "nav.dat")))
                std::abort();
            // Committing on every pass lets the loop condition see the new size on disk; the
            // reopening passes true, unlike the first open, to go on with the same container.
            if (!big.commit() ||
                !big.open(platform::fs::Place::in_own_folder(big_container()), true))
                std::abort();
        }
        // The last pass has reopened the writer without adding an entry, so this commit ends that
        // session.
        big.commit();
    }
    ~World() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fsys::remove_all(root_, ec);
    }
    fsys::path container() const { return root_ / "WORLD.XVX"; }
    fsys::path big_container() const { return root_ / "BIG.XVX"; }
    const fsys::path& root() const { return root_; }

private:
    fsys::path root_;
};

// The first call builds the data and later ones reuse it. Each benchmark calls this ahead of its
// loop, so the building is never timed.
const World& world() {
    static const World w;
    return w;
}

// The target folder is not emptied between iterations, so only the first import into it creates
// the files; later ones find them there.
void BM_ImportWorldContainer(benchmark::State& state) {
    const World& w = world();
    const fsys::path to = w.root() / "to";
    fsys::create_directories(to / "NAVDB");
    const platform::fs::Installation inst(to);
    for (auto _ : state) {
        const auto r = shared::container::import_container(inst, w.container());
        if (r.outcome != shared::container::ImportOutcome::Completed) std::abort();
    }
    // The rate is in container bytes read, not bytes unpacked.
    state.SetBytesProcessed(state.iterations() * fsys::file_size(w.container()));
}
// Wall-clock time is measured, so that waiting for the disk counts as well as processor time.
BENCHMARK(BM_ImportWorldContainer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddNavDatToLargeContainer(benchmark::State& state) {
    const World& w = world();
    const fsys::path work = w.root() / "WORK.XVX";
    const fsys::path nav = w.root() / "from" / "NAVDB" / "nav.dat";
    for (auto _ : state) {
        state.PauseTiming();
        // Appending changes the file, so each iteration starts from a fresh, untimed copy;
        // overwriting is needed from the second one on.
        fsys::copy_file(w.big_container(), work, fsys::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (shared::container::append_entry(platform::fs::Place::in_own_folder(work),
                                            "\\NAVDB\\nav.dat", 7,
                                            platform::fs::Place::in_own_folder(nav)) !=
            shared::container::AppendResult::Appended)
            std::abort();
    }
}
BENCHMARK(BM_AddNavDatToLargeContainer)->Unit(benchmark::kMillisecond)->UseRealTime();

// 20,000 entries, each a new file: 18,000 in one folder, the rest spread over 100 new folders.
void BM_ImportTwentyThousandNewFiles(benchmark::State& state) {
    const World& w = world();
    const fsys::path container = w.root() / "MANY.XVX";
    {
        std::string c;
        for (int i = 0; i < 18000; ++i)
            c += "XVP=\\Flplan\\Company\\\r\nXVX=\\Flplan\\Company\\F" + std::to_string(i) +
                 ".CPY\r\nline one\r\nline two\r\n";
        // i % 100 puts 20 files in each folder: A0 gets P0, P100 and so on to P1900.
        for (int i = 0; i < 2000; ++i) {
            const std::string folder = "\\Aircraft\\A" + std::to_string(i % 100) + "\\";
            c += "XVP=" + folder + "\r\nXVX=" + folder + "P" + std::to_string(i) + ".PRF\r\n1\r\n";
        }
        // Binary mode keeps the CR LF pairs as written, and the unnamed stream closes at the end
        // of the statement, before the import reads the file.
        std::ofstream(container, std::ios::binary) << c;
    }
    const fsys::path to = w.root() / "many";
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the target, untimed, makes every file new again in each iteration. The folders
        // A0 to A99 are not made here, so creating them is part of the timed import.
        fsys::remove_all(to);
        fsys::create_directories(to / "Flplan" / "Company");
        fsys::create_directories(to / "Aircraft");
        const platform::fs::Installation inst(to);
        state.ResumeTiming();
        const auto r = shared::container::import_container(inst, container);
        // 18,000 + 2,000 entries must all be written; a run that skipped some would look too fast.
        if (r.outcome != shared::container::ImportOutcome::Completed || r.files_written != 20000)
            std::abort();
    }
}
BENCHMARK(BM_ImportTwentyThousandNewFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
