// A PS1 procedure file of any bytes read by the plotter, then one drawing of the procedure as a
// departure from a fixed airport: the read ends (true or false), the legs it kept are flown and
// every line, arc and text lies at finite coordinates; nothing is written outside the scratch
// folder.
#include <cstdint>
#include <fstream>

#include "fuzz/support/fail.h"
#include "fuzz/support/finite_drawing.h"
#include "fuzz/support/ps1_flight.h"
#include "fuzz/support/scratch.h"
#include "plotter/ps1/procedure_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    fuzz::Ps1Flight f(s);
    const platform::fs::Path path =
        s.write("PS13\\deparr\\EGLL\\CPT5J.27", fuzz::as_text(data, size));
    plotter::Ps1Procedure procedure;
    procedure.airport = "EGLL";
    {
        std::ifstream in(path, std::ios::binary);
        plotter::ReadPs1ProcedureFile(f.host, path.string(), path, in, procedure);
    }
    plotter::ProcedureDrawing& d = f.drawing;
    d.procedure = &procedure;
    d.sid_file = true;
    d.runway = 27;
    if (!plotter::DrawPs1Procedure(f.ctx, f.dc, f.host, d)) fuzz::fail("the runway was not found");
    fuzz::check_finite_drawing(f.canvas);
    s.check_contained();
    return 0;
}
