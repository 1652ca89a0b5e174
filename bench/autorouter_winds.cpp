// The autorouter's wind figures: Get_ESAD of a 3,000 NM westbound leg through a 2-degree grid
// with the file held open for the run (goal: under 50 microseconds), and GC_ESAD over the
// longest lattice that GC_Track builds, about 10,800 NM with 12 steps and 531,441 choices
// (goal: under 1 s).
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/great_circle_track.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/lattice_esad.h"
#include "routebuilder/ui/router_program.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string block(double lat, double lon) {
    auto digits = [](double v, std::size_t width) {
        std::string d = std::to_string(std::lround(std::fabs(v) * 100000));
        return (v < 0 ? "-" : "0") + std::string(width - d.size(), '0') + d;
    };
    return digits(lat, 7) + digits(lon, 8) + "00000";
}

// A route record with its position block at 50-71.
std::string record(double lat, double lon) {
    std::string r(130, ' ');
    shared::Put_Cols(r, 50, 71, block(lat, lon));
    return r;
}

// A route builder with the demo's kind of winds (a westerly jet over the North Atlantic) on a
// 2-degree grid as its default wind file.
class Winds {
public:
    Winds() {
        std::string tmpl = (fs::temp_directory_path() / "autowindsXXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        fs::create_directories(root_ / "Weather" / "UWX");
        if (shared::uwx::write_grid(
                platform::fs::Place::in_own_folder(root_ / "Weather" / "UWX" / "MANUAL.UWB"), 2,
                shared::uwx::realistic_field(12)) != shared::uwx::UwxStatus::ok)
            std::abort();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        program_ = std::make_unique<routebuilder::RouterProgram>(o);
        program_->frm_rout().Load();
        program_->frm_mtt().Load();
        auto& s = program_->rout;
        s.mtt_uwx = "MANUAL.UWB";
        s.mtt_fl = 340;
        s.mtt_tas = 470;
    }
    ~Winds() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    routebuilder::RouterProgram& program() { return *program_; }

private:
    fs::path root_;
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
};

Winds& winds() {
    static Winds w;
    return w;
}

void BM_Get_ESAD_Westbound3000(benchmark::State& state) {
    auto& p = winds().program();
    auto& m = p.frm_mtt();
    const std::string from = block(53.4, -6.3), to = block(33.0, -72.0);
    routebuilder::tracks::MttWinds::Hold hold(m.winds);
    double esad = 0;
    for (auto _ : state) {
        esad = routebuilder::Get_ESAD(p, m, from, to, 0);
        benchmark::DoNotOptimize(esad);
    }
    state.counters["NM"] = p.rout.dist_nm;
    state.counters["ESAD"] = esad;
}
BENCHMARK(BM_Get_ESAD_Westbound3000)->Unit(benchmark::kMicrosecond);

void BM_GC_ESAD_LongestLattice(benchmark::State& state) {
    auto& p = winds().program();
    auto& m = p.frm_mtt();
    auto& t = p.frm_rdbg();
    auto& w = p.frm_rout();
    // Nearly antipodal ends, so the reference is about as long as a great circle gets.
    w.Txt_APT1.Text(record(50.0, -100.0));
    w.Txt_APT2.Text(record(-49.9, 79.0));
    t.LstSID.Clear();
    t.LstARD.Clear();
    t.LstSID.AddItem(record(50.0, -100.0));
    t.LstARD.AddItem(record(-49.9, 79.0));
    routebuilder::GC_Track(p);
    const double reference = p.rout.dist_nm;
    std::vector<std::string> sel, gcx;
    for (int i = 0; i < t.Lst_GCSel.ListCount(); ++i) sel.push_back(t.Lst_GCSel.List(i));
    for (int i = 0; i < t.Lst_GCX.ListCount(); ++i) gcx.push_back(t.Lst_GCX.List(i));
    for (auto _ : state) {
        state.PauseTiming();
        t.Lst_GCSel.Clear();
        t.Lst_GCX.Clear();
        for (const auto& l : sel) t.Lst_GCSel.AddItem(l);
        for (const auto& l : gcx) t.Lst_GCX.AddItem(l);
        state.ResumeTiming();
        routebuilder::GC_ESAD(p, m);
    }
    state.counters["reference_NM"] = reference;
    state.counters["steps"] = static_cast<double>(sel.size() - 1);
    const std::string first = t.Lst_GCSel.List(0);
    state.counters["total_ESAD"] = shared::Cols_Val(first, 32, 36);
    state.SetLabel("choice " + std::string(shared::Cols(first, 38, 42)));
}
BENCHMARK(BM_GC_ESAD_LongestLattice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
