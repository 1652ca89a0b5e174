// A test on a temporary installation made from the demo data and the loaders' fixtures, with a
// main program context on it whose loaders are installed and whose main and debug windows are
// loaded, under the test host. "Now" is fixed at 2026-12-16 12:00 UTC.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "platform/ui/test_host.h"

namespace planner_test {

namespace fs = std::filesystem;

inline fs::path Source(const std::string& rel) {
    return fs::path(TRAVENOR_SOURCE_DIR) / rel;
}

// Copies the demo routes, airlines, aircraft and schedule and the loaders' navigation fixture
// into an installation folder, over what it holds.
inline void Lay_Out_Demo(const fs::path& root) {
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(Source("demo/planner"), root, copy);
    fs::copy(Source("demo/aircraft"), root / "Aircraft", copy);
    fs::copy(Source("tests/fixtures/loaders"), root, copy);
    fs::create_directories(root / "Flplan" / "Company");
    fs::copy_file(Source("demo/schedule/Schedule.sdl"),
                  root / "Flplan" / "Company" / "Schedule.sdl",
                  fs::copy_options::overwrite_existing);
    // The shared settings file that makes the folder an installation every program starts on.
    if (!fs::exists(root / "XVK.INI"))
        std::ofstream(root / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
}

// 2026-12-16 12:00 UTC, a Wednesday within the demo schedule's season.
inline constexpr std::int64_t kNow = 1797422400;

class DemoInstallTest : public ::testing::Test {
protected:
    // `prefix` names the temporary folder, which also carries the process and the test, since
    // ctest runs the cases side by side.
    explicit DemoInstallTest(const char* prefix) : prefix_(prefix) {}

    void SetUp() override {
        root_ = fs::temp_directory_path() /
                (prefix_ + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        Lay_Out_Demo(root_);
        Start();
    }
    void TearDown() override {
        ld_.reset();
        prg_.reset();
        fs::remove_all(root_);
    }

    // A fresh context on the installation (the first is made by SetUp).
    void Start() {
        ld_.reset();
        prg_.reset();
        host_ = std::make_unique<ui::TestHost>();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = host_.get();
        prg_ = std::make_unique<planner::Program>(o);
        ld_ = planner::install_loading_handlers(*prg_);
        prg_->Init_State();
        prg_->request().set_clock([] { return kNow; });
        prg_->fman.utc_now = kNow;
        prg_->fman.main_title = "XVK2003";
        prg_->frm_dbg().Load();
        prg_->frm_manager().Load();
    }

    // Box events recorded so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> b;
        for (const auto& e : host_->events())
            if (e.rfind("BOX ", 0) == 0) b.push_back(e);
        return b;
    }
    static std::vector<std::string> Rows(const ui::ListControl& l) {
        std::vector<std::string> r;
        for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
        return r;
    }

    planner::Program& prg() { return *prg_; }
    planner::Loading& ld() { return *ld_; }
    planner::frm_MANAGER& m() { return prg_->frm_manager(); }
    planner::Frm_DBG& dbg() { return prg_->frm_dbg(); }
    planner::MDL_FMAN& s() { return prg_->fman; }
    ui::TestHost& host() { return *host_; }

    std::string prefix_;
    fs::path root_;
    std::unique_ptr<ui::TestHost> host_;
    std::unique_ptr<planner::Program> prg_;
    std::unique_ptr<planner::Loading> ld_;
};

} // namespace planner_test
