// The A&PT button of the direct-to selector: an airport of the route, or one chosen in the
// airport picker, taken into the active section as an airport point.
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_lines.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

constexpr std::size_t kOwnColumns = 49; // columns 1-49 of the record are the point's own

// The route record of an airport: its name block blanked, "APT" and the ICAO code written in,
// the rest of the record as it is but for the kind letter "W" (a point of the route).
std::string Airport_Point(const std::string& record) {
    std::string point(kOwnColumns, ' ');
    if (record.size() > kOwnColumns) point += record.substr(kOwnColumns);
    stamp(point, RouteRecord::AirportMark, "APT");
    stamp(point, RouteRecord::AirportIcao, navdb::get(record, navdb::AirportRecord::Icao));
    navdb::put(point, RouteRecord::Kind, "W");
    return point;
}

} // namespace

void Rout_Handlers::CmdSelapt_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    s.pick_target = kPickPoint;
    s.nav_pick = 1;
    t.LstNEW.Clear();
    std::string record;
    if (s.route_section == kSectionDeparture) {
        record = w.Txt_APT1.Text();
    } else if (s.route_section == kSectionArrival) {
        record = w.Txt_APT2.Text();
    } else {
        p_.frm_rapt().ShowModal();
        record = s.work_line;
    }
    // An airport not chosen yet gives no point.
    if (record.empty()) return;
    s.work_line = Airport_Point(record);
    t.LstNEW.AddItem(s.work_line);
    cmdADD_Click();
}

} // namespace routebuilder
