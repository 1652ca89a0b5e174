// The GPS flight plan of the loaded plan: "Flplan\FS2K\DEP to DES.PLN", its heading lines from
// the plan's boxes and labels, then the departure, the legs' waypoints and the destination.
// Made whole in memory and written at the end, so a failed write leaves the old file.
#include <algorithm>

#include "platform/ui/types.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/segment/file_name.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/writers/gps_plan.h"

namespace simexport {

namespace {

namespace calc = shared::calc;

// The airport record's code as stored, and its name as the plan names it.
std::string Gps_Code(const std::string& airport) {
    return std::string(shared::Cols(airport, 1, 4));
}
std::string Gps_Code_Trimmed(const std::string& airport) {
    return std::string(shared::RTrim(shared::Cols(airport, 1, 4)));
}
std::string Gps_Airport_Name(const std::string& airport) {
    return std::string(shared::RTrim(shared::Cols(airport, 21, 49)));
}

// Columns 100-104 of a leg line: the start of its position block, blank on a leg without one.
constexpr calc::Field kGpsPositionStart{100, 104};

} // namespace

std::string frm_XVK_FS::Gps_Plan_Name() const {
    return shared::Clean_File_Name(Gps_Code(Lbl_DEPAPT.Caption()) + " to " +
                                   Gps_Code(Lbl_DESAPT.Caption()));
}

bool frm_XVK_FS::FS_Gps() {
    const MDL_FS& m = s();
    const Fpl_Marks& mk = m.FPL_Marks;
    const std::string& dep = Lbl_DEPAPT.Caption();
    const std::string& des = Lbl_DESAPT.Caption();

    Gps_Plan plan;
    plan.line("[flightplan]");
    plan.line("AppXVK=True");
    plan.line("title=" + Txt_PLN_Title.Text());
    plan.line("description=" + Txt_PLN_Desc(0).Text());
    plan.line(Chk_VFR.Value() == ui::vbChecked ? "type=VFR" : "type=IFR");
    const char* route = (m.Route_Flags & kRouteHigh)     ? "3"
                        : (m.Route_Flags & kRouteLow)    ? "2"
                        : (m.Route_Flags & kRouteVictor) ? "1"
                                                         : "0";
    plan.line(std::string("routetype=") + route);
    plan.line("cruising_altitude=" +
              shared::Format(shared::Plain_Val(Txt_PLN_Desc(4).Text()) * 100, "0"));
    plan.line("departure_id=" + Gps_Code(dep) + Gps_Airport_Place(dep));
    plan.line("destination_id=" + Gps_Code(des) + Gps_Airport_Place(des));
    std::string position;
    if (Cbo_Pos.ListIndex() <= 0)
        position = Txt_SRWY.Text();
    else if (!Txt_Pos.Text().empty())
        position = Cbo_Pos.List(Cbo_Pos.ListIndex()) + " " + Txt_Pos.Text();
    plan.line("departure_position=" + position);
    plan.line("departure_name=" + Gps_Airport_Name(dep));
    plan.line("destination_name=" + Gps_Airport_Name(des));
    plan.line("alternate_name=" + (Chk_Alternate.Value() == ui::vbChecked
                                       ? Gps_Code_Trimmed(Lbl_ALTAPT.Caption())
                                       : ""));
    plan.counter = 0;
    Gps_Airport_Waypoint(plan, Gps_Code_Trimmed(dep), dep);

    // The legs from the departure (after it, when the first line is the airport itself) to the
    // final approach fix; without the procedures, from the last departure-procedure line to
    // the last arrival-procedure line.
    int first = calc::get(LstFPL.List(0), calc::AirportLeg) == "G" ? 1 : 0;
    int last = mk[kMarkFaf];
    if (Chk_Proc.Value() != ui::vbChecked) {
        first = mk[kMarkDepEnd];
        last = mk[kMarkArrEnd];
    }
    last = std::min(last, LstFPL.ListCount() - 1);
    std::string previous;
    for (int i = std::max(first, 0); i <= last; ++i) {
        const std::string& line = LstFPL.List(i);
        if (calc::blank(line, kGpsPositionStart)) continue;
        const std::string ident(calc::get(line, calc::Ident));
        if (ident == previous) continue;
        previous = ident;
        FSGps_List(line, plan);
    }
    Gps_Airport_Waypoint(plan, Gps_Code(des), des);
    return prg_.installation().write_file_atomic("Flplan\\FS2K\\" + Gps_Plan_Name() + ".PLN",
                                                 plan.text);
}

} // namespace simexport
