// Speed of the report map's redraw with every layer on, on the display list (no rendering):
// the grid, 2,000 navigation points of one area found through the area index, a world-wide
// airport list of 20,000 records, a 150-point route and 20 overlay rows. A zoom step is the
// same redraw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "planner/data/program.h"
#include "planner/scenario/map/report_map.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/test_host.h"
#include "shared/navdb/records.h"
#include "tests/planner/scenario/map_listing.h"
#include "tests/planner/scenario/map_navdb.h"

namespace {

namespace fs = std::filesystem;

std::string Ident(const char* prefix, int n) {
    std::string s = prefix + std::to_string(n);
    return s.substr(0, 5);
}

struct Scene {
    fs::path root;
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    ui::PictureBox pic;
    ui::Label zoom;
    ui::ListBox route, eromap, airports;
    planner::map::Map_Controls w;

    Scene() {
        root = fs::temp_directory_path() / ("travenor_bench_map_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        ui::ProgramOptions o;
        o.install_dir = root.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        // 2,000 points of the area EUR on a 50 x 40 lattice around 50N 8E (every kind), with
        // areas before and after it in the index.
        std::vector<std::string> nav;
        const char kinds[] = {'V', 'I', 'N', 'W', 'G'};
        for (int i = 0; i < 2000; ++i)
            nav.push_back(map_test::Waypoint(Ident("P", i).c_str(), 46 + (i / 50) * 0.2,
                                             2 + (i % 50) * 0.25, kinds[i % 5]));
        for (int i = 0; i < 200; ++i) {
            nav.push_back(map_test::Waypoint(Ident("Q", i).c_str(), 40, i * 0.1, 'V', ' ', "AFR"));
            nav.push_back(map_test::Waypoint(Ident("R", i).c_str(), 60, i * 0.1, 'W', ' ', "EUS"));
        }
        if (!map_test::Write_Map_Navdb(prg->request().index(), root, nav)) std::abort();
        // 20,000 airports over the whole world, 100 by 200.
        for (int i = 0; i < 20000; ++i)
            airports.AddItem(
                map_test::Airport(("A" + std::to_string(10000 + i)).substr(0, 4).c_str(),
                                  -89 + (i / 200) * 1.78, -179 + (i % 200) * 1.79));
        // A 150-point route from 45N 0E to 55N 15E, airports at both ends.
        route.AddItem(map_test::Airport("DEPA", 45, 0));
        for (int i = 1; i <= 148; ++i)
            route.AddItem(map_test::Waypoint(Ident("W", i).c_str(), 45 + i * 10.0 / 149,
                                             i * 15.0 / 149, kinds[i % 5]));
        route.AddItem(map_test::Airport("DEST", 55, 15));
        const char* kind[] = {"ETP:", "EEP:", "EEX:"};
        for (int i = 0; i < 20; ++i)
            eromap.AddItem(map_test::Overlay("ALTA", 46, 1, kind[i % 3], 46 + i * 0.4, 2 + i * 0.6,
                                             "ALTB", 54, 14));
        pic.Width(575 * 15);
        pic.Height(511 * 15);
        w.picMAP = &pic;
        w.Lbl_Zoom = &zoom;
        w.LstMAP = &route;
        w.Lst_EROMAP = &eromap;
        w.airports = &airports;
        w.layers = {true, true, true, true, true};
        w.map_view = true;
        planner::MDL_FMAN& s = prg->fman;
        s.map_zoom = 8;
        s.report_map_centre = map_test::Block(50, 8);
        s.report_map_region = "EUR";
    }
    ~Scene() {
        prg.reset();
        fs::remove_all(root);
    }
};

void BM_ReportMap_Redraw_AllLayers(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        planner::map::OutMap_Draw(*scene.prg, scene.w);
        benchmark::DoNotOptimize(scene.pic.canvas().items().size());
    }
    state.counters["items"] = static_cast<double>(scene.pic.canvas().items().size());
}
BENCHMARK(BM_ReportMap_Redraw_AllLayers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
