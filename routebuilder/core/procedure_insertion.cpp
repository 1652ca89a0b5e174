#include "routebuilder/core/procedure_insertion.h"

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_lines.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"

#include <string>

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::ProcedureRecord;
using navdb::RouteRecord;

// Of a listed procedure name: the fix where it begins and its kind mark.
constexpr navdb::Field kNameJoinFix{15, 5};
constexpr int kNameMark = 27;
constexpr navdb::Field kNameProcedure{1, 25};
// Of a marked go-around record: "GA:  /" and the name of its approach.
constexpr navdb::Field kGoAroundOf{21, 12};
constexpr const char* kGoAroundKey = "GA:  /";
constexpr const char* kFinalSection = "5";

std::string leg_line(const std::string& record) {
    std::string line = candidate_line(record);
    stamp(line, RouteRecord::Section, kFinalSection);
    return line;
}

void append_leg(Program& p, const std::string& line) {
    p.frm_rdbg().LstNEW.AddItem(line);
    p.frm_rout().LstMAP.AddItem(line);
}

// The procedures that can follow: every transition, approach and go-around beginning at the
// route list's last fix.
void offer_next(Program& p) {
    ui::ComboBox& next = p.frm_rout().cbo_DEF2;
    const ui::ListBox& route = p.frm_rout().LstMAP;
    const ui::ListBox& names = p.frm_rdbg().Lst_IND;
    next.Clear();
    if (route.ListCount() == 0) return;
    const std::string end = navdb::get(route.List(route.ListCount() - 1), RouteRecord::KeyIdent);
    for (int i = 0; i < names.ListCount(); ++i) {
        const std::string& name = names.List(i);
        const char mark = navdb::at(name, kNameMark);
        if ((mark == 'T' || mark == 'A' || mark == 'G') && navdb::get(name, kNameJoinFix) == end)
            next.AddItem(name);
    }
}

void go_around(Program& p) {
    Frm_ROUT& w = p.frm_rout();
    const ui::ListBox& records = p.frm_rdbg().Lst_DAT;
    ui::ListBox& route = w.LstMAP;
    const int n = route.ListCount();
    if (n == 0) return;
    for (int i = 0; i < n; ++i)
        if (navdb::at(route.List(i), RouteRecord::Section.first) == '5') return;

    const std::string key = kGoAroundKey + navdb::get(route.List(n - 1), RouteRecord::Way);
    for (int i = 0; i < records.ListCount(); ++i) {
        const std::string& rec = records.List(i);
        if (navdb::get(rec, kGoAroundOf) != key) continue;
        std::string line = leg_line(rec);
        if (navdb::at(rec, ProcedureRecord::AirportLeg.first) == 'G')
            stamp(line, RouteRecord::Kind, "G");
        append_leg(p, line);
    }
    if (route.ListCount() == n) return;

    // A go-around back to a fix of the section, or of a single leg, ends the chain.
    const std::string end = navdb::get(route.List(route.ListCount() - 1), RouteRecord::Ident);
    for (int i = 0; i <= n; ++i)
        if (navdb::get(route.List(i), RouteRecord::Ident) == end) return;

    if (w.cbo_DEF2.ListCount() != 1) {
        DEF_All(p);
        return;
    }
    // The one approach left is flown again after the go-around.
    const std::string taken = navdb::get(w.cbo_DEF2.List(0), kNameProcedure);
    w.cbo_DEF2.Clear();
    for (int i = 0; i < records.ListCount(); ++i) {
        const std::string& rec = records.List(i);
        if (navdb::get(rec, ProcedureRecord::Type) == "AF" &&
            navdb::get(rec, ProcedureRecord::Procedure) == taken)
            append_leg(p, leg_line(rec));
    }
}

} // namespace

void Add_DEF(Program& p) {
    const MDL_ROUT& s = p.rout;
    if (s.proc_pick == 1) offer_next(p);
    if (s.route_section > kSectionDeparture && s.proc_pick == 2) go_around(p);
}

} // namespace routebuilder
