// A PS1 route file (".ROU") of any bytes, read by the plotter's Read Route (its first record
// names the two airports) and flown as a route between them, then its text panel drawn: the
// read ends (true or false), every line, arc and text lies at finite coordinates; nothing is
// written outside the scratch folder.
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
        s.write("PS13\\ROUTES\\EGLLEGLL.ROU", fuzz::as_text(data, size));
    plotter::Ps1Procedure route;
    route.route_kind = 1; // as Read Route sets it for ".ROU"
    bool read = false;
    {
        std::ifstream in(path, std::ios::binary);
        read = plotter::ReadPs1ProcedureFile(f.host, path.string(), path, in, route);
    }
    if (!read) {
        s.check_contained();
        return 0;
    }
    plotter::ProcedureDrawing& d = f.drawing;
    d.procedure = &route;
    d.route_kind = 1;
    d.sid_file = false;
    d.file_name = "EGLLEGLL.ROU";
    if (plotter::DrawPs1Procedure(f.ctx, f.dc, f.host, d))
        plotter::DrawProcedurePanel(f.ctx, f.dc, f.host, d);
    fuzz::check_finite_drawing(f.canvas);
    s.check_contained();
    return 0;
}
