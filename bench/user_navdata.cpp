// The user-data editor's rebuilds: UNAV.DAT and its three indexes from 5,000 user waypoints,
// and URTI.DAT, uawy.ind and uawpt.ind from 2,000 segment points (1,000 segments of two),
// each under 100 ms.
#include "routebuilder/tracks/user_navdata.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/files.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace un = routebuilder::usernav;

// Writes base-26 digits lowest first, so consecutive numbers give names out of alphabetical order:
// 1 gives UBAAA, 26 gives UABAA, 27 gives UBBAA. Four digits keep the names distinct below
// 456,976.
std::string Ident(int i) {
    std::string s = "U";
    for (int k = 0; k < 4; ++k, i /= 26) s += static_cast<char>('A' + i % 26);
    return s;
}

class Folder {
public:
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "usernavXXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // writable buffer.
        root_ = mkdtemp(tmpl.data());
        fs::create_directories(root_ / "NAVDB");
    }
    ~Folder() { fs::remove_all(root_); }
    platform::fs::Installation inst() const { return platform::fs::Installation(root_); }

private:
    fs::path root_;
};

// The records differ only in their identifier; country, area, position and stamp are the same in
// all of them.
std::vector<std::string> Waypoints(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        un::UserPoint p;
        p.id = Ident(i);
        p.country = "XA";
        p.area = "EUR";
        p.position = "05050000001025000-0123";
        p.stamp = "2612";
        out.push_back(un::User_Waypoint(p).text());
    }
    return out;
}

// The folder is declared before the handler and so outlives it. The records are built ahead of the
// loop, which leaves only the rebuild in the timing.
void BM_WPT_Index(benchmark::State& state) {
    Folder f;
    platform::request::IndexHandler h(f.inst());
    const auto list = Waypoints(5000);
    for (auto _ : state)
        if (!un::WPT_Index(f.inst(), h, list)) state.SkipWithError("write failed");
}
BENCHMARK(BM_WPT_Index)->Unit(benchmark::kMillisecond);

void BM_SEG_Index(benchmark::State& state) {
    Folder f;
    platform::request::IndexHandler h(f.inst());
    const auto wpts = Waypoints(2000);
    // Pairs neighbours without overlap, 0 with 1 up to 1998 with 1999, which makes the 1,000
    // segments. A failed append aborts, since fewer segments would make the rebuild look faster.
    for (int i = 0; i < 2000; i += 2) {
        const std::vector<std::string> seg = {
            un::Segment_Point(wpts[i], 'B', "EU", "2612").text(),
            un::Segment_Point(wpts[i + 1], 'B', "EU", "2612").text()};
        if (!un::Append_Segment(f.inst(), seg, un::Seg_Desc(seg))) std::abort();
    }
    // SEG_Index is handed no points, so the segments must have been appended to the folder before
    // this loop.
    for (auto _ : state)
        if (!un::SEG_Index(f.inst(), h)) state.SkipWithError("write failed");
}
BENCHMARK(BM_SEG_Index)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
