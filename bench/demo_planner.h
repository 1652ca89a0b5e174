// The main program's calculation on a temporary copy of the demo installation, for the
// benchmarks: the demo's routes, aircraft, airlines and schedule with the loaders' navigation
// fixture, an empty Weather\UWX, and "now" at 2026-12-16 12:00 UTC.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_command.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"
#include "platform/ui/test_host.h"

namespace bench_demo {

namespace fs = std::filesystem;

inline fs::path Source(const std::string& rel) {
    return fs::path(TRAVENOR_SOURCE_DIR) / rel;
}

struct Demo_Planner {
    fs::path root;
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::Loading> ld;
    std::unique_ptr<planner::CalcWindows> win;
    std::unique_ptr<planner::Output_Driver> out;
    std::unique_ptr<planner::Calc_Context> cx;

    // Lays the installation out in a fresh temporary folder `name` + the process id.
    explicit Demo_Planner(const std::string& name)
        : root(fs::temp_directory_path() / (name + std::to_string(::getpid()))) {
        fs::remove_all(root);
        const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::create_directories(root);
        fs::copy(Source("demo/planner"), root, copy);
        fs::copy(Source("demo/aircraft"), root / "Aircraft", copy);
        fs::copy(Source("tests/fixtures/loaders"), root, copy);
        fs::create_directories(root / "Flplan" / "Company");
        fs::copy_file(Source("demo/schedule/Schedule.sdl"),
                      root / "Flplan" / "Company" / "Schedule.sdl");
        fs::create_directories(root / "Weather" / "UWX");
    }
    ~Demo_Planner() { fs::remove_all(root); }
    Demo_Planner(const Demo_Planner&) = delete;
    Demo_Planner& operator=(const Demo_Planner&) = delete;

    // Dates every file of the installation an hour back, as a user's files are when a
    // calculation reads them: a file written in the last two seconds may still change within
    // its time stamp and is read again at each use, which the set-up's fresh copies would be.
    void Settle() {
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) fs::last_write_time(e.path(), past);
    }

    // Starts the program on the installation as the files now are, with its calculation.
    void Start() {
        ui::ProgramOptions o;
        o.install_dir = root.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        ld = planner::install_loading_handlers(*prg);
        prg->Init_State();
        prg->request().set_clock([] { return 1797422400; });
        prg->fman.utc_now = 1797422400;
        prg->frm_dbg().Load();
        prg->frm_manager().Load();
        win = std::make_unique<planner::CalcWindows>(*prg, *ld);
        win->report_window.Load();
        out = std::make_unique<planner::Output_Driver>(*prg, *win);
        win->outputs = out.get();
        cx = std::make_unique<planner::Calc_Context>(*prg, *ld);
        planner::MAINPAGE(*ld);
        std::string missing;
        planner::Load_APT(*ld, missing);
        planner::AIRLN_Load(*ld);
        planner::SCHED_Load(*ld, 2);
    }

    // The flight of the schedule with this number, flown on 2026-12-17.
    void Choose_Flight(const std::string& number) {
        auto& m = prg->frm_manager();
        for (int i = 0; i < m.Lst_Flight.ListCount(); ++i)
            if (m.Lst_Flight.List(i).substr(6, 4) == number) m.Lst_Flight.ListIndex(i);
        m.Txt_DATE.Text("26.12.17");
    }

    void Run() {
        planner::CALC_Start(*cx, *win);
        host.clear_events();
    }
};

} // namespace bench_demo
