// The enroute section over a synthetic world-scale database (150,000 airway records), indexed
// with the index builder's code: the airways through a point that lies on ten of them listed
// in under 0.5 ms, since a listing reads only that point's run of RTI entries; Set_Section of
// an enroute section of 200 points with the great-circle reference of a 5,000 NM route in
// under 5 ms.
#include "bench/indexed_world.h"
#include "navindex/gen/compose.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/airway_lists.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/sections.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace navdb = shared::navdb;

// The indexed world database and a started route builder on it, made once per process.
class World {
public:
    World() {
        root_ = bench_world::Make_Indexed_Navdb("routeawy", world_with_a_busy_point());
        std::ofstream(root_ / "XVK.INI", std::ios::binary) << "PFONT=Courier New\r\n";
        std::ofstream(root_ / "AREA.INI", std::ios::binary) << "EUR Europe\r\nCAN Canada\r\n";
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        program_ = std::make_unique<routebuilder::RouterProgram>(o);
        program_->start();
        if (!program_->frm_rout().Visible()) std::abort();
        busiest_point();
    }
    ~World() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    routebuilder::RouterProgram& program() { return *program_; }
    // The waypoint key with the most RTI entries, and how many it has.
    const std::string& key() const { return key_; }
    int entries() const { return entries_; }

private:
    // The world lies no point on more than a few airways: the point on the most gets reversed
    // copies of its airways under names of their own until ten pass through it.
    static navindex::gen::NavdbLines world_with_a_busy_point() {
        navindex::gen::NavdbLines world =
            navindex::gen::synthetic_world(navindex::gen::WorldSize{});
        using navdb::AirwayRecord;
        const auto field = [](const std::string& rec, navdb::Field f) {
            return rec.size() >= static_cast<std::size_t>(f.last())
                       ? rec.substr(f.first - 1, f.width)
                       : std::string();
        };
        std::map<std::string, int> on;
        for (const std::string& r : world.awy)
            if (field(r, AirwayRecord::Direct) != "DCT") ++on[field(r, navdb::WaypointLine::Key)];
        std::string busy;
        int most = 0;
        for (const auto& [k, n] : on)
            if (n > most) {
                busy = k;
                most = n;
            }
        std::vector<std::string> added;
        int copies = 0;
        for (std::size_t i = 0; i < world.awy.size() && most + copies < 10; ++i) {
            const std::string& r = world.awy[i];
            if (field(r, navdb::WaypointLine::Key) != busy ||
                field(r, AirwayRecord::Direct) == "DCT")
                continue;
            // The run of the airway, first to last record.
            const std::string key = field(r, AirwayRecord::AirwayKey);
            std::size_t a = i, b = i;
            while (a > 0 && field(world.awy[a - 1], AirwayRecord::AirwayKey) == key) --a;
            while (b + 1 < world.awy.size() &&
                   field(world.awy[b + 1], AirwayRecord::AirwayKey) == key)
                ++b;
            std::string desc = field(r, AirwayRecord::Descriptor);
            const std::string from = desc.substr(14, 5), to = desc.substr(20, 5);
            std::string name = "ZR" + std::to_string(++copies);
            name.resize(5, ' ');
            desc.replace(0, 5, name);
            desc.replace(14, 5, to);
            desc.replace(20, 5, from);
            for (std::size_t n = b + 1; n-- > a;) {
                std::string c = world.awy[n];
                c.replace(AirwayRecord::Descriptor.first - 1, 25, desc);
                char& way = c[AirwayRecord::OneWay.first - 1];
                way = way == 'F' ? 'B' : way == 'B' ? 'F' : way;
                added.push_back(c);
            }
        }
        world.awy.insert(world.awy.end(), added.begin(), added.end());
        return world;
    }

