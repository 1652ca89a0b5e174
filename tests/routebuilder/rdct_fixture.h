// The user-data editor on a route builder over the small test database, with the local date
// fixed (15 December 2026) so the creation stamps read "2612".
#pragma once

#include "router_fixture.h"

#include <sstream>

#include "routebuilder/tracks/frm_rdct.h"
#include "shared/navdb/files.h"
#include "shared/time/dates.h"

namespace routebuilder_test {

class RdctTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kFixtureNavdata, encoded_);
        Write(root_ / "NAVDB" / "CRT" / "EU.CRT", "x\r\n");
        Write(root_ / "NAVDB" / "CRT" / "AM.CRT", "x\r\n");
    }
    void Open() {
        host_ = std::make_unique<ui::TestHost>();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = host_.get();
        o.local_time = shared::Days_From_Civil(2026, 12, 15) * shared::kSecondsPerDay + 43200;
        prg_ = std::make_unique<routebuilder::RouterProgram>(o);
        d().Load();
        d().Show();
    }
    routebuilder::Frm_RDCT& d() { return prg_->frm_rdct(); }

    std::string Read(const std::string& rel) const {
        std::ifstream in(root_ / rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& rel) const { return fs::exists(root_ / rel); }
    std::vector<std::string> Box_Titles() const {
        std::vector<std::string> t;
        for (const auto& b : host_->boxes()) t.push_back(b.title);
        return t;
    }

    static void Type(ui::TextBox& box, const std::string& text) { box.user_edit(text); }

    // Fills the left frame as a user types it; the boxes normalise as they lose the focus.
    void Fields(const std::string& id, const std::string& lat, const std::string& latmin,
                const std::string& lon, const std::string& lonmin, const std::string& cc = "XA") {
        Type(d().Txt_ID, id);
        Type(d().Txt_LatDeg, lat);
        Type(d().Txt_Latmin, latmin);
        Type(d().Txt_LonDeg, lon);
        Type(d().Txt_LonMin, lonmin);
        Type(d().Txt_CC, cc);
        Type(d().Txt_AREA, "EUR");
        Type(d().Txt_FIR, "XAAA");
        Type(d().Txt_UIR, ""); // tabbing on: FIR loses the focus
    }
    void Create_Waypoint(const std::string& id, const std::string& lat = "50",
                         const std::string& lon = "10") {
        Fields(id, lat, "30", lon, "15");
        d().Cmd_Create.user_click();
    }
    // Searches the right frame for an ident and adds the first point found.
    void Add_Point(const std::string& ident) {
        Type(d().TxtNAV, ident);
        d().user_key_down(ui::vbKeyReturn);
        if (!d().Cmd_ADD.Enabled()) { // several found: the first is chosen by a click
            d().Lst_Nav.user_choose(1);
            d().Lst_Nav.user_choose(0);
        }
        d().Cmd_ADD.user_click();
    }
    void Save_Segment(const std::vector<std::string>& idents) {
        d().Cmd_CLRSEG.Enabled(true);
        d().Cmd_CLRSEG.user_click();
        for (const auto& i : idents) Add_Point(i);
        d().Cmd_SAVESEG.user_click();
    }

    bool encoded_ = false;
};

} // namespace routebuilder_test
