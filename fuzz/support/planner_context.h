// A main-program context for the planner's file readers: the demo installation copied once into
// the scratch folder, and per input a fresh context on it, with its loaders installed and its
// windows loaded as the start-up leaves them, driven by the test host.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/support/scratch.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "platform/ui/test_host.h"

namespace fuzz {

// Copies the demo installation into the scratch folder (call once per process).
inline void lay_out_demo(Scratch& s) {
    s.fresh();
    s.copy_source("demo/planner", "");
    s.copy_source("demo/aircraft", "Aircraft");
    s.copy_source("demo/install/XVK.INI", "XVK.INI");
    s.copy_source("demo/schedule/Schedule.sdl", "Flplan\\Company\\Schedule.sdl");
    s.copy_source("tests/fixtures/loaders/NAVDB", "NAVDB");
}

class PlannerContext {
public:
    explicit PlannerContext(const platform::fs::Installation& inst) {
        ui::ProgramOptions o;
        o.install_dir = inst.root().string();
        o.host = &host_;
        prg_ = std::make_unique<planner::Program>(o);
        ld_ = planner::install_loading_handlers(*prg_);
        prg_->Init_State();
        // 2026-12-16 12:00 UTC, within the demo schedule's season.
        prg_->request().set_clock([] { return std::int64_t{1797422400}; });
        prg_->fman.utc_now = 1797422400;
        prg_->fman.main_title = "XVK2003";
        prg_->frm_dbg().Load();
        prg_->frm_manager().Load();
    }
    ~PlannerContext() {
        ld_.reset();
        prg_.reset();
    }

    planner::Program& prg() { return *prg_; }
    planner::Loading& ld() { return *ld_; }
    planner::frm_MANAGER& m() { return prg_->frm_manager(); }
    // The host, to queue the answers of the dialogs a reader asks.
    ui::TestHost& host() { return host_; }
    // The main page's start-up, the airports, the airlines and the whole demo schedule, as
    // the main window holds them once started.
    void load_flights() {
        planner::MAINPAGE(*ld_);
        std::string missing;
        planner::Load_APT(*ld_, missing);
        planner::AIRLN_Load(*ld_);
        planner::SCHED_Load(*ld_, 2);
    }

private:
    ui::TestHost host_;
    std::unique_ptr<planner::Program> prg_;
    std::unique_ptr<planner::Loading> ld_;
};

} // namespace fuzz
