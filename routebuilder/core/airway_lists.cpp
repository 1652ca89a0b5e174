/*
 * Fills the list of airways that can be flown on from the current end or chosen point of the
 * route. The point becomes a search key, the key finds records through an index, and the check
 * boxes decide which of them are listed. The key and the encoding flag stay in p.rout after the
 * call.
 */
#include "routebuilder/core/airway_lists.h"

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"

#include <string>

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::RtiRecord;

// The chosen route entry counts first, then the last one; the departure list is asked only while
// the route is empty. An empty result means there is nothing to go on from.
std::string current_point(Program& p) {
    const ui::ListBox& route = p.frm_rout().LstMAP;
    const ui::ListBox& departure = p.frm_rdbg().LstSID;
    if (route.ListCount() == 0)
        return departure.ListCount() > 0 ? departure.List(departure.ListCount() - 1)
                                         : std::string();
    // An index left from a longer list (the section rebuilt since) counts as none.
    if (p.rout.insert_index < 0 || p.rout.insert_index >= route.ListCount())
        return route.List(route.ListCount() - 1);
    return route.List(p.rout.insert_index);
}

} // namespace

void Get_AWY(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    const std::string point = current_point(p);
    // Leaves before any list is cleared, so without a point the earlier choices stay as they were.
    if (point.empty()) return;
    w.cboTO.Clear();
    w.cboTO.Enabled(false);
    w.cboAWY.Clear();
    t.Lst_DCT.Clear();
    s.awpt_key = navdb::get(point, navdb::RouteRecord::Key);
    std::string first;
    s.data_encoded =
        shared::Is_ENC(p.installation().resolve(navdb::files::Awy), first).value_or(shared::kPlain);

    const bool directs = w.Chk_DCT.Value() == ui::vbChecked;
    const bool high = w.Chk_HIGH.Value() == ui::vbChecked;
    const bool low = w.Chk_LOW.Value() == ui::vbChecked;
    // Adds to the lists without clearing them, so the results of several calls build up.
    const auto pass = [&](std::string_view index, std::string_view records) {
        // RTI records are read as stored; the encoding flag serves the airway pick.
        const navdb::RecordFile rti =
            p.records().open(p.installation().resolve(records), RtiRecord::Length, false);
        for (const navdb::Hit& hit :
             navdb::find_airway_points(p.library().index(), index, s.awpt_key, rti)) {
            const char level = navdb::at(hit.record, RtiRecord::Level.first);
            // A level other than H or L passes whatever the boxes say.
            const bool passes = level == 'H' ? high : level == 'L' ? low : true;
            if (!passes) continue;
            // With Chk_DCT ticked, kind D is held apart in Lst_DCT; unticked, it goes to cboAWY in
            // the order found.
            const bool direct = directs && navdb::at(hit.record, RtiRecord::Kind.first) == 'D';
            ui::ListControl& to = direct ? static_cast<ui::ListControl&>(t.Lst_DCT) : w.cboAWY;
            to.AddItem(navdb::get(hit.record, RtiRecord::Descriptor));
        }
    };
    pass(navdb::files::AwptInd, navdb::files::Rti);
    if (p.installation().file_exists(navdb::files::UserAwptInd) &&
        p.installation().file_exists(navdb::files::Rti))
        pass(navdb::files::UserAwptInd, navdb::files::UserRti);
    // Done after both passes, so the held directs follow the airways of both sources.
    for (int i = 0; i < t.Lst_DCT.ListCount(); ++i) w.cboAWY.AddItem(t.Lst_DCT.List(i));
}

} // namespace routebuilder
