/*
 * Switches one menu entry by the area codes of the two airport records held in the route window's
 * text boxes.
 */
#include "routebuilder/ui/check_ots.h"

#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "shared/navdb/records.h"

namespace routebuilder {

void Check_OTS(Program& p) {
    Frm_ROUT& w = p.frm_rout();
    // Off first, so the return for an empty or short record leaves it off.
    w.mnu_ROTS_Gen.Enabled(false);
    const std::string& dep = w.Txt_APT1.Text();
    const std::string& des = w.Txt_APT2.Text();
    if (dep.size() < 100 || des.size() < 100) return;
    const auto area = [](const std::string& rec) {
        return shared::navdb::get(rec, shared::navdb::AirportRecord::Area);
    };
    const auto america = [](const std::string& a) { return a == "CAN" || a == "USA"; };
    const auto europe = [](const std::string& a) { return a == "EUR" || a == "EEU"; };
    const std::string a = area(dep), b = area(des);
    // CAN with EEU passes in either direction; USA with CAN fails both halves.
    if ((america(a) && europe(b)) || (europe(a) && america(b))) w.mnu_ROTS_Gen.Enabled(true);
}

} // namespace routebuilder
