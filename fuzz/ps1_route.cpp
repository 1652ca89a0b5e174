// A PS1 route file (".ROU") of any bytes, read by the plotter's Read Route (its first record
// names the two airports) and flown as a route between them, then its text panel drawn: the
// read ends (true or false), every line, arc and text lies at finite coordinates; nothing is
// written outside the scratch folder.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/finite_drawing.h"
#include "fuzz/support/ps1_airport.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/ps1/procedure_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write("PS13\\747EUR.APT", fuzz::ps1_egll_record());
    const platform::fs::Path path =
        s.write("PS13\\ROUTES\\EGLLEGLL.ROU", fuzz::as_text(data, size));
    fuzz::Ps1Store store;
    plotter::Context ctx;
    ctx.control = &store;
    ctx.working = inst.root();
    ui::TestHost host;
    plotter::Ps1Procedure route;
    route.route_kind = 1; // as Read Route sets it for ".ROU"
    bool read = false;
    {
        std::ifstream in(path, std::ios::binary);
        read = plotter::ReadPs1ProcedureFile(host, path.string(), path, in, route);
    }
    if (!read) {
        s.check_contained();
        return 0;
    }
    ctx.projection.SetProjection(5128, -28, 1, 4500, 6000, 0, 0, 640, 480, 20000, plotter::Lambert);
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::ProcedureDrawing d;
    d.procedure = &route;
    d.route_kind = 1;
    d.sid_file = false;
    d.waypoint_data = true;
    d.file_name = "EGLLEGLL.ROU";
    d.line = 12;
    d.char_width = 6;
    d.width = 640;
    d.height = 480;
    std::ostringstream trace;
    d.trace = &trace;
    if (plotter::DrawPs1Procedure(ctx, dc, host, d)) plotter::DrawProcedurePanel(ctx, dc, host, d);
    fuzz::check_finite_drawing(canvas);
    s.check_contained();
    return 0;
}
