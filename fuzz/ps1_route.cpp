// A PS1 route file (".ROU") of any bytes, read by the plotter's Read Route (its first record
// names the two airports) and flown as a route between them, then its text panel drawn: the
// read ends (true or false), every line, arc and text lies at finite coordinates; nothing is
// written outside the scratch folder.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/data/dat_bytes.h"
#include "plotter/ps1/procedure_drawing.h"

namespace {

struct RouteStore : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override {
        return key == "PS13Dir" || key == "PS12Dir" ? "PS13\\" : "";
    }
};

// EGLL with runway 27 (true 270), elevation 83, 10,000 ft: both ends of the seeds' routes.
std::string RouteAirport() {
    std::string r;
    r += static_cast<char>(51);
    r += plotter::Le16Bytes(280) + plotter::Le16Bytes(0) + plotter::Le16Bytes(-277) +
         std::string(7, '\0') + "EGLL" + std::string(5, '\0');
    r += std::string(3, '\0') + plotter::Le16Bytes(270) + plotter::Le16Bytes(83) +
         plotter::Le16Bytes(10000) + std::string(18, '\0');
    return r;
}

void CheckFinite(const ui::Canvas& canvas) {
    for (const ui::DisplayItem& item : canvas.items()) {
        if (const auto* l = std::get_if<ui::LineItem>(&item.shape))
            if (!std::isfinite(l->x1) || !std::isfinite(l->y1) || !std::isfinite(l->x2) ||
                !std::isfinite(l->y2))
                fuzz::fail("a line at a coordinate that is not a number");
        if (const auto* c = std::get_if<ui::CircleItem>(&item.shape))
            if (!std::isfinite(c->x) || !std::isfinite(c->y) || !std::isfinite(c->radius))
                fuzz::fail("an arc at a coordinate that is not a number");
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
            if (!std::isfinite(t->x) || !std::isfinite(t->y))
                fuzz::fail("a text at a coordinate that is not a number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write("PS13\\747EUR.APT", RouteAirport());
    const platform::fs::Path path =
        s.write("PS13\\ROUTES\\EGLLEGLL.ROU", fuzz::as_text(data, size));
    RouteStore store;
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
    CheckFinite(canvas);
    s.check_contained();
    return 0;
}
