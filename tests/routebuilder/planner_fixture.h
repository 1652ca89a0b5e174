// The main program on a route builder's installation, its route loader ready: for the round
// trips of route files through both programs.
#pragma once

#include "router_fixture.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"

namespace routebuilder_test {

// The main program on the same installation, its route loader ready.
struct Planner {
    explicit Planner(const fs::path& root) {
        ui::ProgramOptions o;
        o.install_dir = root.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        ld = planner::install_loading_handlers(*prg);
        prg->Init_State();
        prg->frm_dbg().Load();
        prg->frm_manager().Load();
        planner::MAINPAGE(*ld);
    }
    struct Loaded {
        std::int16_t result;
        std::vector<std::string> calc, levels;
        std::string via, cycle, dep, des;
    };
    Loaded Load(const std::string& name) {
        planner::frm_MANAGER& m = prg->frm_manager();
        m.Lst_COMP.Clear();
        m.Lst_COMP.AddItem(name);
        Loaded l;
        l.result = planner::RTE_Load(*ld, 0);
        l.calc = Rows(prg->frm_dbg().Lst_Calc);
        l.levels = Rows(prg->frm_dbg().Lst_OTS_FL);
        l.via = m.Txt_via.Text();
        l.cycle = prg->fman.rte_cycle;
        l.dep = m.Lbl_DEPAPT.Caption();
        l.des = m.Lbl_DESAPT.Caption();
        return l;
    }
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::Loading> ld;
};

} // namespace routebuilder_test
