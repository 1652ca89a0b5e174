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
#include "tests/planner/demo_install_test.h"

namespace engine2_test {

namespace fs = std::filesystem;
using planner_test::kNow;
using planner_test::Source;

// Takes the schedule record of the flight number into the entry fields, flown a day after the
// tests' "now", with its first route chosen: the record's row, -1 when the flight is not listed
// or has no route.
inline int Choose_Schedule_Flight(planner::frm_MANAGER& m, const std::string& number) {
    for (int i = 0; i < m.Lst_Flight.ListCount(); ++i) {
        if (m.Lst_Flight.List(i).substr(6, 4) != number) continue;
        m.Lst_Flight.ListIndex(i);
        m.Txt_DATE.Text("26.12.17");
        if (m.Lst_COMP.ListCount() == 0) return -1;
        m.Lst_COMP.Selected(0, true);
        return i;
    }
    return -1;
}

class CalcTest : public planner_test::DemoInstallTest {
protected:
    CalcTest() : DemoInstallTest("travenor_eng2_") {}

    void SetUp() override {
        DemoInstallTest::SetUp();
        fs::create_directories(root_ / "Weather" / "UWX");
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
        DemoInstallTest::TearDown();
    }

    // Takes the schedule record of the flight number into the entry fields, flown a day after
    // the test's "now", with its first route chosen. False when the flight is not listed.
    bool Choose_Flight(const std::string& number) {
        if (Choose_Schedule_Flight(m(), number) < 0) return false;
        // What the route choice itself said is not the calculation's.
        host_->clear_events();
        return true;
    }

    planner::CalcWindows& win() { return *win_; }
    planner::Frm_REPORT& rep() { return win_->report_window; }
    planner::Calc_Context& cx() { return *cx_; }

    std::unique_ptr<planner::CalcWindows> win_;
    std::unique_ptr<planner::Output_Driver> out_;
    std::unique_ptr<planner::Calc_Context> cx_;
};

} // namespace engine2_test
