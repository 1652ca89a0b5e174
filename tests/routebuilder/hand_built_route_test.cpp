// The demo route EIDW - KBOS built by hand on the demo navigation data, as a dispatcher would:
// the SID, the STAR before the enroute section, two airways, the oceanic points by their
// ident and the last airway completed to the STAR's first point. Its flight plan is the one
// the demo route file holds.
#include "route_files_fixture.h"

#include "platform/fs/files.h"
#include "shared/navdb/field.h"
#include "shared/navdb/route_record.h"
#include "shared/text/trim.h"

namespace routebuilder_test {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

class HandBuiltRoute : public RouteFilesTest {
protected:
    void Choose(ui::ComboBox& c, const std::string& starts) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (shared::Trim(c.List(i)).substr(0, starts.size()) == starts) {
                c.user_choose(i);
                return;
            }
        FAIL() << starts << " not offered by " << c.Name();
    }
    void Direct(const std::string& ident) {
        w().TxtNAV.user_edit(ident);
        w().user_key_down(ui::vbKeyReturn);
        ASSERT_EQ(w().Lst_Nav.ListCount(), 1) << ident;
        w().cmdADD.user_click();
    }
    // The flight plan lines of a route file: the count after the airports, then the lines.
    static std::vector<std::string> Stored_Plan(const fs::path& file) {
        std::string data;
        EXPECT_TRUE(platform::fs::read_file(file, data));
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at < data.size()) {
            const std::size_t end = data.find("\r\n", at);
            lines.push_back(data.substr(at, end - at));
            if (end == std::string::npos) break;
            at = end + 2;
        }
        const int count = std::stoi(lines.at(3));
        return {lines.begin() + 4, lines.begin() + 4 + count};
    }
};

TEST_F(HandBuiltRoute, TheDemoRouteBuiltByHandGivesTheDemoRoutesPlan) {
    std::string eidw, kbos;
    for (const std::string& row : Rows(apt().cboAPT)) {
        if (row.rfind("EIDW", 0) == 0) eidw = row;
        if (row.rfind("KBOS", 0) == 0) kbos = row;
    }
    w().Txt_APT1.Text(eidw);
    w().Txt_APT2.Text(kbos);
    s().airports_set = 3;

    w().Opt_SID.user_click();
    Choose(w().cbo_DEF1, "BEL1A");
    w().cmdADD.user_click();
    // The STAR first, so that the last airway reaches its first point.
    w().Opt_ARD.user_click();
    Choose(w().cbo_DEF1, "ENE2");
    w().cmdADD.user_click();
    w().CmdSelapt.user_click(); // the destination airport after the STAR

    w().Opt_RTD.user_click();
    Choose(w().cboAWY, "UN546");
    Choose(w().cboTO, "UN546  MAC");
    w().cmdADD.user_click();
    Choose(w().cboAWY, "UN562");
    Choose(w().cboTO, "UN562  RESNO");
    w().cmdADD.user_click();
    for (const char* ident : {"5520N", "5530N", "5540N", "5550N", "DORYY"}) Direct(ident);
    host().queue_answer(ui::vbYes);
    Choose(w().cboAWY, "N113");
    EXPECT_EQ(host().boxes().back().title, "AUTO COMPLETE ROUTING..");
    EXPECT_EQ(s().route_complete, 1);

    Plan();
    const fs::path file = root_ / "Flplan" / "Flightplans" / "EIDWKBOS.001";
    const std::vector<std::string> stored = Stored_Plan(file);
    const std::vector<std::string> built = Rows(t().LstFPL);
    // The same legs: way, ident, course and distance, position and section, in order.
    ASSERT_EQ(built.size(), stored.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(stored[i].substr(0, 12));
        for (const navdb::Field f :
             {RouteRecord::Way, RouteRecord::IdentAndFrequency, navdb::Field{25, 9},
              RouteRecord::Position, RouteRecord::Section, RouteRecord::Area})
            EXPECT_EQ(navdb::get(built[i], f), navdb::get(stored[i], f)) << f.first;
    }
    // The departure's last point, where the enroute section began, stands once.
    EXPECT_EQ(navdb::get(built[2], RouteRecord::Ident), "BEL  ");
    EXPECT_EQ(navdb::get(built[3], RouteRecord::Ident), "MAC  ");
    // And the same route text as the file's head line.
    std::string head;
    ASSERT_TRUE(platform::fs::read_file(file, head));
    head = head.substr(0, head.find("\r\n"));
    EXPECT_EQ("!V " + t().Txt_FLPRem.Text(), head.substr(head.find("!V")));
}

} // namespace
} // namespace routebuilder_test