    void busiest_point() {
        navdb::RecordFile rti;
        rti.open(root_ / "NAVDB" / "RTI.dat", navdb::RtiRecord::Length, false);
        std::map<std::string, int> count;
        std::string rec;
        for (std::int64_t n = 1; n <= rti.count(); ++n)
            if (rti.read(n, rec)) ++count[navdb::get(rec, navdb::RtiRecord::Key)];
        for (const auto& [k, c] : count)
            if (c > entries_) {
                key_ = k;
                entries_ = c;
            }
    }

    fs::path root_;
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
    std::string key_;
    int entries_ = 0;
};

World& world() {
    static World w;
    return w;
}

std::string block(double lat, double lon) {
    char b[40];
    std::snprintf(b, sizeof b, "%08ld%09ld00000", std::lround(lat * 100000),
                  std::lround(lon * 100000));
    return b;
}

// A route line at a position, with a waypoint key.
std::string line(const std::string& ident, double lat, double lon, const std::string& key) {
    std::string r(160, ' ');
    r.replace(7, ident.size(), ident);
    r.replace(49, 22, block(lat, lon));
    r.replace(71, key.size(), key);
    return r;
}

// The enroute section's current point lies on the most airways of the world, both levels on.
void BM_Get_AWY(benchmark::State& state) {
    auto& p = world().program();
    routebuilder::Frm_ROUT& w = p.frm_rout();
    w.Chk_HIGH.Value(ui::vbChecked);
    w.Chk_LOW.Value(ui::vbChecked);
    w.LstMAP.Clear();
    w.LstMAP.AddItem(line("BUSY", 50, 10, world().key()));
    p.rout.insert_index = 0;
    for (auto _ : state) routebuilder::Get_AWY(p);
    state.counters["rti_entries"] = world().entries();
    state.counters["airways"] = w.cboAWY.ListCount();
    if (w.cboAWY.ListCount() == 0) state.SkipWithError("no airway listed");
}
BENCHMARK(BM_Get_AWY)->Unit(benchmark::kMicrosecond);

// An enroute section of 200 points between the departure's end at 50N 0 and the arrival's
// start at 30N 120W, 5,046 NM apart: the section loaded, the map redrawn in the default layers,
// the airways of its last point listed and the reference track rebuilt.
void BM_Set_Section_Enroute(benchmark::State& state) {
    auto& p = world().program();
    routebuilder::Frm_ROUT& w = p.frm_rout();
    routebuilder::Frm_RDBG& t = p.frm_rdbg();
    const std::string key = world().key();
    w.Txt_APT1.Text(line("EDEP", 50.2, 0.2, key));
    w.Txt_APT2.Text(line("KDES", 30.1, -120.2, key));
    t.LstSID.Clear();
    t.LstSID.AddItem(line("SIDX", 50, 0, key));
    t.LstARD.Clear();
    t.LstARD.AddItem(line("STRX", 30, -120, key));
    p.rout.route_section = routebuilder::kSectionEnroute;
    std::vector<std::string> enroute;
    for (int i = 0; i < 200; ++i)
        enroute.push_back(
            line("P" + std::to_string(i), 50 - i * 20.0 / 199, -i * 120.0 / 199, key));
    for (auto _ : state) {
        state.PauseTiming();
        t.LstRTD.Clear();
        for (const std::string& r : enroute) t.LstRTD.AddItem(r);
        state.ResumeTiming();
        routebuilder::Set_Section(p);
    }
    state.counters["points"] = w.LstMAP.ListCount();
    state.counters["gc_points"] = t.Lst_GC.ListCount();
    // The reference distance, from the first line of the lattice path.
    if (t.Lst_GCSel.ListCount() > 0)
        state.counters["gc_ref_nm"] = std::atof(t.Lst_GCSel.List(0).substr(23, 6).c_str());
    state.counters["airways"] = w.cboAWY.ListCount();
    if (!w.mnu_TRACK.Enabled() || t.Lst_GC.ListCount() < 10)
        state.SkipWithError("no great-circle reference");
}
BENCHMARK(BM_Set_Section_Enroute)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
