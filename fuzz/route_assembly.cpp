// Section lines as a damaged route file delivers them: the input's lines are dealt to the
// departure, enroute and arrival sections (a line "=" moves on to the next section) and go
// through the completeness check in every mode, the flight-plan assembly and its courses, from
// the first departure line as start airport and without one.
#include <cstdint>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/route_check.h"
#include "routebuilder/ui/router_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const std::string_view text = fuzz::as_text(data, size);
    s.fresh();
    fuzz::RouterContext rc(s.install().folder());
    routebuilder::RouterProgram& p = rc.p;
    routebuilder::Frm_RDBG& t = p.frm_rdbg();
    ui::ListBox* sections[3] = {&t.LstSID, &t.LstRTD, &t.LstARD};
    std::size_t section = 0, start = 0;
    while (start <= text.size() && section < 3) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "=")
            ++section;
        else
            sections[section]->AddItem(line + "\r\n");
        start = end + 1;
    }
    for (std::uint8_t mode = 0; mode <= 3; ++mode)
        for (std::uint8_t airports = 0; airports <= 3; ++airports) {
            p.rout.edit_mode = mode;
            p.rout.airports_set = airports;
            routebuilder::Route_Check(p);
        }
    for (int from_airport = 0; from_airport < 2; ++from_airport) {
        p.frm_rout().Txt_APT1.Text(from_airport && t.LstSID.ListCount() > 0 ? t.LstSID.List(0)
                                                                            : std::string());
        routebuilder::FPL_Create(p);
        routebuilder::FPL_HDG(p);
    }
    s.check_contained();
    return 0;
}
