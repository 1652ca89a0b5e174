// The demo route KBOSEIDW.001 ends as a dispatcher builds its arrival in the route builder: the
// arrival route BEL1D, the approach I28 and what the procedure chain adds after it (the
// go-around G28 and, as G28 ends at DUB away from the arrival, I28 once more).
#include "route_files_fixture.h"

#include "routebuilder/core/route_file.h"
#include "shared/text/trim.h"

namespace routebuilder_test {
namespace {

std::string Airport(const ui::ComboBox& list, const std::string& icao) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).rfind(icao, 0) == 0) return list.List(i);
    return "";
}

// The rows of a section without their line ends.
std::vector<std::string> Lines(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (std::string r : rows) {
        while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) r.pop_back();
        out.push_back(std::move(r));
    }
    return out;
}

void Choose(ui::ComboBox& c, const std::string& name) {
    for (int i = 0; i < c.ListCount(); ++i)
        if (shared::Trim(c.List(i).substr(0, 12)) == name) {
            c.user_choose(i);
            return;
        }
    ADD_FAILURE() << name << " not offered by " << c.Name();
}

TEST_F(RouteFilesTest, DemoRouteArrivalIsTheRouteBuildersProcedureChain) {
    routebuilder::RouteFile file;
    ASSERT_TRUE(routebuilder::read_route_file(Bytes("Flplan/Flightplans/KBOSEIDW.001"), file));
    w().Txt_APT1.Text(Airport(apt().cboAPT, "KBOS"));
    w().Txt_APT2.Text(Airport(apt().cboAPT, "EIDW"));
    ASSERT_FALSE(w().Txt_APT2.Text().empty());
    s().airports_set = 3;
    h().Opt_ARD_Click();
    Choose(w().cbo_DEF1, "BEL1D");
    h().cmdADD_Click();
    Choose(w().cbo_DEF2, "I28");
    h().cmdADD_Click();
    EXPECT_EQ(Lines(Rows(t().LstARD)), Lines(file.arrival));
    ASSERT_EQ(file.arrival.size(), 10u);
}

} // namespace
} // namespace routebuilder_test
