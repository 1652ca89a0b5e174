// A temporary installation made from the demo data and the loaders' fixture airports, with a
// main program context, its loaders, the calculation's windows and the output driver.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"
#include "platform/ui/test_host.h"

namespace engine2_test {

namespace fs = std::filesystem;

inline fs::path Source(const std::string& rel) {
    return fs::path(TRAVENOR_SOURCE_DIR) / rel;
}

// 2026-12-16 12:00 UTC, within the demo schedule's season.
inline constexpr std::int64_t kNow = 1797422400;

class CalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("travenor_eng2_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(Source("demo/planner"), root_, copy);
        fs::copy(Source("demo/aircraft"), root_ / "Aircraft", copy);
        fs::copy(Source("tests/fixtures/loaders"), root_, copy);
        fs::create_directories(root_ / "Flplan" / "Company");
        fs::create_directories(root_ / "Weather" / "UWX");
        fs::copy_file(Source("demo/schedule/Schedule.sdl"),
                      root_ / "Flplan" / "Company" / "Schedule.sdl");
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
        win_ = std::make_unique<planner::CalcWindows>(*prg_, *ld_);
        win_->report_window.Load();
        out_ = std::make_unique<planner::Output_Driver>(*prg_, *win_);
        win_->outputs = out_.get();
        cx_ = std::make_unique<planner::Calc_Context>(*prg_, *ld_);
        planner::MAINPAGE(*ld_);
        std::string missing;
        planner::Load_APT(*ld_, missing);
        ASSERT_EQ(missing, "");
        ASSERT_TRUE(planner::AIRLN_Load(*ld_));
        planner::SCHED_Load(*ld_, 2);
    }
    void TearDown() override {
        cx_.reset();
        out_.reset();
        win_.reset();
        ld_.reset();
        prg_.reset();
        fs::remove_all(root_);
    }

    // Takes the schedule record of the flight number into the entry fields, flown a day after
    // the test's "now", with its first route chosen. False when the flight is not listed.
    bool Choose_Flight(const std::string& number) {
        for (int i = 0; i < m().Lst_Flight.ListCount(); ++i) {
            if (m().Lst_Flight.List(i).substr(6, 4) != number) continue;
            m().Lst_Flight.ListIndex(i);
            m().Txt_DATE.Text("26.12.17");
            if (m().Lst_COMP.ListCount() == 0) return false;
            m().Lst_COMP.Selected(0, true);
            // What the route choice itself said is not the calculation's.
            host_->clear_events();
            return true;
        }
        return false;
    }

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
    planner::CalcWindows& win() { return *win_; }
    planner::Frm_REPORT& rep() { return win_->report_window; }
    planner::Calc_Context& cx() { return *cx_; }
    ui::TestHost& host() { return *host_; }

    fs::path root_;
    std::unique_ptr<ui::TestHost> host_;
    std::unique_ptr<planner::Program> prg_;
    std::unique_ptr<planner::Loading> ld_;
    std::unique_ptr<planner::CalcWindows> win_;
    std::unique_ptr<planner::Output_Driver> out_;
    std::unique_ptr<planner::Calc_Context> cx_;
};

} // namespace engine2_test
