// A main-program context with a calculation context on a temporary installation, small
// performance tables of round numbers, and a builder of calculation rows.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/passes/passes.h"
#include "platform/ui/test_host.h"
#include "shared/text/columns.h"
#include "tests/planner/table_rows.h"

namespace eng_test {

namespace fs = std::filesystem;

using table_rows::Fill;
using table_rows::Header;
using table_rows::Line;

struct Point {
    const char* ident;
    double dist;
    int course = 90;
    const char* min_alt = "     ";
    const char* max_alt = "     ";
    char kind = ' ';
};

class EngineTest : public ::testing::Test {
public:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("travenor_eng1_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Weather" / "UWX");
        ui::ProgramOptions o;
        o.install_dir = dir_.string();
        o.host = &host_;
        prg_ = std::make_unique<planner::Program>(o);
        prg_->Init_State();
        ld_ = std::make_unique<planner::Loading>(*prg_);
        cx_ = std::make_unique<planner::Calc_Context>(*prg_, *ld_);
        auto& f = prg_->fman;
        f.rte_ofs = 50;
        f.fuel_fac = 1;
        f.perf_fac = 1000; // tables in tonnes
        f.bias_fac = 1;
        f.fix_wind = 1;
        f.acft_rec = std::string(120, ' ');
        shared::Put_Cols(f.acft_rec, 48, 59, "100010001000");
        shared::Put_Cols(f.acft_rec, 95, 97, "280");   // climb speed
        shared::Put_Cols(f.acft_rec, 100, 102, "280"); // descent speed
        main().Lbl_CruMAX.Caption("390");
        Round_Tables();
    }
    void TearDown() override {
        cx_.reset();
        ld_.reset();
        prg_.reset();
        fs::remove_all(dir_);
    }

    // Tables of round numbers, the same at 50 t and 70 t:
    //   climb from the ground: FL100 20 NM 5 min 300 kg; FL350 100 NM 20 min 1200 kg
    //   cruise FL300 and FL350: Mach .78, TAS 450 kt, 2400 kg/h
    //   descent to the ground: FL100 30 NM 8 min 150 kg; FL350 120 NM 24 min 300 kg
    //   level by weight: FL350 up to 70 t
    void Round_Tables() {
        Fill(dbg().Lst_CLI,
             {Header("CLIMB"), Line({100, 50, 0, 20, 5, 300}), Line({100, 70, 0, 20, 5, 300}),
              Line({350, 50, 0, 100, 20, 1200}), Line({350, 70, 0, 100, 20, 1200})});
        Fill(dbg().Lst_CLI_TMP, {"000000"});
        Fill(dbg().Lst_CRU,
             {Header("CRUISE"), Line({300, 50, 78, 450, 2400}), Line({300, 70, 78, 450, 2400}),
              Line({350, 50, 78, 450, 2400}), Line({350, 70, 78, 450, 2400})});
        Fill(dbg().Lst_DEC,
             {Header("DESCENT"), Line({100, 60, 30, 8, 150}), Line({350, 60, 120, 24, 300})});
        Fill(dbg().Lst_FLTLVL, {Header("LEVELS"), Line({50, 0, 0, 350}), Line({70, 0, 0, 350})});
    }

    // A calculation row at 50N 10E (no variation) for one point.
    static std::string Row(const Point& p) {
        std::string r(204, ' ');
        shared::Put_Cols(r, 1, 3, "DCT");
        shared::Put_Cols(r, 8, 12, p.ident);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%03d", p.course);
        shared::Put_Cols(r, 25, 27, buf);
        std::snprintf(buf, sizeof buf, "%05.1f", p.dist);
        shared::Put_Cols(r, 29, 33, buf);
        shared::Put_Cols(r, 63, 67, buf);
        shared::Put_Cols(r, 100, 121,
                         "05000000001000000"
                         "00000");
        r[144] = p.kind;
        shared::Put_Cols(r, 174, 178, p.min_alt);
        shared::Put_Cols(r, 180, 184, p.max_alt);
        return r;
    }

    // Lst_Calc from points, with the two reserved rows; the last point is the initial/final fix.
    void Route(const std::vector<Point>& pts) {
        std::vector<std::string> rows;
        for (const auto& p : pts) rows.push_back(Row(p));
        rows.push_back(planner::Reserved_Row(50));
        rows.push_back(planner::Reserved_Row(50));
        Fill(dbg().Lst_Calc, rows);
        prg_->fman.iaf_idx = static_cast<double>(pts.size()) - 1;
        std::string apt(140, ' ');
        shared::Put_Cols(apt, 1, 4, "EDEP");
        shared::Put_Cols(apt, 94, 98, "00000");
        shared::Put_Cols(apt, 130, 132, "050");
        main().Lbl_DEPAPT.Caption(apt);
        main().Lbl_DESAPT.Caption(apt);
    }

    // Both passes over the route as a calculation runs them: the descent backward from the
    // initial/final fix at 60 t, then forward from the departure at 65 t, at FL350 wanted.
    void Both_Passes() {
        fman().pass_wt = 60000;
        fman().cru_fl = 350;
        planner::DES_Calc(cx());
        fman().pass_first = 0;
        fman().pass_last = static_cast<std::int16_t>(fman().tod_idx - 1);
        double weight = 65000;
        planner::RTE_Calc(cx(), weight);
    }

    std::string row(int i) { return dbg().Lst_Calc.List(i); }
    std::string col(int i, int a, int b) { return std::string(shared::Cols(row(i), a, b)); }

    planner::Program& prg() { return *prg_; }
    planner::MDL_FMAN& fman() { return prg_->fman; }
    planner::frm_MANAGER& main() { return prg_->frm_manager(); }
    planner::Frm_DBG& dbg() { return prg_->frm_dbg(); }
    planner::Calc_Context& cx() { return *cx_; }

    fs::path dir_;
    ui::TestHost host_;
    std::unique_ptr<planner::Program> prg_;
    std::unique_ptr<planner::Loading> ld_;
    std::unique_ptr<planner::Calc_Context> cx_;
};

} // namespace eng_test
