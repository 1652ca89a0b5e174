// A demo installation with the calculation's windows and the output driver, for the report
// interpreter and the driver. Templates are written into Flplan\Reports by the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "planner/output/output_driver.h"
#include "planner/output/template_lines.h"
#include "planner/scenario/calc_windows.h"
#include "tests/planner/demo_install_test.h"

namespace output_test {

namespace fs = std::filesystem;

class OutputTest : public planner_test::DemoInstallTest {
protected:
    OutputTest() : DemoInstallTest("travenor_out_") {}

    void SetUp() override {
        DemoInstallTest::SetUp();
        win_ = std::make_unique<planner::CalcWindows>(*prg_, *ld_);
        win_->report_window.Load();
        out_ = std::make_unique<planner::Output_Driver>(*prg_, *win_);
        out_->Decimal_Separator('.');
        s().out_fuel_fac = 1;
        s().out_fuel_fmt = "0";
        s().out_wt_fac = 1;
        s().out_wt_fmt = "0";
    }
    void TearDown() override {
        out_.reset();
        win_.reset();
        DemoInstallTest::TearDown();
    }

    planner::Report_Context& cx() { return out_->context(); }
    planner::Frm_REPORT& rep() { return win_->report_window; }

    // Interprets one line; its rows are then in OS() or OUT().
    bool Line(std::string text, std::int16_t flag = 0) {
        return planner::FLP_Line(cx(), text, flag);
    }
    // The one row a field line gives in the flight-plan list (cleared first).
    std::string Filled(const std::string& text) {
        rep().Lst_OUT.Clear();
        EXPECT_TRUE(Line(text));
        return rep().Lst_OUT.ListCount() == 1 ? rep().Lst_OUT.List(0) : "<no single row>";
    }
    std::vector<std::string> OS() { return Rows(rep().Lst_OS); }
    std::vector<std::string> OUT() { return Rows(rep().Lst_OUT); }

    fs::path Reports() { return root_ / "Flplan" / "Reports"; }
    // Writes a file of the report folder byte for byte.
    void Write(const std::string& name, const std::string& bytes) {
        fs::create_directories(Reports());
        std::ofstream(Reports() / name, std::ios::binary) << bytes;
    }
    // Removes every template of the demo, so a test sees only its own.
    void No_Templates() {
        fs::remove_all(Reports());
        fs::create_directories(Reports());
    }

    std::unique_ptr<planner::CalcWindows> win_;
    std::unique_ptr<planner::Output_Driver> out_;
};

} // namespace output_test
