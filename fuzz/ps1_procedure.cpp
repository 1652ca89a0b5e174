// A PS1 procedure file of any bytes read by the plotter, then one drawing of the procedure as a
// departure from a fixed airport: the read ends (true or false), the legs it kept are flown and
// every line, arc and text lies at finite coordinates; nothing is written outside the scratch
// folder.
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
        s.write("PS13\\deparr\\EGLL\\CPT5J.27", fuzz::as_text(data, size));
    fuzz::Ps1Store store;
    plotter::Context ctx;
    ctx.control = &store;
    ctx.working = inst.root();
    ui::TestHost host;
    plotter::Ps1Procedure procedure;
    procedure.airport = "EGLL";
    {
        std::ifstream in(path, std::ios::binary);
        plotter::ReadPs1ProcedureFile(host, path.string(), path, in, procedure);
    }
    ctx.projection.SetProjection(5128, -28, 1, 4500, 6000, 0, 0, 640, 480, 20000, plotter::Lambert);
    ui::Canvas canvas(640 * 15, 480 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::ProcedureDrawing d;
    d.procedure = &procedure;
    d.sid_file = true;
    d.runway = 27;
    d.waypoint_data = true;
    d.line = 12;
    d.char_width = 6;
    d.width = 640;
    d.height = 480;
    std::ostringstream trace;
    d.trace = &trace;
    if (!plotter::DrawPs1Procedure(ctx, dc, host, d)) fuzz::fail("the runway was not found");
    fuzz::check_finite_drawing(canvas);
    s.check_contained();
    return 0;
}
