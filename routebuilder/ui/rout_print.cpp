// The map print-out of the route builder window: the printer-font test, a title line with the
// route's airports and the active section, and the map's current picture on the page.
#include "platform/printer/printer.h"
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/navdb/records.h"
#include "shared/print/check_pfont.h"

namespace routebuilder {

bool Rout_Handlers::Check_PFONT() {
    std::int16_t found = 0;
    shared::Check_PFONT(found, p_.rout.pfont, p_.host(), {},
                        "Could not find Printer and Font !   ");
    return found == -1;
}

std::string Rout_Handlers::Print_Title() const {
    const Frm_ROUT& w = p_.frm_rout();
    namespace navdb = shared::navdb;
    std::string title = std::string(11, ' ') +
                        navdb::get(w.Txt_APT1.Text(), navdb::AirportRecord::Icao) + " - " +
                        navdb::get(w.Txt_APT2.Text(), navdb::AirportRecord::Icao);
    switch (p_.rout.route_section) {
    case kSectionDeparture:
        return title + " :   D E P A R T U R E";
    case kSectionArrival:
        return title + " :   D E S T I N A T I O N";
    default:
        return title + " :   E N R O U T E";
    }
}

void Rout_Handlers::M_PRINT() {
    Frm_ROUT& w = p_.frm_rout();
    if (!Check_PFONT()) return;
    platform::printer::Printer printer(p_.host());
    printer.FontName(p_.rout.pfont);
    printer.FontSize(10);
    printer.FontBold(true);
    printer.Print(" ");
    printer.Print(" ");
    printer.Print(Print_Title());
    printer.FontBold(false);
    // The print buffer takes the map's current picture, which goes on the page at its own size.
    ui::Canvas& buffer = w.Pic_PRT.canvas();
    buffer.Cls();
    buffer.PaintPicture(w.picMAP.canvas(), 0, 0);
    w.Pic_PRT.Refresh();
    printer.PaintPictureBelowText(w.picMAP.canvas(), 200, 100);
    if (!printer.EndDoc("XVK ROUTER MAP"))
        p_.host().MsgBox("The map could not be printed !   ", ui::vbCritical, "PRINT ERROR ...");
}

} // namespace routebuilder
