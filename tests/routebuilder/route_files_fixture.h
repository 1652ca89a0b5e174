// A route builder on the demo navigation data with the demo installation's route files, the
// owner the demo's: for the tests of saving and opening routes and trunc routes.
#pragma once

#include "router_fixture.h"

#include "routebuilder/core/flight_plan.h"

namespace routebuilder_test {

// The demo installation's route files on the demo navigation data; the owner is the demo's.
class RouteFilesTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kDemoNavdata);
        fs::copy(Source("demo/planner/Flplan"), root_ / "Flplan", fs::copy_options::recursive);
        for (const char* d : {"Alternate", "Trunc"}) fs::create_directories(root_ / "Flplan" / d);
        Start();
        s().owner_text = "TRAVENOR DEMO";
    }
    routebuilder::Rout_Handlers& h() { return prg().rout_handlers; }
    std::string Suite(const std::string& rel) { return prg().installation().folder() + "\\" + rel; }
    static std::string Bytes_Of(const fs::path& p) {
        std::string data;
        platform::fs::read_file(p, data);
        return data;
    }
    std::string Bytes(const std::string& rel) { return Bytes_Of(root_ / rel); }
    void Open(const std::string& name) {
        host().queue_file(Suite("Flplan\\Flightplans\\" + name));
        h().mnu_Rload_Click();
    }
    // The flight plan of the sections, as every save makes it first (a save with a reference
    // distance rebuilds the editor, which empties it).
    void Plan() {
        routebuilder::FPL_Create(prg());
        routebuilder::FPL_HDG(prg());
    }
    void Save_As(const std::string& rel) {
        host().queue_file(Suite(rel));
        h().mnu_Rsave_Click();
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> b;
        for (const auto& e : host().events())
            if (e.rfind("BOX ", 0) == 0) b.push_back(e);
        return b;
    }
    // What an open or save must leave alone.
    std::vector<std::string> Editor() {
        std::vector<std::string> e{
            w().Txt_APT1.Text(), w().Txt_APT2.Text(),           w().Caption(),
            s().route_name,      std::to_string(s().edit_mode), std::to_string(s().route_saved)};
        for (const ui::ListControl* l : {&t().LstSID, &t().LstRTD, &t().LstARD})
            for (const auto& r : Rows(*l)) e.push_back(r);
        return e;
    }
};

} // namespace routebuilder_test
